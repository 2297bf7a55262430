// The help window's demonstration controls: one control of each kind the tone editors use, with
// the editors' key and drag rules, a value display of their own, and nothing sent. Plain
// functions over the demonstration values; the Help window moves its controls by them.
#pragma once

#include "panel/knob_rules.h"

#include <array>
#include <optional>
#include <string>

namespace help {

// Indexes into the demonstration values (9 bytes; 5..8 are not used).
enum Demo_Index { Lever = 0, Knob = 1, Slider = 2, Switch = 3, Selector = 4 };
constexpr int Demo_Value_Count = 9;

// The values every opening starts from, so each control stands where its picture shows it:
// lever 0..31, knob 0 semitones, slider 0, switch off, selector on its first light.
constexpr std::array<int, Demo_Value_Count> Demo_Initial_Values = {0, 63, 0, 0, 0, 0, 0, 0, 0};
constexpr int Initial_Selector_Index = 0;

// The rules' pixel constants inside the panel picture: the lever's top position (values
// 96..127) and the slider's bottom one (value 0).
constexpr int Lever_Top = 5;
constexpr int Slider_Bottom = 85;
constexpr int Switch_Off_Top = 15;
constexpr int Switch_Travel = 10;
constexpr int Knob_Centre_Left = 12;
constexpr int Knob_Centre_Top = 10;
constexpr int Knob_Degrees = 12;
constexpr int Selector_Lights = 4;
constexpr int Selector_Top = 40;
constexpr int Selector_Spacing = 15;

// Picture store entries a control starts with.
enum class Store { Buttons, LED };

struct Demo_Control {
    const char* name;
    int index; // place in a control array, -1 for none
    const char* tag;
    int value_index;
    // Pixels inside the panel picture (the pointer inside its knob body).
    int left, top, width, height;
    Store store;
    int picture;
    int tab; // place in the window's tab order, -1 for none
};

// The controls as Help_Howto_Pics dresses them, the selector's four lights last.
constexpr int Demo_Control_Count = 9;
const std::array<Demo_Control, Demo_Control_Count>& Demo_Controls();

// The panel picture that holds them.
constexpr int Panel_Width = 145;
constexpr int Panel_Height = 108;

// The value display and its frame get their left, width and height in pixels; their tops stay
// as designed in twips.
struct Pixel_Span {
    int left, width, height;
};
constexpr Pixel_Span Value_Display_Span = {15, 128, 16};
constexpr Pixel_Span Value_Frame_Span = {14, 130, 26};
constexpr int Value_Display_Point_Size = 8;

// The hints Info shows when a control gets the focus; the selector shows the switch's.
extern const char* const Lever_Hint;
extern const char* const Knob_Hint;
extern const char* const Slider_Hint;
extern const char* const Switch_Hint;

// What the value display shows for value v of control i; empty where the text stays as it is
// (a selector value outside 0..3, an unused index).
std::optional<std::string> Demo_Display(int i, int v);

// Where a control stands for its value.
int Lever_Top_For(int v);
int Slider_Top_For(int v);
PointerPos Knob_Pointer_For(int semitones);

// A key or drag step of the lever or the slider: the value to set (and show: every key shows,
// also one that changes nothing) and the control's new top.
struct Step {
    int value;
    int top;
};
Step Lever_Key(int v, int key);
Step Lever_Drag(int v, double y);
Step Slider_Key(int v, int key);
Step Slider_Drag(int v, double y);

// A knob step: the semitones shown, the byte stored (the lowest of the semitone's band) and the
// pointer's place.
struct Knob_Step {
    int semitones;
    int value;
    PointerPos pointer;
};
Knob_Step Knob_Key(int v, int key);
// A drag step also gives the scaled x the next step counts from.
struct Knob_Drag_Step {
    Knob_Step step;
    int last_x;
};
Knob_Drag_Step Knob_Drag(int v, double x, int last_x);

// The switch: a press or one of its keys flips it between off (0) and on (64).
bool Switch_Key_Toggles(int key);
struct Toggle {
    int value;
    int top_delta; // pixels, negative is up
};
Toggle Switch_Toggle(int v);

// A key on the selector: a light to select, or a control to give the focus to.
enum class Focus_To { None, Lever, Switch };
struct Selector_Step {
    std::optional<int> light;
    Focus_To focus = Focus_To::None;
};
// back_tab: the key was Shift+Tab.
Selector_Step Selector_Key(int lit, int key, bool back_tab);

} // namespace help
