/*
 * One sequence state for the run; seq_reset restores every default.
 */
#include "core/sequence_state.h"

namespace {
Sequence_State state;
}

Sequence_State& seq() {
    return state;
}
void seq_reset() {
    state = Sequence_State{};
}
