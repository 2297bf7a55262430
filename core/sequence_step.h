#pragma once

#include <cstdint>
#include <functional>

// The sequence is 8 steps of 13 rows; cell index = step * 13 + row, row 0 the highest note.
constexpr int Seq_Step_Count = 8;
constexpr int Seq_Row_Count = 13;
constexpr int Seq_Cell_Count = Seq_Step_Count * Seq_Row_Count;

constexpr int Seq_Tempo_Min = 1;
constexpr int Seq_Tempo_Max = 120;

// Playing modes, by the index of their button in the Sequencer window.
enum Seq_Mode : int {
    Seq_Mode_Forward = 0,
    Seq_Mode_Backward = 1,
    Seq_Mode_PingPong = 2,
    Seq_Mode_Random_Step = 7,   // R3
    Seq_Mode_Random_During = 8, // R1
    Seq_Mode_Random_After = 9,  // R2
};

// Timer interval in milliseconds for a tempo: 7500 / tempo, halves to even.
// A tempo outside 1..120 (only a foreign file can hold one) is taken at the nearest end.
int Seq_Interval(int tempo);

// Where the playback stands between two ticks.
struct Seq_Position {
    int16_t step = 0;      // the step the next tick plays; may hold -1 or 8 until then
    int16_t prev_step = 0; // the step the last tick played
    uint8_t direction = 0; // 0 forward, 1 backward
};

// One playback tick: draws directions for the random modes, wraps the step, calls play(step,
// previous step) for the step to sound, then moves the position on for the mode.
// random() returns a uniform number in [0, 1).
void Seq_Tick_Step(Seq_Position& pos, int mode, const std::function<double()>& random,
                   const std::function<void(int step, int prev_step)>& play);

// MIDI note of a row for a base note (row 12 plays the base note).
inline int Seq_Row_Note(int base_note, int row) {
    return base_note + 12 - row;
}
