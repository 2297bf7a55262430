#include "editors/editor_layout.h"

#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "editors/editor_window.h"
#include "panel/knob_pointers.h"
#include "panel/position_rules.h"
#include "platform/pic_box.h"

#include <QLineEdit>

#include <vector>

namespace {

// Levers of three, four or two stops whose rule belongs to the redraw: a byte
// above 127 leaves them where they are.
void place_banded(Pic_Box* c, uint8_t v, std::initializer_list<int16_t> tops, int band) {
    if (v > 127)
        return;
    const std::size_t i = std::min<std::size_t>(v / band, tops.size() - 1);
    c->setTop(*(tops.begin() + i));
}

struct Placed {
    QWidget* control;
    int left;
    int top; // -1: the redraw sets it from the tone
};

std::vector<Placed> layout_of(Editor& e) {
    return {
        {e.Pic_Polvane, 181, 152},   {e.Pic_Vorlan, 197, 204},  {e.ED_Seq_Start, 188, 221},
        {e.Keys_Pic, 214, 221},      {e.ED_Seq_Stop, 261, 221}, {e.Tone_Name, 100, 292},
        {e.DCO1_Tune, 33, 102},      {e.DCO2_Tune, 122, 102},   {e.DCO2_FTune, 182, 102},
        {e.Mixer_DCO1, 259, -1},     {e.Mixer_DCO2, 298, -1},   {e.VCF_CutoffF, 399, -1},
        {e.VCF_Res, 438, -1},        {e.VCA_Level, 489, -1},    {e.DCO1_LFO, 19, -1},
        {e.DCO1_ENV, 58, -1},        {e.DCO2_LFO, 119, -1},     {e.DCO2_ENV, 158, -1},
        {e.Mixer_ENV, 299, -1},      {e.VCF_LFO, 360, -1},      {e.VCF_ENV, 399, -1},
        {e.VCF_Keyfollow, 438, -1},  {e.LFO_DelayT, 45, -1},    {e.LFO_Rate, 84, -1},
        {e.ENV1_Attack, 135, -1},    {e.ENV1_Decay, 165, -1},   {e.ENV1_Sustain, 195, -1},
        {e.ENV1_Release, 225, -1},   {e.ENV2_Attack, 315, -1},  {e.ENV2_Decay, 345, -1},
        {e.ENV2_Sustain, 375, -1},   {e.ENV2_Release, 405, -1}, {e.DCO1_Range, 19, -1},
        {e.DCO1_Waveform, 59, -1},   {e.DCO2_Range, 119, -1},   {e.DCO2_Waveform, 159, -1},
        {e.DCO2_Crossmod, 189, -1},  {e.VCF_HPF, 359, -1},      {e.VCA_Mode, 489, -1},
        {e.DCO_Dynamics, 19, -1},    {e.DCO_Mode, 59, -1},      {e.Mixer_Dynamics, 259, -1},
        {e.Mixer_Mode, 299, -1},     {e.VCF_Dynamics, 359, -1}, {e.VCF_Mode, 399, -1},
        {e.VCA_Dynamics, 489, -1},   {e.LFO_Waveform, 18, -1},  {e.ENV1_Keyfollow, 265, -1},
        {e.ENV2_Keyfollow, 445, -1}, {e.Chorus_Mode, 488, -1},
    };
}

} // namespace

void Editor_Show_Controls() {
    Editor& e = form<Editor>();
    const std::vector<Placed> layout = layout_of(e);
    // Three passes, no events in between: the user never sees a half-placed panel.
    for (const Placed& c : layout)
        c.control->move(c.left, c.control->y());
    for (const Placed& c : layout) {
        if (c.top >= 0)
            c.control->move(c.control->x(), c.top);
    }
    for (const Placed& c : layout)
        c.control->setVisible(true);
    Editor_Redraw();
}

void Editor_Hide_Controls() {
    Editor& e = form<Editor>();
    for (Pic_Box* c : e.parameter_controls())
        c->setVisible(false);
}

void Editor_Redraw() {
    Editor& e = form<Editor>();
    Tone_Store& ts = tones();
    const uint8_t* t = ts.Tone_Data;

    ts.Tone_Name_Text = tone_name_from_bytes(t);
    e.Tone_Name->setText(ts.Tone_Name_Text);

    e.DCO1_Range->setTop(switch_top_a(t[11]));
    e.DCO1_Waveform->setTop(switch_top_a(t[12]));
    e.DCO1_LFO->setTop(slider_top(14, t[14]));
    e.DCO1_ENV->setTop(slider_top(15, t[15]));
    e.DCO2_Range->setTop(switch_top_a(t[16]));
    e.DCO2_Waveform->setTop(switch_top_a(t[17]));
    e.DCO2_Crossmod->setTop(switch_top_a(t[18]));
    e.DCO2_LFO->setTop(slider_top(21, t[21]));
    e.DCO2_ENV->setTop(slider_top(22, t[22]));
    e.DCO_Dynamics->setTop(switch_top_b(t[26]));
    e.DCO_Mode->setTop(switch_top_b(t[27]));
    e.Mixer_DCO1->setTop(slider_top(28, t[28]));
    e.Mixer_DCO2->setTop(slider_top(29, t[29]));
    e.Mixer_ENV->setTop(slider_top(30, t[30]));
    e.Mixer_Dynamics->setTop(switch_top_b(t[31]));
    e.Mixer_Mode->setTop(switch_top_b(t[32]));
    e.VCF_HPF->setTop(switch_top_a(t[33]));
    e.VCF_CutoffF->setTop(slider_top(34, t[34]));
    e.VCF_Res->setTop(slider_top(35, t[35]));
    e.VCF_LFO->setTop(slider_top(36, t[36]));
    e.VCF_ENV->setTop(slider_top(37, t[37]));
    e.VCF_Keyfollow->setTop(slider_top(38, t[38]));
    e.VCF_Dynamics->setTop(switch_top_b(t[39]));
    e.VCF_Mode->setTop(switch_top_b(t[40]));
    e.VCA_Level->setTop(slider_top(41, t[41]));
    e.VCA_Dynamics->setTop(switch_top_b(t[42]));
    place_banded(e.Chorus_Mode, t[43], {418, 408, 398}, 32);
    place_banded(e.LFO_Waveform, t[44], {397, 387, 377}, 32);
    e.LFO_DelayT->setTop(slider_top(45, t[45]));
    e.LFO_Rate->setTop(slider_top(46, t[46]));
    e.ENV1_Attack->setTop(slider_top(47, t[47]));
    e.ENV1_Decay->setTop(slider_top(48, t[48]));
    e.ENV1_Sustain->setTop(slider_top(49, t[49]));
    e.ENV1_Release->setTop(slider_top(50, t[50]));
    place_banded(e.ENV1_Keyfollow, t[51], {418, 408, 398, 388}, 32);
    e.ENV2_Attack->setTop(slider_top(52, t[52]));
    e.ENV2_Decay->setTop(slider_top(53, t[53]));
    e.ENV2_Sustain->setTop(slider_top(54, t[54]));
    e.ENV2_Release->setTop(slider_top(55, t[55]));
    place_banded(e.ENV2_Keyfollow, t[56], {418, 408, 398, 388}, 32);
    place_banded(e.VCA_Mode, t[58], {162, 152}, 64);

    Knob_Draw(QStringLiteral("kn1"), 10, 12, 12);
    Knob_Draw(QStringLiteral("kn2"), 10, 12, 12);
    Knob_Draw(QStringLiteral("kn2f"), 10, 12, 3);
}
