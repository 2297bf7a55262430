// Placing the tune knobs' pointers inside their bodies.
#pragma once

#include <cstdint>

class Pic_Box;

// Positions a knob's pointer for the display value `disp` and leaves that
// value in `Knob_Disp`. Note the order: vertical centre first.
void Knob_Draw(Pic_Box& pointer, double disp, int16_t centre_top, int16_t centre_left,
               int16_t step);

// Moves `Current_Control`, when it is a knob pointer (tag beginning "kn"),
// to the angle of the current `Knob_Disp`. Horizontal centre first.
void Knob_Move(int16_t centre_left, int16_t centre_top, int16_t step);
