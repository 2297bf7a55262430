/*
 * Registers the display font file in the program's folder with the system, records success in the
 * panel state, and releases the font at exit only if it was loaded. A failed load is reported once
 * and returns false.
 */
#include "panel/display_font.h"

#include "panel/panel_state.h"
#include "platform/font_resource.h"
#include "platform/msgbox.h"
#include "platform/system.h"

#include <QDir>
#include <QLineEdit>

QString display_font_path() {
    return QDir::toNativeSeparators(program_folder() + QStringLiteral("/JX8P.FNT"));
}

void Use_Display_Font(QLineEdit& box) {
    QFont f = box.font();
    f.setFamily(QStringLiteral("JX8P"));
    box.setFont(f);
}

bool Display_Font_Init() {
    const QString path = display_font_path();
    // A return of 0 means no font was added from the file.
    if (AddFontResourceA(path) == 0) {
        MsgBox(QStringLiteral("Error: Could not load font ") + path +
                   QStringLiteral("\nUsing default font."),
               vbCritical, QStringLiteral("Polvane"));
        return false;
    }
    panel().Font_Loaded = true;
    return true;
}

void Display_Font_Remove() {
    if (!panel().Font_Loaded)
        return;
    // A return of 0 is a failure, reported with the system's last error code.
    if (RemoveFontResourceA(display_font_path()) == 0)
        MsgBox(QStringLiteral("Error  ") + QString::number(GetLastError()), vbCritical,
               QStringLiteral("Polvane"));
    // Cleared even after a failed removal, so a second call does nothing.
    panel().Font_Loaded = false;
}
