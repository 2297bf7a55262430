/*
 * Holds the single program-wide Panel_State; panel_reset restores every field's default.
 */
#include "panel/panel_state.h"

namespace {
Panel_State state;
}

Panel_State& panel() {
    return state;
}
void panel_reset() {
    state = Panel_State{};
}
