/*
 * Paints the envelope graph: a black fill, the two axes in dark green, then the five lines held by
 * set_lines in green. set_lines stores new lines and schedules a repaint.
 */
#include "editors/juno_env_graph.h"

#include <QPainter>

namespace {

QLineF line_of(const juno::Env_Line& l) {
    return QLineF(l.from.x, l.from.y, l.to.x, l.to.y);
}

// Unpacks 0xRRGGBB; for example, 0x008000 becomes (0, 128, 0).
QColor colour_of(uint32_t rgb) {
    return QColor(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

} // namespace

Juno_Env_Graph::Juno_Env_Graph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PictureEnv"));
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Juno_Env_Graph::set_lines(const std::array<juno::Env_Line, 5>& lines) {
    lines_ = lines;
    update();
}

void Juno_Env_Graph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Without antialiasing the half-pixel ends fall on whole pixels, as on a line control.
    p.setPen(QPen(colour_of(juno::Env_Axis_Colour), 1));
    p.drawLine(line_of(juno::Env_Y_Axis));
    p.drawLine(line_of(juno::Env_X_Axis));
    p.setPen(QPen(colour_of(juno::Env_Line_Colour), 1));
    for (const juno::Env_Line& l : lines_)
        p.drawLine(line_of(l));
}
