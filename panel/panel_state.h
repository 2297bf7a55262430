#pragma once

// Program-wide values of the panel machinery.
struct Panel_State {
    bool Font_Loaded = false;
    int Knob_Last_X = 0;
};

Panel_State& panel();
void panel_reset();
