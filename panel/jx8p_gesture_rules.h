// Gesture rules of the JX-8P editor: how a key or a mouse step turns a stored parameter byte
// into a new one, where a control stands for a byte, and the text of the individual-parameter
// message. Plain functions, no widgets: the Editor window applies them to its controls.
#pragma once

#include "platform/key_codes.h"

#include <optional>
#include <string>

namespace jx8p {

constexpr int Lowest_Byte = 0;
constexpr int Highest_Byte = 127;

int clamp_byte(int v);

// A slider byte shown as 0..99.
int level_display(int v);

// Text of the individual-parameter message: header (ending in a blank), parameter and value in
// capital hex without leading zeros, then F7. The value is clamped so a byte of 128 or more
// can never reach the instrument.
std::string param_message_text(const std::string& header, int p, int v);

// The editors' sliders move by 16 a page.
constexpr int Slider_Page_Step = 16;

// Slider key step from the stored byte, Page Up and Down by `page_step`; empty for a key the
// slider ignores.
std::optional<int> slider_key_value(int stored, int key, int page_step = Slider_Page_Step);

// Key step of a lever of `stops` positions, one position per key; a three-position lever stops
// at 64.
std::optional<int> switch_key_value(int stops, int stored, int key);

// Slider drag step: the pointer's height inside the cap is subtracted, one step per pixel.
int slider_drag_value(int stored, double y);

// Lever drag step: like the slider but rounded, and stored without display.
int switch_drag_value(int stored, double y);

// A lever drag sends only when the same lever moved by more than 4 since the last drag event.
bool switch_drag_sends(int last_param, int last_value, int p, int d);

// Top of a slider cap for a byte, the cap standing at `bottom` for 0: 80 pixels of travel over
// 0..127, truncated.
int cap_top(int bottom, int v);

// Top of a lever of `stops` positions whose highest stop is `top`, for a byte; empty where the
// lever stays where it is.
std::optional<int> switch_top(int top, int stops, int v);

// Coarse-tune knob key step on a semitone value; every key yields a (clamped) value.
int coarse_key_semitones(int semitones, int key);

// Fine-tune knob key step on the raw byte; every key yields a (clamped) value.
int fine_key_value(int stored, int key);

// One knob drag step: the new value and the remembered x after it.
struct Knob_Step {
    int value;
    int last_x;
};

// Coarse tune: four pixels per semitone, measured from the last step's scaled x.
Knob_Step coarse_drag_step(int semitones, double x, int last_x);

// Fine tune: one raw step per pixel.
Knob_Step fine_drag_step(int stored, double x, int last_x);

// VCA mode toggle: keys that flip it; a mouse press always flips.
bool vca_toggle_key(int key);

// The toggled byte and how far the lever moves (pixels, negative is up).
struct Toggle_Step {
    int value;
    int top_delta;
};
Toggle_Step vca_toggle(int stored);

} // namespace jx8p
