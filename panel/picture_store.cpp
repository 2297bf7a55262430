/*
 * Paints every picture the panels use in code and keeps them in one lazily built Store. Helper
 * painters build levers, slider caps, knob pointers and bodies, keyboard icons, LEDs, button
 * faces, words and transport symbols from Blank, Cap, Bevel and Face. The Store constructor fills
 * fixed arrays and single pictures once, and each accessor returns a reference into that one
 * instance. Indices into Buttons, LED and Seq_Keys go through std::array::at, which throws
 * std::out_of_range for a bad index.
 */
#include "panel/picture_store.h"

#include "panel/panel_style.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// A pixmap filled with one colour, panel grey unless another colour is given. It is the base of
// every picture except the pointer and the sequencer keys.
QPixmap Blank(int w, int h, const QColor& fill = panel_style::Panel_Grey) {
    QPixmap p(w, h);
    p.fill(fill);
    return p;
}

// A raised or sunken bevel of one pixel around the rectangle.
void Bevel(QPainter& p, const QRect& r, bool raised) {
    // QRect's right() and bottom() are width - 1 and height - 1, so all four lines stay inside the
    // rectangle. Raised puts light on the top and left edges; sunken swaps the colours.
    const QColor light(230, 230, 230), dark(48, 48, 48);
    p.setPen(raised ? light : dark);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(raised ? dark : light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

QPixmap Cap(int w, int h) {
    QPixmap pic = Blank(w, h, panel_style::Cap_Grey);
    QPainter p(&pic);
    Bevel(p, QRect(0, 0, w, h), true);
    return pic;
}

QPixmap Lever(bool grip_left, bool lit) {
    QPixmap pic = Cap(16, 16);
    QPainter p(&pic);
    // Crisp pixels: the highlighted partner must differ only in the dot's own pixels.
    const QColor dot = lit ? panel_style::Lit_Red : QColor(Qt::black);
    // The dot is a 5×5 block without its corners, starting at column 3 for a left grip or column 8
    // for a right one.
    const int x = grip_left ? 3 : 8;
    p.fillRect(x + 1, 5, 3, 5, dot);
    p.fillRect(x, 6, 5, 3, dot);
    return pic;
}

QPixmap Slider(bool lit) {
    QPixmap pic = Cap(16, 16);
    QPainter p(&pic);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    // With the pen off, drawRect fills exactly 12×5 from (2,2). Only the 2-row bar below it turns
    // red when lit.
    p.drawRect(2, 2, 12, 5);
    p.fillRect(1, 7, 14, 2, lit ? panel_style::Lit_Red : QColor(Qt::black));
    return pic;
}

QPixmap Pointer(bool lit) {
    QPixmap pic(4, 4);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.fillRect(0, 0, 4, 4, lit ? panel_style::Lit_Red : QColor(Qt::black));
    return pic;
}

QPixmap Knob_Body() {
    QPixmap pic = Blank(28, 26);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    // Centred on the pointer's circle: the pointer's top left moves around (12, 10), its
    // centre therefore around (14, 12).
    const QPointF c(14, 12);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(panel_style::Cap_Grey);
    p.drawEllipse(c, 10.5, 10.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 205, 205));
    p.drawEllipse(c, 8.5, 8.5);
    // The ends of the travel, below left and below right.
    p.setPen(QPen(panel_style::Mark_White, 1.5));
    p.drawLine(QPointF(7.2, 21.3), QPointF(6.0, 22.9));
    p.drawLine(QPointF(20.8, 21.3), QPointF(22.0, 22.9));
    return pic;
}

QPixmap Keyboard(bool pressed) {
    QPixmap pic = Blank(41, 20, panel_style::Cap_Grey);
    QPainter p(&pic);
    Bevel(p, QRect(0, 0, 41, 20), !pressed);
    // Pressed draws a sunken bevel and shifts the keys one pixel right and down.
    const int shift = pressed ? 1 : 0;
    // Ten white keys of 3 pixels with 1-pixel gaps fill the 39 pixels inside the frame.
    p.fillRect(1 + shift, 2 + shift, 39 - shift, 16 - shift, QColor(40, 40, 40));
    for (int k = 0; k < 10; ++k)
        p.fillRect(1 + shift + 4 * k, 2 + shift, 3, 16 - shift, QColor(245, 245, 240));
    // Black keys over the gaps after C, D, F, G, A, C, D.
    for (int gap : {0, 1, 3, 4, 5, 7, 8})
        p.fillRect(3 + shift + 4 * gap, 2 + shift, 3, 10, QColor(20, 20, 20));
    return pic;
}

QPixmap Led(const QColor& colour, bool highlight) {
    QPixmap pic = Blank(14, 14);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    if (highlight) {
        p.setPen(Qt::NoPen);
        // A small lighter spot near the top left; LED(5) is built without it.
        p.setBrush(colour.lighter(170));
        p.drawEllipse(QRectF(4, 4, 3, 3));
    }
    return pic;
}

QPixmap Face(int w, int h, bool raised) {
    QPixmap pic = Blank(w, h, panel_style::Cap_Grey);
    QPainter p(&pic);
    Bevel(p, QRect(0, 0, w, h), raised);
    // Two nested bevels give a two-pixel edge.
    Bevel(p, QRect(1, 1, w - 2, h - 2), raised);
    return pic;
}

QPixmap Word(const QString& text, const QColor& colour) {
    QPixmap pic = Blank(51, 20, panel_style::Cap_Grey);
    QPainter p(&pic);
    p.setFont(panel_style::Lettering(13, true));
    p.setPen(colour);
    p.drawText(QRect(0, 0, 51, 20), Qt::AlignCenter, text);
    return pic;
}

QPixmap Start(const QColor& colour) {
    QPixmap pic = Blank(14, 14, panel_style::Cap_Grey);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // A right-pointing triangle.
    p.drawPolygon(QPolygonF({QPointF(3, 2), QPointF(12, 7), QPointF(3, 12)}));
    return pic;
}

QPixmap Stop(const QColor& colour) {
    QPixmap pic = Blank(14, 14, panel_style::Cap_Grey);
    QPainter p(&pic);
    p.fillRect(3, 3, 8, 8, colour);
    return pic;
}

QPixmap Seq_Key(bool black, bool pressed) {
    QPixmap pic(38, 12);
    pic.fill(black ? QColor(25, 25, 25) : QColor(245, 245, 240));
    QPainter p(&pic);
    p.setPen(QColor(70, 70, 70));
    // With a one-pixel pen, drawRect covers 38×12, the whole pixmap.
    p.drawRect(0, 0, 37, 11);
    if (pressed) {
        p.fillRect(1, 1, 36, 2, QColor(110, 110, 110));
        p.fillRect(1, 3, 36, 8, black ? QColor(60, 60, 60) : QColor(210, 210, 205));
    }
    return pic;
}

struct Store {
    // The index order is what callers rely on: 0–3 levers (left grip dark and lit, right grip dark
    // and lit), 4–5 pointer, 6–7 slider, 8 knob body, 9–10 keyboard released and pressed.
    std::array<QPixmap, 11> buttons;
    // LED indices: 0 dark red, 1 lit red, 2 blue, 3 green, 4 yellow, 5 grey without a highlight.
    std::array<QPixmap, 6> led;
    // Sequencer keys: 0 white, 1 black, 2 white pressed, 3 black pressed.
    std::array<QPixmap, 4> seq_keys;
    QPixmap up3d, dn3d, dlg_up, dlg_dn, dlg_ok, dlg_cancel;
    QPixmap start_enabled, start_disabled, stop_enabled, stop_disabled;

    Store() {
        buttons = {Lever(true, false), Lever(true, true), Lever(false, false), Lever(false, true),
                   Pointer(false),     Pointer(true),     Slider(false),       Slider(true),
                   Knob_Body(),        Keyboard(false),   Keyboard(true)};
        led = {Led(QColor(90, 20, 20), true),   Led(panel_style::Lit_Red, true),
               Led(QColor(40, 90, 255), true),  Led(QColor(40, 220, 60), true),
               Led(QColor(250, 220, 40), true), Led(QColor(85, 75, 75), false)};
        seq_keys = {Seq_Key(false, false), Seq_Key(true, false), Seq_Key(false, true),
                    Seq_Key(true, true)};
        up3d = Face(20, 20, true);
        dn3d = Face(20, 20, false);
        dlg_up = Face(63, 32, true);
        dlg_dn = Face(63, 32, false);
        dlg_ok = Word("Ok", QColor(0, 130, 0));
        dlg_cancel = Word("Cancel", QColor(200, 0, 0));
        start_enabled = Start(QColor(40, 235, 40));
        start_disabled = Start(QColor(30, 90, 30));
        stop_enabled = Stop(QColor(240, 30, 30));
        stop_disabled = Stop(QColor(100, 30, 30));
    }
};

// Built on first use: pictures need the application's paint device set up.
const Store& store() {
    // A function-local static is built on the first call, with thread-safe construction since
    // C++11, and lives until the program exits.
    static const Store s;
    return s;
}

} // namespace

const QPixmap& Buttons(int index) {
    // at() throws std::out_of_range for an index outside 0..10, for example Buttons(11).
    return store().buttons.at(index);
}
const QPixmap& LED(int index) {
    return store().led.at(index);
}
const QPixmap& Seq_Keys(int index) {
    return store().seq_keys.at(index);
}
const QPixmap& Button_Up3D() {
    return store().up3d;
}
const QPixmap& Button_Dn3D() {
    return store().dn3d;
}
const QPixmap& Dlg2_Up() {
    return store().dlg_up;
}
const QPixmap& Dlg2_Dn() {
    return store().dlg_dn;
}
const QPixmap& Dlg2_Ok() {
    return store().dlg_ok;
}
const QPixmap& Dlg2_Cancel() {
    return store().dlg_cancel;
}
const QPixmap& Start_Enabled() {
    return store().start_enabled;
}
const QPixmap& Start_Disabled() {
    return store().start_disabled;
}
const QPixmap& Stop_Enabled() {
    return store().stop_enabled;
}
const QPixmap& Stop_Disabled() {
    return store().stop_disabled;
}
