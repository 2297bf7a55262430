// Rules of the Alpha Juno editor: its 36 parameter controls, how a key or a mouse step turns a
// stored byte into a new one, where a control stands for a byte, what the name box shows and the
// individual-parameter message. Plain functions, no widgets: Editor_Juno applies them.
#pragma once

#include "panel/jx8p_gesture_rules.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace juno {

enum class Kind { Lever, Slider };

// What the name box does when a control's value changes.
enum class Display {
    Value,    // shows the byte as bare digits
    Envelope, // the same, and the envelope graph is drawn
    Bender,   // the same on a key; the lever's own drawing shows " n" on every key and drag
};

struct Control {
    const char* name;
    int p; // index into Juno_Data, and the parameter number sent
    Kind kind;
    const char* tag; // focus-marking kind: "bl" lever, "bm" slider cap
    int left;        // fixed for the whole run
    int base;        // Top at the value 0
    int maximum;     // highest value a key or drag gives: 127 for a slider
    bool reversed;   // the value 0 at the top, rising values move the lever down
    int step;        // pixels per value of a lever; a slider travels 80 pixels over 0..127
    int help;        // help context number passed on by the focus blinker
    Display display;
};

constexpr int Control_Count = 36;
constexpr int Control_Size = 16; // every lever and slider cap is 16x16 pixels

// The parameter controls in tab order, row by row from the left; DCO_Range first.
const std::array<Control, Control_Count>& controls();

// The control of parameter p, or none outside 0..35.
const Control* control_of_param(int p);
const Control* control_named(std::string_view name);

// The window's other controls, placed once at load and never moved.
struct Place {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};
// PictureEnv (over the filter row while it shows), the logos, the sequence buttons, the keyboard
// picture and the name box.
const std::array<Place, 7>& fixed_places();

// Top of a control for a stored byte. A lever byte above the lever's maximum (only a foreign
// file brings one) is drawn at the maximum, so no control ever leaves its slot.
int top(const Control& c, int v);

// The Tops at both ends of a control's travel: what its slot must cover.
struct Travel {
    int highest;
    int lowest;
};
Travel travel(const Control& c);

// Key steps. A slider steps like the JX-8P's: Up/+ and Down/- by one, Page Up/Down by 16,
// Home 127, End 0. Empty for a key the control ignores.
using jx8p::slider_key_value;
std::optional<int> switch_key_value(const Control& c, int stored, int key);

// Slider drag: one step per pixel the pointer stands above (y < 0) or below the cap's top edge,
// rounded half to even.
int slider_drag_value(int stored, float y);

// Lever drag: one step per 20 pixels, rounded half to even, within the lever's maximum.
int switch_drag_value(const Control& c, int stored, float y);

// A lever drag event sends when it changed the stored byte, or when the same lever moved by one
// step since the previous lever drag event. Skipped steps must reach the instrument too, or it
// would keep a value the panel no longer shows.
bool switch_drag_sends(int last_param, int last_value, int p, int before, int after);

// What the name box shows for a value, and the bender range lever's own display.
std::string value_text(int v);
std::string bender_text(int v);

// The individual-parameter message "F0 41 36 0n 23 20 01 pp vv F7" as hex text, from the
// header of the current channel; the value is clamped to 127.
using jx8p::param_message_text;

// A single-parameter message goes out only when its text differs from the last one any window
// sent; whoever sends a whole tone or changes the port, device or channel clears that text.
bool param_send_due(const std::string& last_sent, const std::string& text);

} // namespace juno

// Tops of the whole-panel refresh for p holding v. Juno_Slider_Top's base is 110 for 11..15,
// 246 for 16..25 and 382 otherwise; Juno_Switch_Top is 0 for a parameter without a lever.
int Juno_Slider_Top(int p, int v);
int Juno_Switch_Top(int p, int v);
