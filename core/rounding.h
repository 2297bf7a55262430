#pragma once

// Nearest integer, an exact half going to the even neighbour (2.5 -> 2, 1.5 -> 2), whatever the
// floating-point rounding mode is.
int round_half_even(double x);
