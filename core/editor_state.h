#pragma once
#include "core/flags.h"

#include <array>
#include <cstdint>
#include <string>

// Values the tone and patch editors share with the rest of the program.
struct Editor_State {
    int Blink_Phase = 0;
    // Help number of the focused control, taken by the blinker for the help window's search.
    int16_t Help_Topic_Index = 0;
    // The previous lever drag step of any panel window: a lever sends only on a jump.
    int16_t Last_Drag_Param = 0;
    int16_t Last_Drag_Value = 0;
    int16_t Patch_Left = 0; // twips
    int16_t Patch_Top = 0;
    uint8_t Patch_Window_Open = 0;
    int After_Touch_Index = 0;
    int Key_Mode_Index = 0;
    // The MKS-70 patch window's 65 bytes: kept while the window is closed, in no file and no
    // undo.
    std::array<uint8_t, 65> MKS70_Patch_Data{};
    // "A" or "B", the tone whose values its controls show; "" before it first showed one.
    std::string MKS70_Side;
};

Editor_State& editors();
void editors_reset();
