/*
 * Art_Builder collects a plan of slots, ticks, title rules and lettering in panel pixels, all
 * lined up with 16-pixel caps. Paint_Art_Plan paints the plan in a fixed order: slots, then ticks,
 * then rules, and finally the antialiased lettering and wave symbols, which lie over everything
 * else. Draw_Editor_Panel puts the plan over a grey 528 by 456 panel with a dark name recess. The
 * logos scale their lettering from a reference height, and the last two helpers give a window a
 * picture background or a name box a cyan-on-black palette.
 */
#include "panel/editor_artwork.h"

#include "panel/panel_painting.h"
#include "panel/panel_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <initializer_list>

namespace {

constexpr int Caption_Height = 11;
constexpr int Mark_Height = 9;

} // namespace

void Art_Builder::title(const QString& text, int x0, int x1, int y) {
    // The text box is 12 pixels high, and its one-pixel rule lies at y + 13 across x0..x1.
    plan.texts.push_back({Art_Text::Title, QRect(x0, y, x1 - x0, 12), text});
    plan.rules.push_back(QRect(x0, y + 13, x1 - x0, 1));
}

void Art_Builder::caption(const QString& text, int centre, int width, int y) {
    // Centred on centre: with centre 100 and width 40, the box covers x 80..119.
    plan.texts.push_back(
        {Art_Text::Caption, QRect(centre - width / 2, y, width, Caption_Height), text});
}

void Art_Builder::mark(const QString& text, int x, int centre_y, int width) {
    // Centred on centre_y: 9 / 2 is 4, so a centre of 50 gives rows 46..54.
    plan.texts.push_back(
        {Art_Text::Mark, QRect(x, centre_y - Mark_Height / 2, width, Mark_Height), text});
}

void Art_Builder::tick(int x, int y, int length) {
    plan.ticks.push_back(QRect(x, y, length, 1));
}

void Art_Builder::slot(const QString& name, int left, int highest, int lowest) {
    // x = left + 8 is the middle of a 16-pixel cap. The cap hides 3 pixels at each end, so left
    // 20, highest 100 and lowest 180 give x 28 and rows 103..193.
    plan.grooves.push_back({name, left + 8, highest + 3, lowest + 16 - 3});
}

void Art_Builder::slider(const QString& name, int left, int base, bool numbers, int number_width) {
    slot(name, left, base - 80, base);
    // Eleven ticks 8 pixels apart, from the cap's middle at value 0 (base + 8) up to base - 72.
    // Those at 0, 5 and 10 are 6 pixels long and the rest 3. With base 200 they lie at y 208, 200,
    // ..., 128.
    for (int k = 0; k <= 10; ++k)
        tick(left + 17, base + 8 - 8 * k, k % 5 == 0 ? 6 : 3);
    if (numbers)
        for (int k : {0, 5, 10})
            mark(QString::number(k), left + 24, base + 8 - 8 * k, number_width);
}

void Art_Builder::lever(const QString& name, int left, int lowest, const QStringList& marks,
                        int mark_x, int mark_width, bool symbols) {
    const int count = static_cast<int>(marks.size());
    // With three marks and lowest 150, the slot spans Tops 130..150, and the marks are centred at
    // 158, 148 and 138.
    slot(name, left, lowest - 10 * (count - 1), lowest);
    int i = 0;
    for (const QString& m : marks) {
        const int centre = lowest - 10 * i + 8;
        if (symbols)
            plan.texts.push_back({Art_Text::Symbol,
                                  QRect(mark_x, centre - Mark_Height / 2, mark_width, Mark_Height),
                                  m});
        else
            mark(m, mark_x, centre, mark_width);
        ++i;
    }
}

void Art_Builder::knob(int left, int top, const QString& low, const QString& high, int end_width) {
    // "0" is centred over the knob; low ends 1 pixel left of it and high starts 29 pixels right of
    // left.
    mark("0", left + 8, top - 8, 12);
    mark(low, left - 1 - end_width, top + 22, end_width);
    mark(high, left + 29, top + 22, end_width);
}

namespace {

void Draw_Symbol(QPainter& p, const QRect& r, const QString& shape) {
    // Half-pixel offsets put one-pixel lines on pixel centres. Any name other than those below
    // draws noise.
    const double x0 = r.left() + 0.5, x1 = r.right() + 0.5;
    const double top = r.top() + 1.5, bottom = r.bottom() - 0.5, mid = (top + bottom) / 2;
    const double w = x1 - x0;
    QPainterPath path;
    if (shape == "saw") {
        path.moveTo(x0, bottom);
        path.lineTo(x0 + w / 2, top);
        path.lineTo(x0 + w / 2, bottom);
        path.lineTo(x1, top);
        path.lineTo(x1, bottom);
    } else if (shape == "square" || shape == "pulse") {
        // Square stays high for half the width, pulse for a quarter.
        const double high = shape == "square" ? w / 2 : w / 4;
        path.moveTo(x0, bottom);
        path.lineTo(x0, top);
        path.lineTo(x0 + high, top);
        path.lineTo(x0 + high, bottom);
        path.lineTo(x1, bottom);
        path.lineTo(x1, top);
    } else if (shape == "triangle") {
        path.moveTo(x0, bottom);
        path.lineTo(x0 + w / 4, top);
        path.lineTo(x0 + 3 * w / 4, bottom);
        path.lineTo(x1, mid);
    } else if (shape == "random") {
        const double ys[] = {mid, top, bottom - 2, top + 2, bottom};
        path.moveTo(x0, ys[0]);
        // Each of the five steps is a vertical move to its level and then a flat run of one fifth
        // of the width.
        for (int i = 0; i < 5; ++i) {
            path.lineTo(x0 + w * i / 5, ys[i]);
            path.lineTo(x0 + w * (i + 1) / 5, ys[i]);
        }
    } else { // noise
        const double ys[] = {mid, top, bottom, top + 1, mid + 1, bottom - 1, top, mid};
        path.moveTo(x0, ys[0]);
        for (int i = 1; i < 8; ++i)
            path.lineTo(x0 + w * i / 7, ys[i]);
    }
    p.setPen(QPen(panel_style::Mark_White, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace

void Paint_Art_Plan(QPainter& p, const Art_Plan& plan) {
    for (const Art_Slot& s : plan.grooves)
        panel_paint::Slot(p, s.x, s.top, s.bottom);
    for (const QRect& t : plan.ticks)
        p.fillRect(t, panel_style::Mark_White);
    for (const QRect& r : plan.rules)
        p.fillRect(r, panel_style::Title_Cyan);
    // Set only after the ticks and rules, so those fills stay sharp.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Art_Text& t : plan.texts) {
        if (t.kind == Art_Text::Symbol) {
            Draw_Symbol(p, t.rect, t.text);
            continue;
        }
        // Symbols were drawn above, so every remaining kind other than Title and Caption is
        // lettered as a Mark.
        const auto kind = t.kind == Art_Text::Title     ? panel_paint::Lettering::Title
                          : t.kind == Art_Text::Caption ? panel_paint::Lettering::Caption
                                                        : panel_paint::Lettering::Mark;
        panel_paint::Letters(p, kind, t.rect, t.text, Art_Font(t.kind).pixelSize());
    }
}

QPixmap Draw_Editor_Panel(const Art_Plan& plan, const QRect& name_recess) {
    QPixmap pic(528, 456);
    pic.fill(panel_style::Panel_Grey);
    QPainter p(&pic);
    p.setPen(panel_paint::Edge_Grey);
    // A one-pixel pen on 0..527 by 0..455 outlines the outermost ring of the pixmap's pixels.
    p.drawRect(0, 0, 527, 455);
    p.fillRect(name_recess, panel_paint::Recess_Dark);
    Paint_Art_Plan(p, plan);
    return pic;
}

QPixmap Draw_Polvane_Logo(QSize size, const QString& models) {
    const int w = size.width(), h = size.height();
    // Lettered for a height of 50 pixels; a taller logo letters in proportion.
    auto scaled = [h](int pixels) { return pixels * h / 50; };
    QPixmap pic(size);
    pic.fill(panel_paint::Recess_Dark);
    QPainter p(&pic);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(panel_style::Title_Cyan);
    p.drawRect(0, 0, w - 1, h - 1);
    p.setFont(panel_style::Lettering(scaled(17), true));
    p.drawText(QRect(0, scaled(4), w, scaled(24)), Qt::AlignCenter, "POLVANE");
    p.setPen(panel_style::Mark_White);
    p.setFont(panel_style::Lettering(scaled(9), true));
    p.drawText(QRect(0, scaled(28), w, scaled(16)), Qt::AlignCenter, models);
    return pic;
}

QPixmap Draw_Vorlan_Logo(QSize size) {
    // Lettered for a height of 14 pixels.
    const int h = size.height();
    QPixmap pic(size);
    pic.fill(panel_style::Panel_Grey);
    QPainter p(&pic);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(panel_style::Mark_White);
    // At height 14 this is 11-pixel lettering with 2 pixels of letter spacing, and both grow in
    // proportion.
    QFont f = panel_style::Lettering(11 * h / 14, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2.0 * h / 14);
    p.setFont(f);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, "VORLAN");
    return pic;
}

QFont Art_Font(Art_Text::Kind kind) {
    switch (kind) {
    case Art_Text::Title:
        // Titles are 10 pixels and captions 8. Marks and symbols are also 8, with the other flag
        // value.
        return panel_style::Lettering(10, true);
    case Art_Text::Caption:
        return panel_style::Lettering(8, true);
    default:
        return panel_style::Lettering(8, false);
    }
}

const QPixmap& Vorlan_Logo() {
    // Drawn once, on the first call, and shared after that.
    static const QPixmap pic = Draw_Vorlan_Logo(QSize(79, 14));
    return pic;
}

void Use_Background(QWidget& window, const QPixmap& picture) {
    QPalette pal = window.palette();
    // A picture brush tiles, so a window larger than the picture repeats it. Without auto-fill the
    // brush would not be painted.
    pal.setBrush(QPalette::Window, picture);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
}

void Use_Display_Look(QWidget& box) {
    QPalette pal = box.palette();
    // All three groups are set, so the look stays the same in an inactive window or a disabled
    // box.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, Qt::black);
        pal.setColor(group, QPalette::Text, Qt::cyan);
    }
    box.setPalette(pal);
}
