// Rules of the JX-8P patch window: its controls as designed, how a key, a press or a drag turns
// a patch byte into a new one and moves the control, what the tone editor's name box shows, and
// the text of the patch individual-parameter message. Plain functions, no widgets: the Patch
// window applies them to its controls and to Patch_Data.
#pragma once

#include "panel/knob_rules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace patch {

// Patch parameter numbers: bytes of Patch_Data.
constexpr int Bend_Range = 0;
constexpr int Portamento_Time = 1;
constexpr int Portamento_Switch = 2;
constexpr int Key_Mode = 3;
constexpr int After_Touch = 4;
constexpr int Bend_LFO = 5;
constexpr int Unison_Detune = 6;

// Both sliders' caps stand at this Top for 0 and rise 80 pixels to 127.
constexpr int Slider_Bottom = 108;

// The window's client area in pixels; the background fills it.
constexpr int Panel_Width = 288;
constexpr int Panel_Height = 169;

enum class Kind { Slider, Lever, Switch, Led, Knob, Pointer };

// How the name box shows a parameter's value.
enum class Display { Level, Fine_Tune, None };

// One control as designed. Left and Top are pixels in the client area (the pointer's inside its
// knob body); Top is the place at byte 0, where the artwork set-up puts it. For a slider, lever
// or switch, top and bottom are the highest and lowest Top its handlers pass to the rules.
struct Control {
    const char* name;
    int index; // place in a control array, -1 outside one
    int p;     // patch parameter; the pointer edits the knob's
    Kind kind;
    const char* tag;
    int tab_index;
    bool tab_stop;
    int left;
    int top;
    int width;
    int height;
    int top_limit;
    int bottom_limit;
    Display display;
};

// The 16 controls: two sliders, the range lever, the portamento switch, six key-mode and four
// after-touch LEDs, the knob body and its pointer, in the order of their tab places.
const std::vector<Control>& controls();
const Control* find_control(const std::string& name, int index = -1);

// Centre of the pointer's circle inside the 28x26 knob body, and degrees per display step.
constexpr int16_t Knob_Centre_Left = 12;
constexpr int16_t Knob_Centre_Top = 10;
constexpr int16_t Knob_Degrees = 3;

// --- The LED selectors ---

enum class Led_Row { Key_Mode, After_Touch };

// The byte each LED stands for: key mode LEDs 0..5 give 0, 1, 2, 4, 5, 6; after touch LEDs 0..3
// give 0, 1, 2, 4.
const std::vector<int>& led_values(Led_Row row);
int led_value(Led_Row row, int index);
int led_count(Led_Row row);

// Top of an LED in its row: key mode LED 0 is the highest, after touch LED 0 the lowest.
int led_top(Led_Row row, int index);

// Where a key on an LED row sends the focus.
enum class Focus_Target { None, Pitch_Bend_Range, Key_Mode, After_Touch, UDTune };

// What a key on an LED row does. Select: the click action on `index` (also when the index did not
// change, so a key at an end selects and sends again). Move_Focus: the mark comes off and the
// focus goes to `target` (its LED `index` for an LED row).
struct Led_Key {
    enum Action { Nothing, Select, Move_Focus };
    Action action = Nothing;
    int index = 0;
    Focus_Target target = Focus_Target::None;
};

// The rule works from the row's lit index, not from the LED that got the key; other_index is
// the lit index of the other row. Up always goes to the LED above.
Led_Key led_key(Led_Row row, int lit_index, int other_index, int key, bool shift);

// --- Sliders: Portamento_Time and Pitch_Bend_LFO ---

// Every key yields a value: the keys of the rule step it (Page Up and Down by 10), any other key
// keeps it; the window stores, shows and sends it in every case.
int slider_key_value(int stored, int key);

// --- Lever Pitch_Bend_Range: four positions 10 pixels apart, 32 a step ---

enum class Direction { Up = 1, Down = 2 };

// The direction of a key on a lever or the switch; empty for any other key.
std::optional<Direction> lever_key_direction(int key);

struct Lever_Step {
    int top;
    int value;
};

// One key step from the lever's Top: it moves 10 pixels and the byte by 32 unless it stands at
// the end; the byte is kept within 0..127 whatever a drag left in it.
Lever_Step bend_range_step(Direction direction, int top, int stored);

// Drag position: the bands 0..15, 32..47, 64..79, 96..111 put the lever at 58, 48, 38, 28; a
// byte between them leaves it where it is.
std::optional<int> bend_range_drag_top(int v);

// --- Portamento_Switch: off at Top 143 (0..63), on at Top 133 (64..127) ---

// The switch flips from its Top by 64; the new byte always lies in the band of the new place,
// so neither an unchecked byte nor a switch out of step with its byte ever stores more than
// 127 or less than 0.
Lever_Step portamento_toggle(int top, int stored);

// --- Knob UDTune: reuses the fine-tune knob's rules of the tone editor ---

PointerPos udtune_pointer(int v);

// --- Value display and message ---

// What the tone editor's name box shows for a parameter: the level 0..99 of a slider, the
// unison detune -50..+50; empty for the others.
std::optional<std::string> value_text(int p, int v);

// F0 41 36 0n 21 30 01 pp vv F7 as hex text, the channel 1..16 (kept in range), every data
// byte within 0..127.
std::string message_text(int channel, int p, int v);

} // namespace patch
