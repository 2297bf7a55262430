/*
 * Tests round_half_even and knob_pointer_pos. Rounding must send exact halves to the even
 * neighbour in any floating-point rounding mode. The pointer tables fix the pointer's offset from
 * the knob centre for every coarse semitone and every fine value.
 */
#include "panel/knob_rules.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double x;
        int16_t r;
    } cases[] = {{2.5, 2},   {1.5, 2},   {0.5, 0},    {-0.5, 0},   {-1.5, -2},
                 {-2.5, -2}, {3.5, 4},   {2.4999, 2}, {2.5001, 3}, {-2.5001, -3},
                 {4.0, 4},   {-4.0, -4}, {0.0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(round_half_even(c.x), c.r) << c.x;
}

TEST(RoundHalfEven, DoesNotDependOnTheRoundingMode) {
    // The rounding mode is global to the thread; only EXPECTs sit before the restore, so it always
    // runs and later tests see the old mode.
    const int saved = std::fegetround();
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(round_half_even(2.5), 2);
    EXPECT_EQ(round_half_even(-1.2), -1);
    std::fesetround(FE_DOWNWARD);
    EXPECT_EQ(round_half_even(1.5), 2);
    EXPECT_EQ(round_half_even(-2.7), -3);
    std::fesetround(saved);
}

struct Offset {
    int disp;
    int dx;
    int dy;
};

TEST(KnobPointer, CoarseOffsetsForEverySemitone) {
    const Offset table[] = {
        {-12, -3, 4}, {-11, -4, 3}, {-10, -4, 2}, {-9, -5, 2},  {-8, -5, 1},
        {-7, -5, -1}, {-6, -5, -2}, {-5, -4, -2}, {-4, -4, -3}, {-3, -3, -4},
        {-2, -2, -5}, {-1, -1, -5}, {0, 0, -5},   {1, 1, -5},   {2, 2, -5},
        {3, 3, -4},   {4, 4, -3},   {5, 4, -2},   {6, 5, -2},   {7, 5, -1},
        {8, 5, 1},    {9, 5, 2},    {10, 4, 3},   {11, 4, 3},   {12, 3, 4},
    };
    for (const auto& o : table) {
        // The knob centre is 12,10; a third argument of 12 picks these coarse offsets and 3 the
        // fine ones below. Value 0 points five pixels up, and ±12 end at ±3 across and 4 down.
        const PointerPos p = knob_pointer_pos(12, 10, 12, o.disp);
        EXPECT_EQ(p.left - 12, o.dx) << o.disp;
        EXPECT_EQ(p.top - 10, o.dy) << o.disp;
    }
}

struct Range {
    int from;
    int to;
    int dx;
    int dy;
};

TEST(KnobPointer, FineOffsetsForEveryValue) {
    const Range table[] = {
        {-50, -46, -3, 4},  {-45, -45, -4, 4},  {-44, -41, -4, 3},  {-40, -39, -4, 2},
        {-38, -36, -5, 2},  {-35, -32, -5, 1},  {-31, -29, -5, 0},  {-28, -25, -5, -1},
        {-24, -22, -5, -2}, {-21, -20, -4, -2}, {-19, -16, -4, -3}, {-15, -15, -4, -4},
        {-14, -10, -3, -4}, {-9, -9, -2, -4},   {-8, -6, -2, -5},   {-5, -2, -1, -5},
        {-1, 1, 0, -5},     {2, 5, 1, -5},      {6, 8, 2, -5},      {9, 10, 2, -4},
        {11, 14, 3, -4},    {15, 15, 4, -4},    {16, 19, 4, -3},    {20, 21, 4, -2},
        {22, 24, 5, -2},    {25, 28, 5, -1},    {29, 31, 5, 0},     {32, 35, 5, 1},
        {36, 38, 5, 2},     {39, 39, 4, 2},     {40, 44, 4, 3},     {45, 45, 4, 4},
        {46, 50, 3, 4},
    };
    int next = -50;
    for (const auto& r : table) {
        // Each range must start right after the last one ends, so the table proves every value
        // from -50 to 50 is checked.
        ASSERT_EQ(r.from, next) << "the ranges must cover -50..+50 without a gap";
        for (int d = r.from; d <= r.to; ++d) {
            const PointerPos p = knob_pointer_pos(12, 10, 3, d);
            EXPECT_EQ(p.left - 12, r.dx) << d;
            EXPECT_EQ(p.top - 10, r.dy) << d;
        }
        next = r.to + 1;
    }
    EXPECT_EQ(next, 51);
}

TEST(KnobPointer, CentreArgumentsAreNotSwapped) {
    // At value 0 the pointer sits five above the centre, so top 2 proves the second argument is
    // the vertical one.
    const PointerPos p = knob_pointer_pos(100, 7, 12, 0);
    EXPECT_EQ(p.left, 100);
    EXPECT_EQ(p.top, 2);
}

} // namespace
