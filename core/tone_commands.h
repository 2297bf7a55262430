#pragma once

// The tone store's operations: new tone, name bytes, one-level undo, random tone, and the
// whole-tone dump that goes to the instrument.

#include <QString>

#include <cstdint>

// The name as the editors show it: the ten name bytes as characters up to a zero byte, blanks
// trimmed at both ends, in upper case.
QString tone_name_from_bytes(const uint8_t* name_bytes);

// The current tone of the selected synthesizer was replaced as a whole: its name text follows its
// bytes, and the windows that show the tone are told. Sends nothing.
void Tone_Replaced();

// Makes the default tone of the selected synthesizer; sends nothing.
void Tone_New();
void Tone_Name_Store();

// Copies the current tone of the selected synthesizer (the JX-8P's tone and patch, or the Alpha
// Juno's tone) into a copy, or a copy back into it: the undo copy and the file dialog's backup.
void Tone_Copy_Take(uint8_t (&tone)[59], uint8_t (&patch)[9], uint8_t (&juno)[49]);
void Tone_Copy_Put_Back(const uint8_t (&tone)[59], const uint8_t (&patch)[9],
                        const uint8_t (&juno)[49]);
void Undo_Store();
void Undo_Restore();

// Rebuilds the headers for the synthesizer and channel and shows the synthesizer's editor.
void Synth_Select();
void Tone_SysEx_Build();
// Sends the whole tone while MIDI output is on, whatever automatic sending says.
void Tone_Send();

bool synth_is_juno();

// A random tone: the old one kept for undo, every parameter drawn at random, the name "RANDOM";
// sent at once and left unsaved.
void Tone_Random();
