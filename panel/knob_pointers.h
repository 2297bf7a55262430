// Placing the tune knobs' pointers inside their bodies.
#pragma once

#include <QString>

#include <cstdint>

class Pic_Box;

// Positions the pointer of the knob `tag` ("kn1", "kn2", "kn2f", "kn2fp", any
// case) from the stored byte it shows and leaves its display value in
// `Knob_Disp`. Note the order: vertical centre first.
void Knob_Draw(const QString& tag, int16_t centre_top, int16_t centre_left, int16_t step);
// The same for a pointer at hand that shows the display value `disp`.
void Knob_Draw(Pic_Box& pointer, double disp, int16_t centre_top, int16_t centre_left,
               int16_t step);

// Moves `Current_Control`, when it is a knob pointer (tag beginning "kn"),
// to the angle of the current `Knob_Disp`. Horizontal centre first.
void Knob_Move(int16_t centre_left, int16_t centre_top, int16_t step);
