#include "panel/knob_pointers.h"

#include "core/tone_store.h"
#include "panel/knob_rules.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/position_rules.h"
#include "platform/pic_box.h"

void Knob_Draw(const QString& tag, int16_t centre_top, int16_t centre_left, int16_t step) {
    const QString t = tag.toLower();
    Panel_State& s = panel();
    const Tone_Store& ts = tones();
    // The pointer in its own window; a closed window is left closed (it draws itself at its load).
    const char* window = "Editor";
    const char* name = nullptr;
    if (t == QLatin1String("kn1")) {
        s.Knob_Disp = Tune_Disp(ts.Tone_Data[13]);
        name = "DCO1_Tune_Knopf";
    } else if (t == QLatin1String("kn2")) {
        s.Knob_Disp = Tune_Disp(ts.Tone_Data[19]);
        name = "DCO2_Tune_Knopf";
    } else if (t == QLatin1String("kn2f")) {
        s.Knob_Disp = FTune_Disp(ts.Tone_Data[20]);
        name = "DCO2_FTune_Knopf";
    } else if (t == QLatin1String("kn2fp")) {
        s.Knob_Disp = FTune_Disp(ts.Patch_Data[6]);
        window = "Patch";
        name = "UDTune_Knopf";
    } else {
        return;
    }
    if (Pic_Box* pointer =
            find_control(find_loaded_form(QString::fromLatin1(window)), QString::fromLatin1(name)))
        Knob_Draw(*pointer, s.Knob_Disp, centre_top, centre_left, step);
}

void Knob_Draw(Pic_Box& pointer, double disp, int16_t centre_top, int16_t centre_left,
               int16_t step) {
    panel().Knob_Disp = disp;
    const PointerPos pos = knob_pointer_pos(centre_left, centre_top, step, disp);
    pointer.setVisible(false);
    pointer.setTop(pos.top);
    pointer.setLeft(pos.left);
    pointer.setVisible(true);
}

void Knob_Move(int16_t centre_left, int16_t centre_top, int16_t step) {
    Pic_Box* c = live_control(panel().Current_Control.data());
    if (!c || !c->Tag.startsWith(QLatin1String("kn"), Qt::CaseInsensitive))
        return;
    const PointerPos pos = knob_pointer_pos(centre_left, centre_top, step, panel().Knob_Disp);
    c->setLeft(pos.left);
    c->setTop(pos.top);
}
