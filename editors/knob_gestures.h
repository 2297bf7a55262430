// The steps the fine knobs share: the tone editor's fine tune and the unison detune of both patch
// windows turn a raw byte, shown as -50..+50.
#pragma once

#include <cstdint>

// Centre of every knob's pointer circle inside its 28x26 body, and degrees per display step.
constexpr int16_t Knob_Centre_Left = 12;
constexpr int16_t Knob_Centre_Top = 10;
constexpr int16_t Fine_Degrees = 3;
constexpr int16_t Coarse_Degrees = 12;

// The knob's byte takes v and the focused pointer turns to it; returns v for the set-parameter
// step that follows.
int Turn_Fine_Knob(uint8_t& byte, int v);

// One horizontal drag step from the stored byte: one unit a pixel, counted from the x of the
// previous drag event (`Knob_Last_X`, which it moves on).
int Fine_Knob_Drag(int stored, float X);
