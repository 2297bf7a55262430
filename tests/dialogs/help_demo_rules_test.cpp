/*
 * Tests the help page's demo panel rules: how each control shows its value, how keys and drags
 * move the lever, slider, pitch knob and switch, and where each cap top or knob pointer lands.
 * Each rule is a pure function from the current value and one input to a result struct, so every
 * case is an independent table row. The selector cases check both the lit light and where focus
 * goes. The control table is checked against the initial values, and also for exact placement,
 * tags, tab order and hint text.
 */
#include "dialogs/help_demo_rules.h"

#include "panel/jx8p_gesture_rules.h"
#include "panel/position_rules.h"

#include <gtest/gtest.h>

using namespace help;

namespace {

constexpr int Letter_A = 'A';
constexpr int Tab = 9;

// Demo_Display returns an empty optional when nothing should be shown. Mapping that to
// "(unchanged)" lets those cases compare as plain strings.
std::string shown(int i, int v) {
    return Demo_Display(i, v).value_or("(unchanged)");
}

} // namespace

TEST(DemoDisplay, EachControlShowsItsValueItsOwnWay) {
    // The lever's 0..127 splits into four bands of 32, shown in reverse from 4 down to 1. The
    // switch turns ON at 64. The selector shows A to D for 0 to 3 and nothing outside that range.
    // An unknown index also shows nothing. The slider cases agree with value × 99 / 127 cut to a
    // whole number, so 64 gives 49.9, shown as 49.
    const struct {
        int i, v;
        const char* text;
    } cases[] = {
        {Lever, 0, "4"},
        {Lever, 31, "4"},
        {Lever, 32, "3"},
        {Lever, 63, "3"},
        {Lever, 64, "2"},
        {Lever, 95, "2"},
        {Lever, 96, "1"},
        {Lever, 127, "1"},
        {Knob, 0, "-12"},
        {Knob, 55, "-1"},
        {Knob, 63, "0"},
        {Knob, 120, "12"},
        {Slider, 0, "0"},
        {Slider, 16, "12"},
        {Slider, 64, "49"},
        {Slider, 127, "99"},
        {Switch, 0, "OFF"},
        {Switch, 63, "OFF"},
        {Switch, 64, "ON"},
        {Switch, 127, "ON"},
        {Selector, 0, "A"},
        {Selector, 1, "B"},
        {Selector, 2, "C"},
        {Selector, 3, "D"},
        {Selector, 4, "(unchanged)"},
        {Selector, -1, "(unchanged)"},
        {5, 10, "(unchanged)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.i, c.v), c.text) << "index " << c.i << " value " << c.v;
}

// One key press: the starting value, the key code, and the expected value, cap top and displayed
// text.
struct Step_Case {
    int from;
    int key;
    int value;
    int top;
    const char* shown;
};

TEST(DemoLeverKey, OnePositionPerKeyAndEveryKeyShowsTheValue) {
    // Up-type keys land on the low end of the next band (0 goes to 32), and 96 goes to 127.
    // Down-type keys land on the high end of the band below (127 goes to 95). Home and End jump to
    // 127 and 0. Keys with no effect still return a step whose top matches the current band.
    const Step_Case cases[] = {
        {0, vk::Down, 0, 35, "4"}, // stays at the bottom, shown again
        {0, vk::Up, 32, 25, "3"},          {32, vk::Up, 64, 15, "2"},
        {64, vk::Numpad_Plus, 96, 5, "1"}, {96, vk::Page_Up, 127, 5, "1"},
        {127, vk::Up, 127, 5, "1"},        {127, vk::Down, 95, 15, "2"},
        {95, vk::Page_Down, 63, 25, "3"},  {63, vk::Numpad_Minus, 31, 35, "4"},
        {31, vk::Down, 0, 35, "4"},        {40, vk::Home, 127, 5, "1"},
        {100, vk::End, 0, 35, "4"},        {70, Letter_A, 70, 15, "2"}, // unchanged but shown
        {70, vk::Left, 70, 15, "2"},
    };
    for (const auto& c : cases) {
        const Step s = Lever_Key(c.from, c.key);
        EXPECT_EQ(s.value, c.value) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(s.top, c.top) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(shown(Lever, s.value), c.shown) << "from " << c.from << " key " << c.key;
    }
}

struct Drag_Case {
    int from;
    double y;
    int value;
    int top;
};

TEST(DemoLeverDrag, TakesTheIntegerPartOfTheStepAtEveryEvent) {
    // The cases agree with from minus y, cut to its integer part and clamped to 0..127. For
    // example, 64 - 2.5 = 61.5 gives 61, 10 - 0.4 gives 9, and 64 + 40 gives 104. The top follows
    // the band the value ends in, so 54 lands at 25.
    const Drag_Case cases[] = {
        {64, 10, 54, 25},   {64, 0, 64, 15},   {64, -40, 104, 5}, {64, 200, 0, 35},
        {10, -500, 127, 5}, {64, 2.5, 61, 25}, // 61.5: the editors' levers would round to 62
        {10, 0.4, 9, 35},   {0, 3, 0, 35},
    };
    for (const auto& c : cases) {
        const Step s = Lever_Drag(c.from, c.y);
        EXPECT_EQ(s.value, c.value) << "from " << c.from << " y " << c.y;
        EXPECT_EQ(s.top, c.top) << "from " << c.from << " y " << c.y;
    }
}

TEST(DemoSliderKey, StepsClampAndEveryKeyShowsTheValue) {
    // Page keys move by 16 and plus or minus by 1, clamped to 0..127. Home and End jump to the
    // ends. Every top agrees with 85 - floor(value × 80 / 127): 41 gives 85 - 25 = 60, and 39
    // gives 85 - 24 = 61.
    const Step_Case cases[] = {
        {40, vk::End, 0, 85, "0"},
        {40, vk::Home, 127, 5, "99"},
        {0, vk::Page_Up, 16, 75, "12"},
        {10, vk::Page_Down, 0, 85, "0"},
        {120, vk::Page_Up, 127, 5, "99"},
        {127, vk::Up, 127, 5, "99"},
        {0, vk::Down, 0, 85, "0"},
        {40, vk::Numpad_Plus, 41, 60, "31"},
        {40, vk::Numpad_Minus, 39, 61, "30"},
        {40, Letter_A, 40, 60, "31"},
        {40, vk::Right, 40, 60, "31"},
    };
    for (const auto& c : cases) {
        const Step s = Slider_Key(c.from, c.key);
        EXPECT_EQ(s.value, c.value) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(s.top, c.top) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(shown(Slider, s.value), c.shown) << "from " << c.from << " key " << c.key;
    }
}

TEST(DemoSliderDrag, FallsBelowTheCapsTopAndRisesAboveIt) {
    // The same rule as the lever drag: a positive y lowers the value, and the result is cut and
    // clamped. For example, 100 - 5.9 = 94.1 gives 94, with top 85 - floor(94 × 80 / 127) = 26.
    const Drag_Case cases[] = {
        {0, -20, 20, 73}, {100, 5.9, 94, 26}, {100, -0.9, 100, 23},
        {5, 50, 0, 85},   {120, -30, 127, 5}, {64, 0, 64, 45},
    };
    for (const auto& c : cases) {
        const Step s = Slider_Drag(c.from, c.y);
        EXPECT_EQ(s.value, c.value) << "from " << c.from << " y " << c.y;
        EXPECT_EQ(s.top, c.top) << "from " << c.from << " y " << c.y;
    }
}

// Home and End go to +12 and -12, and both zero keys go to 0. Single steps are ±1 and page keys
// ±6, all clamped to ±12. The stored value is the lowest of the semitone's band, so 63 and 56 both
// show 0, while 88 shows 5 and steps down to 84.
TEST(DemoKnobKey, StepsInSemitonesAndStoresTheBandsLowestByte) {
    const struct {
        int from;
        int key;
        int semitones;
        int value;
    } cases[] = {
        {63, vk::Home, 12, 120},  {63, vk::End, -12, 0},        {100, vk::Digit_0, 0, 56},
        {0, vk::Numpad_0, 0, 56}, {63, vk::Down, -1, 52},       {0, vk::Down, -12, 0},
        {88, vk::Down, 4, 84},    {63, vk::Up, 1, 72},          {63, vk::Right, 1, 72},
        {63, vk::Left, -1, 52},   {63, vk::Page_Up, 6, 92},     {63, vk::Page_Down, -6, 32},
        {120, vk::Up, 12, 120},   {63, vk::Numpad_Plus, 1, 72}, {63, vk::Numpad_Minus, -1, 52},
        {63, Letter_A, 0, 56}, // shows the same semitones, snapped to the band's start
    };
    for (const auto& c : cases) {
        const Knob_Step s = Knob_Key(c.from, c.key);
        EXPECT_EQ(s.semitones, c.semitones) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(s.value, c.value) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(shown(Knob, s.value), std::to_string(c.semitones));
        EXPECT_EQ(s.pointer.left, Knob_Pointer_For(c.semitones).left);
        EXPECT_EQ(s.pointer.top, Knob_Pointer_For(c.semitones).top);
    }
}

TEST(DemoKnobPointer, StraightUpAtZeroAndAtTheEndsOfItsTravel) {
    const struct {
        int semitones;
        int left, top;
    } cases[] = {{0, 12, 5}, {12, 15, 14}, {-12, 9, 14}, {1, 13, 5}, {-1, 11, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(Knob_Pointer_For(c.semitones).left, c.left) << c.semitones;
        EXPECT_EQ(Knob_Pointer_For(c.semitones).top, c.top) << c.semitones;
    }
}

TEST(DemoKnobDrag, FourPixelsPerSemitoneFromTheLastStepsX) {
    // The cases agree with rounding x / 4 to a whole number, halves going to even. The change from
    // last_x is added to the current semitones, then clamped to ±12. last_x takes the unclamped
    // rounded count, so x 100 gives 25 steps, 12 semitones and last_x 25.
    const struct {
        int from;
        double x;
        int last_x;
        int semitones;
        int next_last_x;
    } cases[] = {
        {63, 14, 0, 4, 4},    // focused by a press: counts from 0, 3.5 rounds to 4
        {84, 14, 4, 4, 4},    // the same x again changes nothing
        {84, 6, 4, 2, 2},     // 1.5 rounds to 2
        {76, 2, 2, 0, 0},     // 0.5 rounds to 0
        {63, -10, 0, -2, -2}, // -2.5 rounds to -2
        {63, 100, 0, 12, 25}, {0, -100, 0, -12, -25},
    };
    for (const auto& c : cases) {
        const Knob_Drag_Step d = Knob_Drag(c.from, c.x, c.last_x);
        EXPECT_EQ(d.step.semitones, c.semitones) << "from " << c.from << " x " << c.x;
        EXPECT_EQ(d.last_x, c.next_last_x) << "from " << c.from << " x " << c.x;
        EXPECT_EQ(d.step.value, Tune_Value(c.semitones));
    }
}

TEST(DemoSwitch, APressOrAnyOfItsKeysFlipsItAndMovesItTenPixels) {
    for (int key : {vk::Page_Up, vk::Page_Down, vk::End, vk::Home, vk::Up, vk::Down,
                    vk::Numpad_Plus, vk::Numpad_Minus})
        EXPECT_TRUE(Switch_Key_Toggles(key)) << key;
    for (int key : {vk::Left, vk::Right, vk::Digit_0, vk::Numpad_0, Letter_A, Tab})
        EXPECT_FALSE(Switch_Key_Toggles(key)) << key;

    // Starting from the stored initial value at the off top assumes the switch opens off. Each
    // flip feeds the previous result back in, so value and top must alternate 64/5 and 0/15.
    int v = Demo_Initial_Values[Switch];
    int top = Switch_Off_Top;
    const struct {
        int value;
        int top;
        const char* shown;
    } flips[] = {{64, 5, "ON"}, {0, 15, "OFF"}, {64, 5, "ON"}};
    for (const auto& f : flips) {
        const Toggle t = Switch_Toggle(v);
        v = t.value;
        top += t.top_delta;
        EXPECT_EQ(v, f.value);
        EXPECT_EQ(top, f.top);
        EXPECT_EQ(shown(Switch, v), f.shown);
    }
}

TEST(DemoSelectorKey, MovesTheLightWithinItsFourAndTabLeavesTheSelector) {
    const struct {
        int lit;
        int key;
        bool back_tab;
        // An empty light means the lit light does not change.
        std::optional<int> light;
        Focus_To focus;
    } cases[] = {
        {3, vk::Down, false, 3, Focus_To::None}, // D stays D
        {0, vk::Up, false, 0, Focus_To::None},   // A stays A
        {1, vk::Down, false, 2, Focus_To::None},
        {1, vk::Page_Down, false, 2, Focus_To::None},
        {2, vk::Up, false, 1, Focus_To::None},
        {2, vk::Page_Up, false, 1, Focus_To::None},
        {2, Tab, false, std::nullopt, Focus_To::Lever}, // back to the page's first control
        {2, Tab, true, std::nullopt, Focus_To::Switch}, // Shift+Tab: the previous control
        {2, '1', false, std::nullopt, Focus_To::None},  // Alt+1 moves no focus
        {2, 19, false, std::nullopt, Focus_To::None},
        {2, vk::Home, false, std::nullopt, Focus_To::None},
        {2, vk::Left, false, std::nullopt, Focus_To::None},
    };
    for (const auto& c : cases) {
        const Selector_Step s = Selector_Key(c.lit, c.key, c.back_tab);
        EXPECT_EQ(s.light, c.light) << "lit " << c.lit << " key " << c.key;
        EXPECT_EQ(s.focus, c.focus) << "lit " << c.lit << " key " << c.key;
    }
}

TEST(DemoControls, EachOpeningPutsEveryControlWhereItsValueSaysItStands) {
    const auto& v = Demo_Initial_Values;
    for (const Demo_Control& c : Demo_Controls()) {
        // Only adds the index to the failure message, so the four lights can be told apart.
        const std::string name = c.name + (c.index >= 0 ? std::to_string(c.index) : "");
        if (c.value_index == Lever)
            EXPECT_EQ(c.top, Lever_Top_For(v[Lever])) << name;
        if (c.value_index == Slider)
            EXPECT_EQ(c.top, Slider_Top_For(v[Slider])) << name;
        if (c.value_index == Switch)
            EXPECT_EQ(c.top, v[Switch] <= 63 ? Switch_Off_Top : Switch_Off_Top - Switch_Travel);
        if (std::string(c.name) == "Tune_Knopf") {
            // Tune_Disp turns the stored knob value into semitones. The pointer control's own left
            // and top must equal that pointer position.
            const PointerPos p = Knob_Pointer_For(Tune_Disp(static_cast<int16_t>(v[Knob])));
            EXPECT_EQ(c.left, p.left);
            EXPECT_EQ(c.top, p.top);
        }
        if (c.value_index == Selector)
            EXPECT_EQ(c.picture, c.index == Initial_Selector_Index ? 1 : 0) << name;
        // Tune_Knopf is left out of the panel-bounds check.
        if (std::string(c.name) != "Tune_Knopf") {
            EXPECT_LE(c.left + c.width, Panel_Width) << name;
            EXPECT_LE(c.top + c.height, Panel_Height) << name;
        }
    }
}

TEST(DemoControls, PlacesTagsAndTabOrderAsDesigned) {
    const struct {
        const char* name;
        int index;
        const char* tag;
        int left, top, width, height, tab;
    } cases[] = {
        {"Pos_Sw", -1, "bl", 13, 35, 18, 18, 5},   {"Tune", -1, "knh", 8, 68, 28, 26, -1},
        {"Tune_Knopf", -1, "knh", 12, 5, 4, 4, 6}, {"Slider", -1, "bm", 62, 85, 18, 18, 7},
        {"Switch", -1, "br", 106, 15, 18, 18, 8},  {"LED_SW", 0, "led", 108, 40, 14, 14, 9},
        {"LED_SW", 1, "led", 108, 55, 14, 14, -1}, {"LED_SW", 2, "led", 108, 70, 14, 14, -1},
        {"LED_SW", 3, "led", 108, 85, 14, 14, -1},
    };
    const auto& controls = Demo_Controls();
    // Both the number of controls and their order must match this table exactly.
    ASSERT_EQ(controls.size(), std::size(cases));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Demo_Control& c = controls[i];
        const auto& e = cases[i];
        EXPECT_STREQ(c.name, e.name);
        EXPECT_EQ(c.index, e.index) << e.name;
        EXPECT_STREQ(c.tag, e.tag) << e.name;
        EXPECT_EQ(c.left, e.left) << e.name;
        EXPECT_EQ(c.top, e.top) << e.name;
        EXPECT_EQ(c.width, e.width) << e.name;
        EXPECT_EQ(c.height, e.height) << e.name;
        EXPECT_EQ(c.tab, e.tab) << e.name;
    }
}

// The expected strings show each hint's parts joined by a line feed, with no trailing one.
TEST(DemoHints, PartsJoinedByALineFeed) {
    EXPECT_STREQ(Lever_Hint, "Click and hold down a mouse button, move up or down.\n"
                             "Keyboard: up/down, page up/down, home/end, +/-");
    EXPECT_STREQ(Switch_Hint, "Click to change. Applies to:\n Editor: VCA Mode, Portamento "
                              "Switch\n Patch: After Touch, Key Mode\nKeyboard: cursor up/down, "
                              "page up/down, home/end, +/-");
}
