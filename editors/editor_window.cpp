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
    int stops; // a banded lever's positions, 10 pixels apart
    int band;  // bytes per position
};

// The parameter controls as designed, in parameter order: parameter, tag, help number, place in
// the tab order, the rules they follow, their place and how the redraw shows their byte.
const Control_Design parameter_design[] = {
    {&Editor::DCO1_Range, "DCO1_Range", 11, "bl", 1, 0, K::Lever, 32, 62, 19, R::Row_A_Lever},
    {&Editor::DCO1_Waveform, "DCO1_Waveform", 12, "bl", 2, 1, K::Lever, 32, 62, 59, R::Row_A_Lever},
    {&Editor::DCO1_Tune, "DCO1_Tune", 13, "kn1", 3, 2, K::Coarse_Knob, 102, 102, 33, R::Knob},
    {&Editor::DCO1_LFO, "DCO1_LFO", 14, "bm", 4, 3, K::Slider, 152, 232, 19, R::Slider},
    {&Editor::DCO1_ENV, "DCO1_ENV", 15, "bm", 0, 4, K::Slider, 152, 232, 58, R::Slider},
    {&Editor::DCO2_Range, "DCO2_Range", 16, "bl", 1, 5, K::Lever, 32, 62, 119, R::Row_A_Lever},
    {&Editor::DCO2_Waveform, "DCO2_Waveform", 17, "bl", 2, 6, K::Lever, 32, 62, 159,
     R::Row_A_Lever},
    {&Editor::DCO2_Crossmod, "DCO2_Crossmod", 18, "br", 0, 7, K::Lever, 32, 62, 189,
     R::Row_A_Lever},
    {&Editor::DCO2_Tune, "DCO2_Tune", 19, "kn2", 3, 8, K::Coarse_Knob, 102, 102, 122, R::Knob},
    {&Editor::DCO2_FTune, "DCO2_FTune", 20, "kn2f", 0, 10, K::Fine_Knob, 102, 102, 182, R::Knob},
    {&Editor::DCO2_LFO, "DCO2_LFO", 21, "bm", 4, 12, K::Slider, 152, 232, 119, R::Slider},
    {&Editor::DCO2_ENV, "DCO2_ENV", 22, "bm", 0, 13, K::Slider, 152, 232, 158, R::Slider},
    {&Editor::DCO_Dynamics, "DCO_Dynamics", 26, "bl", 0, 14, K::Lever, 278, 308, 19,
     R::Row_B_Lever},
    {&Editor::DCO_Mode, "DCO_Mode", 27, "bl", 0, 15, K::Lever, 278, 308, 59, R::Row_B_Lever},
    {&Editor::Mixer_DCO1, "Mixer_DCO1", 28, "bm", 0, 16, K::Slider, 32, 112, 259, R::Slider},
    {&Editor::Mixer_DCO2, "Mixer_DCO2", 29, "bm", 0, 17, K::Slider, 32, 112, 298, R::Slider},
    {&Editor::Mixer_ENV, "Mixer_ENV", 30, "bm", 0, 18, K::Slider, 152, 232, 299, R::Slider},
    {&Editor::Mixer_Dynamics, "Mixer_Dynamics", 31, "bl", 0, 19, K::Lever, 278, 308, 259,
     R::Row_B_Lever},
    {&Editor::Mixer_Mode, "Mixer_Mode", 32, "bl", 0, 20, K::Lever, 278, 308, 299, R::Row_B_Lever},
    {&Editor::VCF_HPF, "VCF_HPF", 33, "bl", 0, 21, K::Lever, 32, 62, 359, R::Row_A_Lever},
    {&Editor::VCF_CutoffF, "VCF_CutoffF", 34, "bm", 0, 22, K::Slider, 32, 112, 399, R::Slider},
    {&Editor::VCF_Res, "VCF_Res", 35, "bm", 0, 23, K::Slider, 32, 112, 438, R::Slider},
    {&Editor::VCF_LFO, "VCF_LFO", 36, "bm", 4, 24, K::Slider, 152, 232, 360, R::Slider},
    {&Editor::VCF_ENV, "VCF_ENV", 37, "bm", 0, 25, K::Slider, 152, 232, 399, R::Slider},
    {&Editor::VCF_Keyfollow, "VCF_Keyfollow", 38, "bm", 0, 26, K::Slider, 152, 232, 438, R::Slider},
    {&Editor::VCF_Dynamics, "VCF_Dynamics", 39, "bl", 0, 27, K::Lever, 278, 308, 359,
     R::Row_B_Lever},
    {&Editor::VCF_Mode, "VCF_Mode", 40, "bl", 0, 28, K::Lever, 278, 308, 399, R::Row_B_Lever},
    {&Editor::VCA_Level, "VCA_Level", 41, "bm", 0, 29, K::Slider, 32, 112, 489, R::Slider},
    {&Editor::VCA_Dynamics, "VCA_Dynamics", 42, "bl", 0, 31, K::Lever, 278, 308, 489,
     R::Row_B_Lever},
    {&Editor::Chorus_Mode, "Chorus_Mode", 43, "br", 0, 45, K::Lever, 398, 418, 488, R::Banded, 3,
     32},
    {&Editor::LFO_Waveform, "LFO_Waveform", 44, "bl", 0, 32, K::Lever, 377, 397, 18, R::Banded, 3,
     32},
    {&Editor::LFO_DelayT, "LFO_DelayT", 45, "bm", 0, 33, K::Slider, 357, 437, 45, R::Slider},
    {&Editor::LFO_Rate, "LFO_Rate", 46, "bm", 0, 34, K::Slider, 357, 437, 84, R::Slider},
    {&Editor::ENV1_Attack, "ENV1_Attack", 47, "bm", 0, 35, K::Slider, 357, 437, 135, R::Slider},
    {&Editor::ENV1_Decay, "ENV1_Decay", 48, "bm", 0, 36, K::Slider, 357, 437, 165, R::Slider},
    {&Editor::ENV1_Sustain, "ENV1_Sustain", 49, "bm", 0, 37, K::Slider, 357, 437, 195, R::Slider},
    {&Editor::ENV1_Release, "ENV1_Release", 50, "bm", 0, 38, K::Slider, 357, 437, 225, R::Slider},
    {&Editor::ENV1_Keyfollow, "ENV1_Keyfollow", 51, "br", 0, 39, K::Lever, 388, 418, 265, R::Banded,
     4, 32},
    {&Editor::ENV2_Attack, "ENV2_Attack", 52, "bm", 0, 40, K::Slider, 357, 437, 315, R::Slider},
    {&Editor::ENV2_Decay, "ENV2_Decay", 53, "bm", 0, 41, K::Slider, 357, 437, 345, R::Slider},
    {&Editor::ENV2_Sustain, "ENV2_Sustain", 54, "bm", 0, 42, K::Slider, 357, 437, 375, R::Slider},
    {&Editor::ENV2_Release, "ENV2_Release", 55, "bm", 0, 43, K::Slider, 357, 437, 405, R::Slider},
    {&Editor::ENV2_Keyfollow, "ENV2_Keyfollow", 56, "br", 0, 44, K::Lever, 388, 418, 445, R::Banded,
     4, 32},
    {&Editor::VCA_Mode, "VCA_Mode", 58, "br", 0, 30, K::Toggle, 152, 162, 489, R::Banded, 2, 64},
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
