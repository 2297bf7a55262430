// The elements every panel background is painted with, in the one panel style: dark dotted
// slots, white value marks, cyan titles and their rules, dotted lines and frames.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace panel_paint {

// The panel's edge and the outline of framed boxes.
inline const QColor Edge_Grey(0x60, 0x60, 0x60);
// The recess behind a name display.
inline const QColor Recess_Dark(0x30, 0x30, 0x30);

// The dark slot in which a control moves: column x of the control's centre, rows top..bottom
// that its centre reaches.
void Slot(QPainter& p, int x, int top, int bottom);

enum class Lettering { Title, Caption, Mark };
// Lettering in its rect: titles cyan and captions white, both centred; marks white and
// left-aligned, so a tight rect puts them right beside what they mark.
void Letters(QPainter& p, Lettering kind, const QRect& rect, const QString& text, int pixel_size);

// A white dotted line, one dot every second pixel along the rect.
void Dotted(QPainter& p, const QRect& rect);

} // namespace panel_paint
