#pragma once
// The command of the window not built yet, the oscillator: its menu entry does nothing until
// that window exists.

void Oscillator_Show();
