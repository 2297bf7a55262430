#pragma once

// One tick of the step clock: plays the step Seq_Step in the mode of the Sequencer window (loading
// the window when it is not loaded) and moves on.
void Seq_Tmr_Timer();
