#pragma once

// The MIDI systems RtMidi reaches: the ALSA sequencer, and JACK where the build has no JACK
// library of its own.

#include "platform/midi_system.h"

#include <rtmidi/RtMidi.h>

#include <memory>

namespace platform {

// The system behind `api`, with a client per direction made now for the whole run; nothing when
// the machine does not have it. What RtMidi has to say goes nowhere: its errors become results.
std::unique_ptr<Midi_System> connect_rtmidi_system(RtMidi::Api api, const char* client_name,
                                                   const char* port_name);

} // namespace platform
