#pragma once
#include <QString>
#include <cstdint>

// The step sequence and its flags (byte flags: 255 on, 0 off).
struct Sequence_State {
    int16_t Seq_Data[104] = {};
    uint8_t Seq_Base_Note = 48;
    int16_t Seq_Step = 0;
    uint8_t Seq_Running = 0;
    uint8_t Seq_Saved = 255;
    uint8_t Seq_File_Loaded = 0;
    uint8_t Seq_Window_Open = 0;
    QString Seq_Path;
    int16_t Seq_Left = 0;
    int16_t Seq_Top = 0;
};

Sequence_State& seq();
void seq_reset();
