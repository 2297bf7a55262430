#include "panel/knob_pointers.h"

#include "core/tone_store.h"
#include "editors/editor_window.h"
#include "panel/knob_rules.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/position_rules.h"
#include "platform/pic_box.h"

void Knob_Draw(const QString& tag, int16_t centre_top, int16_t centre_left, int16_t step) {
    const QString t = tag.toLower();
    Panel_State& s = panel();
    const Tone_Store& ts = tones();
    Pic_Box* pointer = nullptr;
    if (t == QLatin1String("kn1")) {
        s.Knob_Disp = Tune_Disp(ts.Tone_Data[13]);
        pointer = form<Editor>().DCO1_Tune_Knopf;
    } else if (t == QLatin1String("kn2")) {
        s.Knob_Disp = Tune_Disp(ts.Tone_Data[19]);
        pointer = form<Editor>().DCO2_Tune_Knopf;
    } else if (t == QLatin1String("kn2f")) {
        s.Knob_Disp = FTune_Disp(ts.Tone_Data[20]);
        pointer = form<Editor>().DCO2_FTune_Knopf;
    } else if (t == QLatin1String("kn2fp")) {
        s.Knob_Disp = FTune_Disp(ts.Patch_Data[6]);
        // The patch window draws itself from its own load; a closed one is left closed.
        pointer =
            find_control(find_loaded_form(QStringLiteral("Patch")), QStringLiteral("UDTune_Knopf"));
    } else {
        return;
    }
    if (!pointer)
        return;
    const PointerPos pos = knob_pointer_pos(centre_left, centre_top, step, s.Knob_Disp);
    pointer->setVisible(false);
    pointer->setTop(pos.top);
    pointer->setLeft(pos.left);
    pointer->setVisible(true);
}

void Knob_Move(int16_t centre_left, int16_t centre_top, int16_t step) {
    Pic_Box* c = live_control(panel().Current_Control.data());
    if (!c || !c->Tag.startsWith(QLatin1String("kn"), Qt::CaseInsensitive))
        return;
    const PointerPos pos = knob_pointer_pos(centre_left, centre_top, step, panel().Knob_Disp);
    c->setLeft(pos.left);
    c->setTop(pos.top);
}
