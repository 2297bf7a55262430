/*
 * Holds the one program-wide App_State; app_reset restores its defaults.
 */
#include "core/app_state.h"

namespace {
App_State state;
}

App_State& app() {
    return state;
}
void app_reset() {
    state = App_State{};
}
