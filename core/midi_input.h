#pragma once
// The dormant input side: input devices are listed and chosen, but no input port is ever opened,
// so the tone-receive mode never starts.

void MIDI_In_Close();
void Tone_Receive_Toggle();
