// The JX-8P editor's panel as the design gives it, written out independently of the code that
// draws and places it: each slider and lever with its parameter, its final Left and its travel.
#pragma once

#include <QRect>

#include <algorithm>
#include <vector>

struct Panel_Row {
    const char* name;
    int p;
    int left;
    int lowest;    // Top at the byte 0
    int positions; // 0 for a slider, else the lever's positions, 10 pixels apart
    int band;      // bytes per lever position

    bool slider() const { return positions == 0; }
    int highest() const { return slider() ? lowest - 80 : lowest - 10 * (positions - 1); }
    int top_for(int v) const {
        return slider() ? lowest - v * 80 / 127 : lowest - 10 * std::min(v / band, positions - 1);
    }
    // Everything the cap covers over its whole travel.
    QRect travel() const { return QRect(left, highest(), 16, lowest - highest() + 16); }
};

inline const std::vector<Panel_Row>& panel_rows() {
    static const std::vector<Panel_Row> rows = {
        {"DCO1_Range", 11, 19, 62, 4, 32},       {"DCO1_Waveform", 12, 59, 62, 4, 32},
        {"DCO1_LFO", 14, 19, 232, 0, 0},         {"DCO1_ENV", 15, 58, 232, 0, 0},
        {"DCO2_Range", 16, 119, 62, 4, 32},      {"DCO2_Waveform", 17, 159, 62, 4, 32},
        {"DCO2_Crossmod", 18, 189, 62, 4, 32},   {"DCO2_LFO", 21, 119, 232, 0, 0},
        {"DCO2_ENV", 22, 158, 232, 0, 0},        {"DCO_Dynamics", 26, 19, 308, 4, 32},
        {"DCO_Mode", 27, 59, 308, 4, 32},        {"Mixer_DCO1", 28, 259, 112, 0, 0},
        {"Mixer_DCO2", 29, 298, 112, 0, 0},      {"Mixer_ENV", 30, 299, 232, 0, 0},
        {"Mixer_Dynamics", 31, 259, 308, 4, 32}, {"Mixer_Mode", 32, 299, 308, 4, 32},
        {"VCF_HPF", 33, 359, 62, 4, 32},         {"VCF_CutoffF", 34, 399, 112, 0, 0},
        {"VCF_Res", 35, 438, 112, 0, 0},         {"VCF_LFO", 36, 360, 232, 0, 0},
        {"VCF_ENV", 37, 399, 232, 0, 0},         {"VCF_Keyfollow", 38, 438, 232, 0, 0},
        {"VCF_Dynamics", 39, 359, 308, 4, 32},   {"VCF_Mode", 40, 399, 308, 4, 32},
        {"VCA_Level", 41, 489, 112, 0, 0},       {"VCA_Dynamics", 42, 489, 308, 4, 32},
        {"Chorus_Mode", 43, 488, 418, 3, 32},    {"LFO_Waveform", 44, 18, 397, 3, 32},
        {"LFO_DelayT", 45, 45, 437, 0, 0},       {"LFO_Rate", 46, 84, 437, 0, 0},
        {"ENV1_Attack", 47, 135, 437, 0, 0},     {"ENV1_Decay", 48, 165, 437, 0, 0},
        {"ENV1_Sustain", 49, 195, 437, 0, 0},    {"ENV1_Release", 50, 225, 437, 0, 0},
        {"ENV1_Keyfollow", 51, 265, 418, 4, 32}, {"ENV2_Attack", 52, 315, 437, 0, 0},
        {"ENV2_Decay", 53, 345, 437, 0, 0},      {"ENV2_Sustain", 54, 375, 437, 0, 0},
        {"ENV2_Release", 55, 405, 437, 0, 0},    {"ENV2_Keyfollow", 56, 445, 418, 4, 32},
        {"VCA_Mode", 58, 489, 162, 2, 64},
    };
    return rows;
}

struct Fixed_Control {
    const char* name;
    QRect loaded; // as the window's artwork set-up places it
    QRect shown;  // as the layout of the selected synthesizer places it
};

// Knob bodies, logos, the audition keyboard, the sequence buttons and the name box.
inline const std::vector<Fixed_Control>& fixed_controls() {
    static const std::vector<Fixed_Control> rows = {
        {"DCO1_Tune", {32, 102, 28, 26}, {33, 102, 28, 26}},
        {"DCO2_Tune", {122, 102, 28, 26}, {122, 102, 28, 26}},
        {"DCO2_FTune", {182, 102, 28, 26}, {182, 102, 28, 26}},
        {"Pic_Polvane", {181, 150, 110, 50}, {181, 152, 110, 50}},
        {"Pic_Vorlan", {196, 200, 79, 14}, {197, 204, 79, 14}},
        {"ED_Seq_Start", {188, 223, 22, 22}, {188, 221, 22, 22}},
        {"Keys_Pic", {214, 223, 43, 22}, {214, 221, 43, 22}},
        {"ED_Seq_Stop", {261, 223, 22, 22}, {261, 221, 22, 22}},
        {"Tone_Name", {105, 291, 121, 18}, {100, 292, 121, 18}},
    };
    return rows;
}
