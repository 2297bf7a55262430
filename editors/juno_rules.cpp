/*
 * Holds the 36 Alpha Juno controls as one constexpr table and the plain rules that turn a stored
 * byte into a Top and a key or drag into a byte. The window's events and the artwork plan both
 * read this table, so a control's left, base and step set both where its cap moves and where its
 * slot and marks are painted. Controls are found by parameter or name through the shared row
 * helpers. Juno_Slider_Top and Juno_Switch_Top serve the whole-panel refresh.
 */
#include "editors/juno_rules.h"
#include "editors/control_rows.h"
#include "platform/key_codes.h"

#include "editors/juno_envelope.h"
#include "panel/knob_rules.h"
#include "panel/position_rules.h"

#include <algorithm>
#include <cstdlib>

namespace juno {

namespace {

// A slider's cap moves 80 pixels over the values 0..127.
constexpr int Slider_Travel = 80;

constexpr Control lever(const char* name, int p, int left, int base, int maximum,
                        bool reversed = false, int help = 0, int step = 10,
                        Display display = Display::Value) {
    return {name, p, Kind::Lever, "bl", left, base, maximum, reversed, step, help, display};
}

constexpr Control slider(const char* name, int p, int left, int base, int help = 0,
                         Display display = Display::Value) {
    // A slider's step is 0 because top uses Slider_Travel for sliders.
    return {name, p, Kind::Slider, "bm", left, base, 127, false, 0, help, display};
}

// Display::Envelope makes Set_Param redraw the graph when one of these changes.
constexpr Control envelope(const char* name, int p, int left) {
    return slider(name, p, left, 382, 0, Display::Envelope);
}

// The rows are in tab order, not in parameter order; DCO_Range is parameter 6. Bender_Range moves
// 2 pixels per value, 24 pixels over 0..12.
constexpr std::array<Control, Control_Count> Controls = {{
    // Oscillator row.
    lever("DCO_Range", 6, 18, 29, 3, true, 1),
    slider("DCO_LFO", 11, 61, 110, 4),
    slider("DCO_Env", 12, 91, 110),
    lever("DCO_EnvMode", 0, 136, 29, 3, true),
    slider("DCO_After", 13, 183, 110),
    lever("DCO_Pulse", 3, 229, 59, 3),
    lever("DCO_SawTooth", 4, 274, 79, 5, false, 2),
    lever("DCO_Sub", 5, 318, 79, 5, false, 2),
    lever("DCO_SubLevel", 7, 362, 110, 3),
    lever("DCO_NoiseLevel", 8, 399, 110, 3),
    slider("DCO_PWM", 14, 443, 110),
    slider("DCO_PWMRate", 15, 473, 110),
    // LFO, filter and amplifier row.
    slider("LFO_DelayTime", 25, 21, 246),
    slider("LFO_Rate", 24, 51, 246),
    lever("VCF_HPF", 9, 99, 246, 3),
    slider("VCF_Freq", 16, 139, 246),
    slider("VCF_Res", 17, 169, 246),
    slider("VCF_LFO", 18, 199, 246, 4),
    slider("VCF_ENV", 19, 229, 246),
    lever("VCF_EnvMode", 1, 277, 165, 3, true),
    slider("VCF_Keyfollow", 20, 322, 246),
    slider("VCF_After", 21, 352, 246),
    slider("VCA_Level", 22, 401, 246),
    lever("VCA_EnvMode", 2, 447, 165, 3, true),
    slider("VCA_After", 23, 491, 246),
    // Chorus, envelope and bender row.
    lever("Chorus_OnOff", 10, 24, 382, 1),
    slider("Chorus_Rate", 34, 67, 382),
    envelope("ENV_T1", 26, 121),
    envelope("ENV_L1", 27, 151),
    envelope("ENV_T2", 28, 181),
    envelope("ENV_L2", 29, 211),
    envelope("ENV_T3", 30, 241),
    envelope("ENV_L3", 31, 271),
    envelope("ENV_T4", 32, 301),
    envelope("ENV_Keyfollow", 33, 331),
    lever("Bender_Range", 35, 379, 322, 12, false, 0, 2, Display::Bender),
}};

constexpr std::array<Place, 7> Places = {{
    {"PictureEnv", 0, 136, Env_Box_Width, Env_Box_Height},
    {"Pic_Polvane", 417, 274, 110, 50},
    {"Pic_Vorlan", 433, 326, 79, 14},
    {"ED_Seq_Start", 226, 107, 22, 22},
    {"Keys_Pic", 252, 107, 43, 22},
    {"ED_Seq_Stop", 299, 107, 22, 22},
    {"Tone_Name", 380, 378, 130, 21},
}};

} // namespace

const std::array<Place, 7>& fixed_places() {
    return Places;
}

const std::array<Control, Control_Count>& controls() {
    return Controls;
}

const Control* control_of_param(int p) {
    return row_of_param(Controls, p);
}

const Control* control_named(std::string_view name) {
    return row_named(Controls, name);
}

// For a slider at base 110, v = 64 gives 64 × 80 / 127 = 40 in integer division, so the Top is 70;
// v = 127 gives 30. A reversed lever moves down: DCO_Range at v = 3 gives 29 + 30 = 59.
int top(const Control& c, int v) {
    const int w = std::clamp(v, 0, c.maximum);
    if (c.kind == Kind::Slider)
        return c.base - w * Slider_Travel / 127;
    return c.reversed ? c.base + c.step * w : c.base - c.step * w;
}

Travel travel(const Control& c) {
    const int at_zero = top(c, 0), at_maximum = top(c, c.maximum);
    // min and max keep highest above lowest for reversed levers; DCO_Range covers 29..59.
    return {std::min(at_zero, at_maximum), std::max(at_zero, at_maximum)};
}

std::optional<int> switch_key_value(const Control& c, int stored, int key) {
    int v = stored;
    switch (key) {
    case vk::Up:
    case vk::Page_Up:
    case vk::Numpad_Plus:
        // On a reversed lever a rising value moves the cap down, so Up lowers the value to move
        // the cap up.
        if (c.reversed)
            Value_Dec(v);
        else
            Value_Inc(v);
        break;
    case vk::Down:
    case vk::Page_Down:
    case vk::Numpad_Minus:
        if (c.reversed)
            Value_Inc(v);
        else
            Value_Dec(v);
        break;
    case vk::Home:
        // Home on a lever that is not reversed asks for 127, which the clamp below cuts to the
        // lever's maximum, e.g. 3.
        v = c.reversed ? 0 : 127;
        break;
    case vk::End:
        v = c.reversed ? 127 : 0;
        break;
    default:
        return std::nullopt;
    }
    // The result is kept in 0..maximum, whatever the step gave.
    return std::clamp(v, 0, c.maximum);
}

int slider_drag_value(int stored, float y) {
    // For example, a stored 64 with y = −2.5 gives 66.5, which rounds to 66.
    return round_half_even(std::clamp(stored - y, 0.0f, 127.0f));
}

// For a lever that is not reversed, a stored 2 with y = −30 gives d = −1.5, so 3.5 rounds to 4,
// and a maximum of 3 then caps it at 3.
int switch_drag_value(const Control& c, int stored, float y) {
    const float d = y / 20.0f;
    const float w = c.reversed ? stored + d : stored - d;
    return std::min(round_half_even(std::clamp(w, 0.0f, 127.0f)), c.maximum);
}

bool switch_drag_sends(int last_param, int last_value, int p, int before, int after) {
    return after != before || (last_param == p && std::abs(last_value - after) == 1);
}

std::string value_text(int v) {
    return std::to_string(v);
}

std::string bender_text(int v) {
    // The leading space is part of the bender display.
    return " " + std::to_string(v);
}

bool param_send_due(const std::string& last_sent, const std::string& text) {
    return text != last_sent;
}

} // namespace juno

int Juno_Slider_Top(int p, int v) {
    const juno::Control* c = juno::control_of_param(p);
    if (c && c->kind == juno::Kind::Slider)
        return juno::top(*c, v);
    // A parameter without a slider row uses base 382 with the same 80-pixel travel.
    return 382 - v * 80 / 127;
}

int Juno_Switch_Top(int p, int v) {
    const juno::Control* c = juno::control_of_param(p);
    if (c && c->kind == juno::Kind::Lever)
        return juno::top(*c, v);
    // A parameter without a lever row gives 0.
    return 0;
}
