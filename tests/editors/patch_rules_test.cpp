/*
 * Checks the patch rules the patch window relies on, with no window involved. It covers the text
 * of the ten-byte patch message and how it clamps channel and value, the level and detune text,
 * and the key and drag steps of the sliders, the bend-range lever and the portamento switch. It
 * also covers the two LED rows with their Tab moves, and the table of controls with their places,
 * tags and tab order. Many cases compare a rule with patch_param_pos, the place the redraw gives a
 * byte, so that an edit and a later redraw put a control in the same spot. The Area helper turns
 * each control's whole travel into a rectangle for the overlap check.
 */
#include "editors/patch_rules.h"

#include "core/sysex_codec.h"
#include "panel/jx8p_gesture_rules.h"
#include "panel/position_rules.h"
#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace patch;
namespace key = ::vk;

namespace {

// A control's area over its whole travel (a knob or LED has none).
struct Area {
    // Inclusive pixel bounds: right and bottom are the last column and row covered, which is why
    // area_of subtracts 1 and overlaps compares with <=.
    int left, top, right, bottom;
    // Two inclusive rectangles overlap when, on both axes, each starts no later than the other
    // ends, so edges that merely touch count as an overlap.
    bool overlaps(const Area& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

// Sliders, levers and switches travel up to top_limit, so their area runs from there down to the
// bottom of the control at its loaded place, which is its lowest; every other kind covers only its
// own box.
Area area_of(const Control& c) {
    const int highest = c.kind == Kind::Slider || c.kind == Kind::Lever || c.kind == Kind::Switch
                            ? c.top_limit
                            : c.top;
    return {c.left, highest, c.left + c.width - 1, c.top + c.height - 1};
}

} // namespace

TEST(PatchMessage, HasTheInstrumentsPatchLayout) {
    // Channel 1 goes out as 0, the parameter as one hex digit and the value as two (64 gives 40).
    // Hex_To_Bytes of the text must give back exactly the ten bytes.
    EXPECT_EQ(message_text(1, 6, 64), "F0 41 36 0 21 30 01 6 40 F7");
    EXPECT_EQ(Hex_To_Bytes(message_text(1, 6, 64)),
              (std::vector<uint8_t>{0xF0, 0x41, 0x36, 0x00, 0x21, 0x30, 0x01, 0x06, 0x40, 0xF7}));
    EXPECT_EQ(message_text(16, 0, 96), "F0 41 36 F 21 30 01 0 60 F7");
    EXPECT_EQ(message_text(3, 1, 127), "F0 41 36 2 21 30 01 1 7F F7");
}

TEST(PatchMessage, NoDataByteEverLeaves0To127) {
    // Bytes from a file are not checked before a press or a key at an end re-sends them.
    for (int v : {128, 200, 255}) {
        // A value above 127 is cut to 0x7F in byte 8 rather than wrapping into the status range.
        const auto bytes = Hex_To_Bytes(message_text(1, Bend_Range, v));
        ASSERT_EQ(bytes.size(), 10u);
        EXPECT_EQ(bytes[8], 0x7F) << v;
    }
    // A channel outside 1..16 from a settings file stays a channel.
    EXPECT_EQ(message_text(0, 2, 0), "F0 41 36 0 21 30 01 2 0 F7");
    // A channel above 16 goes out as F, just as one below 1 goes out as 0, so the channel nibble
    // stays within 0..F.
    EXPECT_EQ(message_text(40, 2, 0), "F0 41 36 F 21 30 01 2 0 F7");
    // For any channel, each of the seven parameters and an over-range value, every byte between
    // the opening F0 and the closing F7 must stay below 0x80.
    for (int channel : {-5, 1, 16, 99})
        for (int p = 0; p <= 6; ++p) {
            const auto bytes = Hex_To_Bytes(message_text(channel, p, 300));
            ASSERT_EQ(bytes.size(), 10u);
            for (std::size_t k = 1; k < 9; ++k)
                EXPECT_LT(bytes[k], 0x80) << channel << " " << p << " byte " << k;
        }
}

TEST(PatchValueText, SlidersShowTheirLevelAndTheKnobItsDetune) {
    struct Case {
        int p, v;
        std::optional<std::string> text;
    };
    // Level text scales 0..127 to 0..99, rounding down: 64*99/127 is 49.9 and shows 49, and 1
    // shows 0. The detune knob shows -50..50, with both 63 and 64 at 0. Levers and LED rows show
    // nothing.
    const Case cases[] = {
        {Portamento_Time, 127, "99"},
        {Portamento_Time, 0, "0"},
        {Bend_LFO, 64, "49"},
        {Bend_LFO, 1, "0"},
        {Unison_Detune, 0, "-50"},
        {Unison_Detune, 63, "0"},
        {Unison_Detune, 64, "0"},
        {Unison_Detune, 127, "50"},
        {Bend_Range, 96, std::nullopt},
        {Portamento_Switch, 64, std::nullopt},
        {Key_Mode, 4, std::nullopt},
        {After_Touch, 2, std::nullopt},
        // A byte over 127 is shown as it is sent.
        {Portamento_Time, 200, "99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value_text(c.p, c.v), c.text) << c.p << " " << c.v;
}

TEST(PatchSliderKey, EveryKeyGivesAValueToStoreShowAndSend) {
    struct Case {
        int stored, key, value;
    };
    // Page keys step by 10 and clamp, Home and End jump to 127 and 0, and the arrows and keypad
    // plus or minus step by 1. Every result, even an unchanged one, is clamped to 0..127, so 200
    // with 'A' gives 127.
    const Case cases[] = {
        {120, key::Page_Up, 127},
        {0, key::Page_Up, 10},
        {10, key::Page_Down, 0},
        {50, key::Page_Down, 40},
        {5, key::Home, 127},
        {100, key::End, 0},
        {127, key::Up, 127},
        {0, key::Down, 0},
        {40, key::Numpad_Plus, 41},
        {40, key::Numpad_Minus, 39},
        {40, key::Up, 41},
        {40, key::Down, 39},
        // Left, Right and any other key keep the value; the window still sends it.
        {40, key::Left, 40},
        {40, key::Right, 40},
        {40, 'A', 40},
        {200, 'A', 127},
    };
    for (const auto& c : cases)
        EXPECT_EQ(slider_key_value(c.stored, c.key), c.value) << c.stored << " key " << c.key;
    // After Page Up from 120, the clamped 127 shows as 99, the top of the level text.
    EXPECT_EQ(value_text(Portamento_Time, slider_key_value(120, key::Page_Up)), "99");
}

// cap_top puts byte 0 at 108 and byte 127 at 28, a travel of 80 pixels. Both sliders must agree
// with it at every byte, so a key step and a redraw land in the same place.
TEST(PatchSliderTop, AgreesWithTheRedrawOverTheWholeByteRange) {
    EXPECT_EQ(jx8p::cap_top(Slider_Bottom, 0), 108);
    EXPECT_EQ(jx8p::cap_top(Slider_Bottom, 127), 28);
    for (int v = 0; v <= 127; ++v) {
        EXPECT_EQ(jx8p::cap_top(Slider_Bottom, v), patch_param_pos(Portamento_Time, v));
        EXPECT_EQ(jx8p::cap_top(Slider_Bottom, v), patch_param_pos(Bend_LFO, v));
    }
}

TEST(PatchLeverKeys, OnlyTheArrowsAndPagingMoveLevers) {
    EXPECT_EQ(lever_key_direction(key::Up), Direction::Up);
    EXPECT_EQ(lever_key_direction(key::Page_Up), Direction::Up);
    EXPECT_EQ(lever_key_direction(key::Down), Direction::Down);
    EXPECT_EQ(lever_key_direction(key::Page_Down), Direction::Down);
    // Home, End and the keypad keys move sliders only; a lever gets no direction from them and its
    // caller does nothing.
    for (int k : {key::Home, key::End, key::Numpad_Plus, key::Numpad_Minus, key::Left, int{'X'}})
        EXPECT_EQ(lever_key_direction(k), std::nullopt) << k;
}

// The lever's four stops are 58, 48, 38 and 28, for 0, 32, 64 and 96. Each step moves 10 pixels
// and 32 in value, and the repeated last entry in each direction shows that an end neither moves
// the lever nor changes the value.
TEST(BendRangeLever, StepsThirtyTwoAPositionFromItsTop) {
    Lever_Step s{58, 0};
    for (auto [top, value] : {std::pair{48, 32}, {38, 64}, {28, 96}, {28, 96}}) {
        s = bend_range_step(Direction::Up, s.top, s.value);
        EXPECT_EQ(s.top, top);
        EXPECT_EQ(s.value, value);
    }
    for (auto [top, value] : {std::pair{38, 64}, {48, 32}, {58, 0}, {58, 0}}) {
        s = bend_range_step(Direction::Down, s.top, s.value);
        EXPECT_EQ(s.top, top);
        EXPECT_EQ(s.value, value);
    }
}

TEST(BendRangeLever, ADragLeftBetweenPositionsNeverStepsPastAnEnd) {
    // Dragged from 40 to 20: the lever stays at 48; Down then takes it to 58 and to 0.
    const int dragged = jx8p::switch_drag_value(40, 20);
    EXPECT_EQ(dragged, 20);
    EXPECT_EQ(bend_range_drag_top(dragged), std::nullopt);
    // From 48, Down moves one stop and clamps the value: 20 - 32 would be negative, so it becomes
    // 0 at 58.
    const Lever_Step down = bend_range_step(Direction::Down, 48, dragged);
    EXPECT_EQ(down.top, 58);
    EXPECT_EQ(down.value, 0);
    // Up from 38 with 120 would give 152; the value is clamped to 127 while the lever reaches 28.
    const Lever_Step up = bend_range_step(Direction::Up, 38, 120);
    EXPECT_EQ(up.top, 28);
    EXPECT_EQ(up.value, 127);
    // At an end nothing moves and the byte is sent again, within range.
    EXPECT_EQ(bend_range_step(Direction::Up, 28, 200).value, 127);
    EXPECT_EQ(bend_range_step(Direction::Up, 28, 200).top, 28);
}

TEST(BendRangeLever, DragPlacesItOnlyInTheLowerHalfOfEachBand) {
    struct Case {
        int v;
        std::optional<int> top;
    };
    // Each 32-wide band maps to a stop only in its lower 16 values: 0..15 to 58, 32..47 to 48,
    // 64..79 to 38 and 96..111 to 28. The upper halves, and anything outside 0..127, give no
    // place.
    const Case cases[] = {{0, 58},   {15, 58},  {16, {}},  {31, {}},  {32, 48}, {47, 48},
                          {48, {}},  {63, {}},  {64, 38},  {79, 38},  {80, {}}, {96, 28},
                          {111, 28}, {112, {}}, {127, {}}, {128, {}}, {-1, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(bend_range_drag_top(c.v), c.top) << c.v;
    // Wherever a drag does place the lever, that place must be the one the redraw gives the same
    // byte.
    for (int v = 0; v <= 127; ++v)
        if (const auto top = bend_range_drag_top(v))
            EXPECT_EQ(*top, patch_param_pos(Bend_Range, v)) << v;
}

TEST(PortamentoSwitch, TogglesBySixtyFourBetweenOffAndOn) {
    // 133 is the on place and 143 the off place. A toggle from on subtracts 64 (100 becomes 36), a
    // toggle from off adds 64 (36 becomes 100), and 0 from off becomes 64.
    Lever_Step s = portamento_toggle(133, 100);
    EXPECT_EQ(s.top, 143);
    EXPECT_EQ(s.value, 36);
    s = portamento_toggle(s.top, s.value);
    EXPECT_EQ(s.top, 133);
    EXPECT_EQ(s.value, 100);
    s = portamento_toggle(143, 0);
    EXPECT_EQ(s.top, 133);
    EXPECT_EQ(s.value, 64);
}

TEST(PortamentoSwitch, NeverStoresOutside0To127AndTheLeverAgreesWithTheByte) {
    // Every byte a file may hold, from the place the redraw gives it and from either place.
    for (int stored = 0; stored <= 255; ++stored)
        for (int top : {static_cast<int>(patch_param_pos(Portamento_Switch, stored)), 133, 143}) {
            const Lever_Step s = portamento_toggle(top, stored);
            ASSERT_GE(s.value, 0) << stored << " at " << top;
            ASSERT_LE(s.value, 127) << stored << " at " << top;
            // The new place must be the one the redraw gives the new value, so the byte and the
            // lever cannot drift apart.
            EXPECT_EQ(s.top, patch_param_pos(Portamento_Switch, s.value)) << stored;
            // Whatever the input, the toggle always moves the switch to the other place.
            EXPECT_NE(s.top, top) << "the switch flips: " << stored;
        }
}

TEST(PatchLeds, EachLedStandsForItsValueAndTheRedrawLightsItAgain) {
    // LED i of a row stands for the i-th entry of led_values; both rows skip 3. Redrawing an LED's
    // stored value must light that same LED again.
    EXPECT_EQ(led_values(Led_Row::Key_Mode), (std::vector<int>{0, 1, 2, 4, 5, 6}));
    EXPECT_EQ(led_values(Led_Row::After_Touch), (std::vector<int>{0, 1, 2, 4}));
    for (Led_Row row : {Led_Row::Key_Mode, Led_Row::After_Touch}) {
        const int p = row == Led_Row::Key_Mode ? Key_Mode : After_Touch;
        for (int i = 0; i < led_count(row); ++i)
            EXPECT_EQ(patch_param_pos(p, led_value(row, i)), i);
    }
    // Because of the gap, LED 3 of the key mode row stores 4, not 3.
    EXPECT_EQ(led_value(Led_Row::Key_Mode, 3), 4);
}

TEST(PatchLeds, KeyModeRunsDownThePanelAndAfterTouchUpIt) {
    // Key mode LEDs sit 15 pixels apart and run down the panel as the index rises; the after touch
    // row runs the other way, with index 0 at the bottom (62).
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(led_top(Led_Row::Key_Mode, i), 17 + 15 * i);
    const int after_touch[] = {62, 47, 32, 17};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(led_top(Led_Row::After_Touch, i), after_touch[i]);
}

TEST(PatchLedKeys, UpGoesToTheLedAboveAndAKeyAtAnEndSelectsAgain) {
    struct Case {
        Led_Row row;
        int lit, key, index;
    };
    // Up and Page Up select the LED placed higher on the panel: index - 1 in the key mode row and
    // index + 1 in the after touch row. At an end the same LED is selected again, so its value is
    // sent again.
    const Case cases[] = {
        {Led_Row::Key_Mode, 0, key::Up, 0},           {Led_Row::Key_Mode, 5, key::Down, 5},
        {Led_Row::Key_Mode, 3, key::Up, 2},           {Led_Row::Key_Mode, 2, key::Page_Down, 3},
        {Led_Row::Key_Mode, 1, key::Page_Up, 0},      {Led_Row::After_Touch, 0, key::Up, 1},
        {Led_Row::After_Touch, 3, key::Page_Up, 3},   {Led_Row::After_Touch, 0, key::Down, 0},
        {Led_Row::After_Touch, 2, key::Page_Down, 1},
    };
    for (const auto& c : cases) {
        const Led_Key k = led_key(c.row, c.lit, 0, c.key, false);
        EXPECT_EQ(k.action, Led_Key::Select) << c.lit << " key " << c.key;
        EXPECT_EQ(k.index, c.index) << c.lit << " key " << c.key;
        const bool up = c.key == key::Up || c.key == key::Page_Up;
        // When the selection moved, the new LED must lie in the key's direction on the panel.
        if (k.index != c.lit)
            EXPECT_EQ(led_top(c.row, k.index) < led_top(c.row, c.lit), up);
    }
    // Key mode LED 3 sends 4.
    EXPECT_EQ(led_value(Led_Row::Key_Mode, led_key(Led_Row::Key_Mode, 2, 0, key::Down, 0).index),
              4);
}

TEST(PatchLedKeys, TabAndShiftTabLeaveTheRowForTheNeighboursLitLed) {
    struct Case {
        Led_Row row;
        bool shift;
        Focus_Target target;
        int index;
    };
    // Tab leaves key mode for the after touch row, and Shift+Tab leaves it for the bend range
    // lever. From after touch, Tab goes to the detune knob and Shift+Tab back to key mode. When
    // the target is a row, the index is the third argument (here 2), that row's lit LED; otherwise
    // it is 0.
    const Case cases[] = {
        {Led_Row::Key_Mode, false, Focus_Target::After_Touch, 2},
        {Led_Row::Key_Mode, true, Focus_Target::Pitch_Bend_Range, 0},
        {Led_Row::After_Touch, false, Focus_Target::UDTune, 0},
        {Led_Row::After_Touch, true, Focus_Target::Key_Mode, 2},
    };
    for (const auto& c : cases) {
        const Led_Key k = led_key(c.row, 1, 2, vk::Tab, c.shift);
        EXPECT_EQ(k.action, Led_Key::Move_Focus);
        EXPECT_EQ(k.target, c.target);
        EXPECT_EQ(k.index, c.index);
    }
    // Left, Right, Home, End, keypad plus and letters leave a row alone.
    for (int other : {key::Left, key::Right, key::Home, key::End, key::Numpad_Plus, int{'A'}})
        EXPECT_EQ(led_key(Led_Row::Key_Mode, 2, 0, other, false).action, Led_Key::Nothing);
}

TEST(PatchControls, TheDesignsPlacesSizesTagsAndTabOrder) {
    struct Expected {
        const char* name;
        int index, tab, left, top, width, height;
        const char* tag;
    };
    // Index -1 stands for a control outside the LED rows. The pointer's left and top, 12 and 6,
    // are measured within the 28x26 knob, not on the panel.
    const Expected expected[] = {
        {"Portamento_Time", -1, 0, 20, 108, 16, 16, "bm"},
        {"Portamento_Switch", -1, 1, 20, 143, 16, 16, "br"},
        {"Pitch_Bend_LFO", -1, 2, 86, 108, 16, 16, "bm"},
        {"Pitch_Bend_Range", -1, 3, 117, 58, 16, 16, "br"},
        {"Key_Mode", 0, 4, 152, 17, 14, 14, "led"},
        {"Key_Mode", 5, 9, 152, 92, 14, 14, "led"},
        {"After_Touch", 3, 10, 222, 17, 14, 14, "led"},
        {"After_Touch", 0, 13, 222, 62, 14, 14, "led"},
        {"UDTune", -1, 14, 161, 133, 28, 26, "kn2fp"},
        {"UDTune_Knopf", -1, 15, 12, 6, 4, 4, "kn2fp"},
    };
    for (const auto& e : expected) {
        const Control* c = find_control(e.name, e.index);
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(c->tab_index, e.tab) << e.name;
        EXPECT_EQ(c->left, e.left) << e.name;
        EXPECT_EQ(c->top, e.top) << e.name;
        EXPECT_EQ(c->width, e.width) << e.name;
        EXPECT_EQ(c->height, e.height) << e.name;
        EXPECT_STREQ(c->tag, e.tag) << e.name;
    }
    // Each control must have its own tab index, sixteen distinct ones ending at 15. Seven controls
    // are tab stops: each slider, the lever and the switch, the first LED of each row, and the
    // knob.
    std::set<int> tabs;
    std::vector<std::string> stops;
    for (const Control& c : controls()) {
        EXPECT_TRUE(tabs.insert(c.tab_index).second) << c.name;
        if (c.tab_stop)
            stops.push_back(std::string(c.name) + (c.index >= 0 ? std::to_string(c.index) : ""));
    }
    EXPECT_EQ(tabs.size(), 16u);
    EXPECT_EQ(*tabs.rbegin(), 15);
    EXPECT_EQ(stops, (std::vector<std::string>{"Portamento_Time", "Portamento_Switch",
                                               "Pitch_Bend_LFO", "Pitch_Bend_Range", "Key_Mode0",
                                               "After_Touch0", "UDTune"}));
}

TEST(PatchControls, TheRulesConstantsMatchTheRedrawsPlaces) {
    // Every fixed number in the control table must equal what the redraw computes, so the layout
    // and the rules cannot disagree.
    for (const Control& c : controls()) {
        SCOPED_TRACE(c.name);
        switch (c.kind) {
        case Kind::Slider:
        case Kind::Lever:
        case Kind::Switch:
            // Loaded at byte 0, at its lowest place; at 127 at its highest.
            EXPECT_EQ(c.top, patch_param_pos(c.p, 0));
            EXPECT_EQ(c.bottom_limit, c.top);
            EXPECT_EQ(c.top_limit, patch_param_pos(c.p, 127));
            // Only sliders show a level; levers and the switch show nothing.
            EXPECT_EQ(c.display, c.kind == Kind::Slider ? Display::Level : Display::None);
            break;
        case Kind::Led:
            EXPECT_EQ(c.top,
                      led_top(c.p == Key_Mode ? Led_Row::Key_Mode : Led_Row::After_Touch, c.index));
            break;
        case Kind::Knob:
        case Kind::Pointer:
            // The knob and its pointer both edit the detune byte and show fine-tune text.
            EXPECT_EQ(c.p, Unison_Detune);
            EXPECT_EQ(c.display, Display::Fine_Tune);
            break;
        }
    }
}

TEST(PatchControls, NoControlLeavesThePanelOrMovesOverAnother) {
    const auto& all = controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Pointers are skipped because their places are inside the knob body. Every other
        // control's whole travel must stay inside the panel and clear of every other control.
        if (all[i].kind == Kind::Pointer)
            continue;
        const Area a = area_of(all[i]);
        EXPECT_GE(a.left, 0);
        EXPECT_GE(a.top, 0);
        EXPECT_LT(a.right, Panel_Width);
        EXPECT_LT(a.bottom, Panel_Height);
        // k starts after i, so each pair is checked once.
        for (std::size_t k = i + 1; k < all.size(); ++k)
            if (all[k].kind != Kind::Pointer)
                EXPECT_FALSE(a.overlaps(area_of(all[k]))) << all[i].name << " " << all[k].name;
    }
}

TEST(UnisonDetuneKnob, PointerStandsUpAtTheCentreAndTurnsOneFiftyDegreesEachWay) {
    // At 63 and 64 the pointer stands straight up at 12,5. At 0 it swings to 9,14 and at 127 to
    // 15,14, mirrored about the middle.
    for (int v : {63, 64}) {
        EXPECT_EQ(udtune_pointer(v).left, 12);
        EXPECT_EQ(udtune_pointer(v).top, 5);
    }
    EXPECT_EQ(udtune_pointer(0).left, 9);
    EXPECT_EQ(udtune_pointer(0).top, 14);
    EXPECT_EQ(udtune_pointer(127).left, 15);
    EXPECT_EQ(udtune_pointer(127).top, 14);
    // The pointer never leaves the 28x26 body.
    for (int v = 0; v <= 127; ++v) {
        const PointerPos p = udtune_pointer(v);
        EXPECT_TRUE(p.left >= 0 && p.left + 4 <= 28 && p.top >= 0 && p.top + 4 <= 26) << v;
    }
}

TEST(UnisonDetuneKnob, KeysFollowTheFineTuneRules) {
    // The knob uses the shared fine-tune key rule: Digit 0 centres it, Home goes to +50, End to
    // -50 and Left steps down by one.
    EXPECT_EQ(value_text(Unison_Detune, jx8p::fine_key_value(90, key::Digit_0)), "0");
    EXPECT_EQ(value_text(Unison_Detune, jx8p::fine_key_value(90, key::Home)), "50");
    EXPECT_EQ(value_text(Unison_Detune, jx8p::fine_key_value(90, key::End)), "-50");
    EXPECT_EQ(jx8p::fine_key_value(64, key::Left), 63);
}
