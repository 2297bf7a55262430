// The one look of every panel: cyan and white lettering on mid grey, dark dotted slots.
#pragma once

#include "platform/system.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace panel_style {

inline const QColor Panel_Grey(0x80, 0x80, 0x80);
inline const QColor Cap_Grey(0xC4, 0xC4, 0xC4);
inline const QColor Slot_Dark(0x22, 0x22, 0x22);
inline const QColor Title_Cyan(0x4F, 0xF4, 0xFF);
inline const QColor Mark_White(0xFF, 0xFF, 0xFF);
inline const QColor Lit_Red(0xFF, 0x18, 0x10);

// Lettering in pixels, so the panel looks the same at 96 and 120 pixels per inch.
inline QFont Lettering(int pixel_size, bool bold) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixel_size);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The look every dialog shares: the panels' grey behind it and the toolkit's font, in the weight
// its design gives.
enum class Weight { Regular, Bold };

inline QFont Dialog_Font(Weight weight = Weight::Regular) {
    QFont f = toolkit_font();
    if (weight == Weight::Bold)
        f.setBold(true);
    return f;
}

inline void Use_Dialog_Look(QWidget& dialog, Weight weight = Weight::Regular) {
    QPalette pal = dialog.palette();
    pal.setColor(QPalette::Window, Panel_Grey);
    dialog.setPalette(pal);
    dialog.setAutoFillBackground(true);
    dialog.setFont(Dialog_Font(weight));
}

} // namespace panel_style
