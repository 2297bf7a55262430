// Where a tune knob's pointer sits inside the knob body for a display value.
#pragma once

#include "core/rounding.h"

#include <cstdint>

struct PointerPos {
    int16_t left;
    int16_t top;
};

// The pointer's top-left corner on a circle of radius 5 around the centre:
// display value 0 points straight up, positive values turn clockwise by
// `step` degrees per unit. All in 64-bit floating point, as the offsets of the
// panels depend on it (the +10/-10 asymmetry of the coarse knob).
PointerPos knob_pointer_pos(int16_t centre_left, int16_t centre_top, int16_t step, double disp);
