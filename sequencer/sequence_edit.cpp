/*
 * Pure mappings the Sequencer window uses for input: a mouse point to a cell index, a button to a
 * cell's new value, and a letter key with its modifier sum to a transposition index.
 */
#include "sequencer/sequence_edit.h"

#include "core/sequence_step.h"
#include "platform/key_codes.h"

#include <cmath>

namespace {
constexpr int Cell_Pixels = 12;
}

std::optional<int> Seq_Matrix_Cell(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    // Rounded first, halves to even; a point that rounds below zero is outside, not column 0.
    const double rx = std::nearbyint(x);
    const double ry = std::nearbyint(y);
    if (rx < 0 || ry < 0 || rx >= Seq_Step_Count * Cell_Pixels || ry >= Seq_Row_Count * Cell_Pixels)
        return std::nullopt;
    const int column = static_cast<int>(rx) / Cell_Pixels;
    const int row = static_cast<int>(ry) / Cell_Pixels;
    // Cells run column by column, as Seq_Redraw draws them: the point (30, 5) rounds to column 2,
    // row 0, giving index 2 * Seq_Row_Count.
    return column * Seq_Row_Count + row;
}

int Seq_Cell_After_Click(int value, int button) {
    if (button == 1)
        return value >= 127 ? 0 : 127;
    if (button == 2)
        return value == 63 ? 0 : 63;
    return value;
}

std::optional<int> Seq_Trans_For_Key(int key_code, int shift) {
    // Only Shift with nothing else counts as shifted, so Shift with Ctrl gives the plain entry for
    // A, D, F and G.
    const bool shift_alone = shift == vk::Shift_Held;
    switch (key_code) {
    case 'A':
        return shift_alone ? 10 : 9;
    case 'B':
    case 'H':
        return 11;
    case 'C':
        if (shift == 0)
            return 0;
        if (shift_alone)
            return 1;
        if (shift == vk::Alt_Held)
            return 12;
        return std::nullopt;
    case 'D':
        return shift_alone ? 3 : 2;
    case 'E':
        return 4;
    case 'F':
        return shift_alone ? 6 : 5;
    case 'G':
        return shift_alone ? 8 : 7;
    default:
        return std::nullopt;
    }
}
