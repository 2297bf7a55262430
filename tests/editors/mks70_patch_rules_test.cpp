/*
 * Checks the MKS-70 patch rules that sit behind the editor window. Split points and tone numbers
 * are converted between list entries, names and patch bytes. Tone A and tone B share one pair of
 * lists, and the bytes of each side are stored and reloaded when the side is switched. The tests
 * also cover detune keys and readout, the parameter message text, and the control table with its
 * pixel places. The selection tests follow the window's call order: open_window first, then
 * select_side with the side and entries currently shown, and the *_changed calls for edits made in
 * between.
 */
#include "editors/mks70_patch_rules.h"

#include "core/sysex_codec.h"
#include "panel/jx8p_gesture_rules.h"

#include <gtest/gtest.h>

#include <map>

using namespace mks70;
namespace key = ::vk;

namespace {

// Starts from an all-zero patch and sets only the listed indexes, so every other byte stays 0.
Patch_Bytes patch_with(std::initializer_list<std::pair<const int, int>> bytes) {
    Patch_Bytes data{};
    for (const auto& [i, v] : bytes)
        data[static_cast<std::size_t>(i)] = static_cast<uint8_t>(v);
    return data;
}

} // namespace

// The 88 names map notes 21 to 108 to list positions 0 to 87, so note 60 is entry 39, "C4". Notes
// outside that range give an empty name.
TEST(Mks70SplitPoints, EightyEightNamesFromA0ToC8) {
    const auto& names = split_point_names();
    ASSERT_EQ(names.size(), 88u);
    const std::map<int, std::string> known = {{0, "A0"},  {1, "A#0"}, {2, "B0"},  {3, "C1"},
                                              {4, "C#1"}, {14, "B1"}, {39, "C4"}, {49, "A#4"},
                                              {86, "B7"}, {87, "C8"}};
    for (const auto& [k, name] : known)
        EXPECT_EQ(names[static_cast<std::size_t>(k)], name) << k;
    EXPECT_EQ(split_point_name(60), "C4");
    EXPECT_EQ(split_point_name(21), "A0");
    EXPECT_EQ(split_point_name(108), "C8");
    for (int outside : {0, 20, 109, 255, -1})
        EXPECT_EQ(split_point_name(outside), "") << outside;
}

// Parsing ignores case and surrounding spaces, and it rejects a missing octave, trailing text, a
// bare number and notes past C8.
TEST(Mks70SplitPoints, EveryNameLeadsBackToItsNote) {
    for (int note = 21; note <= 108; ++note)
        EXPECT_EQ(split_point_note(split_point_name(note)), note);
    EXPECT_EQ(split_point_note(" c#4 "), 61);
    EXPECT_EQ(split_point_note("a0"), 21);
    for (const char* text : {"", "H2", "C9", "A-1", "C#", "C4x", "60"})
        EXPECT_EQ(split_point_note(text), std::nullopt) << text;
}

// The list shows 1 to 100 for bytes 0 to 99; text must be a whole number in that range, so " 42 "
// gives 41 and "0" or "101" give nullopt.
TEST(Mks70ToneNumbers, OneToAHundredStandForBytesZeroTo99) {
    ASSERT_EQ(tone_number_texts().size(), 100u);
    EXPECT_EQ(tone_number_texts().front(), "1");
    EXPECT_EQ(tone_number_texts().back(), "100");
    EXPECT_EQ(tone_number_byte("1"), 0);
    EXPECT_EQ(tone_number_byte("100"), 99);
    EXPECT_EQ(tone_number_byte(" 42 "), 41);
    for (const char* text : {"", "0", "101", "abc", "4 2", "-3", "1.5"})
        EXPECT_EQ(tone_number_byte(text), std::nullopt) << text;
}

// Opening shows side A's entries: split byte 40 becomes entry 40 − 21 = 19. The patch is left as
// it was, so tone B's bytes are not touched.
TEST(Mks70Selection, OpeningShowsToneAAndLeavesToneBAlone) {
    Patch_Bytes data = patch_with({{Split_Point_A, 40},
                                   {Tone_Number_A, 12},
                                   {Split_Point_B, 70},
                                   {Tone_Number_B, 7},
                                   {Unison_Detune_B, 90}});
    const Patch_Bytes before = data;
    const Selection s = open_window(data);
    EXPECT_EQ(s.side, Side::A);
    EXPECT_EQ(s.shown.tone_entry, 12);
    EXPECT_EQ(s.shown.split_entry, 40 - 21);
    EXPECT_EQ(data, before);
}

TEST(Mks70Selection, SwitchingABAReloadsAsSplitPoint) {
    Patch_Bytes data = patch_with({{Split_Point_A, 40}, {Split_Point_B, 70}});
    Selection s = open_window(data);
    // Switching to B stores what A shows into A's bytes, then loads B's split byte 70 as entry 49.
    s = select_side(data, s.side, s.shown, Side::B);
    EXPECT_EQ(s.shown.split_entry, 70 - 21);
    // The user picks C1 for tone B, then goes back to A.
    s.shown.split_entry = 3;
    // A split change writes entry + 21 into the current side's byte, so entry 3 (C1) gives 24.
    split_point_changed(data, s.side, s.shown.split_entry);
    EXPECT_EQ(data[Split_Point_B], 24);
    s = select_side(data, s.side, s.shown, Side::A);
    EXPECT_EQ(s.side, Side::A);
    EXPECT_EQ(s.shown.split_entry, 40 - 21);
    EXPECT_EQ(data[Split_Point_A], 40);
    EXPECT_EQ(data[Split_Point_B], 24);
    // A change now belongs to tone A.
    split_point_changed(data, s.side, 10);
    EXPECT_EQ(data[Split_Point_A], 31);
    EXPECT_EQ(data[Split_Point_B], 24);
}

// select_side first stores the shown entries under the side being left, then loads the new side.
TEST(Mks70Selection, WhatIsOnShowIsStoredForTheToneItBelongsTo) {
    Patch_Bytes data = patch_with({{Tone_Number_A, 3}, {Tone_Number_B, 50}});
    Selection s = open_window(data);
    s.shown.tone_entry = 8; // chosen in the list, stored with the switch at the latest
    s = select_side(data, s.side, s.shown, Side::B);
    EXPECT_EQ(data[Tone_Number_A], 8);
    EXPECT_EQ(data[Tone_Number_B], 50);
    EXPECT_EQ(s.shown.tone_entry, 50);
    // Pressing B again keeps B's own values; nothing crosses over to A.
    s = select_side(data, s.side, s.shown, Side::B);
    EXPECT_EQ(data[Tone_Number_A], 8);
    EXPECT_EQ(data[Tone_Number_B], 50);
    // Pressing A twice: A's values are not copied into B.
    s = select_side(data, s.side, s.shown, Side::A);
    s = select_side(data, s.side, s.shown, Side::A);
    EXPECT_EQ(data[Tone_Number_B], 50);
    EXPECT_EQ(s.shown.tone_entry, 8);
}

TEST(Mks70Selection, TextThatNamesNoEntryKeepsTheOldByte) {
    Patch_Bytes data = patch_with({{Split_Point_A, 60}, {Tone_Number_A, 5}});
    Selection s = open_window(data);
    // "105" typed into the tone list and "H9" into the split list select nothing.
    s.shown.tone_entry = tone_number_byte("105").value_or(-1);
    const auto note = split_point_note("H9");
    s.shown.split_entry = note ? *note - Lowest_Split_Note : -1;
    split_point_changed(data, s.side, s.shown.split_entry);
    tone_number_changed(data, s.side, s.shown.tone_entry);
    EXPECT_EQ(data[Split_Point_A], 60);
    EXPECT_EQ(data[Tone_Number_A], 5);
    select_side(data, s.side, s.shown, Side::B);
    EXPECT_EQ(data[Split_Point_A], 60);
    EXPECT_EQ(data[Tone_Number_A], 5);
}

// A byte outside a list shows entry 0. A zero split byte lies below note 21, and split 109 or tone
// 100 lie above the lists. Note 108 is the last entry, 87.
TEST(Mks70Selection, BytesOutsideTheListsShowTheFirstEntries) {
    const Patch_Bytes blank{}; // as at program start
    const Shown shown = shown_for(blank, Side::A);
    EXPECT_EQ(shown.tone_entry, 0);
    EXPECT_EQ(shown.split_entry, 0);
    const Shown high = shown_for(patch_with({{Split_Point_B, 109}, {Tone_Number_B, 100}}), Side::B);
    EXPECT_EQ(high.tone_entry, 0);
    EXPECT_EQ(high.split_entry, 0);
    EXPECT_EQ(shown_for(patch_with({{Split_Point_B, 108}}), Side::B).split_entry, 87);
}

// Tone B's tone and detune bytes lie 9 above tone A's, while the two split bytes are adjacent.
TEST(Mks70Selection, EachSideHasItsOwnBytes) {
    EXPECT_EQ(split_point_index(Side::A), 20);
    EXPECT_EQ(split_point_index(Side::B), 21);
    EXPECT_EQ(tone_number_index(Side::A), 29);
    EXPECT_EQ(tone_number_index(Side::B), 38);
    EXPECT_EQ(unison_detune_index(Side::A), 32);
    EXPECT_EQ(unison_detune_index(Side::B), 41);
    EXPECT_EQ(side_text(Side::A), "A");
    EXPECT_EQ(side_text(Side::B), "B");
    EXPECT_EQ(side_text(Side::None), "");
    // Before any side is selected nothing is stored.
    Patch_Bytes data{};
    // With Side::None, neither storing nor a split change writes any byte.
    store_shown(data, Side::None, {5, 5});
    split_point_changed(data, Side::None, 5);
    EXPECT_EQ(data, Patch_Bytes{});
}

// Digit or keypad 0 centres the knob at 63. Keypad plus and minus step by 1, Page Up and Page Down
// by 10, and Home and End jump to 127 and 0. Results stay in 0..127, so a stored 200 comes back as
// 127 even for a key that otherwise leaves the value alone. Arrow keys and other keys move
// nothing.
TEST(Mks70DetuneKnob, KeysOfTheKnobWithoutTheArrows) {
    struct Case {
        int stored, key, value;
    };
    const Case cases[] = {
        {90, key::Digit_0, 63},      {90, key::Numpad_0, 63},   {40, key::Numpad_Plus, 41},
        {40, key::Numpad_Minus, 39}, {0, key::Numpad_Minus, 0}, {40, key::Page_Up, 50},
        {120, key::Page_Up, 127},    {5, key::Page_Down, 0},    {40, key::End, 0},
        {40, key::Home, 127},        {40, key::Up, 40},         {40, key::Down, 40},
        {40, key::Left, 40},         {40, key::Right, 40},      {40, 'Q', 40},
        {200, key::Up, 127},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detune_key_value(c.stored, c.key), c.value) << c.stored << " key " << c.key;
    // Holding Page Up: 10 a press up to 127, shown as 50.
    int v = 63;
    for (int k = 0; k < 8; ++k)
        v = detune_key_value(v, key::Page_Up);
    EXPECT_EQ(v, 127);
    // 127 reads as "50", and the centred 63 reads as "0".
    EXPECT_EQ(value_text(Unison_Detune_A, v), "50");
    EXPECT_EQ(value_text(Unison_Detune_B, detune_key_value(v, key::Digit_0)), "0");
}

TEST(Mks70ValueText, OnlyTheUnisonDetuneIsShown) {
    // Detune bytes read from −50 at 0 through 0 at 63 and 64 to 50 at 127. Any other index has no
    // readout.
    EXPECT_EQ(value_text(32, 0), "-50");
    EXPECT_EQ(value_text(41, 64), "0");
    EXPECT_EQ(value_text(41, 127), "50");
    for (int i : {20, 21, 29, 38, 0, 64})
        EXPECT_EQ(value_text(i, 100), std::nullopt) << i;
}

TEST(Mks70Message, PatchLayoutWithTheJx8pCodeAndEveryDataByteInRange) {
    // Channel 1 gives the nibble 0 and channel 16 gives F. The index and the value are written in
    // hex, as 20 for 32 and 40 for 64.
    EXPECT_EQ(message_text(1, 32, 64), "F0 41 36 0 21 30 01 20 40 F7");
    EXPECT_EQ(message_text(16, 41, 0), "F0 41 36 F 21 30 01 29 0 F7");
    EXPECT_EQ(Hex_To_Bytes(message_text(10, 41, 127)),
              (std::vector<uint8_t>{0xF0, 0x41, 0x36, 0x09, 0x21, 0x30, 0x01, 0x29, 0x7F, 0xF7}));
    // Values above 127 are sent as 0x7F, so the message keeps its 10 bytes.
    for (int v : {128, 255}) {
        const auto bytes = Hex_To_Bytes(message_text(1, 41, v));
        ASSERT_EQ(bytes.size(), 10u);
        EXPECT_EQ(bytes[8], 0x7F);
    }
}

TEST(Mks70DetuneKnob, PointerCirclesTheSameCentreAsEveryKnobBody) {
    // The pointer coordinates count from the knob body's corner. The top centre (12,5) serves both
    // 63 and 64, and the two ends lie at rows 14 on either side.
    EXPECT_EQ(udtune_pointer(63).left, 12);
    EXPECT_EQ(udtune_pointer(63).top, 5);
    EXPECT_EQ(udtune_pointer(64).top, 5);
    EXPECT_EQ(udtune_pointer(0).left, 9);
    EXPECT_EQ(udtune_pointer(0).top, 14);
    EXPECT_EQ(udtune_pointer(127).left, 15);
    EXPECT_EQ(udtune_pointer(127).top, 14);
    const Control* body = find_control("UDTune");
    ASSERT_NE(body, nullptr);
    // Every value must keep the 4×4 pointer wholly inside the body.
    for (int v = 0; v <= 127; ++v) {
        const PointerPos p = udtune_pointer(v);
        EXPECT_TRUE(p.left >= 0 && p.left + 4 <= body->width && p.top >= 0 &&
                    p.top + 4 <= body->height)
            << v;
    }
}

TEST(Mks70Controls, ThePicturePlacesOfTheDesign) {
    struct Expected {
        const char* name;
        int index, left, top, width, height;
    };
    const Expected expected[] = {
        {"Key_Mode", 0, 8, 23, 14, 14},          {"Key_Mode", 8, 8, 98, 14, 14},
        {"UL_Balance", -1, 76, 29, 28, 26},      {"UL_Balance_Knopf", -1, 12, 5, 4, 4},
        {"Dual_Detune", -1, 76, 91, 28, 26},     {"Chromatic_Shift", -1, 111, 335, 28, 26},
        {"UDTune", -1, 165, 335, 28, 26},        {"UDTune_Knopf", -1, 12, 5, 4, 4},
        {"Bend_range", -1, 221, 196, 16, 16},    {"Portamento", -1, 165, 236, 16, 16},
        {"Portamento_Sw", -1, 84, 393, 16, 16},  {"Bender", -1, 128, 393, 16, 16},
        {"Hold", -1, 169, 393, 16, 16},          {"Chase_Level", -1, 8, 235, 16, 16},
        {"Chase_Time", -1, 47, 235, 16, 16},     {"Chase_Play", -1, 85, 235, 16, 16},
        {"LFO_Mod_Depth", -1, 211, 397, 16, 16}, {"Total_Volume", -1, 276, 236, 16, 16},
        {"AFT_Vibrato", -1, 143, 103, 16, 16},   {"AFT_Brilliance", -1, 182, 103, 16, 16},
        {"AFT_Volume", -1, 221, 103, 16, 16},    {"Chase_Mode", 0, 86, 189, 14, 14},
        {"Chase_Mode", 2, 86, 159, 14, 14},      {"Key_Assign", 0, 255, 322, 14, 14},
        {"Key_Assign", 6, 255, 397, 14, 14},     {"Patch_Name", -1, 117, 278, 209, 17},
        {"Tone_Number", -1, 16, 331, 56, 21},    {"Split_Point", -1, 16, 383, 56, 21},
    };
    for (const auto& e : expected) {
        // An index of −1 looks up a control without an index.
        const Control* c = find_control(e.name, e.index);
        ASSERT_NE(c, nullptr) << e.name << " " << e.index;
        EXPECT_EQ(c->left, e.left) << e.name;
        EXPECT_EQ(c->top, e.top) << e.name;
        EXPECT_EQ(c->width, e.width) << e.name;
        EXPECT_EQ(c->height, e.height) << e.name;
    }
    // The LED arrays keep the indexes of the design.
    auto indexes = [](const char* name) {
        std::vector<int> out;
        for (const Control& c : controls())
            if (std::string(c.name) == name)
                out.push_back(c.index);
        return out;
    };
    // The LED indexes have gaps, such as 8 after 4, so they cannot be taken as positions in a row.
    EXPECT_EQ(indexes("Key_Mode"), (std::vector<int>{0, 1, 2, 3, 4, 8}));
    EXPECT_EQ(indexes("Key_Assign"), (std::vector<int>{0, 1, 2, 4, 5, 6}));
    EXPECT_EQ(indexes("Chase_Mode"), (std::vector<int>{0, 1, 2}));
}

// Each kind of control has one tag.
TEST(Mks70Controls, TagsFollowThePicturesAndEveryControlLiesOnThePanel) {
    for (const Control& c : controls()) {
        SCOPED_TRACE(c.name);
        switch (c.kind) {
        case Kind::Slider:
            EXPECT_STREQ(c.tag, "bm");
            break;
        case Kind::Lever:
            EXPECT_STREQ(c.tag, "br");
            break;
        case Kind::Knob:
        case Kind::Pointer:
            EXPECT_STREQ(c.tag, "kn2fp");
            break;
        case Kind::Led:
            EXPECT_STREQ(c.tag, "led");
            break;
        default:
            EXPECT_STREQ(c.tag, "");
        }
        // Pointers are placed relative to their knob, and button labels are skipped, so neither is
        // held to the panel bounds.
        if (c.kind == Kind::Pointer || c.kind == Kind::Button_Label)
            continue;
        EXPECT_GE(c.left, 0);
        EXPECT_GE(c.top, 0);
        EXPECT_LE(c.left + c.width, Panel_Width);
        EXPECT_LE(c.top + c.height, Panel_Height);
    }
}
