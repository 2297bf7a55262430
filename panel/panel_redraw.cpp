#include "panel/panel_redraw.h"

#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "editors/editor_state.h"
#include "editors/editor_window.h"
#include "panel/knob_pointers.h"
#include "panel/panel_controls.h"
#include "panel/picture_store.h"
#include "panel/position_rules.h"
#include "platform/pic_box.h"

#include <QLineEdit>

namespace {

// Levers of three, four or two stops whose rule belongs to the redraw: a byte
// above 127 leaves them where they are.
void place_banded(Pic_Box* c, uint8_t v, std::initializer_list<int16_t> tops, int band) {
    if (v > 127)
        return;
    const std::size_t i = std::min<std::size_t>(v / band, tops.size() - 1);
    c->setTop(*(tops.begin() + i));
}

} // namespace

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

void Patch_Redraw() {
    QWidget* patch = find_loaded_form(QStringLiteral("Patch"));
    if (!patch)
        return;
    const uint8_t* pd = tones().Patch_Data;
    auto place = [&](const char* name, int16_t p) {
        if (Pic_Box* c = find_control(patch, QString::fromLatin1(name)))
            c->setTop(patch_param_pos(p, pd[p]));
    };
    place("Pitch_Bend_Range", 0);
    place("Portamento_Time", 1);
    place("Portamento_Switch", 2);
    place("Pitch_Bend_LFO", 5);

    auto light = [&](const char* group, int index, const QPixmap& pic) {
        if (Pic_Box* c = find_control(patch, QString::fromLatin1(group), index))
            c->setPicture(pic);
    };
    for (int i = 0; i <= 5; ++i) {
        if (i < 4)
            light("After_Touch", i, LED(0));
        light("Key_Mode", i, LED(0));
    }
    const int16_t key_mode = patch_param_pos(3, pd[3]);
    const int16_t after_touch = patch_param_pos(4, pd[4]);
    light("Key_Mode", key_mode, LED(1));
    light("After_Touch", after_touch, LED(1));
    editors().Key_Mode_Index = key_mode;
    editors().After_Touch_Index = after_touch;

    Knob_Draw(QStringLiteral("kn2fp"), 10, 12, 3);
}
