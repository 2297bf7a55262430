#pragma once

#include "platform/pic_box.h"

#include <QPointer>

// Program-wide values of the panel machinery.
struct Panel_State {
    bool Font_Loaded = false;
    int Knob_Last_X = 0;
    // Display value of the knob being drawn or moved, and the working value of
    // the key and drag steps; 64-bit, as the pointer maths needs.
    double Knob_Disp = 0.0;
    double Knob_Value = 0.0;
    // The focused panel control of any window, and the one a dialog keeps
    // while it is open. Guarded: they become empty when their window closes.
    QPointer<Pic_Box> Current_Control;
    QPointer<Pic_Box> Saved_Control;
};

Panel_State& panel();
void panel_reset();
