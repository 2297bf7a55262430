#pragma once
#include "core/flags.h"

#include <QString>
#include <cstdint>

// The step sequence and its flags (byte flags: Flag_On or 0).
struct Sequence_State {
    // Cell = step * 13 + row; row 0 plays Seq_Base_Note + 12. A cell holds the note-on velocity
    // (0, 63 or 127 when entered; any byte when read from a foreign file).
    int16_t Seq_Data[104] = {};
    uint8_t Seq_Base_Note = 48;
    int16_t Seq_Tempo_Value = 30; // 1..120
    int16_t Seq_Step = 0;         // the step the next tick plays
    int16_t Seq_Prev_Step = 0;    // the step the last tick played: its light goes off next
    int16_t Seq_Row = 0;
    uint8_t Seq_Direction = 0; // 0 forward, 1 backward
    uint8_t Seq_Running = 0;
    uint8_t Seq_Saved = Flag_On;
    uint8_t Seq_File_Loaded = 0;
    uint8_t Seq_Window_Open = 0;
    QString Seq_Path;
    QString Seq_File; // the path after the sequence folder, shown in the window's caption
    int16_t Seq_Range_Index = 2; // 0..4, kept while the Sequencer window is closed
    int16_t Seq_Left = 0;        // twips
    int16_t Seq_Top = 0;
};

Sequence_State& seq();
void seq_reset();
