/*
 * Places knob pointer controls where knob_pointer_pos puts them. Knob_Draw records the display
 * value in the shared panel state, and Knob_Move later reuses that stored value for the focused
 * pointer.
 */
#include "panel/knob_pointers.h"

#include "panel/knob_rules.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "platform/pic_box.h"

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
    // Returns without moving anything when no live control has the focus or the focused control's
    // tag does not begin "kn".
    if (!c || !c->Tag.startsWith(QLatin1String("kn"), Qt::CaseInsensitive))
        return;
    const PointerPos pos = knob_pointer_pos(centre_left, centre_top, step, panel().Knob_Disp);
    c->setLeft(pos.left);
    c->setTop(pos.top);
}
