/*
 * Builds the JX-8P editor window and connects it to the program's notifications. The constructor
 * makes one Pic_Box per jx8p control rule in params_ and binds the named members by name. It
 * chains the tab order by each rule's tab field, ending at the name box, and puts a pointer box
 * inside each knob. fixed_ keeps, for nine controls, the rectangle used at load and the point used
 * when shown. Form_Load follows construction: it places the pictures, connects the sequence
 * buttons, wires the panel events, sets the blink tick and focuses DCO1_Range.
 */
#include "editors/editor_window.h"
#include "editors/editor_layout.h"

#include "core/app_state.h"
#include "core/editor_state.h"
#include "core/notifier.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "editors/jx8p_artwork.h"
#include "editors/name_box.h"
#include "editors/sequence_buttons.h"
#include "editors/synth_editors.h"
#include "panel/editor_artwork.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/picture_buttons.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"

#include <QLineEdit>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

using Member = Pic_Box* Editor::*;

// The members that name the parameter controls, each found by its name in the table of controls.
const std::pair<Member, const char*> named_controls[] = {
    {&Editor::DCO1_Range, "DCO1_Range"},
    {&Editor::DCO1_Waveform, "DCO1_Waveform"},
    {&Editor::DCO1_Tune, "DCO1_Tune"},
    {&Editor::DCO1_LFO, "DCO1_LFO"},
    {&Editor::DCO1_ENV, "DCO1_ENV"},
    {&Editor::DCO2_Range, "DCO2_Range"},
    {&Editor::DCO2_Waveform, "DCO2_Waveform"},
    {&Editor::DCO2_Crossmod, "DCO2_Crossmod"},
    {&Editor::DCO2_Tune, "DCO2_Tune"},
    {&Editor::DCO2_FTune, "DCO2_FTune"},
    {&Editor::DCO2_LFO, "DCO2_LFO"},
    {&Editor::DCO2_ENV, "DCO2_ENV"},
    {&Editor::DCO_Dynamics, "DCO_Dynamics"},
    {&Editor::DCO_Mode, "DCO_Mode"},
    {&Editor::Mixer_DCO1, "Mixer_DCO1"},
    {&Editor::Mixer_DCO2, "Mixer_DCO2"},
    {&Editor::Mixer_ENV, "Mixer_ENV"},
    {&Editor::Mixer_Dynamics, "Mixer_Dynamics"},
    {&Editor::Mixer_Mode, "Mixer_Mode"},
    {&Editor::VCF_HPF, "VCF_HPF"},
    {&Editor::VCF_CutoffF, "VCF_CutoffF"},
    {&Editor::VCF_Res, "VCF_Res"},
    {&Editor::VCF_LFO, "VCF_LFO"},
    {&Editor::VCF_ENV, "VCF_ENV"},
    {&Editor::VCF_Keyfollow, "VCF_Keyfollow"},
    {&Editor::VCF_Dynamics, "VCF_Dynamics"},
    {&Editor::VCF_Mode, "VCF_Mode"},
    {&Editor::VCA_Level, "VCA_Level"},
    {&Editor::VCA_Dynamics, "VCA_Dynamics"},
    {&Editor::Chorus_Mode, "Chorus_Mode"},
    {&Editor::LFO_Waveform, "LFO_Waveform"},
    {&Editor::LFO_DelayT, "LFO_DelayT"},
    {&Editor::LFO_Rate, "LFO_Rate"},
    {&Editor::ENV1_Attack, "ENV1_Attack"},
    {&Editor::ENV1_Decay, "ENV1_Decay"},
    {&Editor::ENV1_Sustain, "ENV1_Sustain"},
    {&Editor::ENV1_Release, "ENV1_Release"},
    {&Editor::ENV1_Keyfollow, "ENV1_Keyfollow"},
    {&Editor::ENV2_Attack, "ENV2_Attack"},
    {&Editor::ENV2_Decay, "ENV2_Decay"},
    {&Editor::ENV2_Sustain, "ENV2_Sustain"},
    {&Editor::ENV2_Release, "ENV2_Release"},
    {&Editor::ENV2_Keyfollow, "ENV2_Keyfollow"},
    {&Editor::VCA_Mode, "VCA_Mode"},
};

} // namespace

Editor::Editor() {
    setObjectName(QStringLiteral("Editor"));
    setWindowTitle(QStringLiteral("Editor"));
    setFixedSize(528, 456);
    Tone_Name = Make_Name_Box(this);

    // Knob bodies are 28x26 and caps Cap_Size square; params_ keeps the table's order, not the tab
    // order.
    for (const jx8p::Control& c : jx8p::controls()) {
        auto* box = new Pic_Box(this, QString::fromLatin1(c.name), QString::fromLatin1(c.tag));
        box->HelpContextID = c.help;
        const bool knob = c.redraw == jx8p::Redraw::Knob;
        box->resize(knob ? 28 : jx8p::Cap_Size, knob ? 26 : jx8p::Cap_Size);
        params_.push_back({box, &c});
    }
    // This runs after every box exists, because each member is looked up among them by name.
    for (const auto& [member, name] : named_controls)
        this->*member = find_control(this, QString::fromLatin1(name));
    // A sorted copy is used, so params_ keeps the table order that the redraw and event passes
    // walk.
    std::vector<Param_Control> by_tab = params_;
    std::sort(by_tab.begin(), by_tab.end(), [](const Param_Control& a, const Param_Control& b) {
        return a.rule->tab < b.rule->tab;
    });
    for (std::size_t i = 1; i < by_tab.size(); ++i)
        setTabOrder(by_tab[i - 1].control, by_tab[i].control);
    setTabOrder(by_tab.back().control, Tone_Name);

    // The pointers sit inside the knobs, named after them, and take the focus only by a click.
    for (const Param_Control& row : params_) {
        if (row.rule->redraw != jx8p::Redraw::Knob)
            continue;
        Pic_Box* knob = row.control;
        // The pointer carries its knob's tag, so Blink_Focus picks the knob pictures for it.
        auto* pointer = new Pic_Box(knob, knob->Name() + QStringLiteral("_Knopf"), knob->Tag);
        pointer->setTabStop(false);
        pointer->setGeometry(12, 6, 4, 4);
        knob->Knob_Pointer = pointer;
        // A pointer is its own Knob_Pointer. When it is the current control, Blink_Focus reaches
        // it the same way as from the body.
        pointer->Knob_Pointer = pointer;
    }
    // These three controls must be knobs, whose pointers the loop above has just made.
    DCO1_Tune_Knopf = DCO1_Tune->Knob_Pointer;
    DCO2_Tune_Knopf = DCO2_Tune->Knob_Pointer;
    DCO2_FTune_Knopf = DCO2_FTune->Knob_Pointer;

    // This comes before fixed_, which names the logos, sequence buttons and keyboard picture. For
    // example, DCO1_Tune loads at 32,102 (28x26) and moves to 33,102 when the layout shows.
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

    // The start and stop pictures show whether a sequence can be played.
    connect(&notifier(), &Notifier::sequence_playable, this, [this](bool playable) {
        ED_Seq_Start_Pic->setPicture(playable ? Start_Enabled() : Start_Disabled());
        ED_Seq_Stop_Pic->setPicture(playable ? Stop_Enabled() : Stop_Disabled());
    });
    connect(&notifier(), &Notifier::synth_selected, this, [] { Show_Selected_Editor(); });
    // While the Alpha Juno is selected its own editor redraws instead, so this panel is left
    // alone.
    connect(&notifier(), &Notifier::tone_changed, this, [] {
        if (!synth_is_juno())
            Editor_Redraw();
    });
    connect(&notifier(), &Notifier::tone_renamed, this,
            [this] { Tone_Name->setText(tones().Tone_Name_Text); });
    // The blink timer is only switched on here, never off.
    connect(&notifier(), &Notifier::blinking_wanted, this, [this] { Timer1.setEnabled(true); });
    connect(&notifier(), &Notifier::display_expired, this, [this] {
        // The help window's demonstration uses the display while it is open.
        if (app().Open_Dialog != QLatin1String("Help"))
            Tone_Name->setText(tones().Tone_Name_Text);
    });
}

// The controls come in table order, without their rules.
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
    // With no border there is no close box to remove the panel.
    if (sub_window())
        sub_window()->setWindowFlags(Qt::FramelessWindowHint);
    wire_panel_events();
    // The tick is set at load, so Timer1_Timer runs only for a loaded editor.
    Timer1.onTick = [this] { Timer1_Timer(); };
    editors().Blink_Phase = 0;
    // The blinker starts on DCO1_Range with phase 0.
    panel().Current_Control = DCO1_Range;
    // The first control of the tab order holds the focus when the window first shows, so its
    // keys work at once.
    DCO1_Range->setFocus();
}
