/*
 * Rounds from the floor and the fraction, so halves go to the even neighbour.
 */
#include "core/rounding.h"

#include <cmath>

int round_half_even(double x) {
    const double low = std::floor(x);
    const double frac = x - low;
    double r = low;
    // -2.5: the floor -3 is odd, so the result is -2.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(low, 2.0) != 0.0))
        r = low + 1.0;
    return static_cast<int>(r);
}
