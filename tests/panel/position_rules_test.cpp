/*
 * Checks the panel's value rules. patch_param_pos turns a parameter kind p and its value v into a
 * top pixel position, or 0 when either is out of range. Tune_Disp and Tune_Value convert between
 * coarse-tune bytes and semitones, FTune_Disp maps bytes to fine tune from -50 to 50, and
 * Value_Dec and Value_Inc step values.
 */
#include "panel/position_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

struct SliderCase {
    int16_t p;
    int16_t v;
    int16_t top;
};

TEST(PatchParamPos, LeversSlidersAndSelectors) {
    // Worked cases. For p 0, v 0 to 31 sits at 58, v 32 at 48, v 95 at 38 and v 127 at 28. For p
    // 3, v 0 to 2 map to themselves, 4 to 6 map to 3 to 5, and 3 and 7 give 0. v 128 or 255 and
    // kinds 6, 8 and -1 give 0.
    const SliderCase cases[] = {
        {0, 0, 58},   {0, 31, 58},   {0, 32, 48},  {0, 95, 38}, {0, 127, 28}, {0, 128, 0},
        {1, 0, 108},  {1, 2, 107},   {1, 127, 28}, {5, 64, 68}, {2, 0, 143},  {2, 63, 143},
        {2, 64, 133}, {2, 127, 133}, {2, 128, 0},  {3, 0, 0},   {3, 1, 1},    {3, 2, 2},
        {3, 3, 0},    {3, 4, 3},     {3, 5, 4},    {3, 6, 5},   {3, 7, 0},    {3, 255, 0},
        {4, 0, 0},    {4, 1, 1},     {4, 2, 2},    {4, 3, 0},   {4, 4, 3},    {4, 5, 0},
        {6, 100, 0},  {8, 5, 0},     {-1, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(patch_param_pos(c.p, c.v), c.top) << "p=" << c.p << " v=" << c.v;
}

// The semitone bands of the coarse tune, as the panel documents them.
struct Band {
    int semis;
    int lo;
    int hi;
};
// The bands for 0 and for ±12 and ±7 are wider than the four-byte steps between them. 0 takes 16
// bytes and the others 8 each.
constexpr Band tune_bands[] = {
    {-12, 0, 7},   {-11, 8, 11},  {-10, 12, 15},  {-9, 16, 19},   {-8, 20, 23},
    {-7, 24, 31},  {-6, 32, 35},  {-5, 36, 39},   {-4, 40, 43},   {-3, 44, 47},
    {-2, 48, 51},  {-1, 52, 55},  {0, 56, 71},    {1, 72, 75},    {2, 76, 79},
    {3, 80, 83},   {4, 84, 87},   {5, 88, 91},    {6, 92, 95},    {7, 96, 103},
    {8, 104, 107}, {9, 108, 111}, {10, 112, 115}, {11, 116, 119}, {12, 120, 127},
};

TEST(TuneDisp, EveryByte) {
    int checked = 0;
    for (const auto& b : tune_bands) {
        for (int v = b.lo; v <= b.hi; ++v, ++checked)
            EXPECT_EQ(Tune_Disp(static_cast<int16_t>(v)), b.semis) << v;
    }
    EXPECT_EQ(checked, 128) << "the bands must cover every byte once";
    // Out-of-range bytes give 0, the same as the middle band.
    for (int16_t v : {-1, -32768, 128, 255, 32767})
        EXPECT_EQ(Tune_Disp(v), 0) << v;
}

TEST(TuneValue, LowestByteOfEachBandAndNothingElse) {
    for (const auto& b : tune_bands) {
        EXPECT_EQ(Tune_Value(b.semis), b.lo) << b.semis;
        EXPECT_EQ(Tune_Value(Tune_Disp(static_cast<int16_t>(b.hi))), b.lo) << b.semis;
    }
    // Only whole semitones from -12 to 12 map to a byte. 11.999999 gives 0, so nothing is rounded.
    for (double d : {13.0, -13.0, 0.5, -0.5, 11.999999, 1e9})
        EXPECT_EQ(Tune_Value(d), 0) << d;
}

// The expected value starts at -50 and rises once per byte, except at the 27 repeats. 127 steps
// minus 27 repeats leaves 100, so byte 127 gives 50.
TEST(FTuneDisp, EveryByte) {
    // The table steps by one from -50, except at these inputs, which repeat.
    const std::array<int, 27> repeats = {5,  9,  14, 19,  24,  28,  33,  38,  42,
                                         46, 51, 56, 60,  64,  68,  72,  77,  82,
                                         86, 90, 95, 100, 104, 109, 114, 119, 123};
    int expected = -50;
    for (int v = 0; v <= 127; ++v) {
        if (v > 0 && std::find(repeats.begin(), repeats.end(), v) == repeats.end())
            ++expected;
        EXPECT_EQ(FTune_Disp(static_cast<int16_t>(v)), expected) << v;
        // The table is mirrored: byte 127 - v gives minus the value of byte v, so byte 0 gives -50
        // and byte 127 gives 50.
        EXPECT_EQ(FTune_Disp(static_cast<int16_t>(127 - v)), -FTune_Disp(static_cast<int16_t>(v)))
            << v;
    }
    EXPECT_EQ(expected, 50);
    for (int16_t v : {-1, 128, 255})
        EXPECT_EQ(FTune_Disp(v), 0) << v;
}

// Decrement stops only at exactly 0, so -3 still goes to -4 and 0.5 goes to -0.5. An unsigned 0
// does not wrap, and increment has no upper limit, so 127 goes to 128.
TEST(ValueSteps, DecStopsAtZeroOnlyAndIncIsUnbounded) {
    int16_t a = 0;
    Value_Dec(a);
    EXPECT_EQ(a, 0);
    a = 1;
    Value_Dec(a);
    EXPECT_EQ(a, 0);
    a = -3;
    Value_Dec(a);
    EXPECT_EQ(a, -4);
    a = 127;
    Value_Inc(a);
    EXPECT_EQ(a, 128);
    double d = 0.5;
    Value_Dec(d);
    EXPECT_EQ(d, -0.5);
    uint8_t byte = 0;
    Value_Dec(byte);
    EXPECT_EQ(byte, 0);
}

} // namespace
