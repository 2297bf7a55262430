#pragma once

// The playback step on the main window's timer Seq_Tmr, and what starting and stopping share.

// One tick: plays the step Seq_Step in the mode of the Sequencer window (loading the window when
// it is not loaded) and moves on.
void Seq_Tmr_Timer();

// Sets Seq_Tmr's interval from a tempo.
void Seq_Set_Interval(int tempo);

// Sends the 13 rows of the step whose first cell is given, as note-ons with the cells as
// velocities. Notes above 127 are skipped and velocities above 127 sent as 127; the first
// failure ends the step, so a broken output gives one report, not one per note.
void Seq_Send_Rows(int first_cell);

// All eight step lights off, when the Sequencer window is loaded.
void Seq_Lights_Off();

// Stops the timer and marks the sequence stopped.
void Seq_Timer_Stop();
