/*
 * Holds the one shared Editor_State; editors_reset restores its defaults.
 */
#include "core/editor_state.h"

namespace {
Editor_State state;
}

Editor_State& editors() {
    return state;
}
void editors_reset() {
    state = Editor_State{};
}
