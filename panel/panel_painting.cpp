/*
 * Paints the shared panel elements onto a caller's QPainter: slots, lettering and dotted lines, in
 * the panel_style colours.
 */
#include "panel/panel_painting.h"

#include "panel/panel_style.h"

#include <QPainter>

namespace panel_paint {

void Slot(QPainter& p, int x, int top, int bottom) {
    // The grey backing extends three pixels to the left of x and two to the right, and one row
    // beyond top and bottom.
    p.fillRect(QRect(x - 3, top - 1, 6, bottom - top + 3), QColor(0x5A, 0x5A, 0x5A));
    // Dot rows start at top and step by 3; the last dot may reach bottom + 1.
    for (int y = top; y <= bottom; y += 3)
        p.fillRect(QRect(x - 1, y, 2, 2), panel_style::Slot_Dark);
    // The dots leave one grey row between them; the centre column stays dark throughout.
    p.fillRect(QRect(x, top, 1, bottom - top + 1), panel_style::Slot_Dark);
}

void Letters(QPainter& p, Lettering kind, const QRect& rect, const QString& text, int pixel_size) {
    p.setFont(panel_style::Lettering(pixel_size, kind != Lettering::Mark));
    p.setPen(kind == Lettering::Title ? panel_style::Title_Cyan : panel_style::Mark_White);
    const Qt::Alignment align =
        kind == Lettering::Mark ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    p.drawText(rect, align, text);
}

void Dotted(QPainter& p, const QRect& rect) {
    // The dots run along the longer side, and a square rect is dotted across. For example, a 9×1
    // rect gets dots at 0, 2, 4, 6 and 8.
    const bool across = rect.width() >= rect.height();
    const int length = across ? rect.width() : rect.height();
    for (int i = 0; i < length; i += 2)
        p.fillRect(across ? QRect(rect.x() + i, rect.y(), 1, rect.height())
                          : QRect(rect.x(), rect.y() + i, rect.width(), 1),
                   panel_style::Mark_White);
}

} // namespace panel_paint
