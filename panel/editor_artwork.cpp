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
    plan.texts.push_back({Art_Text::Title, QRect(x0, y, x1 - x0, 12), text});
    plan.rules.push_back(QRect(x0, y + 13, x1 - x0, 1));
}

void Art_Builder::caption(const QString& text, int centre, int width, int y) {
    plan.texts.push_back(
        {Art_Text::Caption, QRect(centre - width / 2, y, width, Caption_Height), text});
}

void Art_Builder::mark(const QString& text, int x, int centre_y, int width) {
    plan.texts.push_back(
        {Art_Text::Mark, QRect(x, centre_y - Mark_Height / 2, width, Mark_Height), text});
}

void Art_Builder::tick(int x, int y, int length) {
    plan.ticks.push_back(QRect(x, y, length, 1));
}

void Art_Builder::slot(const QString& name, int left, int highest, int lowest) {
    plan.grooves.push_back({name, left + 8, highest + 3, lowest + 16 - 3});
}

void Art_Builder::slider(const QString& name, int left, int base, bool numbers, int number_width) {
    slot(name, left, base - 80, base);
    for (int k = 0; k <= 10; ++k)
        tick(left + 17, base + 8 - 8 * k, k % 5 == 0 ? 6 : 3);
    if (numbers)
        for (int k : {0, 5, 10})
            mark(QString::number(k), left + 24, base + 8 - 8 * k, number_width);
}

void Art_Builder::lever(const QString& name, int left, int lowest,
                        std::initializer_list<QString> marks, int mark_x, int mark_width,
                        bool symbols) {
    const int count = static_cast<int>(marks.size());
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
    mark("0", left + 8, top - 8, 12);
    mark(low, left - 1 - end_width, top + 22, end_width);
    mark(high, left + 29, top + 22, end_width);
}

namespace {

Art_Plan Build_Editor_Plan() {
    Art_Builder b;
    const std::initializer_list<QString> range = {"16", "8", "4", "2"};
    const std::initializer_list<QString> waves = {"noise", "square", "pulse", "saw"};
    const std::initializer_list<QString> bands = {"0", "1", "2", "3"};
    const std::initializer_list<QString> dynamics = {"OFF", "1", "2", "3"};
    const std::initializer_list<QString> env_mode = {"E2-", "E2", "E1-", "E1"};

    // Upper row: oscillators, mixer, filter, amplifier.
    b.title("DCO-1", 4, 94, 2);
    b.title("DCO-2", 104, 234, 2);
    b.title("MIXER", 244, 340, 2);
    b.title("VCF", 350, 470, 2);
    b.title("VCA", 478, 526, 2);
    b.caption("RANGE", 27, 40, 18);
    b.caption("WAVE", 67, 36, 18);
    b.caption("RANGE", 127, 40, 18);
    b.caption("WAVE", 167, 28, 18);
    b.caption("XMOD", 197, 30, 18);
    b.caption("DCO-1", 267, 36, 18);
    b.caption("DCO-2", 306, 36, 18);
    b.caption("HPF", 367, 30, 18);
    b.caption("CUTOFF", 407, 44, 18);
    b.caption("RES", 446, 30, 18);
    b.caption("LEVEL", 497, 38, 18);
    b.lever("DCO1_Range", 19, 62, range, 37, 14);
    b.lever("DCO1_Waveform", 59, 62, waves, 77, 12, true);
    b.lever("DCO2_Range", 119, 62, range, 137, 14);
    b.lever("DCO2_Waveform", 159, 62, waves, 176, 10, true);
    b.lever("DCO2_Crossmod", 189, 62, {"OFF", "SYN1", "SYN2", "XMOD"}, 207, 30);
    b.lever("VCF_HPF", 359, 62, bands, 377, 18);
    b.slider("Mixer_DCO1", 259, 112, true);
    b.slider("Mixer_DCO2", 298, 112, true);
    b.slider("VCF_CutoffF", 399, 112, true);
    b.slider("VCF_Res", 438, 112, true);
    b.slider("VCA_Level", 489, 112, true);

    // Tune knobs, at their final places.
    b.knob(33, 102, "-12", "+12", 19);
    b.caption("TUNE", 47, 40, 131);
    b.knob(122, 102, "-12", "+12", 19);
    b.caption("TUNE", 136, 40, 131);
    b.knob(182, 102, "-", "+", 9);
    b.caption("FINE", 196, 40, 131);

    // Middle row: modulation depths, captions below the slots.
    b.slider("DCO1_LFO", 19, 232, true);
    b.slider("DCO1_ENV", 58, 232, true);
    b.slider("DCO2_LFO", 119, 232, true);
    b.slider("DCO2_ENV", 158, 232, false); // the logo leaves room for the marks only
    b.slider("Mixer_ENV", 299, 232, true);
    b.slider("VCF_LFO", 360, 232, true);
    b.slider("VCF_ENV", 399, 232, true);
    b.slider("VCF_Keyfollow", 438, 232, false); // the VCA mode marks sit beside it
    for (auto [text, centre] : {std::pair<const char*, int>{"LFO", 27},
                                {"ENV", 66},
                                {"LFO", 127},
                                {"ENV", 166},
                                {"ENV", 307},
                                {"LFO", 368},
                                {"ENV", 407},
                                {"KEY", 446}})
        b.caption(text, centre, 36, 250);
    b.lever("VCA_Mode", 489, 162, {"ENV", "GATE"}, 463, 25);
    b.caption("MODE", 497, 38, 140);

    // Lower lever row: dynamics and envelope modes, captions above.
    for (auto [text, centre] : {std::pair<const char*, int>{"DYN", 27},
                                {"MODE", 67},
                                {"DYN", 267},
                                {"MODE", 307},
                                {"DYN", 367},
                                {"MODE", 407},
                                {"DYN", 497}})
        b.caption(text, centre, 36, 264);
    b.lever("DCO_Dynamics", 19, 308, dynamics, 37, 16);
    b.lever("DCO_Mode", 59, 308, env_mode, 77, 21);
    b.lever("Mixer_Dynamics", 259, 308, dynamics, 277, 16);
    b.lever("Mixer_Mode", 299, 308, env_mode, 317, 21);
    b.lever("VCF_Dynamics", 359, 308, dynamics, 377, 16);
    b.lever("VCF_Mode", 399, 308, env_mode, 417, 21);
    b.lever("VCA_Dynamics", 489, 308, dynamics, 507, 16);

    // Bottom row: LFO, the two envelopes and the chorus.
    b.title("LFO", 2, 110, 327);
    b.title("ENV-1", 126, 306, 327);
    b.title("ENV-2", 312, 462, 327);
    b.title("CHORUS", 466, 527, 327);
    b.caption("WAVE", 24, 40, 363);
    b.caption("DELAY", 53, 40, 343);
    b.caption("RATE", 92, 36, 343);
    const char* adsr[] = {"A", "D", "S", "R"};
    for (int i = 0; i < 4; ++i) {
        b.caption(adsr[i], 143 + 30 * i, 24, 343);
        b.caption(adsr[i], 323 + 30 * i, 24, 343);
    }
    b.caption("KEY", 273, 32, 343);
    b.caption("KEY", 453, 32, 343);
    b.lever("LFO_Waveform", 18, 397, {"random", "square", "triangle"}, 3, 12, true);
    b.slider("LFO_DelayT", 45, 437, true);
    b.slider("LFO_Rate", 84, 437, true);
    const char* env1[] = {"ENV1_Attack", "ENV1_Decay", "ENV1_Sustain", "ENV1_Release"};
    const char* env2[] = {"ENV2_Attack", "ENV2_Decay", "ENV2_Sustain", "ENV2_Release"};
    for (int i = 0; i < 4; ++i) {
        b.slider(env1[i], 135 + 30 * i, 437, false);
        b.slider(env2[i], 315 + 30 * i, 437, false);
    }
    b.lever("ENV1_Keyfollow", 265, 418, dynamics, 283, 16);
    b.lever("ENV2_Keyfollow", 445, 418, dynamics, 463, 16);
    b.lever("Chorus_Mode", 488, 418, {"OFF", "1", "2"}, 506, 21);
    return b.plan;
}

void Draw_Symbol(QPainter& p, const QRect& r, const QString& shape) {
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
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Art_Text& t : plan.texts) {
        if (t.kind == Art_Text::Symbol) {
            Draw_Symbol(p, t.rect, t.text);
            continue;
        }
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
    QFont f = panel_style::Lettering(11 * h / 14, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2.0 * h / 14);
    p.setFont(f);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, "VORLAN");
    return pic;
}

const Art_Plan& Editor_Art_Plan() {
    static const Art_Plan plan = Build_Editor_Plan();
    return plan;
}

QFont Art_Font(Art_Text::Kind kind) {
    switch (kind) {
    case Art_Text::Title:
        return panel_style::Lettering(10, true);
    case Art_Text::Caption:
        return panel_style::Lettering(8, true);
    default:
        return panel_style::Lettering(8, false);
    }
}

const QPixmap& Editor_Background() {
    // The name display sits in a dark recess.
    static const QPixmap pic = Draw_Editor_Panel(Editor_Art_Plan(), QRect(98, 290, 125, 22));
    return pic;
}

const QPixmap& Polvane_Logo() {
    static const QPixmap pic = Draw_Polvane_Logo(QSize(110, 50), "JX-8P  MKS-70");
    return pic;
}

const QPixmap& Vorlan_Logo() {
    static const QPixmap pic = Draw_Vorlan_Logo(QSize(79, 14));
    return pic;
}

void Use_Background(QWidget& window, const QPixmap& picture) {
    QPalette pal = window.palette();
    pal.setBrush(QPalette::Window, picture);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
}

void Use_Display_Look(QWidget& box) {
    QPalette pal = box.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, Qt::black);
        pal.setColor(group, QPalette::Text, Qt::cyan);
    }
    box.setPalette(pal);
}
