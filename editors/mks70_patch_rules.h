// Rules of the MKS-70 patch window: its controls as designed, the 65-byte patch array with the
// tone A/B selection, the split-point and tone-number lists, the unison detune knob's steps, the
// value shown in the patch name box and the patch individual-parameter message. Plain functions
// over plain data: the Patch_MKS70 window applies them to its controls and to
// MKS70_Patch_Data.
#pragma once

#include "panel/knob_rules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mks70 {

constexpr int Patch_Size = 65;
using Patch_Bytes = std::array<uint8_t, Patch_Size>;

// The bytes the window edits, per tone.
constexpr int Split_Point_A = 20;
constexpr int Split_Point_B = 21;
constexpr int Tone_Number_A = 29;
constexpr int Tone_Number_B = 38;
constexpr int Unison_Detune_A = 32;
constexpr int Unison_Detune_B = 41;

constexpr int Panel_Width = 332;
constexpr int Panel_Height = 421;

// The stored text of MKS70_Side; None before the window first selects a tone.
enum class Side { None, A, B };
std::string side_text(Side side); // "A", "B" or ""
Side side_from_text(const std::string& text);

int split_point_index(Side side);
int tone_number_index(Side side);
int unison_detune_index(Side side);

// --- Controls ---

enum class Kind { Led, Knob, Pointer, Slider, Lever, Button, Button_Label, Text, List };

// One control as designed: picture boxes in pixels of the client area (a pointer inside its
// knob body, a button label inside its button), at the place of byte 0, OFF or the lowest lever
// position; the text controls at their design places converted from twips at 96 pixels per
// inch. Only the tone buttons, the lists and the unison detune knob have handlers; the others
// only show the panel.
struct Control {
    const char* name;
    int index; // place in a control array, -1 outside one
    Kind kind;
    const char* tag;
    int left;
    int top;
    int width;
    int height;
    const char* label; // what the panel calls it
};

const std::vector<Control>& controls();
const Control* find_control(const std::string& name, int index = -1);

// The knob body is the store's 28x26 picture: its pointer circles around (12, 10) like every
// other knob of the program, straight up at Left 12, Top 5.
constexpr int16_t Knob_Centre_Left = 12;
constexpr int16_t Knob_Centre_Top = 10;
constexpr int16_t Knob_Degrees = 3;

PointerPos udtune_pointer(int v);

// --- Lists ---

// Split points: entry k names MIDI note 21 + k, "A0" .. "C8".
constexpr int Lowest_Split_Note = 21;
constexpr int Split_Points = 88;
const std::vector<std::string>& split_point_names();
// The name of a note 21..108; empty for any other byte.
std::string split_point_name(int note);
// The note a text names (blanks around it and letter case do not count); empty when it names
// none.
std::optional<int> split_point_note(const std::string& text);

// Tone numbers: entry k is the text of k + 1, "1" .. "100", and byte k.
constexpr int Tone_Numbers = 100;
const std::vector<std::string>& tone_number_texts();
// The byte a text names ("1" .. "100", blanks around it ignored); empty otherwise.
std::optional<int> tone_number_byte(const std::string& text);

// --- Tone A/B selection ---

// What the two lists show: entry indexes, -1 for none.
struct Shown {
    int tone_entry = -1;
    int split_entry = -1;
};

// The entries a side's bytes select; a byte outside its list selects the list's first entry.
Shown shown_for(const Patch_Bytes& data, Side side);

// Stores the shown entries as the side's bytes; a list without an entry keeps the old byte.
void store_shown(Patch_Bytes& data, Side side, const Shown& shown);

struct Selection {
    Side side;
    Shown shown;
};

// Opening the window selects tone A and shows its bytes; it stores nothing, so tone B's bytes
// stay as they were.
Selection open_window(const Patch_Bytes& data);

// A tone button: what is on show belongs to the side selected so far and is stored there, then
// the chosen side's bytes are shown, its split point included. Pressing the selected side's
// button again stores and shows that side's own values.
Selection select_side(Patch_Bytes& data, Side current, const Shown& shown, Side chosen);

// The split-point list changed: its entry becomes the selected side's split point; no entry
// (text that names no split point) keeps the byte.
void split_point_changed(Patch_Bytes& data, Side side, int entry);

// The tone-number list changed: the same for the tone number, so a chosen number is kept even
// when the window closes before the next tone switch.
void tone_number_changed(Patch_Bytes& data, Side side, int entry);

// --- Unison detune knob ---

// Key step: the 0 keys centre it (63), numeric-pad plus and minus step by 1, Page Up and Down by
// 10, Home 127, End 0; arrows and any other key keep the value, which is still stored and sent.
int detune_key_value(int stored, int key);

// --- Value display and message ---

// What the patch name box shows: the unison detune -50..+50 for bytes 32 and 41; empty for the
// others.
std::optional<std::string> value_text(int i, int v);

// F0 41 36 0n 21 30 01 ii vv F7 as hex text, the channel 1..16 (kept in range), every data byte
// within 0..127.
std::string message_text(int channel, int i, int v);

} // namespace mks70
