#pragma once
#include <cstdint>

// Values the tone and patch editors share with the rest of the program.
struct Editor_State {
    int Blink_Phase = 0;
    int16_t Patch_Left = 0; // twips
    int16_t Patch_Top = 0;
    uint8_t Patch_Window_Open = 0;
    int After_Touch_Index = 0;
    int Key_Mode_Index = 0;
};

Editor_State& editors();
void editors_reset();
