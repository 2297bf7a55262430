/*
 * Holds the oscillator's arithmetic, apart from any window. A curve of per-step values is mapped
 * to drawing-area rows through an amplitude a and an offset d, and mapped back when the user draws
 * rows with the mouse. Presets fill the curve and Osc_Invert mirrors it. The line functions give
 * the coordinates of the segments, connectors, grid, offset line and cursor that the artwork
 * draws. During playback, Step_Value reads a row back as a value, Next_Step wraps the index, and
 * Osc_Step_Output turns a value into a note or into JX-8P individual-parameter texts for the
 * chosen target.
 */
#include "oscillator/oscillator_rules.h"

#include "panel/knob_rules.h"

#include <algorithm>
#include <cmath>

namespace osc {

namespace {

// Rows run from 0 at the top of the drawing area to Row_Max at the bottom; Step_Value reads row 0
// as the highest value.
int clamp_row(int row) {
    return std::clamp(row, 0, Row_Max);
}

int clamp_data(int v) {
    return std::clamp(v, 0, 127);
}

// Sine presets: 63 - 32 x sin(i x 45 / 127) in radians, halves to even.
Curve sine_curve(bool absolute) {
    Curve c{};
    for (int i = 0; i < Step_Count; ++i) {
        // The angle grows by 45/127 radian per step; at i = 0 the sine is 0, so the first value is
        // 63.
        double s = std::sin(i * 45.0 / 127.0);
        if (absolute)
            s = std::fabs(s);
        c[i] = static_cast<int16_t>(round_half_even(63.0 - 32.0 * s));
    }
    return c;
}

// Individual-parameter text: header (ending in a blank), parameter, value, F7.
std::string param_text(const std::string& header, int p, int v) {
    return header + Hex_Token(static_cast<unsigned>(p)) +
           Hex_Token(static_cast<unsigned>(clamp_data(v))) + "F7";
}

} // namespace

// Maps curve value c to a row: c = 64 gives a + Middle_Row - a - d = Middle_Row - d, the row
// Offset_Line draws, and each further 64 units of c moves the row by a. The sum is truncated
// toward zero, then clamped to 0..Row_Max.
int16_t Curve_To_Row(int c, int a, int d) {
    const double row = a * static_cast<double>(c) / 64.0 + Middle_Row - a - d;
    return static_cast<int16_t>(clamp_row(static_cast<int>(std::trunc(row))));
}

Rows Osc_Rows(const Curve& curve, int a, int d) {
    Rows rows{};
    for (int i = 0; i < Step_Count; ++i)
        rows[i] = Curve_To_Row(curve[i], a, d);
    return rows;
}

// Undoes Curve_To_Row, but rounds half to even where that truncates, so a round trip can move a
// value by one. With a = 0 every curve value lands on one row, so no value can be recovered. Row
// Middle_Row - d gives 64 whatever a is.
std::optional<int16_t> Row_To_Curve(int row, int a, int d) {
    if (a == 0)
        return std::nullopt;
    return static_cast<int16_t>(
        round_half_even((row + a + d - Middle_Row) * 64.0 / static_cast<double>(a)));
}

// Mirrors each value about 63.5: 0 becomes 127, 96 becomes 31.
void Osc_Invert(Curve& curve) {
    for (auto& c : curve)
        c = static_cast<int16_t>(127 - c);
}

const std::array<const char*, Preset_Count> Preset_Names = {
    "Sawtooth 1", "Sawtooth 2", "Square", "Triangle", "Sine 1",
    "Sine 2",     "Pulse",      "Pulses", "Custom",   "Random"};

// Custom has no case, so it and any unknown index return nothing, and the caller keeps its curve.
std::optional<Curve> Preset_Curve(int index, const std::function<double()>& random) {
    Curve c{};
    switch (index) {
    case Sawtooth_1:
        // 96 - 7 x (i mod 9) falls from 96 to 40 and restarts at step 9: two teeth.
        for (int i = 0; i < Step_Count; ++i)
            c[i] = static_cast<int16_t>(96 - 7 * (i % 9));
        return c;
    case Sawtooth_2:
        for (int i = 0; i < Step_Count; ++i)
            c[i] = static_cast<int16_t>(96 - 4 * i);
        return c;
    case Square:
        for (int i = 0; i < Step_Count; ++i)
            c[i] = i <= 8 ? 96 : 32;
        return c;
    case Triangle:
        // Falls 7 a step to 33 at step 9, then climbs 7 a step from 40 at step 10.
        for (int i = 0; i < Step_Count; ++i)
            c[i] = static_cast<int16_t>(i <= 9 ? 96 - 7 * i : 33 + 7 * (i - 9));
        return c;
    case Sine_1:
        return sine_curve(false);
    case Sine_2:
        return sine_curve(true);
    case Pulse:
        for (int i = 0; i < Step_Count; ++i)
            c[i] = i == 0 ? 32 : 96;
        return c;
    case Pulses:
        for (int i = 0; i < Step_Count; ++i)
            c[i] = i % 2 == 0 ? 32 : 96;
        return c;
    case Random:
        // A random value of 0 gives 127 and 1 gives 0; the rounded result is clamped to
        // 0..Row_Max.
        for (int i = 0; i < Step_Count; ++i) {
            // Product and difference in single precision, as the values have always been.
            const float v = 127.0f - 127.0f * static_cast<float>(random());
            c[i] = static_cast<int16_t>(clamp_row(round_half_even(v)));
        }
        return c;
    default:
        return std::nullopt;
    }
}

// The inversion follows any preset, and also applies to the kept curve when index has no preset,
// such as Custom.
void Osc_Wave_Click(Curve& curve, int index, bool inverted, const std::function<double()>& random) {
    if (const auto preset = Preset_Curve(index, random))
        curve = *preset;
    if (inverted)
        Osc_Invert(curve);
}

// Flattens the curve to 64, which Curve_To_Row puts on the offset line.
void Osc_Wave_DblClick(Curve& curve, int index) {
    if (index == Custom)
        curve.fill(64);
}

// A negative x hits no step; an x past the last column still hits the last step.
std::optional<int> Draw_Step(int x) {
    if (x < 0)
        return std::nullopt;
    return std::min(x / Step_Width, Step_Count - 1);
}

int Draw_Row(int y) {
    return clamp_row(y);
}

// Button 1 draws: the row under y is stored at the step under x and reported as Row_Max - row. Any
// other non-zero button only rebuilds the curve from the current rows. With a = 0 nothing is
// applied, which keeps the Row_To_Curve dereference below from meeting an empty value. A negative
// x still reports the value and rebuilds the curve without changing a row.
Draw_Result Osc_Draw(Curve& curve, Rows& rows, int button, int x, int y, int a, int d) {
    Draw_Result result;
    if (button == 0 || a == 0)
        return result;
    result.applied = true;
    if (button == 1) {
        const int row = Draw_Row(y);
        result.shown_value = Row_Max - row;
        if (const auto step = Draw_Step(x))
            rows[*step] = static_cast<int16_t>(row);
    }
    for (int i = 0; i < Step_Count; ++i)
        curve[i] = *Row_To_Curve(rows[i], a, d);
    return result;
}

// A segment spans its step's column, Step_Width pixels from its left edge, at the step's row.
Line Segment_Line(int step, int row) {
    return {Step_Width * step, row, Step_Width * step + Step_Width, row};
}

// Unused lines go to x 130..137, right of the drawing area, each on its own row i.
Line Parked_Line(int i) {
    return {130, i, 137, i};
}

// A vertical line at the left edge of step i joins the previous step's row to this one. Step 0,
// indexes out of range and equal neighbours get none and are parked.
Line Connector_Line(const Rows& rows, int i) {
    if (i < 1 || i >= Step_Count || rows[i] == rows[i - 1])
        return Parked_Line(i);
    return {Step_Width * i, rows[i], Step_Width * i, rows[i - 1]};
}

// Grid line i stands on the right edge of step i, running top to bottom.
Line Grid_Line(int i) {
    return {Step_Width * i + Step_Width, 0, Step_Width * i + Step_Width, Row_Max};
}

Line Offset_Line(int d) {
    return {0, Middle_Row - d, Row_Max, Middle_Row - d};
}

Line Time_Line(int step) {
    return {Step_Width * step, 0, Step_Width * step, Row_Max};
}

// Step and row are clamped first; row 0 then gives Row_Max and row Row_Max gives 0.
int Step_Value(const Rows& rows, int step) {
    return Row_Max - clamp_row(rows[static_cast<size_t>(std::clamp(step, 0, Step_Count - 1))]);
}

// Wraps from the last step back to 0.
int Next_Step(int step) {
    return step >= Step_Count - 1 ? 0 : step + 1;
}

int Step_Interval(int step_time) {
    return std::clamp(step_time, Step_Time_Range.bottom, Step_Time_Range.top);
}

// Each entry pairs a caption with a number: a JX-8P tone parameter below 90, or one of the Target_
// constants that Osc_Step_Output handles apart. Target_Of_Item looks an entry up by its position.
const std::array<Target, Target_Count> Targets = {{
    {"DCO1 LFO Mod Depth", 14},
    {"DCO1 ENV Mod Depth", 15},
    {"DCO2 Fine Tune", 20},
    {"DCO2 LFO Mod Depth", 21},
    {"DCO2 ENV Mod Depth", 22},
    {"ENV1 Attack Time", 47},
    {"ENV1 Decay Time", 48},
    {"ENV1 Sustain Level", 49},
    {"ENV1 Release Time", 50},
    {"ENV2 Attack Time", 52},
    {"ENV2 Decay Time", 53},
    {"ENV2 Sustain Level", 54},
    {"ENV2 Release Time", 55},
    {"LFO Rate", 46},
    {"Mixer DCO1", 28},
    {"Mixer DCO2", 29},
    {"Mixer ENV Mod Depth", 30},
    {"VCF Cutoff", 34},
    {"VCF Resonance", 35},
    {"VCF LFO Mod Depth", 36},
    {"VCF ENV Mod Depth", 37},
    {"VCF Key Follow", 38},
    {"VCA Level", 41},
    {"Mixer DCO1 <-> DCO2", Target_Crossfade},
    {"Portamento Time", Target_Portamento},
    {"Bend LFO Depth", Target_Bend_LFO},
    {"MIDI notes", Target_Notes},
}};

std::optional<int16_t> Target_Of_Item(int item) {
    if (item < 0 || item >= Target_Count)
        return std::nullopt;
    return Targets[static_cast<size_t>(item)].number;
}

// For notes, v is the note, unclamped, and no text is built. Otherwise v is clamped to 0..127. A
// target below 90 becomes one tone-parameter text, and portamento and bend LFO become patch
// parameters 1 and 5. The crossfade sends parameter 28 with v and 29 with 127 - v, so v = 100
// sends 100 and 27. An empty header or any other target leaves no texts.
Step_Output Osc_Step_Output(Synth synth, const SysexHeaders& headers, int target, int v) {
    Step_Output out;
    if (target == Target_Notes) {
        // A note outside the MIDI range is not played rather than played as another note.
        if (v >= 0 && v <= 127)
            out.note = v;
        return out;
    }
    v = clamp_data(v);
    // The targets are JX-8P numbers: under another instrument's header they would set
    // unrelated parameters, and an empty patch header would leave a message without F0.
    if (synth != Synth::JX8P && synth != Synth::MKS70)
        return out;
    const std::string& tone = headers.Hdr_Tone_A_IPR;
    const std::string& patch = headers.Hdr_Patch_IPR;
    if (target >= 0 && target < 90) {
        if (!tone.empty())
            out.texts.push_back(param_text(tone, target, v));
    } else if (target == Target_Portamento || target == Target_Bend_LFO) {
        if (!patch.empty())
            out.texts.push_back(param_text(patch, target == Target_Portamento ? 1 : 5, v));
    } else if (target == Target_Crossfade) {
        if (!tone.empty()) {
            out.texts.push_back(param_text(tone, 28, v));
            out.texts.push_back(param_text(tone, 29, 127 - v));
        }
    }
    return out;
}

// The window's layout in pixels: name, kind, left, top, width, height, which the artwork's
// control_rect reads for its frames.
const std::array<Control, Control_Count> Controls = {{
    {"Picture1", Control_Kind::Drawing_Area, 98, 5, 130, 130},
    {"VScrollDelta", Control_Kind::Scroll_Bar, 9, 22, 15, 100},
    {"VScrollA", Control_Kind::Scroll_Bar, 37, 22, 15, 100},
    {"Osc_Time", Control_Kind::Scroll_Bar, 66, 22, 15, 100},
    {"Label3", Control_Kind::Label, 7, 128, 19, 13},
    {"Label4", Control_Kind::Label, 35, 128, 19, 13},
    {"Label1", Control_Kind::Label, 63, 128, 19, 13},
    {"Label2", Control_Kind::Label, 306, 5, 22, 13},
    {"Combo1", Control_Kind::List, 233, 25, 147, 0},
    {"Osc_Invert", Control_Kind::Led_Toggle, 234, 52, 14, 14},
    {"Osc_Start", Control_Kind::Button, 133, 138, 22, 22},
    {"Osc_Start_Pic", Control_Kind::Button_Label, 3, 3, 14, 14},
    {"Osc_Stop", Control_Kind::Button, 163, 138, 22, 22},
    {"Osc_Stop_Pic", Control_Kind::Button_Label, 3, 3, 14, 14},
}};

// Preset buttons fill two columns at x 234 and 311, in rows 16 pixels apart from y 74: button 5
// sits at 311, 106.
Point Preset_Button_Pos(int i) {
    return {i % 2 == 0 ? 234 : 311, 74 + 16 * (i / 2)};
}

} // namespace osc
