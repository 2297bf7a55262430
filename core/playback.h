#pragma once
// Playback of the step sequence has one owner: these functions alone start and stop it. They run
// the step timer, set Seq_Running and Seq_Step, open the output for playing and silence or close
// it at the end, and tell every start and stop through the notifier; windows only draw their own
// buttons.

class VbTimer;

// What a stop does to the output besides ending the notes.
enum class Seq_Output { Keep_Open, Close };

// Opens the output and starts the step timer at the step given (0..7).
void Seq_Playback_Start(int first_step);

// Stops the step timer, puts the step back to 0 and ends the notes (all notes off), closing the
// output when asked: whatever started the playback, every Start face comes back up.
void Seq_Playback_Stop(Seq_Output output);

// The step timer; each tick plays one step. Its tick handler is the Sequencer's step, which the
// main window sets, and it stops with the main window.
VbTimer& Seq_Tmr();

// Sets the step timer's interval from a tempo.
void Seq_Set_Interval(int tempo);

// Sends the 13 rows of the step whose first cell is given, as note-ons with the cells as
// velocities. Notes above 127 are skipped and velocities above 127 sent as 127; the first
// failure ends the step, so a broken output gives one report, not one per note.
void Seq_Send_Rows(int first_cell);

// The step timer stopped at its first interval, for tests.
void playback_reset();
