/*
 * Builds the MKS-70 patch window's control table once and keeps the rules that tie its two lists
 * and its unison detune knob to the 65-byte patch array. The side, A or B, picks which bytes a
 * list reads and writes. select_side stores what the lists show under the old side before showing
 * the new side's bytes, while each list-change handler writes its one byte straight away. An entry
 * that names nothing comes through as -1 and leaves its byte untouched, and a byte outside a list
 * shows as the list's first entry. The split-point and tone-number texts are built on first use
 * and then shared.
 */
#include "editors/mks70_patch_rules.h"

#include "core/ascii_case.h"
#include "core/sysex_codec.h"
#include "panel/jx8p_gesture_rules.h"
#include "panel/position_rules.h"

#include <algorithm>
#include <cctype>

namespace mks70 {

namespace {

std::vector<Control> build_controls() {
    std::vector<Control> c;
    const char* key_modes[] = {"DUAL", "SPLIT", "A WHOLE", "B WHOLE", "X-FADE", "T-FADE"};
    // A control's index comes from this table, not from k, so the T-FADE LED is found as Key_Mode
    // 8. The LEDs stand 15 pixels apart, from Top 23 down to 98.
    const int key_mode_index[] = {0, 1, 2, 3, 4, 8};
    for (int k = 0; k < 6; ++k)
        c.push_back({"Key_Mode", key_mode_index[k], Kind::Led, "led", 8, 23 + 15 * k, 14, 14,
                     key_modes[k]});
    // Each knob adds two rows: its 28x26 body, then its 4x4 pointer, placed inside the body at
    // Left 12, Top 10 - 5 = 5, so it starts pointing straight up.
    auto knob = [&c](const char* body, const char* pointer, int left, int top, const char* label) {
        c.push_back({body, -1, Kind::Knob, "kn2fp", left, top, 28, 26, label});
        c.push_back({pointer, -1, Kind::Pointer, "kn2fp", Knob_Centre_Left, Knob_Centre_Top - 5, 4,
                     4, label});
    };
    knob("UL_Balance", "UL_Balance_Knopf", 76, 29, "A/B BALANCE");
    knob("Dual_Detune", "Dual_Detune_Knopf", 76, 91, "DUAL DETUNE");
    knob("Chromatic_Shift", "Chromatic_Shift_Knopf", 111, 335, "CHROMATIC SHIFT");
    knob("UDTune", "UDTune_Knopf", 165, 335, "UNISON DETUNE");
    // The tag follows the picture each control shows: a lever blinks as a lever, a slider cap as
    // a slider cap.
    auto cap = [&c](const char* name, Kind kind, int left, int top, const char* label) {
        c.push_back({name, -1, kind, kind == Kind::Lever ? "br" : "bm", left, top, 16, 16, label});
    };
    cap("Bend_range", Kind::Lever, 221, 196, "BEND RANGE");
    cap("Portamento", Kind::Slider, 165, 236, "PORTAMENTO TIME");
    cap("Portamento_Sw", Kind::Lever, 84, 393, "PORTAMENTO ON/OFF");
    cap("Bender", Kind::Lever, 128, 393, "BENDER ON/OFF");
    cap("Hold", Kind::Lever, 169, 393, "HOLD ON/OFF");
    cap("Chase_Level", Kind::Slider, 8, 235, "CHASE LEVEL");
    cap("Chase_Time", Kind::Slider, 47, 235, "CHASE TIME");
    cap("Chase_Play", Kind::Lever, 85, 235, "PLAY ON/OFF");
    cap("LFO_Mod_Depth", Kind::Slider, 211, 397, "LFO");
    cap("Total_Volume", Kind::Slider, 276, 236, "TOTAL VOLUME");
    cap("AFT_Vibrato", Kind::Slider, 143, 103, "AFTER TOUCH VIBRATO");
    cap("AFT_Brilliance", Kind::Slider, 182, 103, "AFTER TOUCH BRILLIANCE");
    cap("AFT_Volume", Kind::Slider, 221, 103, "AFTER TOUCH VOLUME");
    const char* chase_modes[] = {"A-B-A-", "A-B-B-", "A-B"};
    // The Chase_Mode LEDs stack upward: index 0 at Top 189, 1 at 174 and 2 at 159.
    for (int k = 0; k < 3; ++k)
        c.push_back({"Chase_Mode", k, Kind::Led, "led", 86, 189 - 15 * k, 14, 14, chase_modes[k]});
    const char* assigns[] = {"POLY 1", "UNISON 1", "SOLO 1", "POLY 2", "UNISON 2", "SOLO 2"};
    // As with the key modes, the index comes from this table, so UNISON 2 is found as Key_Assign
    // 5.
    const int assign_index[] = {0, 1, 2, 4, 5, 6};
    for (int k = 0; k < 6; ++k)
        c.push_back({"Key_Assign", assign_index[k], Kind::Led, "led", 255, 322 + 15 * k, 14, 14,
                     assigns[k]});
    // The tone buttons sit between their caption and the patch name's, their labels at 3, 3 as
    // released.
    c.push_back({"Tone_A", -1, Kind::Button, "", 33, 277, 20, 20, "TONE A"});
    c.push_back({"Tone_A_Pic", -1, Kind::Button_Label, "", 3, 3, 14, 14, "A"});
    c.push_back({"Tone_B", -1, Kind::Button, "", 57, 277, 20, 20, "TONE B"});
    c.push_back({"Tone_B_Pic", -1, Kind::Button_Label, "", 3, 3, 14, 14, "B"});
    // Twips of the design at 15 a pixel: the name box inside its frame, the lists in the framed
    // box; their widths hold the longest entry beside the list's button.
    c.push_back({"Patch_Name", -1, Kind::Text, "", 117, 278, 209, 17, "PATCH NAME"});
    c.push_back({"Tone_Number", -1, Kind::List, "", 16, 331, 56, 21, "TONE NUMBER"});
    c.push_back({"Split_Point", -1, Kind::List, "", 16, 383, 56, 21, "SPLIT POINT"});
    return c;
}

int clamp_byte(int v) {
    return jx8p::clamp_byte(v);
}

std::string trimmed(const std::string& text) {
    // The cast to unsigned char keeps isspace defined for bytes above 127.
    const auto not_blank = [](unsigned char ch) { return !std::isspace(ch); };
    const auto first = std::find_if(text.begin(), text.end(), not_blank);
    const auto last = std::find_if(text.rbegin(), text.rend(), not_blank).base();
    // For an empty or all-blank text, first lands at the end and last at the beginning, so the
    // check yields an empty string; "  12 " gives "12".
    return first < last ? std::string(first, last) : std::string();
}

std::vector<std::string> build_split_names() {
    static const char* const notes[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                        "F#", "G",  "G#", "A",  "A#", "B"};
    // A0..B0, seven full octaves of twelve and C8 make 3 + 84 + 1 = 88 names, matching
    // Split_Points, with entry k naming note 21 + k.
    std::vector<std::string> names = {"A0", "A#0", "B0"};
    for (int octave = 1; octave <= 7; ++octave)
        for (const char* n : notes)
            names.push_back(n + std::to_string(octave));
    names.push_back("C8");
    return names;
}

std::vector<std::string> build_tone_texts() {
    std::vector<std::string> texts;
    for (int k = 1; k <= Tone_Numbers; ++k)
        texts.push_back(std::to_string(k));
    return texts;
}

// An entry of a list of `count`, or -1.
int entry_or_none(int entry, int count) {
    // Covers both ends, giving -1 for a negative entry and for one at or past count.
    return entry >= 0 && entry < count ? entry : -1;
}

} // namespace

std::string side_text(Side side) {
    switch (side) {
    case Side::A:
        return "A";
    case Side::B:
        return "B";
    case Side::None:
        break;
    }
    return {};
}

Side side_from_text(const std::string& text) {
    // Only the exact upper-case texts match, so "a" or " A" gives None.
    return text == "A" ? Side::A : text == "B" ? Side::B : Side::None;
}

int split_point_index(Side side) {
    // Every side other than B, None included, maps to tone A's byte, and the same holds for the
    // next two functions; callers that must not write for None check for it first.
    return side == Side::B ? Split_Point_B : Split_Point_A;
}

int tone_number_index(Side side) {
    return side == Side::B ? Tone_Number_B : Tone_Number_A;
}

int unison_detune_index(Side side) {
    return side == Side::B ? Unison_Detune_B : Unison_Detune_A;
}

const std::vector<Control>& controls() {
    // Built on the first call; the rows, and any pointer to them, then last for the rest of the
    // run.
    static const std::vector<Control> table = build_controls();
    return table;
}

const Control* find_control(const std::string& name, int index) {
    // A linear scan for the first row that matches both name and index, since a name alone repeats
    // across an LED array.
    for (const Control& c : controls())
        if (name == c.name && c.index == index)
            return &c;
    return nullptr;
}

PointerPos udtune_pointer(int v) {
    // The byte is clamped before FTune_Disp turns it into the display value that knob_pointer_pos
    // turns into a pointer position, using Knob_Degrees.
    return knob_pointer_pos(Knob_Centre_Left, Knob_Centre_Top, Knob_Degrees,
                            FTune_Disp(static_cast<int16_t>(clamp_byte(v))));
}

const std::vector<std::string>& split_point_names() {
    static const std::vector<std::string> names = build_split_names();
    return names;
}

std::string split_point_name(int note) {
    // Note 61 gives entry 40, "C#4"; notes 20 and 109 fall outside 0..87 and give the empty
    // string.
    const int k = entry_or_none(note - Lowest_Split_Note, Split_Points);
    return k < 0 ? std::string() : split_point_names()[static_cast<std::size_t>(k)];
}

std::optional<int> split_point_note(const std::string& text) {
    // Upper-casing lets "c#4" match the table's "C#4", whose entry 40 gives 21 + 40 = 61.
    const std::string wanted = Ascii_Upper(trimmed(text));
    const auto& names = split_point_names();
    const auto it = std::find(names.begin(), names.end(), wanted);
    if (it == names.end())
        return std::nullopt;
    return Lowest_Split_Note + static_cast<int>(it - names.begin());
}

const std::vector<std::string>& tone_number_texts() {
    static const std::vector<std::string> texts = build_tone_texts();
    return texts;
}

std::optional<int> tone_number_byte(const std::string& text) {
    // Matching is exact after trimming: "7" gives byte 6, while "07" and "0" give none.
    const std::string wanted = trimmed(text);
    const auto& texts = tone_number_texts();
    const auto it = std::find(texts.begin(), texts.end(), wanted);
    if (it == texts.end())
        return std::nullopt;
    return static_cast<int>(it - texts.begin());
}

Shown shown_for(const Patch_Bytes& data, Side side) {
    // A tone byte of 150 gives entry -1 and so entry 0, the text "1"; a split byte of 0 gives 0 -
    // 21, then -1, then entry 0, "A0".
    const int tone = data[static_cast<std::size_t>(tone_number_index(side))];
    const int split = data[static_cast<std::size_t>(split_point_index(side))];
    // The array starts all 0, which names no split point: the lists show their first entries
    // then, as they do when the window opens, never an empty box.
    return {std::max(entry_or_none(tone, Tone_Numbers), 0),
            std::max(entry_or_none(split - Lowest_Split_Note, Split_Points), 0)};
}

void store_shown(Patch_Bytes& data, Side side, const Shown& shown) {
    if (side == Side::None)
        return;
    // Each write checks its own entry, so a list showing -1 keeps its byte while the other list's
    // entry is still stored.
    split_point_changed(data, side, shown.split_entry);
    tone_number_changed(data, side, shown.tone_entry);
}

Selection open_window(const Patch_Bytes& data) {
    return {Side::A, shown_for(data, Side::A)};
}

Selection select_side(Patch_Bytes& data, Side current, const Shown& shown, Side chosen) {
    // The store comes first, so choosing the side already selected writes the shown entries and
    // then reads them back. From Side::None the store writes nothing, and only the chosen side is
    // shown.
    store_shown(data, current, shown);
    return {chosen, shown_for(data, chosen)};
}

void split_point_changed(Patch_Bytes& data, Side side, int entry) {
    if (side == Side::None || entry_or_none(entry, Split_Points) < 0)
        return;
    // Entry 40 is stored as note 61; entries outside 0..87 are turned away above.
    data[static_cast<std::size_t>(split_point_index(side))] =
        static_cast<uint8_t>(entry + Lowest_Split_Note);
}

void tone_number_changed(Patch_Bytes& data, Side side, int entry) {
    if (side == Side::None || entry_or_none(entry, Tone_Numbers) < 0)
        return;
    // The tone byte is the entry itself, so the text "1" is stored as 0.
    data[static_cast<std::size_t>(tone_number_index(side))] = static_cast<uint8_t>(entry);
}

int detune_key_value(int stored, int key) {
    switch (key) {
    case vk::Up:
    case vk::Down:
    case vk::Left:
    case vk::Right:
        // The arrows give back the stored value clamped to a byte, so the caller still has a value
        // to store and send.
        return clamp_byte(stored);
    default:
        // Otherwise the keys of the tone editor's fine-tune knob.
        return jx8p::fine_key_value(stored, key);
    }
}

std::optional<std::string> value_text(int i, int v) {
    // Only the two unison detune bytes have a shown value, and the byte is clamped before
    // FTune_Disp maps it.
    if (i != Unison_Detune_A && i != Unison_Detune_B)
        return std::nullopt;
    return std::to_string(FTune_Disp(static_cast<int16_t>(clamp_byte(v))));
}

std::string message_text(int channel, int i, int v) {
    // The literal JX-8P patch header, not the selected synthesizer's.
    return jx8p::param_message_text(jx8p_file_headers(channel).Hdr_Patch_IPR, clamp_byte(i), v);
}

} // namespace mks70
