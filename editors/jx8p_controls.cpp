/*
 * Holds the JX-8P editor's parameter controls as one constexpr table and answers lookups over it
 * by parameter and by name. Small helpers build each row, working out its stop Tops from a few
 * layout constants. redraw_top dispatches on a row's Redraw kind. Sliders go through Slider_Top,
 * four-position levers through Switch_Top_A or Switch_Top_B, and banded levers are worked out here
 * from the row's bottom, stops and band. Knobs give nothing. Slider_Top looks the parameter up in
 * the same table to find its slider's bottom, so the table and the free functions always agree.
 */
#include "editors/jx8p_controls.h"
#include "editors/control_rows.h"

#include "panel/jx8p_gesture_rules.h"
#include "panel/position_rules.h"

#include <algorithm>

namespace jx8p {

namespace {

// A slider's bottom is its top plus this travel: DCO1_LFO, with top 152, gets bottom 232.
constexpr int Slider_Travel = 80; // from a cap's highest Top to its lowest
constexpr int Stop_Pitch = 10;    // between a lever's positions
constexpr int Four_Stops = 4;
// Four bands of 32 cover the bytes 0..127 exactly, so a four-position lever's last band ends where
// the byte range does.
constexpr int Byte_Band = 32; // bytes per position of a four-position lever
// The highest stops of the levers of the upper and the lower row, and their lowest.
constexpr int Row_A_Top = 32;
constexpr int Row_B_Top = 278;
// The lowest stops are 32 + 3 * 10 = 62 for the upper row and 278 + 30 = 308 for the lower; the
// byte 0 puts a lever there.
constexpr int Row_A_Bottom = Row_A_Top + (Four_Stops - 1) * Stop_Pitch;
constexpr int Row_B_Bottom = Row_B_Top + (Four_Stops - 1) * Stop_Pitch;
constexpr int Knob_Top = 102;

// A slider cap, redrawn by its travel.
constexpr Control slider(const char* name, int p, int help, int tab, int top, int left) {
    const int bottom = top + Slider_Travel;
    return {name, p, Kind::Slider, "bm", help, tab, top, bottom, left, Redraw::Slider, 0, 0};
}

// A four-position lever of the upper row (A) or the lower (B).
constexpr Control lever(const char* name, int p, const char* tag, int help, int tab, Redraw row,
                        int left) {
    // Only the row decides the Tops; every lever made here has four positions of 32 bytes.
    const bool upper = row == Redraw::Row_A_Lever;
    const int top = upper ? Row_A_Top : Row_B_Top;
    const int bottom = upper ? Row_A_Bottom : Row_B_Bottom;
    return {name, p, Kind::Lever, tag, help, tab, top, bottom, left, row, Four_Stops, Byte_Band};
}

// A lever, or the toggle, of `stops` positions of `band` bytes each.
constexpr Control banded(const char* name, int p, const char* tag, int tab, Kind kind, int top,
                         int left, int stops, int band) {
    // Chorus_Mode, with top 398 and 3 stops, gets bottom 418; VCA_Mode, with top 152 and 2 stops,
    // gets 162.
    const int bottom = top + (stops - 1) * Stop_Pitch;
    return {name, p, kind, tag, 0, tab, top, bottom, left, Redraw::Banded, stops, band};
}

// A tune knob, which stays where the picture set-up puts it.
constexpr Control knob(const char* name, int p, const char* tag, int help, int tab, Kind kind,
                       int left) {
    // Top and bottom are the same because a knob turns in place rather than travelling.
    return {name, p, kind, tag, help, tab, Knob_Top, Knob_Top, left, Redraw::Knob, 0, 0};
}

// Short aliases that keep each lever row of the table on one line.
constexpr Redraw A = Redraw::Row_A_Lever;
constexpr Redraw B = Redraw::Row_B_Lever;

// Parameter, tag, help number, place in the tab order, the Top of the highest stop and the column.
constexpr std::array<Control, Control_Count> Controls = {{
    lever("DCO1_Range", 11, "bl", 1, 0, A, 19),
    lever("DCO1_Waveform", 12, "bl", 2, 1, A, 59),
    knob("DCO1_Tune", 13, "kn1", 3, 2, Kind::Coarse_Knob, 33),
    slider("DCO1_LFO", 14, 4, 3, 152, 19),
    slider("DCO1_ENV", 15, 0, 4, 152, 58),
    lever("DCO2_Range", 16, "bl", 1, 5, A, 119),
    lever("DCO2_Waveform", 17, "bl", 2, 6, A, 159),
    lever("DCO2_Crossmod", 18, "br", 0, 7, A, 189),
    knob("DCO2_Tune", 19, "kn2", 3, 8, Kind::Coarse_Knob, 122),
    knob("DCO2_FTune", 20, "kn2f", 0, 10, Kind::Fine_Knob, 182),
    slider("DCO2_LFO", 21, 4, 12, 152, 119),
    slider("DCO2_ENV", 22, 0, 13, 152, 158),
    lever("DCO_Dynamics", 26, "bl", 0, 14, B, 19),
    lever("DCO_Mode", 27, "bl", 0, 15, B, 59),
    slider("Mixer_DCO1", 28, 0, 16, 32, 259),
    slider("Mixer_DCO2", 29, 0, 17, 32, 298),
    slider("Mixer_ENV", 30, 0, 18, 152, 299),
    lever("Mixer_Dynamics", 31, "bl", 0, 19, B, 259),
    lever("Mixer_Mode", 32, "bl", 0, 20, B, 299),
    lever("VCF_HPF", 33, "bl", 0, 21, A, 359),
    slider("VCF_CutoffF", 34, 0, 22, 32, 399),
    slider("VCF_Res", 35, 0, 23, 32, 438),
    slider("VCF_LFO", 36, 4, 24, 152, 360),
    slider("VCF_ENV", 37, 0, 25, 152, 399),
    slider("VCF_Keyfollow", 38, 0, 26, 152, 438),
    lever("VCF_Dynamics", 39, "bl", 0, 27, B, 359),
    lever("VCF_Mode", 40, "bl", 0, 28, B, 399),
    slider("VCA_Level", 41, 0, 29, 32, 489),
    lever("VCA_Dynamics", 42, "bl", 0, 31, B, 489),
    banded("Chorus_Mode", 43, "br", 45, Kind::Lever, 398, 488, 3, Byte_Band),
    banded("LFO_Waveform", 44, "bl", 32, Kind::Lever, 377, 18, 3, Byte_Band),
    slider("LFO_DelayT", 45, 0, 33, 357, 45),
    slider("LFO_Rate", 46, 0, 34, 357, 84),
    slider("ENV1_Attack", 47, 0, 35, 357, 135),
    slider("ENV1_Decay", 48, 0, 36, 357, 165),
    slider("ENV1_Sustain", 49, 0, 37, 357, 195),
    slider("ENV1_Release", 50, 0, 38, 357, 225),
    banded("ENV1_Keyfollow", 51, "br", 39, Kind::Lever, 388, 265, Four_Stops, Byte_Band),
    slider("ENV2_Attack", 52, 0, 40, 357, 315),
    slider("ENV2_Decay", 53, 0, 41, 357, 345),
    slider("ENV2_Sustain", 54, 0, 42, 357, 375),
    slider("ENV2_Release", 55, 0, 43, 357, 405),
    banded("ENV2_Keyfollow", 56, "br", 44, Kind::Lever, 388, 445, Four_Stops, Byte_Band),
    banded("VCA_Mode", 58, "br", 30, Kind::Toggle, 152, 489, 2, 64),
}};

} // namespace

const std::array<Control, Control_Count>& controls() {
    return Controls;
}

// Both lookups return a pointer into the static table, so it stays valid for the whole run.
const Control* control_of_param(int p) {
    return row_of_param(Controls, p);
}

const Control* control_named(std::string_view name) {
    return row_named(Controls, name);
}

std::optional<int> redraw_top(const Control& c, int v) {
    switch (c.redraw) {
    case Redraw::Slider:
        return Slider_Top(static_cast<int16_t>(c.p), static_cast<int16_t>(v));
    case Redraw::Row_A_Lever:
        return Switch_Top_A(static_cast<int16_t>(v));
    case Redraw::Row_B_Lever:
        return Switch_Top_B(static_cast<int16_t>(v));
    case Redraw::Banded:
        // A byte outside Lowest_Byte..Highest_Byte leaves the lever where it stands.
        if (v < Lowest_Byte || v > Highest_Byte)
            return std::nullopt;
        // Each band of bytes moves the cap one stop up from the bottom, and the min holds bytes
        // past the last band at the highest stop. For Chorus_Mode (bottom 418, band 32, 3 stops),
        // byte 40 gives 40 / 32 = 1 and Top 408, while byte 100 gives 3, held to 2, so Top 398.
        // For VCA_Mode (band 64), byte 63 gives 162 and byte 64 gives 152.
        return c.bottom - Stop_Pitch * std::min(v / c.band, c.stops - 1);
    case Redraw::Knob:
        break;
    }
    return std::nullopt;
}

Display_Class display_class(int p) {
    // Looks the row up by parameter number, so the answer comes from the control's kind, not from
    // the number itself.
    const Control* c = control_of_param(p);
    if (!c)
        return Display_Class::None;
    switch (c->kind) {
    case Kind::Slider:
        return Display_Class::Level;
    case Kind::Coarse_Knob:
        return Display_Class::Coarse_Tune;
    case Kind::Fine_Knob:
        return Display_Class::Fine_Tune;
    case Kind::Lever:
    case Kind::Toggle:
        break;
    }
    return Display_Class::None;
}

} // namespace jx8p

int16_t Slider_Top(int16_t p, int16_t v) {
    const jx8p::Control* c = jx8p::control_of_param(p);
    // cap_top measures from this base, the Top that stands for the byte 0 of the slider.
    const int base = c && c->kind == jx8p::Kind::Slider ? c->bottom : 0;
    return static_cast<int16_t>(jx8p::cap_top(base, v));
}

int16_t Switch_Top_A(int16_t v) {
    // Both rows share four_band_top and differ only in the bottom they pass: 62 for row A and 308
    // for row B.
    return four_band_top(v, jx8p::Row_A_Bottom);
}

int16_t Switch_Top_B(int16_t v) {
    return four_band_top(v, jx8p::Row_B_Bottom);
}
