#include "editors/editor_window.h"
#include "editors/editor_layout.h"

#include "core/app_state.h"
#include "core/editor_state.h"
#include "core/notifier.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "editors/name_box.h"
#include "editors/sequence_buttons.h"
#include "editors/synth_editors.h"
#include "panel/editor_artwork.h"
#include "panel/panel_state.h"
#include "panel/picture_buttons.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"

#include <QLineEdit>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

using K = Editor::Control_Kind;

using R = Editor::Redraw;

struct Control_Design {
    Pic_Box* Editor::*member;
    const char* name;
    int p;
    const char* tag;
    int help;
    int tab;
    K kind;
    // The Tops of the highest and lowest stops: the constants of the gesture rules, and the lowest
    // is where the picture set-up puts the cap (a knob's Top, both the same).
    int top;
    int bottom;
    int left; // the column the layout puts it in
    R redraw;
    int stops = 0; // a banded lever's positions, 10 pixels apart
    int band = 0;  // bytes per position
};

constexpr int Slider_Travel = 80; // from a cap's highest Top to its lowest
constexpr int Stop_Pitch = 10;    // between a lever's positions
constexpr int Knob_Top = 102;

using Member = Pic_Box* Editor::*;

// A slider cap, redrawn by its travel.
constexpr Control_Design slider(Member member, const char* name, int p, int help, int tab, int top,
                                int left) {
    const int bottom = top + Slider_Travel;
    return {member, name, p, "bm", help, tab, K::Slider, top, bottom, left, R::Slider};
}

// A four-position lever of the upper row (A) or the lower (B).
constexpr Control_Design lever(Member member, const char* name, int p, const char* tag, int help,
                               int tab, R row, int left) {
    const int top = row == R::Row_A_Lever ? 32 : 278;
    return {member, name, p, tag, help, tab, K::Lever, top, top + 3 * Stop_Pitch, left, row};
}

// A lever, or the toggle, of `stops` positions of `band` bytes each.
constexpr Control_Design banded(Member member, const char* name, int p, const char* tag, int tab,
                                K kind, int top, int left, int stops, int band) {
    const int bottom = top + (stops - 1) * Stop_Pitch;
    return {member, name, p, tag, 0, tab, kind, top, bottom, left, R::Banded, stops, band};
}

// A tune knob, which stays where the picture set-up puts it.
constexpr Control_Design knob(Member member, const char* name, int p, const char* tag, int help,
                              int tab, K kind, int left) {
    return {member, name, p, tag, help, tab, kind, Knob_Top, Knob_Top, left, R::Knob};
}

// The parameter controls as designed, in parameter order: parameter, tag, help number, place in
// the tab order, the rules they follow and their place.
const Control_Design parameter_design[] = {
    lever(&Editor::DCO1_Range, "DCO1_Range", 11, "bl", 1, 0, R::Row_A_Lever, 19),
    lever(&Editor::DCO1_Waveform, "DCO1_Waveform", 12, "bl", 2, 1, R::Row_A_Lever, 59),
    knob(&Editor::DCO1_Tune, "DCO1_Tune", 13, "kn1", 3, 2, K::Coarse_Knob, 33),
    slider(&Editor::DCO1_LFO, "DCO1_LFO", 14, 4, 3, 152, 19),
    slider(&Editor::DCO1_ENV, "DCO1_ENV", 15, 0, 4, 152, 58),
    lever(&Editor::DCO2_Range, "DCO2_Range", 16, "bl", 1, 5, R::Row_A_Lever, 119),
    lever(&Editor::DCO2_Waveform, "DCO2_Waveform", 17, "bl", 2, 6, R::Row_A_Lever, 159),
    lever(&Editor::DCO2_Crossmod, "DCO2_Crossmod", 18, "br", 0, 7, R::Row_A_Lever, 189),
    knob(&Editor::DCO2_Tune, "DCO2_Tune", 19, "kn2", 3, 8, K::Coarse_Knob, 122),
    knob(&Editor::DCO2_FTune, "DCO2_FTune", 20, "kn2f", 0, 10, K::Fine_Knob, 182),
    slider(&Editor::DCO2_LFO, "DCO2_LFO", 21, 4, 12, 152, 119),
    slider(&Editor::DCO2_ENV, "DCO2_ENV", 22, 0, 13, 152, 158),
    lever(&Editor::DCO_Dynamics, "DCO_Dynamics", 26, "bl", 0, 14, R::Row_B_Lever, 19),
    lever(&Editor::DCO_Mode, "DCO_Mode", 27, "bl", 0, 15, R::Row_B_Lever, 59),
    slider(&Editor::Mixer_DCO1, "Mixer_DCO1", 28, 0, 16, 32, 259),
    slider(&Editor::Mixer_DCO2, "Mixer_DCO2", 29, 0, 17, 32, 298),
    slider(&Editor::Mixer_ENV, "Mixer_ENV", 30, 0, 18, 152, 299),
    lever(&Editor::Mixer_Dynamics, "Mixer_Dynamics", 31, "bl", 0, 19, R::Row_B_Lever, 259),
    lever(&Editor::Mixer_Mode, "Mixer_Mode", 32, "bl", 0, 20, R::Row_B_Lever, 299),
    lever(&Editor::VCF_HPF, "VCF_HPF", 33, "bl", 0, 21, R::Row_A_Lever, 359),
    slider(&Editor::VCF_CutoffF, "VCF_CutoffF", 34, 0, 22, 32, 399),
    slider(&Editor::VCF_Res, "VCF_Res", 35, 0, 23, 32, 438),
    slider(&Editor::VCF_LFO, "VCF_LFO", 36, 4, 24, 152, 360),
    slider(&Editor::VCF_ENV, "VCF_ENV", 37, 0, 25, 152, 399),
    slider(&Editor::VCF_Keyfollow, "VCF_Keyfollow", 38, 0, 26, 152, 438),
    lever(&Editor::VCF_Dynamics, "VCF_Dynamics", 39, "bl", 0, 27, R::Row_B_Lever, 359),
    lever(&Editor::VCF_Mode, "VCF_Mode", 40, "bl", 0, 28, R::Row_B_Lever, 399),
    slider(&Editor::VCA_Level, "VCA_Level", 41, 0, 29, 32, 489),
    lever(&Editor::VCA_Dynamics, "VCA_Dynamics", 42, "bl", 0, 31, R::Row_B_Lever, 489),
    banded(&Editor::Chorus_Mode, "Chorus_Mode", 43, "br", 45, K::Lever, 398, 488, 3, 32),
    banded(&Editor::LFO_Waveform, "LFO_Waveform", 44, "bl", 32, K::Lever, 377, 18, 3, 32),
    slider(&Editor::LFO_DelayT, "LFO_DelayT", 45, 0, 33, 357, 45),
    slider(&Editor::LFO_Rate, "LFO_Rate", 46, 0, 34, 357, 84),
    slider(&Editor::ENV1_Attack, "ENV1_Attack", 47, 0, 35, 357, 135),
    slider(&Editor::ENV1_Decay, "ENV1_Decay", 48, 0, 36, 357, 165),
    slider(&Editor::ENV1_Sustain, "ENV1_Sustain", 49, 0, 37, 357, 195),
    slider(&Editor::ENV1_Release, "ENV1_Release", 50, 0, 38, 357, 225),
    banded(&Editor::ENV1_Keyfollow, "ENV1_Keyfollow", 51, "br", 39, K::Lever, 388, 265, 4, 32),
    slider(&Editor::ENV2_Attack, "ENV2_Attack", 52, 0, 40, 357, 315),
    slider(&Editor::ENV2_Decay, "ENV2_Decay", 53, 0, 41, 357, 345),
    slider(&Editor::ENV2_Sustain, "ENV2_Sustain", 54, 0, 42, 357, 375),
    slider(&Editor::ENV2_Release, "ENV2_Release", 55, 0, 43, 357, 405),
    banded(&Editor::ENV2_Keyfollow, "ENV2_Keyfollow", 56, "br", 44, K::Lever, 388, 445, 4, 32),
    banded(&Editor::VCA_Mode, "VCA_Mode", 58, "br", 30, K::Toggle, 152, 489, 2, 64),
};

} // namespace

Editor::Editor() {
    setObjectName(QStringLiteral("Editor"));
    setWindowTitle(QStringLiteral("Editor"));
    setFixedSize(528, 456);
    Tone_Name = Make_Name_Box(this);

    std::vector<const Control_Design*> by_tab;
    for (const Control_Design& d : parameter_design) {
        auto* c = new Pic_Box(this, QString::fromLatin1(d.name), QString::fromLatin1(d.tag));
        c->HelpContextID = d.help;
        const bool knob = d.tag[0] == 'k';
        c->resize(knob ? 28 : 16, knob ? 26 : 16);
        this->*d.member = c;
        params_.push_back({c, d.p, d.kind, d.top, d.bottom, d.left, d.redraw, d.stops, d.band});
        by_tab.push_back(&d);
    }
    std::sort(by_tab.begin(), by_tab.end(),
              [](const Control_Design* a, const Control_Design* b) { return a->tab < b->tab; });
    for (std::size_t i = 1; i < by_tab.size(); ++i)
        setTabOrder(this->*by_tab[i - 1]->member, this->*by_tab[i]->member);
    setTabOrder(this->*by_tab.back()->member, Tone_Name);

    // The pointers sit inside the knobs and take the focus only by a click.
    auto pointer = [](Pic_Box* knob, const char* name) {
        auto* c = new Pic_Box(knob, QString::fromLatin1(name), knob->Tag);
        c->setTabStop(false);
        c->setGeometry(12, 6, 4, 4);
        return c;
    };
    DCO1_Tune_Knopf = pointer(DCO1_Tune, "DCO1_Tune_Knopf");
    DCO2_Tune_Knopf = pointer(DCO2_Tune, "DCO2_Tune_Knopf");
    DCO2_FTune_Knopf = pointer(DCO2_FTune, "DCO2_FTune_Knopf");

    make_common_controls(this);

    // The controls placed once: where the picture set-up puts them as the window loads, and where
    // the layout of the selected synthesizer moves them.
    fixed_ = {
        {DCO1_Tune, {32, 102, 28, 26}, {33, 102}},
        {DCO2_Tune, {122, 102, 28, 26}, {122, 102}},
        {DCO2_FTune, {182, 102, 28, 26}, {182, 102}},
        {Pic_Polvane, {181, 150, 110, 50}, {181, 152}},
        {Pic_Vorlan, {196, 200, 79, 14}, {197, 204}},
        {ED_Seq_Start, {188, 223, 22, 22}, {188, 221}},
        {Keys_Pic, {214, 223, 43, 22}, {214, 221}},
        {ED_Seq_Stop, {261, 223, 22, 22}, {261, 221}},
        {Tone_Name, {105, 291, 121, 18}, {100, 292}},
    };

    // The window's own pictures: the panel behind the controls and the two logos.
    Use_Background(*this, Editor_Background());
    Pic_Polvane->setPicture(Polvane_Logo());
    Pic_Vorlan->setPicture(Vorlan_Logo());

    connect(&notifier(), &Notifier::sequence_playable, this, [this](bool playable) {
        ED_Seq_Start_Pic->setPicture(playable ? Start_Enabled() : Start_Disabled());
        ED_Seq_Stop_Pic->setPicture(playable ? Stop_Enabled() : Stop_Disabled());
    });
    connect(&notifier(), &Notifier::synth_selected, this, [] { Show_Selected_Editor(); });
    connect(&notifier(), &Notifier::tone_changed, this, [] {
        if (!synth_is_juno())
            Editor_Redraw();
    });
    connect(&notifier(), &Notifier::tone_renamed, this,
            [this] { Tone_Name->setText(tones().Tone_Name_Text); });
    connect(&notifier(), &Notifier::blinking_wanted, this, [this] { Timer1.setEnabled(true); });
    connect(&notifier(), &Notifier::display_expired, this, [this] {
        // The help window's demonstration uses the display while it is open.
        if (app().Open_Dialog != QLatin1String("Help"))
            Tone_Name->setText(tones().Tone_Name_Text);
    });
}

Pic_Box* Editor::pointer_of(Pic_Box* knob) const {
    if (knob == DCO1_Tune)
        return DCO1_Tune_Knopf;
    if (knob == DCO2_Tune)
        return DCO2_Tune_Knopf;
    return knob == DCO2_FTune ? DCO2_FTune_Knopf : nullptr;
}

std::vector<Pic_Box*> Editor::parameter_controls() const {
    std::vector<Pic_Box*> out;
    out.reserve(params_.size());
    for (const Param_Control& c : params_)
        out.push_back(c.control);
    return out;
}

void Editor::Form_Load() {
    Editor_Pics();
    Connect_Sequence_Buttons(sequence_buttons());
    if (sub_window())
        sub_window()->setWindowFlags(Qt::FramelessWindowHint);
    wire_panel_events();
    Timer1.onTick = [this] { Timer1_Timer(); };
    editors().Blink_Phase = 0;
    panel().Current_Control = DCO1_Range;
    // The first control of the tab order holds the focus when the window first shows, so its
    // keys work at once.
    DCO1_Range->setFocus();
}
