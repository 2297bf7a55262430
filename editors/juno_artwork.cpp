/*
 * Builds the Alpha Juno panel's background from the same control table the window uses, so slots,
 * ticks and lettering land where the caps stand at each value. Build_Juno_Plan walks
 * juno::controls() in order and adds a slot plus slider ticks, bender ticks or lever marks for
 * each control, then section titles, captions and the legend under the furniture caps. The plan,
 * background and logo are each built once on first call and kept in function-local statics.
 * Juno_Pics runs at load: it gives each parameter control its store picture and places the fixed
 * controls.
 */
#include "editors/juno_artwork.h"

#include "editors/editor_juno_window.h"
#include "editors/juno_rules.h"
#include "panel/focus_marking.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"

#include <QLineEdit>

#include <algorithm>
#include <initializer_list>

namespace {

// The lefts feed the legend at the end of Build_Juno_Plan: the slider caps span 388..422 and the
// lever caps 460..494.
constexpr std::array<Juno_Furniture, 4> Furniture = {{
    {"Mixer_DCO1", "bm", 388, 418},
    {"Mixer_DCO2", "bm", 406, 418},
    {"DCO_Dynamics", "bl", 460, 418},
    {"VCA_Dynamics", "bl", 478, 418},
}};

// What each lever position means on the instrument, and the room its marks take.
struct Lever_Marks {
    const char* control;
    std::initializer_list<const char*> marks; // from the value 0 up
    int width;
};

// Each lever other than the bender needs a row here, with one mark per value from 0 to its
// maximum. For example, DCO_SawTooth has maximum 5 and six marks.
const Lever_Marks lever_marks[] = {
    {"DCO_Range", {"4'", "8'", "16'", "32'"}, 16},
    {"DCO_EnvMode", {"ENV", "INV", "E+D", "I+D"}, 22},
    {"DCO_Pulse", {"0", "1", "2", "3"}, 10},
    {"DCO_SawTooth", {"0", "1", "2", "3", "4", "5"}, 10},
    {"DCO_Sub", {"0", "1", "2", "3", "4", "5"}, 10},
    {"DCO_SubLevel", {"0", "1", "2", "3"}, 10},
    {"DCO_NoiseLevel", {"0", "1", "2", "3"}, 10},
    {"VCF_HPF", {"0", "1", "2", "3"}, 10},
    {"VCF_EnvMode", {"ENV", "INV", "E+D", "I+D"}, 22},
    {"VCA_EnvMode", {"ENV", "GATE", "E+D", "G+D"}, 22},
    {"Chorus_OnOff", {"OFF", "ON"}, 18},
};

// The sliders with room for the numbers 0, 5 and 10 beside their ticks.
const char* const numbered[] = {"DCO_Env",     "DCO_After",    "DCO_PWMRate", "LFO_Rate",
                                "VCF_ENV",     "VCF_After",    "VCA_Level",   "VCA_After",
                                "Chorus_Rate", "ENV_Keyfollow"};

// Compares by text, so the pointers need not be the same literals as in the control table.
bool has_numbers(const char* control) {
    return std::any_of(std::begin(numbered), std::end(numbered),
                       [&](const char* n) { return QLatin1String(n) == QLatin1String(control); });
}

// The name must have a row: the search result is dereferenced without checking for the end.
const Lever_Marks& marks_of(const char* control) {
    return *std::find_if(std::begin(lever_marks), std::end(lever_marks), [&](const Lever_Marks& m) {
        return QLatin1String(m.control) == QLatin1String(control);
    });
}

// A caption centred over (or under) a control's slot.
struct Caption {
    const char* text;
    const char* control;
    int width;
    int y;
};

// Each control name must exist in the control table, because control_named's result is
// dereferenced. The caption is centred on the control's left + 8, the middle of its 16-pixel cap.
const Caption captions[] = {
    // Oscillator row.
    {"RANGE", "DCO_Range", 35, 17},
    {"LFO", "DCO_LFO", 21, 17},
    {"ENV", "DCO_Env", 22, 17},
    {"MODE", "DCO_EnvMode", 31, 17},
    {"AFTER", "DCO_After", 33, 17},
    {"PULSE", "DCO_Pulse", 33, 17},
    {"SAW", "DCO_SawTooth", 24, 17},
    {"SUB", "DCO_Sub", 22, 17},
    {"DEPTH", "DCO_PWM", 34, 17},
    {"RATE", "DCO_PWMRate", 27, 17},
    {"SUB", "DCO_SubLevel", 22, 67},
    {"NOISE", "DCO_NoiseLevel", 32, 67},
    // LFO, filter and amplifier row.
    {"DELAY", "LFO_DelayTime", 32, 153},
    {"RATE", "LFO_Rate", 27, 153},
    {"FREQ", "VCF_Freq", 28, 153},
    {"RES", "VCF_Res", 21, 153},
    {"LFO", "VCF_LFO", 21, 153},
    {"ENV", "VCF_ENV", 22, 153},
    {"MODE", "VCF_EnvMode", 31, 153},
    {"KEY", "VCF_Keyfollow", 21, 153},
    {"AFTER", "VCF_After", 33, 153},
    {"LEVEL", "VCA_Level", 31, 153},
    {"MODE", "VCA_EnvMode", 31, 153},
    {"AFTER", "VCA_After", 33, 153},
    {"HPF", "VCF_HPF", 22, 203},
    // Chorus, envelope and bender row.
    {"RATE", "Chorus_Rate", 27, 289},
    {"T1", "ENV_T1", 15, 289},
    {"L1", "ENV_L1", 15, 289},
    {"T2", "ENV_T2", 15, 289},
    {"L2", "ENV_L2", 15, 289},
    {"T3", "ENV_T3", 15, 289},
    {"L3", "ENV_L3", 15, 289},
    {"T4", "ENV_T4", 15, 289},
    {"KEY", "ENV_Keyfollow", 21, 289},
    {"ON/OFF", "Chorus_OnOff", 38, 360},
    // Under the lever: above it the section title leaves no room.
    {"RANGE", "Bender_Range", 35, 340},
};

Art_Plan Build_Juno_Plan() {
    Art_Builder b;
    for (const juno::Control& c : juno::controls()) {
        // The slot must cover both end Tops, which for a reversed lever come in the opposite
        // order.
        const juno::Travel t = juno::travel(c);
        if (c.kind == juno::Kind::Slider) {
            b.slider(c.name, c.left, c.base, has_numbers(c.name), 12);
        } else if (c.display == juno::Display::Bender) {
            // Two pixels a step leave room for a tick every second step only.
            b.slot(c.name, c.left, t.highest, t.lowest);
            // With maximum 12 and step 2 the ticks sit at v = 0, 2, …, 12, long at 0, 6 and 12.
            // For example, v = 6 gives Top 322 − 12 = 310, so the tick goes at y 318.
            for (int v = 0; v <= c.maximum; v += 2)
                b.tick(c.left + 17, juno::top(c, v) + 8, v % 6 == 0 ? 6 : 3);
            // The numbers stand beside the three long ticks.
            for (int v : {0, 6, 12})
                b.mark(QString::number(v), c.left + 24, juno::top(c, v) + 8, 12);
        } else {
            b.slot(c.name, c.left, t.highest, t.lowest);
            // Marks go from the value 0 up, each at the cap's middle. On DCO_Range (reversed, base
            // 29, step 10), "4'" lands at y 37 and "32'" at y 67.
            const Lever_Marks& m = marks_of(c.name);
            int v = 0;
            for (const char* text : m.marks)
                b.mark(text, c.left + 18, juno::top(c, v++) + 8, m.width);
        }
    }

    // Titles sit in three rows at y 2, 138 and 274, and each row's captions sit 15 pixels lower,
    // at 17, 153 and 289.
    b.title("DCO", 4, 220, 2);
    b.title("WAVEFORM", 224, 358, 2);
    b.title("LEVEL", 360, 438, 2);
    b.title("PWM", 440, 526, 2);
    b.title("LFO", 2, 92, 138);
    b.title("VCF", 96, 396, 138);
    b.title("VCA", 398, 526, 138);
    b.title("CHORUS", 2, 112, 274);
    b.title("ENVELOPE", 116, 370, 274);
    b.title("BEND", 372, 414, 274);
    for (const Caption& c : captions)
        b.caption(c.text, juno::control_named(c.control)->left + 8, c.width, c.y);

    // The furniture's legend.
    b.caption("SLIDER", Furniture[0].left + 17, 36, 436);
    b.caption("LEVER", Furniture[2].left + 17, 32, 436);
    return b.plan;
}

} // namespace

const std::array<Juno_Furniture, 4>& juno_furniture() {
    return Furniture;
}

// The plan is built on the first call, and every later caller shares the same object.
const Art_Plan& Juno_Art_Plan() {
    static const Art_Plan plan = Build_Juno_Plan();
    return plan;
}

// The recess reaches 4 pixels beyond the name box on the left and right and 3 pixels above and
// below it: the box is at (380, 378), 130x21.
const QPixmap& Juno_Background() {
    // The name display sits in a dark recess.
    static const QPixmap pic = Draw_Editor_Panel(Juno_Art_Plan(), QRect(376, 375, 138, 27));
    return pic;
}

// Its size matches the Pic_Polvane place, 110x50.
const QPixmap& Juno_Polvane_Logo() {
    static const QPixmap pic = Draw_Polvane_Logo(QSize(110, 50), "ALPHA JUNO");
    return pic;
}

void Juno_Pics(Editor_Juno& w) {
    w.Keys_Pic->setPicture(Buttons(9));
    w.ED_Seq_Start->setPicture(Button_Up3D());
    w.ED_Seq_Stop->setPicture(Button_Up3D());
    w.ED_Seq_Start_Pic->setPicture(Start_Disabled());
    w.ED_Seq_Stop_Pic->setPicture(Stop_Disabled());
    w.PictureEnv->move(0, 136);
    // Each parameter control gets its normal picture from the store before any focus marking
    // changes it.
    for (const Editor_Juno::Param_Control& row : w.parameter_table())
        row.control->setPicture(*Normal_Picture(*row.control));
    // PictureEnv is skipped because it is a Juno_Env_Graph, and Tone_Name because it is a
    // QLineEdit; neither is a Pic_Box, so the findChild below would not find them.
    for (const juno::Place& place : juno::fixed_places()) {
        const QString name = QLatin1String(place.name);
        if (name == QLatin1String("PictureEnv"))
            continue;
        if (name == QLatin1String("Tone_Name")) {
            w.Tone_Name->move(place.left, place.top);
            continue;
        }
        // Each remaining name must be a direct Pic_Box child: the result is used unchecked.
        auto* c = w.findChild<Pic_Box*>(name, Qt::FindDirectChildrenOnly);
        c->setTop(place.top);
        c->setLeft(place.left);
    }
}
