#include "oscillator/oscillator_artwork.h"

#include "panel/panel_style.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace osc_art {

namespace {

constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignCenter;

QRect control_rect(const char* name) {
    for (const osc::Control& c : osc::Controls)
        if (QLatin1String(c.name) == QLatin1String(name))
            return {c.left, c.top, c.width, c.height};
    return {};
}

// A recess two pixels around the control.
QRect around(const QRect& r) {
    return r.adjusted(-2, -2, 2, 2);
}

Plan build_plan() {
    Plan p;
    // Over the three bars: the amplitude's caption is wider than the room between its
    // neighbours, so it stands in a row of its own above the arrows and TIME.
    p.arrows = QRect(9, 12, 15, 9);
    p.texts.push_back({Text::Title, QRect(14, 1, 61, 10), "AMPLITUDE", Centre});
    p.texts.push_back({Text::Title, QRect(56, 11, 35, 10), "TIME", Centre});
    p.texts.push_back({Text::Caption, QRect(233, 4, 70, 15), "Actual value:", Right});
    p.texts.push_back({Text::Caption, QRect(252, 52, 128, 14), "Invert the curve", Left});
    for (int i = 0; i < osc::Preset_Count; ++i) {
        const osc::Point at = osc::Preset_Button_Pos(i);
        const int right = i % 2 == 0 ? osc::Preset_Button_Pos(1).left - 2 : osc::Client_Width - 1;
        p.texts.push_back({Text::Caption, QRect(at.left + 17, at.top, right - at.left - 17, 14),
                           QString::fromLatin1(osc::Preset_Names[i]), Left});
    }
    for (const char* framed : {"Picture1", "Label3", "Label4", "Label1", "Label2"})
        p.frames.push_back(around(control_rect(framed)));
    // Start and Stop share one recess.
    p.frames.push_back(around(control_rect("Osc_Start").united(control_rect("Osc_Stop"))));
    return p;
}

void draw_arrows(QPainter& g, const QRect& r) {
    // An up arrow in the left half, a down arrow in the right half.
    const int half = r.width() / 2;
    for (int k = 0; k < 2; ++k) {
        const double x = r.left() + k * (half + 1) + half / 2.0;
        const double tip = k == 0 ? r.top() + 0.5 : r.bottom() + 0.5;
        const double tail = k == 0 ? r.bottom() + 0.5 : r.top() + 0.5;
        const double head = k == 0 ? tip + 3 : tip - 3;
        QPainterPath path;
        path.moveTo(x, tail);
        path.lineTo(x, tip);
        path.moveTo(x - 3, head);
        path.lineTo(x, tip);
        path.lineTo(x + 3, head);
        g.drawPath(path);
    }
}

QPixmap draw_background() {
    using namespace panel_style;
    const Plan& plan = Background_Plan();
    QPixmap pic(osc::Client_Width, osc::Client_Height);
    pic.fill(Panel_Grey);
    QPainter g(&pic);
    g.setPen(QColor(0x60, 0x60, 0x60));
    g.drawRect(0, 0, osc::Client_Width - 1, osc::Client_Height - 1);
    for (const QRect& r : plan.frames) {
        g.fillRect(r, QColor(0x30, 0x30, 0x30));
        // Lit from the top left: a light edge at the bottom and right of the recess.
        g.setPen(QColor(0xB0, 0xB0, 0xB0));
        g.drawLine(r.bottomLeft(), r.bottomRight());
        g.drawLine(r.topRight(), r.bottomRight());
    }
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Title_Cyan, 1.2));
    draw_arrows(g, plan.arrows);
    g.setRenderHint(QPainter::TextAntialiasing);
    for (const Text& t : plan.texts) {
        g.setFont(Font_Of(t.kind));
        g.setPen(t.kind == Text::Title ? Title_Cyan : Mark_White);
        g.drawText(t.rect, t.align, t.text);
    }
    return pic;
}

// Every line of the area runs across or down, ends included: a rectangle one pixel wide.
void draw(QPainter& g, const osc::Line& l, const QColor& colour) {
    g.fillRect(QRect(QPoint(std::min(l.x1, l.x2), std::min(l.y1, l.y2)),
                     QPoint(std::max(l.x1, l.x2), std::max(l.y1, l.y2))),
               colour);
}

} // namespace

const Plan& Background_Plan() {
    static const Plan plan = build_plan();
    return plan;
}

QFont Font_Of(Text::Kind kind) {
    // The titles over the bars stand in two rows of ten pixels.
    return kind == Text::Title ? panel_style::Lettering(8, true) : panel_style::Lettering(9, false);
}

const QPixmap& Background() {
    static const QPixmap pic = draw_background();
    return pic;
}

QColor Segment_Colour() {
    return {0x00, 0xFF, 0xFF};
}
QColor Connector_Colour() {
    return {0x40, 0x70, 0xFF};
}
QColor Grid_Colour() {
    return {0x60, 0x60, 0x60};
}
QColor Cursor_Colour() {
    return {0x00, 0xFF, 0x00};
}
QColor Mark_Colour() {
    return {0x90, 0x90, 0x90};
}

QPixmap Draw_Area(const Area_Lines& lines) {
    QPixmap pic(osc::Row_Max + 1, osc::Row_Max + 1);
    pic.fill(Qt::black);
    QPainter g(&pic);
    for (const osc::Line& l : lines.VLine)
        draw(g, l, Grid_Colour());
    for (const osc::Line& l : {lines.HLine, lines.ZLine1, lines.ZLine2})
        draw(g, l, Mark_Colour());
    for (int i = osc::Step_Count; i < static_cast<int>(lines.Line1.size()); ++i)
        draw(g, lines.Line1[i], Connector_Colour());
    for (int i = 0; i < osc::Step_Count; ++i)
        draw(g, lines.Line1[i], Segment_Colour());
    draw(g, lines.TimeLine, Cursor_Colour());
    return pic;
}

} // namespace osc_art
