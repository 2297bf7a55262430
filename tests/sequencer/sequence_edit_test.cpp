/*
 * Checks the sequencer grid's pure helpers: which cell a point hits, what a mouse button does to a
 * cell, and which transposition a letter picks under modifier bits 1, 2 and 4.
 */
#include "sequencer/sequence_edit.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SequenceMatrixClick, PointsMapToCellsAndOutsidePointsToNone) {
    // Cells are 12 pixels square and numbered down each of 8 columns of 13 rows. So (95, 155) is
    // column 7, row 12, giving 7 * 13 + 12 = 103. A y of 156 would be row 13, which must not count
    // as row 0 of the next column.
    const struct {
        double x, y;
        std::optional<int> cell;
    } cases[] = {
        {0, 0, 0},
        {11, 0, 0},
        {12, 0, 13},
        {0, 12, 1},
        {95, 155, 103},
        {5.5, 10.5, 0},
        {6.5, 12.5, 1}, // halves go to the even pixel
        {11.5, 0, 13},
        {-0.4, 0, 0},
        {-0.6, 0, std::nullopt},
        {0, -3, std::nullopt},
        {96, 0, std::nullopt},  // right of the last column
        {0, 156, std::nullopt}, // below the last row: must not reach the next column
        {40, 400, std::nullopt},
        {1e9, 1e9, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Seq_Matrix_Cell(c.x, c.y), c.cell) << c.x << ", " << c.y;
}

TEST(SequenceMatrixClick, ButtonsToggleLoudAndSoft) {
    // Button 1 sets 127 unless the value is already 127 or more, when it sets 0. Button 2 sets 63
    // unless the value is 63, when it sets 0. Button 4 changes nothing.
    const struct {
        int value, button, after;
    } cases[] = {
        {0, 1, 127}, {127, 1, 0},  {63, 1, 127}, {200, 1, 0},   {5, 1, 127}, {0, 2, 63},
        {63, 2, 0},  {127, 2, 63}, {200, 2, 63}, {127, 4, 127}, {0, 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Seq_Cell_After_Click(c.value, c.button), c.after)
            << c.value << " button " << c.button;
}

TEST(SequencerKeys, LettersSelectTranspositions) {
    const int none = -1;
    // Plain letters give semitones above C, with H counting as B. Shift adds one only to C, D, F,
    // G and A. Ctrl gives C no transposition, and Alt gives it 12.
    const struct {
        char key;
        int plain, shift, ctrl, alt;
    } cases[] = {
        {'A', 9, 10, 9, 9},
        {'B', 11, 11, 11, 11},
        {'H', 11, 11, 11, 11},
        {'C', 0, 1, none, 12},
        {'D', 2, 3, 2, 2},
        {'E', 4, 4, 4, 4},
        {'F', 5, 6, 5, 5},
        {'G', 7, 8, 7, 7},
        {'I', none, none, none, none},
        {'1', none, none, none, none},
    };
    auto index = [](char key, int shift) { return Seq_Trans_For_Key(key, shift).value_or(-1); };
    for (const auto& c : cases) {
        EXPECT_EQ(index(c.key, 0), c.plain) << c.key;
        EXPECT_EQ(index(c.key, 1), c.shift) << "Shift+" << c.key;
        EXPECT_EQ(index(c.key, 2), c.ctrl) << "Ctrl+" << c.key;
        EXPECT_EQ(index(c.key, 4), c.alt) << "Alt+" << c.key;
    }
    // With two modifiers, Ctrl still leaves C without a transposition and Alt still decides A.
    EXPECT_EQ(index('C', 3), none) << "Shift+Ctrl+C";
    EXPECT_EQ(index('A', 5), 9) << "Shift+Alt+A";
}

} // namespace
