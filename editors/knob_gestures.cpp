/*
 * Turning a fine knob stores the byte, sets the panel's shown value and moves the pointer. A drag
 * step returns a new value and advances the panel's last drag x, but leaves the byte to its
 * caller.
 */
#include "editors/knob_gestures.h"

#include "panel/jx8p_gesture_rules.h"
#include "panel/knob_pointers.h"
#include "panel/panel_state.h"
#include "panel/position_rules.h"

int Turn_Fine_Knob(uint8_t& byte, int v) {
    byte = static_cast<uint8_t>(v);
    panel().Knob_Disp = FTune_Disp(static_cast<int16_t>(v));
    Knob_Move(Knob_Centre_Left, Knob_Centre_Top, Fine_Degrees);
    return v;
}

int Fine_Knob_Drag(int stored, float X) {
    auto& pn = panel();
    const auto step = jx8p::fine_drag_step(stored, X, pn.Knob_Last_X);
    pn.Knob_Last_X = step.last_x;
    return step.value;
}
