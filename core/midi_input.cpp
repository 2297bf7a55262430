#include "core/midi_input.h"

#include "core/midi_state.h"

void MIDI_In_Close() {
    midi().MIDI_In_Handle = -1;
}

void Tone_Receive_Toggle() {
    auto& m = midi();
    // Receiving needs an open input port, and none is ever opened.
    if (m.Receive_Mode == 0 && m.MIDI_In_Handle > 0)
        m.Receive_Mode = 1;
}
