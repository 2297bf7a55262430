/*
 * Checks the oscillator rules on their own, without a window: how an 18-step curve maps to rows in
 * a 0..127 drawing area and back through amplitude and offset, the preset curves and their
 * inversion, what a press or drag does to the curve and the shown rows, the staircase line
 * geometry, step playback, the target list, and the exact messages each played step sends. Every
 * rule is a function that takes the curve, rows or headers as arguments, so each test builds its
 * own inputs and no state is shared between tests. Random presets take their numbers from a
 * passed-in function, so draws can be scripted or forbidden.
 */
#include "oscillator/oscillator_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using namespace osc;

namespace {

using Bytes = std::vector<uint8_t>;

// Builds a Curve from one literal per step; a list of the wrong length is reported as a test
// failure instead of being padded quietly.
Curve curve_of(std::initializer_list<int> values) {
    Curve c{};
    EXPECT_EQ(values.size(), c.size());
    size_t i = 0;
    for (int v : values)
        c[i++] = static_cast<int16_t>(v);
    return c;
}

// Random source for presets that must not draw: any call records a failure and returns 0.0, so a
// fixed preset that used randomness fails here instead of passing by luck.
std::function<double()> no_random() {
    return [] {
        ADD_FAILURE() << "a preset drew a random number";
        return 0.0;
    };
}

// Row rule traced by the cases: row = 63 - d + (c - 64) × a / 64, truncated and then held to
// 0..127. For c = 30, a = 100: (30 - 64) × 100 / 64 = -53.125, plus 63 gives 9.875, which becomes
// row 9.
TEST(CurveToRow, ScalesAboutTheOffsetRowAndKeepsRowsInTheArea) {
    const struct {
        int c, a, d, row;
    } cases[] = {
        {96, 64, 0, 95},     // unity amplitude: row c - 1
        {40, 64, 0, 39},     //
        {0, 64, 0, 0},       // row -1 kept at the top
        {64, 64, 0, 63},     //
        {1, 64, 64, 0},      // row -64 kept at the top: plays 127
        {127, 64, -64, 127}, // row 190 kept at the bottom: plays 0
        {30, 100, 0, 9},     // 9.875 truncated
        {33, 100, 0, 14},    // 14.5625 truncated, not rounded
        {50, 0, 10, 53},     // A = 0 flattens onto row 63 - D
        {-5000, 0, -20, 83}, //
        {10, 32, 0, 36},     // half the distance from 64
        {100, 127, 0, 127},  // 134.4 kept at the bottom
        {-1, 1, 0, 61},      // 61.98 truncated
        {8256, 1, 64, 127},  // a drawn value far outside 0..127
    };
    // With a = 0 the curve term drops out, so any c, even -5000, lands on 63 - D. A drawn 8256 at
    // a = 1, d = 64 gives 128 + 63 - 64, exactly row 127.
    for (const auto& c : cases)
        EXPECT_EQ(Curve_To_Row(c.c, c.a, c.d), c.row)
            << "c " << c.c << " a " << c.a << " d " << c.d;
}

// Row_To_Curve solves the row rule for c: c = (row - 63 + d) × 64 / a + 64, rounded to the nearest
// integer. For row 10, a = 3: -53 × 64 / 3 = -1130.67, plus 64 is -1066.67, giving -1067. With a =
// 0 every c lands on the same row, so there is no inverse and the result is empty.
TEST(RowToCurve, InvertsTheRowRuleToTheNearestInteger) {
    const struct {
        int row, a, d;
        std::optional<int> c;
    } cases[] = {
        {95, 64, 0, 96},     {0, 64, 0, 1},    {63, 64, 0, 64},          {10, 100, 0, 30},
        {10, 3, 0, -1067},   {62, 1, 0, 0},    {127, 1, 64, 8256},       {0, 1, -64, -8064},
        {127, 127, 64, 129}, {0, 127, -64, 0}, {40, 0, 0, std::nullopt}, {40, 0, 12, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = Row_To_Curve(c.row, c.a, c.d);
        // Converts the result to optional<int> whatever integer type it holds, so it compares
        // directly with the expected value; an empty result stays empty.
        EXPECT_EQ(got ? std::optional<int>(*got) : std::nullopt, c.c)
            << "row " << c.row << " a " << c.a << " d " << c.d;
    }
}

// Round trip over every non-zero amplitude, every offset and every row. Rounding to the nearest
// curve value and then truncating back can land one row above, which is a smaller row number. For
// example, row 10 at a = 100 gives c = 30, and 30 maps to 9.875, so row 9. Only at unity amplitude
// must the row come back unchanged.
TEST(RowToCurve, ADrawnRowComesBackOnItsRowOrOneAbove) {
    for (int a = 1; a <= 127; ++a)
        for (int d = -64; d <= 64; ++d)
            for (int row = 0; row <= Row_Max; ++row) {
                // Dereferenced without a check because a starts at 1 here, and a = 0 is the case
                // the previous test shows returning empty.
                const int back = Curve_To_Row(*Row_To_Curve(row, a, d), a, d);
                const bool exact = back == row;
                ASSERT_TRUE(exact || (a != Unity_Amplitude && back == row - 1))
                    << "row " << row << " a " << a << " d " << d << " back " << back;
            }
}

// Each fixed preset must give exactly these 18 values without drawing a random number. Custom has
// no curve of its own, so it gives none, like any index outside the preset list.
TEST(Presets, EachCurveIsTheListedOne) {
    const struct {
        int index;
        Curve curve;
    } cases[] = {
        {Sawtooth_1,
         curve_of({96, 89, 82, 75, 68, 61, 54, 47, 40, 96, 89, 82, 75, 68, 61, 54, 47, 40})},
        {Sawtooth_2,
         curve_of({96, 92, 88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 48, 44, 40, 36, 32, 28})},
        {Square,
         curve_of({96, 96, 96, 96, 96, 96, 96, 96, 96, 32, 32, 32, 32, 32, 32, 32, 32, 32})},
        {Triangle,
         curve_of({96, 89, 82, 75, 68, 61, 54, 47, 40, 33, 40, 47, 54, 61, 68, 75, 82, 89})},
        {Sine_1,
         curve_of({63, 52, 42, 35, 31, 32, 36, 43, 53, 65, 76, 85, 92, 95, 94, 89, 81, 71})},
        {Sine_2,
         curve_of({63, 52, 42, 35, 31, 32, 36, 43, 53, 61, 50, 41, 34, 31, 32, 37, 45, 55})},
        {Pulse, curve_of({32, 96, 96, 96, 96, 96, 96, 96, 96, 96, 96, 96, 96, 96, 96, 96, 96, 96})},
        {Pulses,
         curve_of({32, 96, 32, 96, 32, 96, 32, 96, 32, 96, 32, 96, 32, 96, 32, 96, 32, 96})},
    };
    for (const auto& c : cases) {
        const auto got = Preset_Curve(c.index, no_random());
        ASSERT_TRUE(got) << Preset_Names[c.index];
        EXPECT_EQ(*got, c.curve) << Preset_Names[c.index];
    }
    EXPECT_FALSE(Preset_Curve(Custom, no_random()));
    EXPECT_FALSE(Preset_Curve(10, no_random()));
    EXPECT_FALSE(Preset_Curve(-1, no_random()));
}

TEST(Presets, RandomDrawsOncePerStepAndRoundsHalvesToEven) {
    std::deque<double> draws = {0.0, 0.5, 0.25, 0.999999, 0.1,  0.2,  0.3,  0.4,  0.6,
                                0.7, 0.8, 0.9,  0.05,     0.15, 0.35, 0.45, 0.55, 0.65};
    // A copy is kept because draws is used up as the preset runs; the loop below compares each
    // step with the value its own draw should give.
    const std::deque<double> scripted = draws;
    // Records a failure and returns 0 on an empty deque if the preset asks for more numbers than
    // there are steps; the emptiness check after the call catches too few.
    auto random = [&draws] {
        EXPECT_FALSE(draws.empty()) << "more draws than steps";
        if (draws.empty())
            return 0.0;
        const double r = draws.front();
        draws.pop_front();
        return r;
    };
    const auto got = Preset_Curve(Random, random);
    ASSERT_TRUE(got);
    EXPECT_TRUE(draws.empty());
    // 0 plays the top of the curve range, 0.5 gives 63.5 which goes to the even 64.
    EXPECT_EQ((*got)[0], 127);
    EXPECT_EQ((*got)[1], 64);
    EXPECT_EQ((*got)[2], 95);
    EXPECT_EQ((*got)[3], 0);
    // The float formula is only close to the preset's rounding, so each step is checked to within
    // half a unit and against the 0..127 range.
    for (size_t i = 0; i < got->size(); ++i) {
        const float v = 127.0f - 127.0f * static_cast<float>(scripted[i]);
        EXPECT_NEAR((*got)[i], v, 0.5) << "step " << i;
        EXPECT_GE((*got)[i], 0);
        EXPECT_LE((*got)[i], 127);
    }
}

// Inversion is c → 127 - c with no clamping. The Square's 96 and 32 become 31 and 95, and a drawn
// 8256 becomes -8129, so inverting twice restores any curve exactly.
TEST(Invert, TwiceGivesTheCurveBackAndSquareInvertsTo31And95) {
    Curve c = *Preset_Curve(Square, no_random());
    Osc_Invert(c);
    for (int i = 0; i < Step_Count; ++i)
        EXPECT_EQ(c[i], i <= 8 ? 31 : 95) << "step " << i;

    // Drawn curves far outside 0..127 survive the round trip too.
    const Curve drawn =
        curve_of({8256, -8064, 0, 127, 64, 1, -1, 128, 200, 30, 31, 32, 33, 34, 35, 36, 37, 38});
    c = drawn;
    Osc_Invert(c);
    EXPECT_EQ(c[0], 127 - 8256);
    EXPECT_EQ(c[1], 127 + 8064);
    Osc_Invert(c);
    EXPECT_EQ(c, drawn);
}

// Osc_Wave_Click loads the clicked preset and inverts it when the flag is set. For Custom it loads
// nothing: with the flag set it inverts the curve already there, and with the flag clear it leaves
// it alone.
TEST(WaveClick, InversionFollowsEveryClickAndCustomFlipsThePresentCurve) {
    // Starts from an all-zero curve, so the values read afterwards can only have come from the
    // preset.
    Curve c{};
    Osc_Wave_Click(c, Square, true, no_random());
    EXPECT_EQ(c[0], 31);
    EXPECT_EQ(c[17], 95);

    const Curve before = c;
    Osc_Wave_Click(c, Custom, true, no_random());
    EXPECT_EQ(c[0], 96);
    Osc_Wave_Click(c, Custom, true, no_random());
    EXPECT_EQ(c, before);

    Osc_Wave_Click(c, Custom, false, no_random());
    EXPECT_EQ(c, before);
    Osc_Wave_Click(c, Pulse, false, no_random());
    EXPECT_EQ(c, *Preset_Curve(Pulse, no_random()));
}

// A double click acts only for Custom: it sets every step to 64, the curve value that lies on the
// offset row at unity amplitude, here 63 - 10 = 53.
TEST(WaveDoubleClick, OnlyCustomLevelsTheCurveAt64) {
    Curve c = *Preset_Curve(Triangle, no_random());
    Osc_Wave_DblClick(c, Triangle);
    EXPECT_EQ(c, *Preset_Curve(Triangle, no_random()));
    Osc_Wave_DblClick(c, Custom);
    for (int16_t v : c)
        EXPECT_EQ(v, 64);
    // At unity amplitude every step then lies on row 63 - D.
    for (int16_t row : Osc_Rows(c, 64, 10))
        EXPECT_EQ(row, 53);
}

// Steps are 7 pixels wide from x = 0, so step = x / 7: 6 is step 0, 7 is step 1, and 119 is step
// 17. Any x past the last step is held to step 17, while a negative x has no step.
TEST(Drawing, PointerXChoosesTheStep) {
    const struct {
        int x;
        std::optional<int> step;
    } cases[] = {{0, 0},
                 {6, 0},
                 {7, 1},
                 {13, 1},
                 {14, 2},
                 {118, 16},
                 {119, 17},
                 {127, 17},
                 {129, 17},
                 {900, 17},
                 {-1, std::nullopt},
                 {-50, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(Draw_Step(c.x), c.step) << "x " << c.x;
}

// Left button (1) at x = 20 picks step 2 and puts it on row y = 10. It stores the curve value read
// back from that row at amplitude 100: (10 - 63) × 64 / 100 + 64 = 30.08, so 30. The shown value
// is 127 - row, here 117.
TEST(Drawing, LeftButtonPutsTheStepOnTheRowAndReadsTheCurveBack) {
    Curve c = *Preset_Curve(Sawtooth_1, no_random());
    Rows rows = Osc_Rows(c, 100, 0);
    const auto r = Osc_Draw(c, rows, 1, 20, 10, 100, 0);
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(r.shown_value, 117);
    EXPECT_EQ(rows[2], 10);
    EXPECT_EQ(c[2], 30);
    // The next redraw derives the row from the curve again: one row higher.
    EXPECT_EQ(Osc_Rows(c, 100, 0)[2], 9);
}

// y is held to 0..127 before use. y = -30 becomes row 0, which shows 127 and reads back at unity
// amplitude as curve 1. y = 500 becomes row 127 and curve 128. An x beyond the area goes to step
// 17. A negative x moves no row, yet it still reports a shown value from y: 127 - 40 = 87.
TEST(Drawing, PointerOutsideTheAreaIsKeptInsideOrDrawsNothing) {
    Curve c = *Preset_Curve(Square, no_random());
    Rows rows = Osc_Rows(c, 64, 0);

    auto r = Osc_Draw(c, rows, 1, 400, -30, 64, 0);
    EXPECT_EQ(r.shown_value, 127);
    EXPECT_EQ(rows[17], 0);
    EXPECT_EQ(c[17], 1);

    r = Osc_Draw(c, rows, 1, 3, 500, 64, 0);
    EXPECT_EQ(r.shown_value, 0);
    EXPECT_EQ(rows[0], 127);
    EXPECT_EQ(c[0], 128);

    const Rows kept = rows;
    r = Osc_Draw(c, rows, 1, -4, 40, 64, 0);
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(r.shown_value, 87);
    EXPECT_EQ(rows, kept);
}

// Buttons other than the left move no step; they rebuild the whole curve from the rows as shown.
// At unity amplitude, 200 sits on row 199, held to 127, which reads back as 128. -40 sits on row
// -41, held to 0, which reads back as 1. In-range values such as 96 survive.
TEST(Drawing, OtherButtonsOnlyReadTheShownRowsBack) {
    // A value beyond the area stands on the bottom row; reading back loses the part beyond.
    Curve c = *Preset_Curve(Pulses, no_random());
    c[3] = 200;
    c[4] = -40;
    Rows rows = Osc_Rows(c, 64, 0);
    for (int button : {2, 4, 3, 5}) {
        // Each button works on its own copies, so one button's read-back cannot hide another's.
        Curve d = c;
        Rows shown = rows;
        const auto r = Osc_Draw(d, shown, button, 30, 0, 64, 0);
        EXPECT_TRUE(r.applied) << "button " << button;
        EXPECT_FALSE(r.shown_value) << "button " << button;
        EXPECT_EQ(shown, rows) << "button " << button;
        EXPECT_EQ(d[3], 128) << "button " << button;
        EXPECT_EQ(d[4], 1) << "button " << button;
        EXPECT_EQ(d[5], 96) << "button " << button;
    }
}

// Button 0 means no button is held, and amplitude 0 has no inverse rule. In both cases neither the
// curve nor the rows change and no value is shown, whichever button is pressed.
TEST(Drawing, NoButtonOrNoAmplitudeChangesNothing) {
    const Curve c0 = *Preset_Curve(Triangle, no_random());
    for (const auto& [button, a] : {std::pair{0, 64}, std::pair{1, 0}, std::pair{2, 0}}) {
        Curve c = c0;
        Rows rows = Osc_Rows(c, a, 5);
        const Rows rows0 = rows;
        const auto r = Osc_Draw(c, rows, button, 20, 20, a, 5);
        EXPECT_FALSE(r.applied);
        EXPECT_FALSE(r.shown_value);
        EXPECT_EQ(c, c0);
        EXPECT_EQ(rows, rows0);
    }
}

// Line geometry at 7 pixels per step. A step's segment spans x 7·s to 7·s + 7 on its row. The
// connector for step s is the vertical at x = 7·s from row[s] to row[s - 1]; where the two rows
// are equal, it is parked as a short horizontal at x 130..137, y = s, right of the 0..127 area.
// Grid lines sit at x = 7·(k + 1), the offset line at y = 63 - d, and the time cursor at x =
// 7·step.
TEST(Lines, StaircaseGridOffsetAndCursor) {
    Rows rows{};
    rows.fill(63);
    rows[1] = 40;
    EXPECT_EQ(Segment_Line(1, 40), (Line{7, 40, 14, 40}));
    EXPECT_EQ(Segment_Line(17, 0), (Line{119, 0, 126, 0}));
    EXPECT_EQ(Connector_Line(rows, 1), (Line{7, 40, 7, 63}));
    EXPECT_EQ(Connector_Line(rows, 2), (Line{14, 63, 14, 40}));
    EXPECT_EQ(Connector_Line(rows, 3), (Line{130, 3, 137, 3}));
    EXPECT_EQ(Parked_Line(18), (Line{130, 18, 137, 18}));
    EXPECT_EQ(Grid_Line(0), (Line{7, 0, 7, 127}));
    EXPECT_EQ(Grid_Line(16), (Line{119, 0, 119, 127}));
    EXPECT_EQ(Offset_Line(0), (Line{0, 63, 127, 63}));
    EXPECT_EQ(Offset_Line(64), (Line{0, -1, 127, -1}));
    EXPECT_EQ(Offset_Line(-64), (Line{0, 127, 127, 127}));
    for (int step = 0; step < Step_Count; ++step)
        EXPECT_EQ(Time_Line(step), (Line{7 * step, 0, 7 * step, 127}));
}

// Plays the curve the window first loads, Sawtooth_1 at the initial amplitude and offset.
// Step_Value is 127 - row, so row 95 plays 32 and each later step is 7 higher, up to 88.
// Sawtooth_1 repeats its nine values, which gives two ramps per 18-step cycle, and Next_Step wraps
// 17 to 0.
TEST(Stepping, TheLoadedCurvePlays32To88TwicePerCycle) {
    const Rows rows = Osc_Rows(*Preset_Curve(Sawtooth_1, no_random()), Amplitude_Range.initial,
                               Offset_Range.initial);
    std::vector<int> played;
    int step = 0;
    for (int i = 0; i < Step_Count + 2; ++i) {
        played.push_back(Step_Value(rows, step));
        step = Next_Step(step);
    }
    const std::vector<int> expected = {32, 39, 46, 53, 60, 67, 74, 81, 88, 32,
                                       39, 46, 53, 60, 67, 74, 81, 88, 32, 39};
    EXPECT_EQ(played, expected);
    EXPECT_EQ(Next_Step(17), 0);
    // Step_Interval passes the bar value straight through as the timer interval, zero included.
    EXPECT_EQ(Step_Interval(0), 0);
    EXPECT_EQ(Step_Interval(500), 500);
    EXPECT_EQ(Step_Interval(999), 999);
}

// The list order is fixed, and each item carries the parameter number used as the step target.
// Item 0's number is also the target a new window starts with. Indices outside the list give no
// target.
TEST(Targets, TheListInItsOrderWithItsNumbers) {
    EXPECT_EQ(std::string(Targets[0].text), "DCO1 LFO Mod Depth");
    EXPECT_EQ(Target_Of_Item(0), Initial_Target);
    const struct {
        int item;
        const char* text;
        int number;
    } cases[] = {{2, "DCO2 Fine Tune", 20},       {13, "LFO Rate", 46},
                 {17, "VCF Cutoff", 34},          {22, "VCA Level", 41},
                 {23, "Mixer DCO1 <-> DCO2", 99}, {24, "Portamento Time", 98},
                 {25, "Bend LFO Depth", 97},      {26, "MIDI notes", 96}};
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(Targets[c.item].text), c.text);
        EXPECT_EQ(Target_Of_Item(c.item), c.number);
    }
    EXPECT_FALSE(Target_Of_Item(-1));
    EXPECT_FALSE(Target_Of_Item(Target_Count));
    // Every tone target is a tone parameter with a slider or a knob.
    for (const auto& t : Targets)
        EXPECT_TRUE((t.number >= 11 && t.number <= 58) || (t.number >= 96 && t.number <= 99))
            << t.text;
}

// One row of the output table. The synthesizer and MIDI channel build the headers, target and v
// are the step's target and value, messages lists the exact bytes expected in order, and note is
// the note expected to play, if any.
struct Output_Case {
    const char* name;
    Synth synth;
    int channel;
    int target;
    int v;
    std::vector<Bytes> messages;
    std::optional<int> note;
};

// Relations the cases show: the fourth byte is the channel minus one, and a tone target puts its
// own number in the parameter byte (34 → 0x22, 14 → 0x0E). 98 and 97 go out under another header
// with parameter bytes 1 and 5. 99 sends two messages carrying v and 127 - v (40 and 87). Values
// are held to 0..127 first. Target 96 sends no message but plays v as a note when v is in 0..127.
// Alpha Juno sends no message but still plays notes; an unknown synthesizer or a non-target number
// gives nothing.
TEST(StepOutput, TargetAndValueGiveTheseExactBytes) {
    const Output_Case cases[] = {
        {"tone parameter",
         Synth::JX8P,
         1,
         34,
         100,
         {{0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x22, 0x64, 0xF7}},
         std::nullopt},
        {"one-digit value",
         Synth::JX8P,
         1,
         14,
         5,
         {{0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x0E, 0x05, 0xF7}},
         std::nullopt},
        {"portamento",
         Synth::JX8P,
         1,
         98,
         5,
         {{0xF0, 0x41, 0x36, 0x00, 0x21, 0x30, 0x01, 0x01, 0x05, 0xF7}},
         std::nullopt},
        {"bend LFO on the MKS-70, channel 16",
         Synth::MKS70,
         16,
         97,
         127,
         {{0xF0, 0x41, 0x36, 0x0F, 0x24, 0x30, 0x01, 0x05, 0x7F, 0xF7}},
         std::nullopt},
        {"cross-fade",
         Synth::JX8P,
         1,
         99,
         40,
         {{0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x1C, 0x28, 0xF7},
          {0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x1D, 0x57, 0xF7}},
         std::nullopt},
        {"cross-fade from silence",
         Synth::MKS70,
         3,
         99,
         0,
         {{0xF0, 0x41, 0x36, 0x02, 0x24, 0x20, 0x01, 0x1C, 0x00, 0xF7},
          {0xF0, 0x41, 0x36, 0x02, 0x24, 0x20, 0x01, 0x1D, 0x7F, 0xF7}},
         std::nullopt},
        {"value above the range",
         Synth::JX8P,
         1,
         41,
         200,
         {{0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x29, 0x7F, 0xF7}},
         std::nullopt},
        {"cross-fade below the range",
         Synth::JX8P,
         1,
         99,
         -5,
         {{0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x1C, 0x00, 0xF7},
          {0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x1D, 0x7F, 0xF7}},
         std::nullopt},
        {"note", Synth::JX8P, 1, 96, 60, {}, 60},
        {"note zero", Synth::MKS70, 1, 96, 0, {}, 0},
        {"note above the range", Synth::JX8P, 1, 96, 128, {}, std::nullopt},
        {"note below the range", Synth::JX8P, 1, 96, -1, {}, std::nullopt},
        {"Alpha Juno: tone target", Synth::AlphaJuno, 1, 34, 100, {}, std::nullopt},
        {"Alpha Juno: patch target", Synth::AlphaJuno, 1, 98, 5, {}, std::nullopt},
        {"Alpha Juno: cross-fade", Synth::AlphaJuno, 1, 99, 40, {}, std::nullopt},
        {"Alpha Juno: notes still play", Synth::AlphaJuno, 1, 96, 72, {}, 72},
        {"unknown synthesizer", Synth::Unknown, 1, 34, 100, {}, std::nullopt},
        {"not a target", Synth::JX8P, 1, 95, 100, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each text is parsed back to bytes, so this comparison ignores how the hex digits are
        // spelled; the next test checks the spelling.
        const auto out = Osc_Step_Output(c.synth, sysex_headers(c.synth, c.channel), c.target, c.v);
        std::vector<Bytes> messages;
        for (const auto& text : out.texts)
            messages.push_back(Hex_To_Bytes(text));
        EXPECT_EQ(messages, c.messages) << c.name;
        EXPECT_EQ(out.note, c.note) << c.name;
    }
}

// The texts are compared as exact strings. Some bytes appear with one hex digit (0, 1, 5) and
// others with two, so a change in formatting fails here even when the bytes are the same.
TEST(StepOutput, TheTextsAreTheUsualIndividualParameterTexts) {
    const auto headers = sysex_headers(Synth::JX8P, 1);
    EXPECT_EQ(Osc_Step_Output(Synth::JX8P, headers, 34, 100).texts,
              std::vector<std::string>{"F0 41 36 0 21 20 01 22 64 F7"});
    EXPECT_EQ(Osc_Step_Output(Synth::JX8P, headers, 98, 5).texts,
              std::vector<std::string>{"F0 41 36 0 21 30 01 1 5 F7"});
    EXPECT_EQ(
        Osc_Step_Output(Synth::JX8P, headers, 99, 40).texts,
        (std::vector<std::string>{"F0 41 36 0 21 20 01 1C 28 F7", "F0 41 36 0 21 20 01 1D 57 F7"}));
}

// Clearing one header stops only the messages built from it. With the patch header empty, target
// 98 sends nothing while a tone target still sends its one message. With the tone header empty,
// the cross-fade sends neither of its two messages, not just one.
TEST(StepOutput, AMissingHeaderSendsNothingRatherThanAMessageWithoutF0) {
    SysexHeaders headers = sysex_headers(Synth::JX8P, 1);
    headers.Hdr_Patch_IPR.clear();
    EXPECT_TRUE(Osc_Step_Output(Synth::JX8P, headers, 98, 5).texts.empty());
    EXPECT_EQ(Osc_Step_Output(Synth::JX8P, headers, 34, 5).texts.size(), 1u);
    headers.Hdr_Tone_A_IPR.clear();
    EXPECT_TRUE(Osc_Step_Output(Synth::JX8P, headers, 99, 5).texts.empty());
}

// Sweeps both message-sending synthesizers, all 16 channels, every target and values well outside
// 0..127. Each message must be ten bytes, framed by the SysEx start and end bytes, with every byte
// between them below 0x80, and any note must lie in 0..127.
TEST(StepOutput, EveryMessageIsTenBytesWithNoDataByteAbove127) {
    for (Synth synth : {Synth::JX8P, Synth::MKS70})
        for (int channel = 1; channel <= 16; ++channel)
            for (const auto& t : Targets)
                for (int v = -20; v <= 150; ++v) {
                    const auto out =
                        Osc_Step_Output(synth, sysex_headers(synth, channel), t.number, v);
                    for (const auto& text : out.texts) {
                        const Bytes b = Hex_To_Bytes(text);
                        ASSERT_EQ(b.size(), 10u) << text;
                        ASSERT_EQ(b.front(), 0xF0) << text;
                        ASSERT_EQ(b.back(), 0xF7) << text;
                        for (size_t i = 1; i + 1 < b.size(); ++i)
                            ASSERT_LT(b[i], 0x80) << text;
                    }
                    if (out.note)
                        ASSERT_TRUE(*out.note >= 0 && *out.note <= 127);
                }
}

// Every listed control and every preset button must end within the client width and height.
TEST(Layout, EveryControlAndPresetButtonLiesInsideTheClientArea) {
    for (const auto& c : Controls) {
        EXPECT_LE(c.left + c.width, Client_Width) << c.name;
        EXPECT_LE(c.top + c.height, Client_Height) << c.name;
    }
    for (int i = 0; i < Preset_Count; ++i) {
        EXPECT_LE(Preset_Button_Pos(i).left + Preset_Button_Size, Client_Width) << i;
        EXPECT_LE(Preset_Button_Pos(i).top + Preset_Button_Size, Client_Height) << i;
    }
}

} // namespace
