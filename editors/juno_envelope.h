// The Alpha Juno editor's envelope graph: five lines drawn from the envelope bytes of a tone
// into a black box of 378x135 pixels, as plain coordinates the window draws.
#pragma once

#include <array>
#include <cstdint>

namespace juno {

constexpr int Env_Box_Width = 378;
constexpr int Env_Box_Height = 135;
constexpr int Env_Left = 5;                      // x of the time 0
constexpr int Env_Baseline = Env_Box_Height - 5; // y of the level 0
constexpr int Env_Sustain_Time = 100;            // the sustain part's fixed length, in time units

// Colours as 0xRRGGBB: the axes dark green, the envelope green.
constexpr uint32_t Env_Axis_Colour = 0x008000;
constexpr uint32_t Env_Line_Colour = 0x00FF00;

struct Env_Point {
    float x;
    float y;
};

struct Env_Line {
    Env_Point from;
    Env_Point to;
};

// The y axis from (5, 5) down to the baseline, and the x axis along the baseline to 373.
constexpr Env_Line Env_Y_Axis = {{Env_Left, 5}, {Env_Left, Env_Baseline}};
constexpr Env_Line Env_X_Axis = {{Env_Left, Env_Baseline}, {Env_Box_Width - 5, Env_Baseline}};

// Attack, two decays, sustain and release from the times T1..T4 (bytes 26, 28, 30, 32) and the
// levels L1..L3 (27, 29, 31): half a pixel per time unit, one pixel per level unit, each line
// starting where the one before ends. Byte 33 draws nothing.
std::array<Env_Line, 5> env_lines(const uint8_t (&tone)[49]);

} // namespace juno
