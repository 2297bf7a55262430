#pragma once
// The oscillator's stepping: its step timer Timer_Osc, the step it plays next and what one step
// sends. The Oscillator window keeps the rows and the target here and shows each step as it is
// played; the stepping itself never touches the window, so the window may close at any point of
// a step, and the main window can stop the oscillator without knowing the window.

#include "oscillator/oscillator_rules.h"

#include <cstdint>
#include <functional>

class VbTimer;

struct Osc_State {
    uint8_t Osc_Step_Index = 0; // the step to play next, 0..17; outlives the window
    osc::Rows Osc_Row{};        // the rows the window's steps stand on
    int16_t Osc_Target = osc::Initial_Target;
    // A note-on went out since the last all-notes-off: stopping must not leave it sounding.
    bool Notes_Sent = false;
    bool In_Step = false;
    // A Start whose step 0 has not played yet: it plays at once, or as soon as the messages of a
    // step still sending are out.
    bool Start_Asked = false;
    // What the window shows of a step as it is played: the cursor on the step, the value.
    std::function<void(int step, int value)> Show_Step;
};

Osc_State& osc_state();
void osc_reset();

// The step timer: disabled until Start, its interval the step time in milliseconds (at 0 it
// stays enabled without ticks); each tick plays one step.
VbTimer& Timer_Osc();
bool Osc_Running();

// Start: the timer on and step 0 at once (right after the messages of a step still sending);
// the next step one whole step time after step 0's messages went out.
void Osc_Playback_Start();
// The timer off, and all notes off when the oscillator played notes; nothing else is sent.
void Osc_Playback_Stop();

// The window has gone without its close (the program ends): no step shows or runs any more.
void Osc_Window_Gone();

// Plays step Osc_Step_Index and moves on to the next. A tick that comes due while a step is still
// sending is skipped; a Start then plays step 0 once that step's messages are out.
void Osc_Step();
// Sends v to the parameter target while automatic sending and MIDI output are on.
void Osc_Send_Value(int v);
