// The JX-8P editor's parameter controls: which byte each edits, by which rules, and the two
// pixel constants its handlers pass to those rules.
#pragma once

#include <array>

namespace jx8p {

enum class Control_Kind { Slider, Lever, Coarse_Knob, Fine_Knob, Toggle };

struct Control_Row {
    const char* name;
    int p;
    Control_Kind kind;
    int top;
    int bottom;
};

using K = Control_Kind;

constexpr std::array<Control_Row, 44> Controls = {{
    {"DCO1_Range", 11, K::Lever, 32, 62},       {"DCO1_Waveform", 12, K::Lever, 32, 62},
    {"DCO1_Tune", 13, K::Coarse_Knob, 0, 0},    {"DCO1_LFO", 14, K::Slider, 152, 232},
    {"DCO1_ENV", 15, K::Slider, 152, 232},      {"DCO2_Range", 16, K::Lever, 32, 62},
    {"DCO2_Waveform", 17, K::Lever, 32, 62},    {"DCO2_Crossmod", 18, K::Lever, 32, 62},
    {"DCO2_Tune", 19, K::Coarse_Knob, 0, 0},    {"DCO2_FTune", 20, K::Fine_Knob, 0, 0},
    {"DCO2_LFO", 21, K::Slider, 152, 232},      {"DCO2_ENV", 22, K::Slider, 152, 232},
    {"DCO_Dynamics", 26, K::Lever, 278, 308},   {"DCO_Mode", 27, K::Lever, 278, 308},
    {"Mixer_DCO1", 28, K::Slider, 32, 112},     {"Mixer_DCO2", 29, K::Slider, 32, 112},
    {"Mixer_ENV", 30, K::Slider, 152, 232},     {"Mixer_Dynamics", 31, K::Lever, 278, 308},
    {"Mixer_Mode", 32, K::Lever, 278, 308},     {"VCF_HPF", 33, K::Lever, 32, 62},
    {"VCF_CutoffF", 34, K::Slider, 32, 112},    {"VCF_Res", 35, K::Slider, 32, 112},
    {"VCF_LFO", 36, K::Slider, 152, 232},       {"VCF_ENV", 37, K::Slider, 152, 232},
    {"VCF_Keyfollow", 38, K::Slider, 152, 232}, {"VCF_Dynamics", 39, K::Lever, 278, 308},
    {"VCF_Mode", 40, K::Lever, 278, 308},       {"VCA_Level", 41, K::Slider, 32, 112},
    {"VCA_Dynamics", 42, K::Lever, 278, 308},   {"Chorus_Mode", 43, K::Lever, 398, 418},
    {"LFO_Waveform", 44, K::Lever, 377, 397},   {"LFO_DelayT", 45, K::Slider, 357, 437},
    {"LFO_Rate", 46, K::Slider, 357, 437},      {"ENV1_Attack", 47, K::Slider, 357, 437},
    {"ENV1_Decay", 48, K::Slider, 357, 437},    {"ENV1_Sustain", 49, K::Slider, 357, 437},
    {"ENV1_Release", 50, K::Slider, 357, 437},  {"ENV1_Keyfollow", 51, K::Lever, 388, 418},
    {"ENV2_Attack", 52, K::Slider, 357, 437},   {"ENV2_Decay", 53, K::Slider, 357, 437},
    {"ENV2_Sustain", 54, K::Slider, 357, 437},  {"ENV2_Release", 55, K::Slider, 357, 437},
    {"ENV2_Keyfollow", 56, K::Lever, 388, 418}, {"VCA_Mode", 58, K::Toggle, 0, 0},
}};

} // namespace jx8p
