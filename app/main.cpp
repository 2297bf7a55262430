#include "core/main_window.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Whole-number scaling keeps the pixel artwork at its pixel size at 96 and 120 ppi.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Polvane"));
    application.setQuitOnLastWindowClosed(true);

    Polvane& window = polvane();
    window.MDIForm_Load();
    if (window.is_unloaded())
        return 0;
    window.show();
    return application.exec();
}
