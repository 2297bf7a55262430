#pragma once

// The program's one random generator: the random tone, the sequencer's random modes and the
// oscillator's random preset all draw from it; only the random tone seeds it.

// Seeds the generator from the clock.
void Randomize();

// A uniform number in [0, 1).
double Rnd();
