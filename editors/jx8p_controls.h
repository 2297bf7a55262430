// The JX-8P editor's parameter controls, a row each: the byte a control edits, the rules it
// follows, where it stands and what its value shows as. The window builds its controls from these
// rows, and its handlers, its redraw and its artwork read them. Plain data, no widgets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace jx8p {

enum class Kind { Slider, Lever, Coarse_Knob, Fine_Knob, Toggle };

// How the whole-panel redraw places a control for its byte: a slider by its travel, a
// four-position lever of the upper (A) or lower (B) row (at Top 0 for a byte above 127), a lever
// whose positions stand for bands of bytes (where it stands for a byte above 127), a knob by its
// pointer.
enum class Redraw { Slider, Row_A_Lever, Row_B_Lever, Banded, Knob };

struct Control {
    const char* name;
    int p; // index into Tone_Data, and the parameter number sent
    Kind kind;
    const char* tag; // focus-marking kind
    int help;        // help context number passed on by the focus blinker
    int tab;         // place in the keyboard tab order
    // The Tops of the highest and lowest stops: the constants of the gesture rules. The lowest
    // stands for the byte 0, where the picture set-up puts the cap; a knob's Top, both the same.
    int top;
    int bottom;
    int left; // the column the layout puts it in
    Redraw redraw;
    int stops; // a lever's or the toggle's positions, 10 pixels apart; 0 for a slider or a knob
    int band;  // bytes per position
};

constexpr int Control_Count = 44;
constexpr int Cap_Size = 16; // every lever and slider cap is 16x16 pixels

// The parameter controls in parameter order.
const std::array<Control, Control_Count>& controls();

// The control of parameter p, or none (parameters 10, 23, 24, 25 and 57 have no control).
const Control* control_of_param(int p);
const Control* control_named(std::string_view name);

// Top of a control for its byte as the whole-panel redraw places it; empty where the control
// stays: a banded lever for a byte above 127, a knob.
std::optional<int> redraw_top(const Control& c, int v);

// How the name box shows a parameter's value: sliders their level, knobs their tuning; levers and
// the toggle show nothing.
enum class Display_Class { Level, Coarse_Tune, Fine_Tune, None };
Display_Class display_class(int p);

} // namespace jx8p

// Top of the slider cap of parameter p holding byte v. A parameter without a slider has base 0,
// so a caller that passes one gets -(v*80/127).
int16_t Slider_Top(int16_t p, int16_t v);

// Top of a four-position lever of the editor's upper (A) and lower (B) rows. A byte above 127
// gives 0.
int16_t Switch_Top_A(int16_t v);
int16_t Switch_Top_B(int16_t v);
