// The one look of every panel: cyan and white lettering on mid grey, dark dotted slots.
#pragma once

#include <QColor>
#include <QFont>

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

} // namespace panel_style
