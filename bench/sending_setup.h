#pragma once
// What the benchmarks of a gesture that sends share: the main window shown, the synthesizer
// selected, MIDI output and automatic sending on, every message recorded instead of sent.

#include "app/main_window.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "platform/midi_recorder.h"

inline platform::Midi_Recorder& sending_to_recorder(const char* synth = "JX-8P") {
    auto& rec = platform::midi_use_recorder();
    platform::midiOutGetNumDevs(); // the device list the output is opened from
    midi().MIDI_Out_Handle = -1;   // a fresh backend per run: open it again
    polvane().show();
    midi().MIDI_Out_Enabled = 1;
    tones().Autosend = 1;
    tones().Synth_Name = synth;
    Synth_Select();
    return rec;
}
