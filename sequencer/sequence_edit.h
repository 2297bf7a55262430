#pragma once

#include <optional>

// Matrix cell under a mouse position in pixels from the matrix's top left (cells of 12 pixels),
// or none when the point lies outside the 8 x 13 cells.
std::optional<int> Seq_Matrix_Cell(double x, double y);

// A cell's value after a mouse press: the left button (1) toggles loud (127) and empty, the right
// button (2) soft (63) and empty; any other button leaves it.
int Seq_Cell_After_Click(int value, int button);

// The transposition entry a letter key selects in the Sequencer window (key code 65..72 for A..H,
// shift state 1 Shift, 2 Ctrl, 4 Alt, summed), or none.
std::optional<int> Seq_Trans_For_Key(int key_code, int shift);
