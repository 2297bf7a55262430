#pragma once
// Everything the program sends leaves through these: system-exclusive messages, note-ons and
// all-notes-off on the one output port, opened on the first message.

#include "core/midi_state.h"

#include <cstdint>
#include <string>
#include <vector>

void MIDI_Out_Open();
void MIDI_Out_Close();
// Closes the port whatever the enable flag says: for shut-down and the setup dialog.
void MIDI_Out_Close_Until_Closed();
int MIDI_Put(const std::vector<std::uint8_t>& bytes);
void MIDI_All_Notes_Off();
void MIDI_SendNote(int note, int velocity);
void MIDI_Send_SysEx(const std::vector<std::uint8_t>& bytes);
// An edit's individual-parameter message, given as hex text: sent only while automatic sending
// and MIDI output are both on, and then kept as the last one sent (`SysEx_Text`).
void Send_Param_Text(const std::string& text);
void Seq_SendNote(int note, int velocity);
void Seq_SendAllNotesOff();
void MIDI_Err(int code, const char* procedure);
void MIDI_Out_Err_Box(const char* procedure, int code);

// Status bytes of the current channel.
std::uint8_t midi_note_on_status();
std::uint8_t midi_control_status();
