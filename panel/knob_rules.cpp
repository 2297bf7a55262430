/*
 * Computes a knob pointer's position on a radius-5 circle from the display value and the step
 * angle.
 */
#include "panel/knob_rules.h"

#include <cmath>

// The panels' pointer offsets depend on exact IEEE double arithmetic.
#ifdef __FAST_MATH__
#error "knob pointer maths must not be built with -ffast-math"
#endif

PointerPos knob_pointer_pos(int16_t centre_left, int16_t centre_top, int16_t step, double disp) {
    const double pi = 4.0 * std::atan(1.0);
    const double a = (step * disp + 90.0) * (pi / 180.0);
    // Both offsets are subtracted: at disp 0 the angle is 90°, so the pointer sits 5 pixels above
    // the centre.
    return {static_cast<int16_t>(centre_left - round_half_even(5.0 * std::cos(a))),
            static_cast<int16_t>(centre_top - round_half_even(5.0 * std::sin(a)))};
}
