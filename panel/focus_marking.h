// Focus marking of the panels: the focused control blinks between its normal
// picture and a red-highlighted copy, chosen by its tag ("bl", "br", "bm",
// "kn1", "kn2", "kn2f", "kn2fp", "knh", "led"). Focus_Off puts the normal
// picture back. Marking never creates or loads a window: a control of a closed
// window is simply no longer referred to.
#pragma once

class Pic_Box;
class QPixmap;

// The picture a panel control shows while it carries no focus mark, by its tag
// (compared ignoring case): a lever's cap ("bl", "br"), a slider's ("bm"), a
// dark LED ("led"), and for the knob tags the dot on the knob's pointer and the
// body elsewhere. Null for any other tag.
const QPixmap* Normal_Picture(const Pic_Box& control);

// Gives `Current_Control` its normal picture by its tag (compared ignoring
// case), has the open patch window light its selected LEDs again after an
// LED, and resets `Knob_Last_X`. Does nothing while no control has the focus.
void Focus_Off();

// A panel control got the focus: its window is activated first (Qt hands the focus to a clicked
// control before the window's activation runs, which would take the mark off it), the control
// marked so far loses its mark, and `current` becomes `Current_Control`.
void Control_Got_Focus(Pic_Box* current);
