#include "app/main_window.h"
#include "platform/midi.h"
#include "platform/screen.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler qt_messages = nullptr;

// Without a reachable display Qt reports the failed window system in several lines and aborts:
// until the window system is up, its notes are held back and a failure is one clear line.
void start_up_messages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr, "Polvane needs a graphical display: %s.\n",
                     display.isEmpty() ? "no DISPLAY or WAYLAND_DISPLAY is set"
                                       : ("could not connect to display " + display).constData());
        std::_Exit(1);
    }
    if (QByteArray(context.category ? context.category : "").startsWith("qt.qpa"))
        return;
    qt_messages(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    // Connecting to JACK takes a while: it runs in the background while the window system starts.
    platform::midi_connect();
    use_whole_step_scaling();
    qt_messages = qInstallMessageHandler(start_up_messages);
    QApplication application(argc, argv);
    qInstallMessageHandler(qt_messages);
    application.setApplicationName(QStringLiteral("Polvane"));
    application.setQuitOnLastWindowClosed(true);

    Polvane& window = polvane();
    window.MDIForm_Load();
    if (window.is_unloaded())
        return 0;
    window.show();
    return application.exec();
}
