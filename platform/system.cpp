/*
 * Process-wide helpers for pumping events, a counted beep, a program folder tests can redirect,
 * and the dialog fonts; the click count and folder override are file-wide state.
 */
#include "platform/system.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {
int clicks = 0;
QString folder_override;
} // namespace

void Do_Events() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Wait_Events(int ms) {
    QEventLoop loop;
    // The timer quits the local loop after ms milliseconds, and exec keeps dispatching other
    // events until then.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Wait_Until(const std::function<bool()>& done) {
    QEventLoop loop;
    // The loop is about to sleep: the events that were due have run.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, [&] {
                         if (done())
                             loop.quit();
                     });
    // A condition already true returns at once; after each quit the loop is entered again until
    // done holds.
    while (!done()) {
        // -1: the application is quitting and no loop runs any more.
        if (loop.exec() != 0)
            break;
    }
}

void click_sound() {
    ++clicks;
    QApplication::beep();
}

int click_sound_count() {
    return clicks;
}

unsigned GetVersion() {
    return 4u | (0u << 8);
}

QString program_folder() {
    // An empty override counts as none.
    if (!folder_override.isEmpty())
        return folder_override;
    return QCoreApplication::applicationDirPath();
}

void set_program_folder(const QString& folder) {
    folder_override = folder;
}

QFont toolkit_font() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setStretch(82);
    return f;
}

QFont toolkit_pixel_font() {
    // Setting a pixel size replaces the point size taken over from toolkit_font.
    QFont f = toolkit_font();
    f.setPixelSize(11);
    return f;
}
