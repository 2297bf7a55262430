/*
 * Implements the patch rules as plain arithmetic that the Patch window applies to its controls and
 * to Patch_Data. A table of the 16 controls is built once and looked up by name and array index.
 * LED rows map an index to a byte and a Top. Key, press and drag rules return the next byte, and
 * for levers and the switch the next Top. Values pass through clamp_byte before they are displayed
 * or put into the message text, and the slider, detune and message rules defer to the jx8p gesture
 * rules.
 */
#include "editors/patch_rules.h"

#include "core/sysex_codec.h"
#include "panel/jx8p_gesture_rules.h"
#include "panel/position_rules.h"

#include <algorithm>

namespace patch {

namespace {

constexpr int Slider_Page_Step = 10;
// The lever's Top runs from 58 at byte 0 up to 28, which is (58 - 28) / 10 = 3 steps of
// Lever_Pitch. That gives four positions, each worth Range_Step in the byte.
constexpr int Range_Top = 28;
constexpr int Range_Bottom = 58;
constexpr int Switch_On = 133;
constexpr int Switch_Off = 143;
constexpr int Lever_Pitch = 10;
constexpr int Range_Step = 32;
constexpr int Switch_Step = 64;

// The vector order is the tab order the window builds from it, and tab_index counts 0..15 along
// it.
std::vector<Control> build_controls() {
    std::vector<Control> c = {
        {"Portamento_Time", -1, Portamento_Time, Kind::Slider, "bm", 0, true, 20, Slider_Bottom, 16,
         16, 28, Slider_Bottom, Display::Level},
        {"Portamento_Switch", -1, Portamento_Switch, Kind::Switch, "br", 1, true, 20, Switch_Off,
         16, 16, Switch_On, Switch_Off, Display::None},
        {"Pitch_Bend_LFO", -1, Bend_LFO, Kind::Slider, "bm", 2, true, 86, Slider_Bottom, 16, 16, 28,
         Slider_Bottom, Display::Level},
        {"Pitch_Bend_Range", -1, Bend_Range, Kind::Lever, "br", 3, true, 117, Range_Bottom, 16, 16,
         Range_Top, Range_Bottom, Display::None},
    };
    // Only the first LED of a row is a tab stop; the row moves the focus itself.
    for (int i = 0; i < 6; ++i)
        c.push_back({"Key_Mode", i, Key_Mode, Kind::Led, "led", 4 + i, i == 0, 152,
                     led_top(Led_Row::Key_Mode, i), 14, 14, 0, 0, Display::None});
    // Counting down lists after touch LED 3 (tab 10, Top 17) first and LED 0 (tab 13, Top 62)
    // last. The row is therefore tabbed top to bottom like the key mode row, although led_top puts
    // its LED 0 lowest.
    for (int i = 3; i >= 0; --i)
        c.push_back({"After_Touch", i, After_Touch, Kind::Led, "led", 13 - i, i == 0, 222,
                     led_top(Led_Row::After_Touch, i), 14, 14, 0, 0, Display::None});
    // The knob body comes after the after touch LEDs, so Tab from that row lands here.
    c.push_back({"UDTune", -1, Unison_Detune, Kind::Knob, "kn2fp", 14, true, 161, 133, 28, 26, 0, 0,
                 Display::Fine_Tune});
    // The pointer takes the focus only by a click; the redraw puts it on its circle.
    c.push_back({"UDTune_Knopf", -1, Unison_Detune, Kind::Pointer, "kn2fp", 15, false, 12, 6, 4, 4,
                 0, 0, Display::Fine_Tune});
    return c;
}

int clamp_byte(int v) {
    return jx8p::clamp_byte(v);
}

} // namespace

// The function-local static is built on the first call and kept, so the Control pointers handed
// out by find_control stay valid for the program's life.
const std::vector<Control>& controls() {
    static const std::vector<Control> table = build_controls();
    return table;
}

// An LED must be asked for with its index. With the default -1, "Key_Mode" matches no row and the
// result is nullptr.
const Control* find_control(const std::string& name, int index) {
    for (const Control& c : controls())
        if (name == c.name && c.index == index)
            return &c;
    return nullptr;
}

const std::vector<int>& led_values(Led_Row row) {
    static const std::vector<int> key_mode = {0, 1, 2, 4, 5, 6};
    static const std::vector<int> after_touch = {0, 1, 2, 4};
    return row == Led_Row::Key_Mode ? key_mode : after_touch;
}

int led_count(Led_Row row) {
    return static_cast<int>(led_values(row).size());
}

// An out-of-range index takes the nearest end. For example, key mode index 9 becomes 5 and gives
// byte 6, and index -1 becomes 0 and gives byte 0.
int led_value(Led_Row row, int index) {
    return led_values(row).at(static_cast<std::size_t>(std::clamp(index, 0, led_count(row) - 1)));
}

// Key mode LED 2 has Top 17 + 15 * 2 = 47. After touch LED 0 counts from the bottom: from_top = 3,
// so its Top is 62.
int led_top(Led_Row row, int index) {
    const int from_top = row == Led_Row::Key_Mode ? index : led_count(row) - 1 - index;
    return 17 + 15 * from_top;
}

Led_Key led_key(Led_Row row, int lit_index, int other_index, int key, bool shift) {
    const int last = led_count(row) - 1;
    const int lit = std::clamp(lit_index, 0, last);
    // Key mode counts down the panel, after touch up it: Up is the LED above in both.
    const bool up_is_higher_index = row == Led_Row::After_Touch;
    switch (key) {
    case vk::Up:
    case vk::Page_Up:
    case vk::Down:
    case vk::Page_Down: {
        const bool up = key == vk::Up || key == vk::Page_Up;
        // In key mode, Up gives step -1, because lower indexes stand higher. In after touch, Up
        // gives +1. At an end the clamp keeps the index, and Select still fires.
        const int step = up == up_is_higher_index ? 1 : -1;
        return {Led_Key::Select, std::clamp(lit + step, 0, last), Focus_Target::None};
    }
    // Tab follows the tab order. Key mode goes back to the range lever or forward to the after
    // touch row's lit LED. After touch goes back to key mode's lit LED or forward to the knob.
    case vk::Tab:
        if (row == Led_Row::Key_Mode)
            return shift ? Led_Key{Led_Key::Move_Focus, 0, Focus_Target::Pitch_Bend_Range}
                         : Led_Key{Led_Key::Move_Focus, other_index, Focus_Target::After_Touch};
        return shift ? Led_Key{Led_Key::Move_Focus, other_index, Focus_Target::Key_Mode}
                     : Led_Key{Led_Key::Move_Focus, 0, Focus_Target::UDTune};
    default:
        return {};
    }
}

// A key the jx8p rule does not handle returns the stored byte through clamp_byte, so the caller
// can always store and send the result.
int slider_key_value(int stored, int key) {
    return jx8p::slider_key_value(stored, key, Slider_Page_Step).value_or(clamp_byte(stored));
}

std::optional<Direction> lever_key_direction(int key) {
    switch (key) {
    case vk::Up:
    case vk::Page_Up:
        return Direction::Up;
    case vk::Down:
    case vk::Page_Down:
        return Direction::Down;
    default:
        return std::nullopt;
    }
}

// For example, Top 48 with byte 32 and Up gives Top 38 and byte 64. At Top 28 Up changes nothing
// but the clamp. A byte a drag left between bands still moves by 32: Top 58 with byte 20 and Up
// gives 48 and 52.
Lever_Step bend_range_step(Direction direction, int top, int stored) {
    Lever_Step s{top, stored};
    if (direction == Direction::Up && top > Range_Top) {
        s.top -= Lever_Pitch;
        s.value += Range_Step;
    } else if (direction == Direction::Down && top < Range_Bottom) {
        s.top += Lever_Pitch;
        s.value -= Range_Step;
    }
    s.value = clamp_byte(s.value);
    return s;
}

// For v = 40, 40 % 32 = 8, so the Top is 58 - 10 * 1 = 48. For v = 20 or v = 127 the remainder is
// 16 or more, so the result is empty and the lever stays.
std::optional<int> bend_range_drag_top(int v) {
    if (v < 0 || v > 127 || v % Range_Step >= 16)
        return std::nullopt;
    return Range_Bottom - Lever_Pitch * (v / Range_Step);
}

// A Top below 143 counts as on, so it flips to off. Off with byte 10 turns on with 74. Off with
// byte 100, out of step, gives 164, clamped to 127. On with byte 10 gives -54, clamped to 0.
Lever_Step portamento_toggle(int top, int stored) {
    if (top > Switch_On)
        return {Switch_On, std::clamp(stored + Switch_Step, Switch_Step, 127)};
    return {Switch_Off, std::clamp(stored - Switch_Step, 0, Switch_Step - 1)};
}

// The pointer turns by the fine-tune display value of the byte, Knob_Degrees per step, about the
// centre inside the knob body.
PointerPos udtune_pointer(int v) {
    return knob_pointer_pos(Knob_Centre_Left, Knob_Centre_Top, Knob_Degrees,
                            FTune_Disp(static_cast<int16_t>(clamp_byte(v))));
}

// The switch, the lever and the LED bytes yield empty, and the window then shows an empty string.
std::optional<std::string> value_text(int p, int v) {
    switch (p) {
    case Portamento_Time:
    case Bend_LFO:
        return std::to_string(jx8p::level_display(clamp_byte(v)));
    case Unison_Detune:
        return std::to_string(FTune_Disp(static_cast<int16_t>(clamp_byte(v))));
    default:
        return std::nullopt;
    }
}

// The parameter number is clamped here. The value goes to jx8p::param_message_text as given.
std::string message_text(int channel, int p, int v) {
    // The patch header is always the JX-8P's, whatever synthesizer is selected.
    return jx8p::param_message_text(jx8p_file_headers(channel).Hdr_Patch_IPR, clamp_byte(p), v);
}

} // namespace patch
