/*
 * Turns a stored parameter byte 0..127 into what a panel control shows: a pixel Top for a lever or
 * slider, a lit-LED index for a selector, or a semitone or fine-tune display value. Tune_Value
 * turns a semitone back into a byte. Each function is a plain formula, switch or lookup over the
 * two tables below.
 */
#include "panel/position_rules.h"

#include <array>
#include <cstddef>

namespace {

// The slider travel over 0..127 is 80 pixels; integer division truncates.
int16_t slider_from(int16_t base, int16_t v) {
    // Example: v 64 gives 5120 / 127 = 40, so base 108 yields Top 68, and v 127 yields 28.
    return static_cast<int16_t>(base - (v * 80) / 127);
}

constexpr std::array<int16_t, 25> tune_band_start = {
    0,  8,  12, 16, 20, 24, 32, 36,  40,  44,  48,  52,  56,
    72, 76, 80, 84, 88, 92, 96, 104, 108, 112, 116, 120,
};

constexpr std::array<int8_t, 128> ftune_table = {
    -50, -49, -48, -47, -46, -46, -45, -44, -43, -43, -42, -41, -40, -39, -39, -38, -37, -36, -35,
    -35, -34, -33, -32, -31, -31, -30, -29, -28, -28, -27, -26, -25, -24, -24, -23, -22, -21, -20,
    -20, -19, -18, -17, -17, -16, -15, -14, -14, -13, -12, -11, -10, -10, -9,  -8,  -7,  -6,  -6,
    -5,  -4,  -3,  -3,  -2,  -1,  0,   0,   1,   2,   3,   3,   4,   5,   6,   6,   7,   8,   9,
    10,  10,  11,  12,  13,  14,  14,  15,  16,  17,  17,  18,  19,  20,  20,  21,  22,  23,  24,
    24,  25,  26,  27,  28,  28,  29,  30,  31,  31,  32,  33,  34,  35,  35,  36,  37,  38,  39,
    39,  40,  41,  42,  43,  43,  44,  45,  46,  46,  47,  48,  49,  50,
};

} // namespace

int16_t four_band_top(int16_t v, int16_t bottom) {
    if (v < 0 || v > 127)
        return 0;
    // With bottom 58, bytes 0..31, 32..63, 64..95 and 96..127 give 58, 48, 38 and 28.
    return static_cast<int16_t>(bottom - 10 * (v / 32));
}

int16_t patch_param_pos(int16_t p, int16_t v) {
    switch (p) {
    case 0:
        return four_band_top(v, 58);
    case 1:
    case 5:
        return slider_from(108, v);
    case 2:
        if (v < 0 || v > 127)
            return 0;
        return v < 64 ? 143 : 133;
    case 3:
        // Bytes 1, 2, 4, 5 and 6 light LEDs 1 to 5; any other byte, 3 included, lights LED 0.
        switch (v) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 4:
            return 3;
        case 5:
            return 4;
        case 6:
            return 5;
        default:
            return 0;
        }
    case 4:
        switch (v) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 4:
            return 3;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

int16_t Tune_Disp(int16_t v) {
    if (v < 0 || v > 127)
        return 0;
    int16_t semis = -12;
    // Counts the band starts after the first that v has reached: v 60 passes the twelve starts
    // 8..56, giving 0.
    for (std::size_t i = 1; i < tune_band_start.size() && v >= tune_band_start[i]; ++i)
        ++semis;
    return semis;
}

int16_t Tune_Value(double d) {
    // The comparison is exact: 1.0 gives byte 72, which Tune_Disp maps back to +1, while 0.5
    // matches no semitone.
    for (int s = -12; s <= 12; ++s) {
        if (d == s)
            return tune_band_start[static_cast<std::size_t>(s + 12)];
    }
    return 0;
}

int16_t FTune_Disp(int16_t v) {
    if (v < 0 || v > 127)
        return 0;
    return ftune_table[static_cast<std::size_t>(v)];
}
