// Rules of the Oscillator window: the 18-step curve and the rows it is drawn on under the
// amplitude and offset bars, the ten presets, inversion, freehand drawing, the staircase lines,
// the stepping, and what one step sends for each target. Plain functions over plain data; the
// window applies them to its controls and hands the results to the MIDI senders.
#pragma once

#include "core/sysex_codec.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace osc {

constexpr int Step_Count = 18;
constexpr int Step_Width = 7;  // pixels per step in the drawing area
constexpr int Row_Max = 127;   // rows 0 (top) .. 127 (bottom)
constexpr int Area_Size = 130; // the drawing area is 130 x 130 pixels
constexpr int Middle_Row = 63; // the row of offset 0
constexpr int Unity_Amplitude = 64;

// A curve value is measured in rows, downward; drawing may leave it outside 0..127.
using Curve = std::array<int16_t, Step_Count>;
// The row 0..127 each step stands on; a step plays 127 - row.
using Rows = std::array<int16_t, Step_Count>;

// The three vertical bars: the value at the top end, at the bottom end, the changes and the
// value the window's load gives them.
struct Scroll_Range {
    int top;
    int bottom;
    int small_change;
    int large_change;
    int initial;
};
constexpr Scroll_Range Amplitude_Range{127, 0, 1, 1, 64};   // `VScrollA`, A
constexpr Scroll_Range Offset_Range{64, -64, 1, 1, 0};      // `VScrollDelta`, D
constexpr Scroll_Range Step_Time_Range{999, 0, 1, 50, 500}; // `Osc_Time`, milliseconds

// Row of curve value c: A x c / 64 + 63 - A - D, truncated toward zero, then kept in 0..127.
int16_t Curve_To_Row(int c, int a, int d);
Rows Osc_Rows(const Curve& curve, int a, int d);

// Inverse of Curve_To_Row for a drawn row: (row + A + D - 63) x 64 / A to the nearest integer.
// Empty at A = 0, where every step lies on one row and no curve can be read back.
std::optional<int16_t> Row_To_Curve(int row, int a, int d);

// Every value c becomes 127 - c; twice gives the curve back.
void Osc_Invert(Curve& curve);

enum Preset : int {
    Sawtooth_1 = 0,
    Sawtooth_2 = 1,
    Square = 2,
    Triangle = 3,
    Sine_1 = 4,
    Sine_2 = 5,
    Pulse = 6,
    Pulses = 7,
    Custom = 8,
    Random = 9,
};
constexpr int Preset_Count = 10;
extern const std::array<const char*, Preset_Count> Preset_Names;

// The curve of a preset; empty for Custom (the curve stays) and for an index outside 0..9.
// Random draws one uniform number in [0, 1) per step from `random`.
std::optional<Curve> Preset_Curve(int index, const std::function<double()>& random);

// A click on preset `index`: its curve (Custom keeps the present one), then inverted once more
// when the inversion is on, so Custom with the inversion on flips the present curve.
void Osc_Wave_Click(Curve& curve, int index, bool inverted, const std::function<double()>& random);

// The double click's own part after its click: Custom makes every step 64.
void Osc_Wave_DblClick(Curve& curve, int index);

// LED pictures of the window (indices into the picture store's `LED`).
constexpr int Led_Off = 0;
constexpr int Led_Drawn = 2;    // blue: Custom after a drawing
constexpr int Led_Chosen = 3;   // green: the clicked preset
constexpr int Led_Inverted = 4; // yellow: `Osc_Invert` while on

// Freehand drawing. The step under pointer X: X div 7, step 17 from X = 119 on, none left of
// the area.
std::optional<int> Draw_Step(int x);
// Pointer Y kept inside the area: the row drawn, and 127 - row is the value shown.
int Draw_Row(int y);

// One mouse move over the drawing area with `button` held (1 left, 2 right, 4 middle, summed).
// Nothing happens with no button or at A = 0 (false). The left button alone puts the step under
// X on row Y; then, whatever the button, every step's curve value is read back from its row.
// `rows` are the rows the segments stand on; they are not re-derived from the curve here.
struct Draw_Result {
    bool applied = false;
    std::optional<int> shown_value; // what `Label2` shows, for the left button alone
};
Draw_Result Osc_Draw(Curve& curve, Rows& rows, int button, int x, int y, int a, int d);

// Lines of the drawing area, in its pixels.
struct Line {
    int x1, y1, x2, y2;
    bool operator==(const Line& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
    }
};
// Segment `Line1`(i): 7 pixels wide on the step's row.
Line Segment_Line(int step, int row);
// Connector `Line1`(18 + i), i = 1..17: vertical at x = 7i from row i to row i - 1 where the two
// rows differ, else parked at (130, i)..(137, i), right of the visible area.
Line Connector_Line(const Rows& rows, int i);
Line Parked_Line(int i);
// Grid line `VLine`(i), i = 0..16, at each step boundary.
Line Grid_Line(int i);
// `HLine`: the offset line at y = 63 - D.
Line Offset_Line(int d);
// `TimeLine`: the play cursor on the left edge of the step being played.
Line Time_Line(int step);
// `ZLine1`, `ZLine2`: fixed marks.
constexpr Line Zero_Mark{61, 63, 66, 63};

// Stepping. The value a step plays, the step after it (17 wraps to 0), and the timer interval
// of a step time (0 keeps the timer enabled without ticks; the bar keeps it within 0..999).
int Step_Value(const Rows& rows, int step);
int Next_Step(int step);
int Step_Interval(int step_time);

// Targets of `Combo1`: JX-8P tone parameter numbers, and four special targets.
constexpr int Target_Notes = 96;
constexpr int Target_Bend_LFO = 97;
constexpr int Target_Portamento = 98;
constexpr int Target_Crossfade = 99; // Mixer DCO1 (28) with v, Mixer DCO2 (29) with 127 - v
constexpr int Initial_Target = 14;

struct Target {
    const char* text;
    int16_t number; // `Osc_Target`
};
constexpr int Target_Count = 27;
extern const std::array<Target, Target_Count> Targets;

// `Osc_Target` of list item `item`; empty when no item is chosen (or out of range).
std::optional<int16_t> Target_Of_Item(int item);

// What one step sends for a target and step value v, with sending allowed (automatic sending
// and MIDI output on for the messages, MIDI output on for the note). Individual-parameter
// message texts in sending order (the cross-fade sends two), or a note-on of `note` at
// velocity 127. Every data byte is kept within 0..127 and a note outside 0..127 is skipped. With
// the Alpha Juno selected the targets are parameters of another instrument, so no message is built;
// notes still play.
struct Step_Output {
    std::vector<std::string> texts;
    std::optional<int> note;
};
constexpr int Note_Velocity = 127;
Step_Output Osc_Step_Output(Synth synth, const SysexHeaders& headers, int target, int v);

// Controls of the window, in pixels of its 386 x 165 client area.
constexpr int Client_Width = 386;
constexpr int Client_Height = 165;
constexpr int Outer_Width = 394;
constexpr int Outer_Height = 192;

enum class Control_Kind { Drawing_Area, Scroll_Bar, Label, List, Led_Toggle, Button, Button_Label };
struct Control {
    const char* name;
    Control_Kind kind;
    int left, top, width, height; // a list's height is its own
};
constexpr int Control_Count = 14;
extern const std::array<Control, Control_Count> Controls;

// Preset button `Osc_Wave`(i): two columns of five.
struct Point {
    int left, top;
};
Point Preset_Button_Pos(int i);
constexpr int Preset_Button_Size = 14;

} // namespace osc
