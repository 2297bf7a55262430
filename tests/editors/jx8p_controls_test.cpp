/*
 * Checks the JX-8P editor's control rules. They cover the row a slider cap or lever takes for a
 * parameter byte, which parameters show a value readout and of what kind, and how keys step a
 * lever between its stops. Each test runs a table of parameter numbers and byte values through the
 * rules and compares the result with fixed rows or bytes. The lever tests read each lever's stops
 * from the control found for its parameter, so they also depend on the control table agreeing with
 * the rules.
 */
#include "editors/jx8p_controls.h"
#include "panel/jx8p_gesture_rules.h"

#include <gtest/gtest.h>

using namespace jx8p;

namespace {

// The positions of the lever of parameter p, as the editor's rules take them.
int stops_of(int p) {
    // Dereferences the control found for p, so every p passed here needs a control entry.
    return control_of_param(p)->stops;
}

struct SliderCase {
    int16_t p;
    int16_t v;
    int16_t top;
};

// The rows fit a base row minus v·80/127 with truncation. For parameter 14 the base is 232, so v
// 64 gives 232 − 40 = 192, v 127 gives 152, and v 255 runs past the travel to 232 − 160 = 72.
// Parameters 13, 51 and 58 count from 0, so their tops are negative.
TEST(SliderTop, BasesAndTravel) {
    const SliderCase cases[] = {
        {14, 0, 232},   {14, 1, 232},  {14, 2, 231},  {14, 64, 192},  {14, 127, 152},
        {38, 127, 152}, {28, 0, 112},  {41, 127, 32}, {35, 64, 72},   {45, 127, 357},
        {55, 0, 437},   {52, 64, 397}, {14, 255, 72}, {13, 127, -80}, {13, 64, -40},
        {51, 127, -80}, {0, 0, 0},     {58, 2, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Slider_Top(c.p, c.v), c.top) << "p=" << c.p << " v=" << c.v;
}

TEST(SliderTop, FallsOnePixelAtATimeOverTheWholeByteRange) {
    // Integer truncation: never a jump of two pixels, 80 pixels in all.
    for (int16_t v = 1; v <= 127; ++v) {
        // Because 80 pixels are spread over 127 steps, adjacent bytes differ by at most one row.
        const int step = Slider_Top(22, static_cast<int16_t>(v - 1)) - Slider_Top(22, v);
        EXPECT_TRUE(step == 0 || step == 1) << v;
    }
}

struct LeverCase {
    int16_t v;
    int16_t a;
    int16_t b;
};

// Each band of 32 bytes lifts lever A by 10 rows, from 62 to 32, and B always lies 246 rows below
// A. Bytes from 128 up give 0 for both.
TEST(SwitchTop, BandsOfThirtyTwo) {
    const LeverCase cases[] = {
        {0, 62, 308},  {31, 62, 308}, {32, 52, 298},  {63, 52, 298}, {64, 42, 288},
        {95, 42, 288}, {96, 32, 278}, {127, 32, 278}, {128, 0, 0},   {255, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Switch_Top_A(c.v), c.a) << c.v;
        EXPECT_EQ(Switch_Top_B(c.v), c.b) << c.v;
    }
}

TEST(DisplayClass, EachSliderShowsLevelAndTheKnobsTheirTuning) {
    for (int p : {14, 15, 21, 22, 28, 29, 30, 34, 35, 36, 37, 38,
                  41, 45, 46, 47, 48, 49, 50, 52, 53, 54, 55})
        EXPECT_EQ(display_class(p), Display_Class::Level) << p;
    EXPECT_EQ(display_class(13), Display_Class::Coarse_Tune);
    EXPECT_EQ(display_class(19), Display_Class::Coarse_Tune);
    EXPECT_EQ(display_class(20), Display_Class::Fine_Tune);
    for (int p : {0, 10, 11, 12, 16, 17, 18, 23, 26, 27, 31, 33, 43, 44, 51, 56, 57, 58})
        EXPECT_EQ(display_class(p), Display_Class::None) << p;
}

// Each press moves one stop and stays put at either end. Going down lands on 95, 63 and 31, which
// fall in the same bands as the stops 96, 64 and 32. Keys that move nothing give nullopt.
TEST(SwitchKey, OneStopPerKeyAndThreePositionLeversStopAt64) {
    int v = 0;
    for (int expected : {32, 64, 96, 127, 127}) {
        v = *switch_key_value(stops_of(11), v, vk::Up);
        EXPECT_EQ(v, expected);
    }
    for (int expected : {95, 63, 31, 0, 0}) {
        v = *switch_key_value(stops_of(11), v, vk::Page_Down);
        EXPECT_EQ(v, expected);
    }
    for (int p : {43, 44}) {
        EXPECT_EQ(switch_key_value(stops_of(p), 0, vk::Up), 32);
        EXPECT_EQ(switch_key_value(stops_of(p), 32, vk::Numpad_Plus), 64);
        EXPECT_EQ(switch_key_value(stops_of(p), 64, vk::Up), 64);
        EXPECT_EQ(switch_key_value(stops_of(p), 0, vk::Home), 64);
        EXPECT_EQ(switch_key_value(stops_of(p), 64, vk::Down), 32);
    }
    EXPECT_EQ(switch_key_value(stops_of(11), 64, vk::Right), std::nullopt);
    EXPECT_EQ(switch_key_value(stops_of(11), 64, vk::Numpad_0), std::nullopt);
}

TEST(SwitchTop, FourAndThreePositionStops) {
    struct Case {
        int p, v;
        std::optional<int> top;
    };
    const Case cases[] = {
        {11, 0, 62},
        {11, 31, 62},
        {11, 32, 52},
        {11, 63, 52},
        {11, 64, 42},
        {11, 95, 42},
        {11, 96, 32},
        {11, 127, 32},
        {11, 128, std::nullopt},
        {43, 0, 418},
        {43, 16, std::nullopt},
        {43, 32, 408},
        {43, 48, std::nullopt},
        {43, 64, 398},
        {43, 96, 398},
        {43, 97, std::nullopt},
        {44, 20, std::nullopt},
    };
    for (const auto& c : cases) {
        // Only the stop values 0, 32 and 64 to 96 of lever 43 map to rows 10 apart; bytes between
        // stops give nullopt.
        const int top = c.p == 11 ? 32 : 398;
        EXPECT_EQ(switch_top(top, stops_of(c.p), c.v), c.top) << c.p << " " << c.v;
    }
}

} // namespace
