/*
 * One state, made on first use; midi_reset restores every default.
 */
#include "core/midi_state.h"

Midi_State& midi() {
    static Midi_State state;
    return state;
}

void midi_reset() {
    midi() = Midi_State{};
}
