#include "platform/system.h"

#include <QApplication>
#include <QCoreApplication>

namespace {
int clicks = 0;
QString folder_override;
} // namespace

void Do_Events() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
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
    QFont f = toolkit_font();
    f.setPixelSize(11);
    return f;
}
