/*
 * Tests the Alpha Juno panel rules. They cover where each of the 36 controls stands for a byte,
 * how keys and drags change a stored value, and when a lever drag sends. They also cover how a
 * parameter change is written as a message and held back when it equals the last one sent. The
 * design table is kept apart from the rules under test, so each Left and Top is checked against
 * numbers written once by hand. Lever tops move ten pixels per step, or two for Bender_Range, and
 * slider tops move eighty pixels over 0 to 127.
 */
#include "editors/juno_rules.h"
#include "platform/key_codes.h"

#include "core/sysex_codec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace juno;

namespace {

// Throws rather than returning null, so a misspelt name stops the test at once.
const Control& named(const char* name) {
    const Control* c = control_named(name);
    if (!c)
        throw std::runtime_error(std::string("no control ") + name);
    return *c;
}

// The panel as the design gives it, written out apart from the code: parameter, Left, the Top
// at the value 0 and at the lever's maximum (a slider's 127).
struct Design_Row {
    const char* name;
    int p;
    int left;
    // For a lever that is not reversed this is the lowest place; for a reversed one, such as
    // DCO_Range at 29, it is the highest.
    int top_at_zero;
    int top_at_maximum;
};

const std::vector<Design_Row>& design() {
    // Rows follow parameter order 0 to 35, one per byte.
    static const std::vector<Design_Row> rows = {
        {"DCO_EnvMode", 0, 136, 29, 59},      {"VCF_EnvMode", 1, 277, 165, 195},
        {"VCA_EnvMode", 2, 447, 165, 195},    {"DCO_Pulse", 3, 229, 59, 29},
        {"DCO_SawTooth", 4, 274, 79, 29},     {"DCO_Sub", 5, 318, 79, 29},
        {"DCO_Range", 6, 18, 29, 59},         {"DCO_SubLevel", 7, 362, 110, 80},
        {"DCO_NoiseLevel", 8, 399, 110, 80},  {"VCF_HPF", 9, 99, 246, 216},
        {"Chorus_OnOff", 10, 24, 382, 372},   {"DCO_LFO", 11, 61, 110, 30},
        {"DCO_Env", 12, 91, 110, 30},         {"DCO_After", 13, 183, 110, 30},
        {"DCO_PWM", 14, 443, 110, 30},        {"DCO_PWMRate", 15, 473, 110, 30},
        {"VCF_Freq", 16, 139, 246, 166},      {"VCF_Res", 17, 169, 246, 166},
        {"VCF_LFO", 18, 199, 246, 166},       {"VCF_ENV", 19, 229, 246, 166},
        {"VCF_Keyfollow", 20, 322, 246, 166}, {"VCF_After", 21, 352, 246, 166},
        {"VCA_Level", 22, 401, 246, 166},     {"VCA_After", 23, 491, 246, 166},
        {"LFO_Rate", 24, 51, 246, 166},       {"LFO_DelayTime", 25, 21, 246, 166},
        {"ENV_T1", 26, 121, 382, 302},        {"ENV_L1", 27, 151, 382, 302},
        {"ENV_T2", 28, 181, 382, 302},        {"ENV_L2", 29, 211, 382, 302},
        {"ENV_T3", 30, 241, 382, 302},        {"ENV_L3", 31, 271, 382, 302},
        {"ENV_T4", 32, 301, 382, 302},        {"ENV_Keyfollow", 33, 331, 382, 302},
        {"Chorus_Rate", 34, 67, 382, 302},    {"Bender_Range", 35, 379, 322, 298},
    };
    return rows;
}

struct Rect {
    int left, top, width, height;
    // Edges are half open, so two rectangles that only touch do not overlap.
    bool overlaps(const Rect& o) const {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height &&
               o.top < top + height;
    }
};

// Everything a control covers over its whole travel.
Rect sweep(const Control& c) {
    const Travel t = travel(c);
    // The height spans from the highest cap top to the bottom of the lowest cap; for DCO_LFO that
    // is 110 − 30 + 16 = 96.
    return {c.left, t.highest, Control_Size, t.lowest - t.highest + Control_Size};
}

} // namespace

TEST(JunoControls, EveryParameterHasOneControlInItsDesignPlace) {
    // Together with the set below and the c.p check, this makes each of 0 to 35 appear exactly
    // once.
    ASSERT_EQ(controls().size(), design().size());
    EXPECT_STREQ(controls().front().name, "DCO_Range") << "first in the tab order";
    std::set<int> params;
    for (const Design_Row& d : design()) {
        SCOPED_TRACE(d.name);
        const Control& c = named(d.name);
        params.insert(c.p);
        EXPECT_EQ(c.p, d.p);
        EXPECT_EQ(control_of_param(d.p), &c);
        EXPECT_EQ(c.left, d.left);
        EXPECT_EQ(top(c, 0), d.top_at_zero);
        EXPECT_EQ(top(c, c.maximum), d.top_at_maximum);
        EXPECT_STREQ(c.tag, c.kind == Kind::Lever ? "bl" : "bm");
    }
    EXPECT_EQ(params.size(), 36u);
    EXPECT_EQ(control_of_param(36), nullptr);
    EXPECT_EQ(control_of_param(-1), nullptr);
    EXPECT_EQ(control_named("Mixer_DCO1"), nullptr) << "the panel furniture has no parameter";
}

TEST(JunoControls, LeverMaximaReversedLeversAndDisplays) {
    int levers = 0;
    for (const Control& c : controls()) {
        SCOPED_TRACE(c.name);
        const bool lever = c.kind == Kind::Lever;
        levers += lever;
        // Bender_Range reaches 12, parameters 4 and 5 reach 5, the chorus switch reaches 1, every
        // other lever 3 and every slider 127.
        const int maximum = !lever                   ? 127
                            : c.p == 35              ? 12
                            : (c.p == 4 || c.p == 5) ? 5
                            : c.p == 10              ? 1
                                                     : 3;
        EXPECT_EQ(c.maximum, maximum);
        // Only parameters 0, 1, 2 and 6 run the other way up.
        EXPECT_EQ(c.reversed, c.p == 0 || c.p == 1 || c.p == 2 || c.p == 6);
        const Display display = c.p == 35                  ? Display::Bender
                                : (c.p >= 26 && c.p <= 33) ? Display::Envelope
                                                           : Display::Value;
        EXPECT_EQ(c.display, display);
        // help is 1 for DCO_Range, 2 for DCO_SawTooth and DCO_Sub, 4 for DCO_LFO and VCF_LFO, and
        // otherwise 0.
        const int help = c.p == 6                   ? 1
                         : (c.p == 4 || c.p == 5)   ? 2
                         : (c.p == 11 || c.p == 18) ? 4
                                                    : 0;
        EXPECT_EQ(c.help, help);
    }
    EXPECT_EQ(levers, 12);
}

TEST(JunoControls, EachValueStepMovesByTheControlsRule) {
    const struct {
        const char* name;
        int v;
        int expected;
    } cases[] = {
        {"DCO_LFO", 1, 110},       {"DCO_LFO", 2, 109},      {"DCO_LFO", 64, 70},
        {"VCF_Freq", 64, 206},     {"ENV_T1", 127, 302},     {"DCO_Range", 3, 59},
        {"DCO_Range", 1, 39},      {"DCO_Pulse", 3, 29},     {"DCO_SawTooth", 2, 59},
        {"Bender_Range", 12, 298}, {"Bender_Range", 1, 320}, {"VCF_EnvMode", 0, 165},
        {"VCA_EnvMode", 2, 185},   {"Chorus_OnOff", 1, 372},
    };
    // The cases fit this rule: slider tops drop by 80 × v / 127, truncated, from the Top at 0, so
    // DCO_LFO at 2 gives 110 − 1 = 109 and at 64 gives 110 − 40 = 70. Levers move 10 pixels a
    // step, reversed ones downward, so DCO_Range at 1 gives 39; Bender_Range moves 2, so 1 gives
    // 320.
    for (const auto& c : cases)
        EXPECT_EQ(top(named(c.name), c.v), c.expected) << c.name << " " << c.v;
}

TEST(JunoControls, LeverBytesBeyondTheMaximumStayInTheSlot) {
    // A stored byte above the maximum puts the cap at the maximum's place, so 127 on DCO_Range
    // stands at 59, like 3.
    EXPECT_EQ(top(named("DCO_Range"), 127), 59);
    EXPECT_EQ(top(named("DCO_SawTooth"), 9), 29);
    EXPECT_EQ(top(named("Chorus_OnOff"), 2), 372);
    EXPECT_EQ(top(named("Bender_Range"), 100), 298);
}

TEST(JunoControls, EveryControlStaysInItsOwnSlotOnThePanel) {
    std::vector<Rect> taken;
    // Fixed places are taken first. Each control's sweep must then miss them and every earlier
    // sweep, so no two controls share pixels.
    for (const Place& f : fixed_places())
        if (std::string(f.name) != "PictureEnv") // shown over the filter row on purpose
            taken.push_back({f.left, f.top, f.width, f.height});
    for (const Control& c : controls()) {
        SCOPED_TRACE(c.name);
        const Rect r = sweep(c);
        // Every byte from 0 to 255, not only the legal range, must keep the cap inside the sweep.
        for (int v = 0; v <= 255; ++v) {
            const int t = top(c, v);
            ASSERT_GE(t, r.top) << v;
            ASSERT_LE(t + Control_Size, r.top + r.height) << v;
        }
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.left + r.width, 528);
        EXPECT_LE(r.top + r.height, 456);
        for (const Rect& o : taken)
            EXPECT_FALSE(r.overlaps(o)) << "at " << o.left << "," << o.top;
        taken.push_back(r);
    }
}

TEST(JunoPanelRefresh, SliderAndSwitchTopsFollowTheControls) {
    EXPECT_EQ(Juno_Slider_Top(11, 0), 110);
    EXPECT_EQ(Juno_Slider_Top(15, 127), 30);
    EXPECT_EQ(Juno_Slider_Top(25, 64), 206);
    EXPECT_EQ(Juno_Slider_Top(34, 127), 302);
    EXPECT_EQ(Juno_Switch_Top(6, 3), 59);
    EXPECT_EQ(Juno_Switch_Top(3, 3), 29);
    EXPECT_EQ(Juno_Switch_Top(35, 12), 298);
    // The refresh and the levers' own drawing agree, so a loaded tone never stands a pixel off.
    EXPECT_EQ(Juno_Switch_Top(1, 0), top(named("VCF_EnvMode"), 0));
    EXPECT_EQ(Juno_Switch_Top(2, 3), top(named("VCA_EnvMode"), 3));
    EXPECT_EQ(Juno_Switch_Top(20, 50), 0) << "a slider parameter has no lever";
    // For each control and sampled value, the lookup by parameter number matches top for that
    // control's kind.
    for (const Control& c : controls())
        for (int v : {0, 1, 3, 64, 127})
            EXPECT_EQ(c.kind == Kind::Slider ? Juno_Slider_Top(c.p, v) : Juno_Switch_Top(c.p, v),
                      top(c, v))
                << c.name << " " << v;
}

TEST(JunoKeys, SlidersStepAndClamp) {
    // Slider keys step and clamp to 0 to 127; a key the slider does not handle, such as Left,
    // yields nullopt.
    EXPECT_EQ(slider_key_value(127, vk::Up), 127);
    EXPECT_EQ(slider_key_value(10, vk::Page_Down), 0);
    EXPECT_EQ(slider_key_value(120, vk::Page_Up), 127);
    EXPECT_EQ(slider_key_value(0, vk::Numpad_Minus), 0);
    EXPECT_EQ(slider_key_value(40, vk::Left), std::nullopt);
}

TEST(JunoKeys, LeversStepWithinTheirMaximumAndReversedOnesTheOtherWay) {
    const struct {
        const char* name;
        int stored;
        int key;
        std::optional<int> expected;
    } cases[] = {
        {"DCO_SawTooth", 0, vk::Home, 5},
        {"Chorus_OnOff", 0, vk::Home, 1},
        {"DCO_Range", 2, vk::Home, 0},
        {"DCO_Range", 0, vk::End, 3},
        {"DCO_Range", 2, vk::Up, 1},
        {"DCO_Range", 2, vk::Page_Up, 1},
        {"DCO_Range", 0, vk::Numpad_Plus, 0},
        {"DCO_Range", 1, vk::Down, 2},
        {"DCO_Range", 3, vk::Page_Down, 3},
        {"VCA_EnvMode", 3, vk::Numpad_Minus, 3},
        {"DCO_Pulse", 3, vk::Up, 3},
        {"DCO_Pulse", 0, vk::Down, 0},
        {"DCO_Pulse", 2, vk::End, 0},
        {"Bender_Range", 11, vk::Page_Up, 12},
        {"Bender_Range", 12, vk::Numpad_Plus, 12},
        {"DCO_SubLevel", 10, vk::Up, 3},   // a foreign byte comes back to the maximum
        {"DCO_SubLevel", 10, vk::Down, 3}, // ... whichever way the key goes
        {"DCO_Pulse", 1, vk::Left, std::nullopt},
        {"DCO_Pulse", 1, 'A', std::nullopt},
    };
    // Home gives the maximum on a normal lever and 0 on a reversed one, and End does the opposite.
    // Up, Page_Up and Numpad_Plus raise a normal lever and lower a reversed one, clamping at
    // either end. A byte beyond the maximum comes back to the maximum whichever key is used.
    for (const auto& c : cases)
        EXPECT_EQ(switch_key_value(named(c.name), c.stored, c.key), c.expected)
            << c.name << " stored " << c.stored << " key " << c.key;
}

TEST(JunoDrags, SliderMovesOneStepPerPixelRoundedHalfToEven) {
    const struct {
        int stored;
        float y;
        int expected;
    } cases[] = {
        {60, -5, 65},    {60, 3, 57}, {60, -0.5f, 60}, {61, -0.5f, 62},
        {126, -10, 127}, {3, 10, 0},  {0, 0, 0},       {127, 0.4f, 127},
    };
    // The new value is stored − y, rounded half to even and clamped to 0 to 127: 60 − (−0.5) =
    // 60.5 gives 60, 61.5 gives 62, and 3 − 10 = −7 gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(slider_drag_value(c.stored, c.y), c.expected) << c.stored << " " << c.y;
}

TEST(JunoDrags, LeverMovesOneStepPerTwentyPixels) {
    const struct {
        const char* name;
        int stored;
        float y;
        int expected;
    } cases[] = {
        {"DCO_Pulse", 1, -10, 2},    // 1.5 rounds to 2
        {"DCO_Pulse", 2, -10, 2},    // 2.5 rounds to 2
        {"DCO_Pulse", 3, 30, 2},     // 1.5
        {"DCO_Pulse", 0, 40, 0},     // never below 0
        {"DCO_Range", 1, 10, 2},     // reversed: below the top edge raises the value
        {"DCO_Range", 2, -30, 0},    // 0.5 rounds to 0
        {"DCO_SawTooth", 4, -60, 5}, // within the maximum
        {"Bender_Range", 0, -200, 10}, {"Bender_Range", 0, -2000, 12}, {"Chorus_OnOff", 0, -15, 1},
    };
    // Twenty pixels make one step. A normal lever takes stored − y / 20 and a reversed one stored
    // + y / 20, rounded half to even and clamped to the maximum, so Bender_Range from 0 at −2000
    // would reach 100 but stops at 12.
    for (const auto& c : cases)
        EXPECT_EQ(switch_drag_value(named(c.name), c.stored, c.y), c.expected)
            << c.name << " " << c.stored << " " << c.y;
}

TEST(JunoDrags, LeverSendsEveryChangeAndOneStepsOfTheSameLever) {
    const struct {
        const char* what;
        int last_param, last_value, p, before, after;
        bool sends;
    } cases[] = {
        {"one step on the same lever", 3, 1, 3, 1, 2, true},
        {"no change, same lever, same value", 3, 2, 3, 2, 2, false},
        {"no change, after another lever", 5, 0, 3, 2, 2, false},
        {"first event after another lever changes the value", 5, 0, 3, 1, 2, true},
        {"two steps at once", 3, 1, 3, 1, 3, true},
        {"a key moved it since: the one step still goes out", 3, 1, 3, 2, 2, true},
    };
    // The cases fit this rule: a change from before to after always sends. With no change, it
    // still sends when p is the last lever sent and its last value differs, as after a key moved
    // it.
    for (const auto& c : cases)
        EXPECT_EQ(switch_drag_sends(c.last_param, c.last_value, c.p, c.before, c.after), c.sends)
            << c.what;
}

TEST(JunoDisplay, ValuesAsBareDigitsAndTheBenderRangeAfterABlank) {
    EXPECT_EQ(value_text(0), "0");
    EXPECT_EQ(value_text(127), "127");
    // The bender text has one leading blank; plain values have none.
    EXPECT_EQ(bender_text(0), " 0");
    EXPECT_EQ(bender_text(12), " 12");
}

TEST(JunoMessage, IndividualParameterBytesOnTheWire) {
    const std::string ch1 = sysex_headers(Synth::AlphaJuno, 1).Hdr_Tone_A_IPR;
    const std::string ch16 = sysex_headers(Synth::AlphaJuno, 16).Hdr_Tone_A_IPR;
    // The text leaves single hex digits unpadded, such as 0, 5 and A, yet Hex_To_Bytes reads each
    // as a whole byte.
    EXPECT_EQ(param_message_text(ch1, 5, 10), "F0 41 36 0 23 20 01 5 A F7");
    using Bytes = std::vector<uint8_t>;
    EXPECT_EQ(Hex_To_Bytes(param_message_text(ch1, 5, 10)),
              (Bytes{0xF0, 0x41, 0x36, 0x00, 0x23, 0x20, 0x01, 0x05, 0x0A, 0xF7}));
    // Channel 16 shows as 0F in the fourth byte where channel 1 gave 00; parameter 35 goes out as
    // 23 hex and 12 as 0C.
    EXPECT_EQ(Hex_To_Bytes(param_message_text(ch16, 35, 12)),
              (Bytes{0xF0, 0x41, 0x36, 0x0F, 0x23, 0x20, 0x01, 0x23, 0x0C, 0xF7}));
    // A value above 127 goes out as 7F.
    for (int v : {128, 200, 255})
        EXPECT_EQ(Hex_To_Bytes(param_message_text(ch1, 26, v))[8], 0x7F) << v;
}

TEST(JunoMessage, ATextEqualToTheLastSentIsNotSentAgain) {
    const std::string h = sysex_headers(Synth::AlphaJuno, 1).Hdr_Tone_A_IPR;
    const std::string a = param_message_text(h, 11, 127), b = param_message_text(h, 12, 0);
    std::string last;
    std::vector<bool> due;
    // The sequence a, a, b, a, a shows that only an immediate repeat is held back; a goes out
    // again after b.
    for (const std::string& text : {a, a, b, a, a}) {
        due.push_back(param_send_due(last, text));
        if (due.back())
            last = text;
    }
    EXPECT_EQ(due, (std::vector<bool>{true, false, true, true, false}));
    last.clear(); // a whole tone went out, or the port changed
    EXPECT_TRUE(param_send_due(last, a));
}
