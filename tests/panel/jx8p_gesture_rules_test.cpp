/*
 * Tests the pure jx8p rules that turn key presses and pointer drags into parameter values and
 * message text. The cases cover single-parameter message text, the 0 to 99 level display, slider
 * and lever steps, the slider cap's position and coarse and fine knob steps, plus the VCA toggle.
 * Values stay in 0 to 127, while coarse knobs count semitones from -12 to 12.
 */
#include "panel/jx8p_gesture_rules.h"

#include <gtest/gtest.h>

using namespace jx8p;

TEST(ParamMessageText, MatchesTheInstrumentsIndividualParameterFormat) {
    // Parameter number and value are appended as upper-case hex without leading zeros, then F7: 14
    // gives E and 100 gives 64.
    EXPECT_EQ(param_message_text("F0 41 36 0 21 20 01 ", 14, 5), "F0 41 36 0 21 20 01 E 5 F7");
    EXPECT_EQ(param_message_text("F0 41 36 F 24 20 01 ", 34, 100), "F0 41 36 F 24 20 01 22 64 F7");
    EXPECT_EQ(param_message_text("F0 41 36 0 21 20 01 ", 58, 0), "F0 41 36 0 21 20 01 3A 0 F7");
}

TEST(ParamMessageText, NeverCarriesAValueAbove127) {
    // Values above 127 are clipped to 7F, the largest data byte.
    EXPECT_EQ(param_message_text("H ", 58, 200), "H 3A 7F F7");
    EXPECT_EQ(param_message_text("H ", 58, 128), "H 3A 7F F7");
}

TEST(LevelDisplay, TruncatesToZeroToNinetyNine) {
    // Values are scaled down and cut, not rounded: 64 gives 49 and 1 gives 0.
    EXPECT_EQ(level_display(127), 99);
    EXPECT_EQ(level_display(64), 49);
    EXPECT_EQ(level_display(1), 0);
    EXPECT_EQ(level_display(0), 0);
}

struct Key_Case {
    int stored;
    int key;
    std::optional<int> expected;
};

TEST(SliderKey, StepsAndClamps) {
    // Page keys step far enough to hit the clamp, Home and End jump to 127 and 0, and arrows and
    // numpad plus or minus step by one. Left, letters and digits give no value, so the caller
    // leaves the slider alone.
    const Key_Case cases[] = {
        {120, vk::Page_Up, 127},
        {10, vk::Page_Down, 0},
        {5, vk::Home, 127},
        {100, vk::End, 0},
        {127, vk::Up, 127},
        {0, vk::Down, 0},
        {40, vk::Numpad_Plus, 41},
        {40, vk::Numpad_Minus, 39},
        {40, vk::Left, std::nullopt},
        {40, 'A', std::nullopt},
        {40, vk::Digit_0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(slider_key_value(c.stored, c.key), c.expected)
            << "stored " << c.stored << " key " << c.key;
}

TEST(SliderDrag, SubtractsThePointersHeightInTheCapAndClamps) {
    // The delta is subtracted, so a pointer moving down lowers the value; 50 - 2.5 = 47.5 becomes
    // 47.
    EXPECT_EQ(slider_drag_value(50, 0), 50);
    EXPECT_EQ(slider_drag_value(50, 3), 47);
    EXPECT_EQ(slider_drag_value(50, -7), 57);
    EXPECT_EQ(slider_drag_value(5, 30), 0);
    EXPECT_EQ(slider_drag_value(120, -30), 127);
    EXPECT_EQ(slider_drag_value(50, 2.5), 47);
}

TEST(SwitchDrag, RoundsHalfToEvenAndSendsOnlyOnAJumpOfTheSameLever) {
    // Unlike sliders, levers round halves to even: 47.5 and 48.5 both become 48.
    EXPECT_EQ(switch_drag_value(50, 2.5), 48);
    EXPECT_EQ(switch_drag_value(50, 1.5), 48);
    EXPECT_EQ(switch_drag_value(10, 40), 0);
    EXPECT_EQ(switch_drag_value(120, -40), 127);

    EXPECT_FALSE(switch_drag_sends(12, 40, 11, 80)); // another lever was dragged last
    // A send needs the same lever as last time and a move of at least five from 40: 44 and 36 stay
    // silent, 45 and 35 send.
    EXPECT_FALSE(switch_drag_sends(11, 40, 11, 44));
    EXPECT_FALSE(switch_drag_sends(11, 40, 11, 36));
    EXPECT_TRUE(switch_drag_sends(11, 40, 11, 45));
    EXPECT_TRUE(switch_drag_sends(11, 40, 11, 35));
}

TEST(SliderTop, EightyPixelsOfTravel) {
    // The cap rises up to 80 pixels over 0 to 127, dropping fractions: 64 lifts it 40, while 1
    // does not move it.
    EXPECT_EQ(cap_top(232, 0), 232);
    EXPECT_EQ(cap_top(232, 127), 152);
    EXPECT_EQ(cap_top(112, 64), 72);
    EXPECT_EQ(cap_top(437, 1), 437);
}

TEST(CoarseKnobKeys, SemitoneStepsClampedToAnOctave) {
    // Arrows step by one semitone and Page keys by six; End then Page Up gives -12 + 6. Digit or
    // numpad 0 recentres, Home jumps to 12, and other keys leave the value as it is.
    EXPECT_EQ(coarse_key_semitones(0, vk::Down), -1);
    EXPECT_EQ(coarse_key_semitones(-12, vk::Down), -12);
    EXPECT_EQ(coarse_key_semitones(coarse_key_semitones(3, vk::End), vk::Page_Up), -6);
    EXPECT_EQ(coarse_key_semitones(5, vk::Digit_0), 0);
    EXPECT_EQ(coarse_key_semitones(5, vk::Numpad_0), 0);
    EXPECT_EQ(coarse_key_semitones(11, vk::Right), 12);
    EXPECT_EQ(coarse_key_semitones(12, vk::Page_Up), 12);
    EXPECT_EQ(coarse_key_semitones(-3, vk::Home), 12);
    EXPECT_EQ(coarse_key_semitones(4, 16 /* Shift */), 4);
}

TEST(FineKnobKeys, RawStepsClampedToAByte) {
    // Digit 0 recentres the raw byte to 63, Home gives 127, and Page keys clamp at the ends.
    EXPECT_EQ(fine_key_value(0, vk::Down), 0);
    EXPECT_EQ(fine_key_value(0, vk::Left), 0);
    EXPECT_EQ(fine_key_value(90, vk::Digit_0), 63);
    EXPECT_EQ(fine_key_value(90, vk::Home), 127);
    EXPECT_EQ(fine_key_value(120, vk::Page_Up), 127);
    EXPECT_EQ(fine_key_value(5, vk::Page_Down), 0);
    EXPECT_EQ(fine_key_value(5, vk::Right), 6);
    EXPECT_EQ(fine_key_value(5, 'Q'), 5);
}

TEST(KnobDrag, CoarseCountsFourPixelsPerSemitoneFromTheLastStep) {
    // First drag after a focus change is measured from x = 0: 20 pixels in is 5 semitones.
    auto step = coarse_drag_step(0, 21, 0);
    EXPECT_EQ(step.value, 5);
    // last_x holds the step count round(x/4), not pixels; each call adds the change in that count
    // to the value, then clamps to ±12.
    EXPECT_EQ(step.last_x, 5);
    step = coarse_drag_step(5, 22, step.last_x); // 22/4 = 5.5 rounds to 6
    EXPECT_EQ(step.value, 6);
    EXPECT_EQ(step.last_x, 6);
    step = coarse_drag_step(6, 26, 6); // 6.5 rounds to 6: unchanged
    EXPECT_EQ(step.value, 6);
    step = coarse_drag_step(6, 0, 6);
    EXPECT_EQ(step.value, 0);
    EXPECT_EQ(step.last_x, 0);
    EXPECT_EQ(coarse_drag_step(10, 40, 0).value, 12);
    EXPECT_EQ(coarse_drag_step(-10, -40, 0).value, -12);
}

TEST(KnobDrag, FineCountsOnePixelPerStepAndClamps) {
    // Adds x - last_x to the value and clamps to 0 to 127: 63 + 10 = 73, then 73 + (4 - 10) = 67.
    auto step = fine_drag_step(63, 10, 0);
    EXPECT_EQ(step.value, 73);
    EXPECT_EQ(step.last_x, 10);
    step = fine_drag_step(73, 10, 10);
    EXPECT_EQ(step.value, 73);
    step = fine_drag_step(73, 4, 10);
    EXPECT_EQ(step.value, 67);
    EXPECT_EQ(fine_drag_step(120, 30, 0).value, 127);
    EXPECT_EQ(fine_drag_step(3, -30, 0).value, 0);
}

TEST(VcaToggle, FlipsBetweenHalvesAndLeavesAnOutOfRangeByteAlone) {
    // Bytes below 64 gain 64 and the cap moves up 10 pixels; bytes 64 to 127 lose 64 and the cap
    // moves down 10.
    EXPECT_EQ(vca_toggle(10).value, 74);
    EXPECT_EQ(vca_toggle(10).top_delta, -10);
    EXPECT_EQ(vca_toggle(74).value, 10);
    EXPECT_EQ(vca_toggle(74).top_delta, 10);
    EXPECT_EQ(vca_toggle(63).value, 127);
    EXPECT_EQ(vca_toggle(64).value, 0);
    EXPECT_EQ(vca_toggle(200).value, 200);
    EXPECT_EQ(vca_toggle(200).top_delta, 0);
    for (int key : {vk::Page_Up, vk::Page_Down, vk::End, vk::Home, vk::Up, vk::Down,
                    vk::Numpad_Plus, vk::Numpad_Minus})
        EXPECT_TRUE(vca_toggle_key(key)) << key;
    for (int key : {vk::Left, vk::Right, int('A'), vk::Digit_0})
        EXPECT_FALSE(vca_toggle_key(key)) << key;
}
