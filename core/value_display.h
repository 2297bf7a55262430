#pragma once
// The value display: while a control is moved the name boxes show its value, and two seconds
// after the last move the tone's name comes back. The file dialog's sound check waits on the same
// timer.

class VbTimer;

// The two-second timer (the main window's Timer_Display of old).
VbTimer& Timer_Display();

// Starts the two seconds again from now.
void Timer_Display_Restart();

// The timer's tick: it stops; under the file dialog it only marks the wait as over, otherwise
// the end of the display goes out through the notifier.
void Timer_Display_Timer();

// The timer stopped at its two seconds, for tests.
void value_display_reset();
