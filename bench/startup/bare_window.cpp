// The yardstick for `polvane_startup`: a bare Qt main window with a menu bar and an MDI area
// holding one 528 x 456 child, built and run the same way: shown, then closed.
//
//   bare_window FOLDER
#include "run_timing.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <cstdlib>

using namespace run_timing;

int main(int argc, char** argv) {
    const auto start = Clock::now();
    std::atexit(quit_done);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    for (const char* title : {"&File", "&Edit", "&MIDI", "&Tone", "&Windows", "&Help"})
        window->menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    auto* mdi = new QMdiArea;
    window->setCentralWidget(mdi);
    auto* child = new QWidget;
    child->resize(528, 456);
    mdi->addSubWindow(child)->show();
    window->resize(541, 508);
    window->show();
    wait_until_shown(*window, start);
    closing = Clock::now();
    window->close();
    return 0;
}
