/*
 * Plain arithmetic that turns key presses and mouse drags into new parameter bytes, finds where
 * slider caps and levers stand, and builds the parameter message text. Byte results are kept
 * within 0..127 through clamp_byte or clamp_level. Knob drag steps return both the new value and
 * the updated last x, which the caller must keep and pass into the next step. Lever key steps move
 * by 32, a quarter of the range.
 */
#include "panel/jx8p_gesture_rules.h"

#include "core/sysex_codec.h"
#include "panel/knob_rules.h"
#include "panel/position_rules.h"

#include <algorithm>
#include <cstdlib>

namespace jx8p {

int clamp_byte(int v) {
    return std::clamp(v, Lowest_Byte, Highest_Byte);
}

int level_display(int v) {
    // Integer division truncates: 127 gives 99, 64 gives 49 (6336 / 127 = 49.9), and 1 gives 0.
    return v * 99 / 127;
}

std::string param_message_text(const std::string& header, int p, int v) {
    return header + Hex_Token(p) + Hex_Token(clamp_byte(v)) + "F7";
}

std::optional<int> slider_key_value(int stored, int key, int page_step) {
    int w = stored;
    switch (key) {
    case vk::Up:
    case vk::Numpad_Plus:
        Value_Inc(w);
        break;
    case vk::Down:
    case vk::Numpad_Minus:
        Value_Dec(w);
        break;
    case vk::Page_Up:
        // Page steps may overshoot the range; the clamp at the end pulls, for example, 120 + 16
        // back to 127.
        w += page_step;
        break;
    case vk::Page_Down:
        w -= page_step;
        break;
    case vk::Home:
        w = Highest_Byte;
        break;
    case vk::End:
        w = Lowest_Byte;
        break;
    default:
        // An unhandled key gives an empty result, so the caller can tell an ignored key from an
        // unchanged value.
        return std::nullopt;
    }
    return clamp_byte(w);
}

static bool three_position(int stops) {
    return stops == 3;
}

std::optional<int> switch_key_value(int stops, int stored, int key) {
    int v = stored;
    switch (key) {
    case vk::Up:
    case vk::Page_Up:
    case vk::Numpad_Plus:
        // Up moves a quarter: 0, 32, 64, 96, then 128, which the min below caps to 127. Down from
        // 127 goes 95, 63, 31, 0.
        v = v >= 127 ? 127 : v + 32;
        break;
    case vk::Down:
    case vk::Page_Down:
    case vk::Numpad_Minus:
        v = v <= 31 ? 0 : v - 32;
        break;
    case vk::Home:
        v = Highest_Byte;
        break;
    case vk::End:
        v = Lowest_Byte;
        break;
    default:
        return std::nullopt;
    }
    // A three-position lever tops out at 64. From 64, Up gives 96, which is cut back to 64, and
    // Home's 127 also becomes 64.
    if (three_position(stops) && v > 64)
        v = 64;
    return std::min(v, Highest_Byte);
}

static double clamp_level(double w) {
    return std::clamp(w, 0.0, 127.0);
}

int slider_drag_value(int stored, double y) {
    // Clamped first, then truncated: stored 50 and y 3.7 give 46.3, which becomes 46.
    return static_cast<int>(clamp_level(stored - y));
}

int switch_drag_value(int stored, double y) {
    // Rounds half to even: 50 - 3.5 = 46.5 becomes 46.
    return round_half_even(clamp_level(stored - y));
}

bool switch_drag_sends(int last_param, int last_value, int p, int d) {
    // A drag on a different lever from the last one never sends, and neither does a move of 4 or
    // less.
    return last_param == p && std::abs(last_value - d) > 4;
}

int cap_top(int bottom, int v) {
    // For example, with bottom 200, v 127 gives 120 and v 64 gives 160 (5120 / 127 truncates to
    // 40).
    return bottom - v * 80 / 127;
}

std::optional<int> switch_top(int top, int stops, int v) {
    if (v < 0 || v > 127)
        return std::nullopt;
    if (!three_position(stops)) {
        // A four-position lever maps each 32-wide band of bytes to a top 30, 20, 10 or 0 pixels
        // below the highest stop.
        if (v <= 31)
            return top + 30;
        if (v <= 63)
            return top + 20;
        if (v <= 95)
            return top + 10;
        return top;
    }
    // A three-position lever answers only to the bands 0..15, 32..47 and 64..96. Bytes in the
    // gaps, such as 20 or 100, give empty, so the lever is not moved.
    if (v <= 15)
        return top + 20;
    if (v >= 32 && v <= 47)
        return top + 10;
    if (v >= 64 && v <= 96)
        return top;
    return std::nullopt;
}

int coarse_key_semitones(int semitones, int key) {
    int s = semitones;
    switch (key) {
    case vk::Up:
    case vk::Right:
    case vk::Numpad_Plus:
        s += 1;
        break;
    case vk::Down:
    case vk::Left:
    case vk::Numpad_Minus:
        s -= 1;
        break;
    case vk::Digit_0:
    case vk::Numpad_0:
        s = 0;
        break;
    case vk::Page_Up:
        s += 6;
        break;
    case vk::Page_Down:
        s -= 6;
        break;
    case vk::Home:
        s = 12;
        break;
    case vk::End:
        s = -12;
        break;
    default:
        // Any other key leaves s as it is, but it is still clamped, so an out-of-range input comes
        // back within -12..12.
        break;
    }
    return std::clamp(s, -12, 12);
}

int fine_key_value(int stored, int key) {
    // The knob steps like a slider by 10 a page, turns with Right and Left too, and 0 centres it.
    switch (key) {
    case vk::Digit_0:
    case vk::Numpad_0:
        return 63;
    case vk::Right:
        key = vk::Up;
        break;
    case vk::Left:
        key = vk::Down;
        break;
    default:
        break;
    }
    // Any key the slider step ignores returns the stored byte, clamped.
    return slider_key_value(stored, key, 10).value_or(clamp_byte(stored));
}

Knob_Step coarse_drag_step(int semitones, double x, int last_x) {
    // x is scaled to semitones before it is compared. With last_x 2, x 14 scales to 4 (3.5 rounds
    // to even), which adds 2 semitones.
    const int scaled = round_half_even(x / 4);
    int s = semitones;
    if (scaled != last_x) {
        s += scaled - last_x;
        last_x = scaled;
    }
    return {std::clamp(s, -12, 12), last_x};
}

Knob_Step fine_drag_step(int stored, double x, int last_x) {
    double w = stored;
    // Unlike the coarse step, the raw x is compared and added, while last_x keeps its rounded
    // value. For example, stored 60, x 5.5 and last_x 3 give 62.5, which becomes 62, and last_x
    // becomes 6.
    if (x != last_x) {
        w += x - last_x;
        last_x = round_half_even(x);
    }
    return {round_half_even(clamp_level(w)), last_x};
}

bool vca_toggle_key(int key) {
    switch (key) {
    case vk::Page_Up:
    case vk::Page_Down:
    case vk::End:
    case vk::Home:
    case vk::Up:
    case vk::Down:
    case vk::Numpad_Plus:
    case vk::Numpad_Minus:
        return true;
    default:
        return false;
    }
}

Toggle_Step vca_toggle(int stored) {
    // Adding or subtracting 64 swaps the lower and upper halves: 10 becomes 74 with the lever 10
    // pixels up, and 74 becomes 10 with it 10 pixels down. Bytes outside 0..127 stay as they are
    // and do not move the lever.
    if (stored >= 0 && stored <= 63)
        return {stored + 64, -10};
    if (stored >= 64 && stored <= 127)
        return {stored - 64, 10};
    return {stored, 0};
}

} // namespace jx8p
