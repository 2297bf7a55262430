#include "editors/jx8p_artwork.h"

#include "editors/jx8p_controls.h"

#include <QStringList>

#include <algorithm>

namespace {

// What each lever position means on the instrument, from the byte 0 up, and where its marks go:
// `dx` from the lever's column (most stand right of it), in room `width`, as text or as the wave
// shapes they name.
struct Lever_Marks {
    const char* control;
    QStringList marks;
    int width;
    int dx = 18;
    bool symbols = false;
};

const QStringList range = {"16", "8", "4", "2"};
const QStringList waves = {"noise", "square", "pulse", "saw"};
const QStringList dynamics = {"OFF", "1", "2", "3"};
const QStringList env_mode = {"E2-", "E2", "E1-", "E1"};

const Lever_Marks lever_marks[] = {
    {"DCO1_Range", range, 14},
    {"DCO1_Waveform", waves, 12, 18, true},
    {"DCO2_Range", range, 14},
    {"DCO2_Waveform", waves, 10, 17, true},
    {"DCO2_Crossmod", {"OFF", "SYN1", "SYN2", "XMOD"}, 30},
    {"VCF_HPF", {"0", "1", "2", "3"}, 18},
    // Left of the lever: the key-follow slider's scale takes the room on its right.
    {"VCA_Mode", {"ENV", "GATE"}, 25, -26},
    {"DCO_Dynamics", dynamics, 16},
    {"DCO_Mode", env_mode, 21},
    {"Mixer_Dynamics", dynamics, 16},
    {"Mixer_Mode", env_mode, 21},
    {"VCF_Dynamics", dynamics, 16},
    {"VCF_Mode", env_mode, 21},
    {"VCA_Dynamics", dynamics, 16},
    // Left of the lever, at the panel's edge: the delay slider stands close on its right.
    {"LFO_Waveform", {"random", "square", "triangle"}, 12, -15, true},
    {"ENV1_Keyfollow", dynamics, 16},
    {"ENV2_Keyfollow", dynamics, 16},
    {"Chorus_Mode", {"OFF", "1", "2"}, 21},
};

// The sliders without the numbers 0, 5 and 10 beside their ticks: the envelopes' stand too close
// together, the logo and the VCA mode marks leave room for the ticks alone.
const char* const unnumbered[] = {"DCO2_ENV",     "VCF_Keyfollow", "ENV1_Attack", "ENV1_Decay",
                                  "ENV1_Sustain", "ENV1_Release",  "ENV2_Attack", "ENV2_Decay",
                                  "ENV2_Sustain", "ENV2_Release"};

// A caption centred over (or under) a control, `dx` off its centre.
struct Caption {
    const char* text;
    const char* control;
    int width;
    int y;
    int dx = 0;
};

const Caption captions[] = {
    // Upper row: oscillators, mixer, filter, amplifier.
    {"RANGE", "DCO1_Range", 40, 18},
    {"WAVE", "DCO1_Waveform", 36, 18},
    {"RANGE", "DCO2_Range", 40, 18},
    {"WAVE", "DCO2_Waveform", 28, 18},
    {"XMOD", "DCO2_Crossmod", 30, 18},
    {"DCO-1", "Mixer_DCO1", 36, 18},
    {"DCO-2", "Mixer_DCO2", 36, 18},
    {"HPF", "VCF_HPF", 30, 18},
    {"CUTOFF", "VCF_CutoffF", 44, 18},
    {"RES", "VCF_Res", 30, 18},
    {"LEVEL", "VCA_Level", 38, 18},
    // Tune knobs.
    {"TUNE", "DCO1_Tune", 40, 131},
    {"TUNE", "DCO2_Tune", 40, 131},
    {"FINE", "DCO2_FTune", 40, 131},
    // Middle row: modulation depths, captions below the slots.
    {"LFO", "DCO1_LFO", 36, 250},
    {"ENV", "DCO1_ENV", 36, 250},
    {"LFO", "DCO2_LFO", 36, 250},
    {"ENV", "DCO2_ENV", 36, 250},
    {"ENV", "Mixer_ENV", 36, 250},
    {"LFO", "VCF_LFO", 36, 250},
    {"ENV", "VCF_ENV", 36, 250},
    {"KEY", "VCF_Keyfollow", 36, 250},
    {"MODE", "VCA_Mode", 38, 140},
    // Lower lever row: dynamics and envelope modes, captions above.
    {"DYN", "DCO_Dynamics", 36, 264},
    {"MODE", "DCO_Mode", 36, 264},
    {"DYN", "Mixer_Dynamics", 36, 264},
    {"MODE", "Mixer_Mode", 36, 264},
    {"DYN", "VCF_Dynamics", 36, 264},
    {"MODE", "VCF_Mode", 36, 264},
    {"DYN", "VCA_Dynamics", 36, 264},
    // Bottom row: LFO, the two envelopes and the chorus. The wave lever's caption keeps clear of
    // the delay slider beside it.
    {"WAVE", "LFO_Waveform", 40, 363, -2},
    {"DELAY", "LFO_DelayT", 40, 343},
    {"RATE", "LFO_Rate", 36, 343},
    {"A", "ENV1_Attack", 24, 343},
    {"D", "ENV1_Decay", 24, 343},
    {"S", "ENV1_Sustain", 24, 343},
    {"R", "ENV1_Release", 24, 343},
    {"KEY", "ENV1_Keyfollow", 32, 343},
    {"A", "ENV2_Attack", 24, 343},
    {"D", "ENV2_Decay", 24, 343},
    {"S", "ENV2_Sustain", 24, 343},
    {"R", "ENV2_Release", 24, 343},
    {"KEY", "ENV2_Keyfollow", 32, 343},
};

constexpr int Knob_Width = 28;

bool is(const char* a, const char* b) {
    return QLatin1String(a) == QLatin1String(b);
}

const Lever_Marks& marks_of(const char* control) {
    return *std::find_if(std::begin(lever_marks), std::end(lever_marks),
                         [&](const Lever_Marks& m) { return is(m.control, control); });
}

bool has_numbers(const char* control) {
    return std::none_of(std::begin(unnumbered), std::end(unnumbered),
                        [&](const char* n) { return is(n, control); });
}

bool is_knob(const jx8p::Control& c) {
    return c.redraw == jx8p::Redraw::Knob;
}

Art_Plan Build_Editor_Plan() {
    Art_Builder b;
    for (const jx8p::Control& c : jx8p::controls()) {
        switch (c.kind) {
        case jx8p::Kind::Slider:
            b.slider(c.name, c.left, c.bottom, has_numbers(c.name));
            break;
        case jx8p::Kind::Lever:
        case jx8p::Kind::Toggle: {
            const Lever_Marks& m = marks_of(c.name);
            b.lever(c.name, c.left, c.bottom, m.marks, c.left + m.dx, m.width, m.symbols);
            break;
        }
        case jx8p::Kind::Coarse_Knob:
            b.knob(c.left, c.top, "-12", "+12", 19);
            break;
        case jx8p::Kind::Fine_Knob:
            b.knob(c.left, c.top, "-", "+", 9);
            break;
        }
    }

    b.title("DCO-1", 4, 94, 2);
    b.title("DCO-2", 104, 234, 2);
    b.title("MIXER", 244, 340, 2);
    b.title("VCF", 350, 470, 2);
    b.title("VCA", 478, 526, 2);
    b.title("LFO", 2, 110, 327);
    b.title("ENV-1", 126, 306, 327);
    b.title("ENV-2", 312, 462, 327);
    b.title("CHORUS", 466, 527, 327);
    for (const Caption& caption : captions) {
        const jx8p::Control& c = *jx8p::control_named(caption.control);
        const int centre = c.left + (is_knob(c) ? Knob_Width : jx8p::Cap_Size) / 2;
        b.caption(caption.text, centre + caption.dx, caption.width, caption.y);
    }
    return b.plan;
}

} // namespace

const Art_Plan& Editor_Art_Plan() {
    static const Art_Plan plan = Build_Editor_Plan();
    return plan;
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
