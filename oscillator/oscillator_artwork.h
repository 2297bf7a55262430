// The Oscillator window's own pictures: its 386 x 165 background in the panels' style, with the
// captions beside its controls and the frames around them, and the drawing area's lines.
#pragma once

#include "oscillator/oscillator_rules.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace osc_art {

// Lettering confined to rect: titles cyan and bold, captions white.
struct Text {
    enum Kind { Title, Caption };
    Kind kind;
    QRect rect;
    QString text;
    Qt::Alignment align;
};

struct Plan {
    std::vector<Text> texts;
    std::vector<QRect> frames; // dark recesses around the controls they hold
    QRect arrows;              // the up and down arrows over the offset bar
};

const Plan& Background_Plan();
QFont Font_Of(Text::Kind kind);
const QPixmap& Background();

// Everything the drawing area shows, in its 128 x 128 pixels inside its border: the grid, the
// offset line and the zero marks under the staircase of connectors and segments, the play cursor
// on top. Lines parked right of the area fall outside the picture.
struct Area_Lines {
    std::array<osc::Line, 36> Line1; // 0..17 segments, 18 spare, 19..35 connectors
    std::array<osc::Line, 17> VLine; // grid
    osc::Line HLine;
    osc::Line TimeLine;
    osc::Line ZLine1;
    osc::Line ZLine2;
};
QPixmap Draw_Area(const Area_Lines& lines);

// Line colours of the drawing area.
QColor Segment_Colour();
QColor Connector_Colour();
QColor Grid_Colour();
QColor Mark_Colour(); // the offset line and the zero marks
QColor Cursor_Colour();

} // namespace osc_art
