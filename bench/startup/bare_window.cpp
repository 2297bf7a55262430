// The yardstick for `polvane_startup`: a bare Qt main window with a menu bar and an MDI area
// holding one 528 x 456 child, built and run the same way: shown, then closed.
//
//   bare_window FOLDER
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point closing;

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void quit_done() {
    std::printf("quit_ms %.2f\n", ms_since(closing));
    std::fflush(stdout);
}

} // namespace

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
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    const auto shown = std::chrono::system_clock::now().time_since_epoch();
    std::printf("shown_ms %.2f\nshown_at_us %lld\n", ms_since(start),
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(shown).count()));
    std::fflush(stdout);
    closing = Clock::now();
    window->close();
    return 0;
}
