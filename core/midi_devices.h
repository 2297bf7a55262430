#pragma once
// The MIDI devices at start-up: both lists, the channel and the chosen devices from the settings.

#include <QString>

void MIDI_Init();
void MIDI_Enum_Devices();
// Both lists as they are now, for the MIDI setup: the chosen devices keep their names, and their
// numbers follow them (MIDI_NOT_LISTED while one is gone).
void MIDI_Refresh_Devices();
// The device at that place in the list read last becomes the chosen one, by its name.
void MIDI_Choose_Out(int index);
void MIDI_Choose_In(int index);
void MIDI_Load_Config();
void MIDI_Check_Out_Config();
void MIDI_Check_In_Config();
// The position of the device of that name (blanks around it ignored, case counted), or -1.
int MIDI_Find_Out(const QString& name);
int MIDI_Find_In(const QString& name);
