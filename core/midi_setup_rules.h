#pragma once

#include <string>
#include <string_view>

// Text of the reminder box shown on OK while MIDI output is on: how to switch on
// system-exclusive reception on the chosen synthesizer. Every line ends with a carriage return.
std::string MIDI_Reminder_Text(std::string_view synth_name);

// Title of that box.
inline constexpr const char* MIDI_Reminder_Title = "MIDI System Exclusive enabled?";

// The input list's only entry when there is no MIDI input device; never a device name.
inline constexpr const char* No_Inputs_Entry = "[no inputs available]";
