/*
 * Turns the demonstration values into positions and display text by handing them to the shared
 * panel rules, so each demonstration control moves like its counterpart in the editors while only
 * the Help window's state changes. Each key or drag function takes the current value and returns
 * both the new value and where the control must stand, and the window applies both. The knob works
 * in semitones: Tune_Disp turns the stored byte into semitones, and Tune_Value turns the semitones
 * back into a byte. The control table is built on the first call to Demo_Controls, and the knob
 * pointer's place in it comes from Knob_Pointer_For.
 */
#include "dialogs/help_demo_rules.h"

#include "panel/jx8p_gesture_rules.h"
#include "panel/position_rules.h"
#include "platform/key_codes.h"

#include <algorithm>

namespace help {

namespace {

// The demonstration lever has the four positions of most of the editor's levers.
constexpr int Lever_Stops = 4;

} // namespace

// The table is a function-local static, so it is built on the first call and the same array is
// returned every time. The four LED_SW rows share one name and differ only by index, each
// Selector_Spacing (15) pixels below the last, starting at 40. Only the first light has a tab
// place (9).
const std::array<Demo_Control, Demo_Control_Count>& Demo_Controls() {
    // The knob's pointer starts where the knob rule puts it for 0 semitones, so the first step
    // does not make it jump.
    static const PointerPos pointer = Knob_Pointer_For(0);
    static const std::array<Demo_Control, Demo_Control_Count> controls = {{
        {"Pos_Sw", -1, "bl", Lever, 13, Lever_Top_For(0), 18, 18, Store::Buttons, 0, 5},
        {"Tune", -1, "knh", Knob, 8, 68, 28, 26, Store::Buttons, 8, -1},
        {"Tune_Knopf", -1, "knh", Knob, pointer.left, pointer.top, 4, 4, Store::Buttons, 4, 6},
        {"Slider", -1, "bm", Slider, 62, Slider_Top_For(0), 18, 18, Store::Buttons, 6, 7},
        {"Switch", -1, "br", Switch, 106, Switch_Off_Top, 18, 18, Store::Buttons, 2, 8},
        {"LED_SW", 0, "led", Selector, 108, Selector_Top, 14, 14, Store::LED, 1, 9},
        {"LED_SW", 1, "led", Selector, 108, Selector_Top + Selector_Spacing, 14, 14, Store::LED, 0,
         -1},
        {"LED_SW", 2, "led", Selector, 108, Selector_Top + 2 * Selector_Spacing, 14, 14, Store::LED,
         0, -1},
        {"LED_SW", 3, "led", Selector, 108, Selector_Top + 3 * Selector_Spacing, 14, 14, Store::LED,
         0, -1},
    }};
    return controls;
}

const char* const Lever_Hint = "Click and hold down a mouse button, move up or down.\n"
                               "Keyboard: up/down, page up/down, home/end, +/-";
const char* const Knob_Hint = "Click and hold down a mouse button and move left or right.\n"
                              "Keyboard: left/right, page up/down, home/end, +/-";
const char* const Slider_Hint = "Click and hold down a mouse button, move up or down.\n"
                                "Keyboard: cursor up/down, page up/down, home/end, +/-";
const char* const Switch_Hint = "Click to change. Applies to:\n"
                                " Editor: VCA Mode, Portamento Switch\n"
                                " Patch: After Touch, Key Mode\n"
                                "Keyboard: cursor up/down, page up/down, home/end, +/-";

// Each kind formats the value its own way. The selector shows a letter only for 0..3, and any
// other index shows nothing, so the caller leaves the text as it is.
std::optional<std::string> Demo_Display(int i, int v) {
    switch (i) {
    case Lever:
        // The lever splits 0..127 into four bands of 32, numbered from the top. For v=127:
        // (127-127)/32+1 = 1. For v=96: 31/32+1 = 1. For v=0: 127/32+1 = 4.
        return std::to_string((127 - v) / 32 + 1);
    case Knob:
        return std::to_string(Tune_Disp(static_cast<int16_t>(v)));
    case Slider:
        return std::to_string(jx8p::level_display(v));
    case Switch:
        // 64, the value Switch_Toggle sets for on, shows ON. 0 shows OFF.
        return v > 63 ? "ON" : "OFF";
    case Selector:
        if (v >= 0 && v < Selector_Lights)
            return std::string(1, static_cast<char>('A' + v));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

int Lever_Top_For(int v) {
    // v is clamped to a byte before the shared rule picks the top of its stop among the
    // Lever_Stops positions.
    return *jx8p::switch_top(Lever_Top, Lever_Stops, jx8p::clamp_byte(v));
}

int Slider_Top_For(int v) {
    return jx8p::cap_top(Slider_Bottom, v);
}

PointerPos Knob_Pointer_For(int semitones) {
    return knob_pointer_pos(Knob_Centre_Left, Knob_Centre_Top, Knob_Degrees, semitones);
}

Step Lever_Key(int v, int key) {
    // A key the rule does not handle keeps the value as it was, but a Step is still returned, so
    // the caller sets and shows that value again.
    const int value = jx8p::switch_key_value(Lever_Stops, v, key).value_or(v);
    return {value, Lever_Top_For(value)};
}

// The lever takes the integer part of its drag like a slider (the editors' levers round), and
// shows and moves at every event without the editors' sending threshold.
Step Lever_Drag(int v, double y) {
    const int value = jx8p::slider_drag_value(v, y);
    return {value, Lever_Top_For(value)};
}

Step Slider_Key(int v, int key) {
    const int value = jx8p::slider_key_value(v, key).value_or(v);
    return {value, Slider_Top_For(value)};
}

Step Slider_Drag(int v, double y) {
    const int value = jx8p::slider_drag_value(v, y);
    return {value, Slider_Top_For(value)};
}

namespace {

// Bundles the semitones with their stored byte and the pointer's place, so key steps and drag
// steps both return all three.
Knob_Step knob_at(int semitones) {
    return {semitones, Tune_Value(semitones), Knob_Pointer_For(semitones)};
}

} // namespace

Knob_Step Knob_Key(int v, int key) {
    // The byte is turned into semitones, the key moves the semitones, and knob_at maps them back.
    // The stored value therefore becomes the lowest byte of the new semitone's band.
    return knob_at(jx8p::coarse_key_semitones(Tune_Disp(static_cast<int16_t>(v)), key));
}

Knob_Drag_Step Knob_Drag(int v, double x, int last_x) {
    // The drag also counts in semitones. It returns the scaled x it measured from, which the
    // caller keeps in Knob_Last_X for the next move.
    const auto step = jx8p::coarse_drag_step(Tune_Disp(static_cast<int16_t>(v)), x, last_x);
    return {knob_at(step.value), step.last_x};
}

bool Switch_Key_Toggles(int key) {
    return jx8p::vca_toggle_key(key);
}

Toggle Switch_Toggle(int v) {
    // At or below 63 counts as off. Off turns on at 64 and moves up by Switch_Travel (a negative
    // delta); on turns off at 0 and moves down by the same 10 pixels.
    if (v <= 63)
        return {64, -Switch_Travel};
    return {0, Switch_Travel};
}

Selector_Step Selector_Key(int lit, int key, bool back_tab) {
    switch (key) {
    case vk::Down:
    case vk::Page_Down:
        // Down and Page Down move to the next light, clamped at the last one (3). Up and Page Up
        // clamp at 0, so Up on light 0 still returns light 0 to select.
        return {std::min(lit + 1, Selector_Lights - 1)};
    case vk::Up:
    case vk::Page_Up:
        return {std::max(lit - 1, 0)};
    case vk::Tab:
        // Tab leaves the selector without changing the light: forward goes to the lever, Shift+Tab
        // goes back to the switch.
        return {std::nullopt, back_tab ? Focus_To::Switch : Focus_To::Lever};
    default:
        // Any other key gives neither a light nor a focus move.
        return {};
    }
}

} // namespace help
