/*
 * Checks the sequence file format. Seq_Parse reads a Seq_File_Image from raw bytes, Seq_Build
 * writes one, and small helpers turn the tempo and base-note bytes into what the sequencer's
 * controls can show. Judging by the tests' lengths, a file is a four-byte header, a tempo byte, a
 * base-note byte and the cell bytes, at least 110 bytes in all.
 */
#include "sequencer/sequence_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns zero-filled bytes of the given size with the magic copied over the start, cut short when
// the size is smaller.
std::vector<uint8_t> file_bytes(const std::string& magic, std::size_t size) {
    std::vector<uint8_t> bytes(size, 0);
    for (std::size_t i = 0; i < magic.size() && i < size; ++i)
        bytes[i] = static_cast<uint8_t>(magic[i]);
    return bytes;
}

TEST(SequenceFileParse, AcceptsTheHeaderPatternAndLength) {
    // The header must begin with SEQ in any letter case and its fourth byte is free. At least 110
    // bytes must be present, and longer files pass.
    const struct {
        std::string magic;
        std::size_t size;
        bool valid;
    } cases[] = {
        {"SEQ1", 110, true},  {"seq7", 110, true},  {"SeQ ", 110, true},
        {"SEQ1", 200, true},  {"SEQ1", 109, false}, {"SEQ1", 100, false},
        {"SEX1", 110, false}, {"XSEQ", 110, false}, {"", 0, false},
    };
    for (const auto& c : cases) {
        const auto bytes = file_bytes(c.magic, c.size);
        EXPECT_EQ(Seq_Parse(bytes.data(), bytes.size()).has_value(), c.valid)
            << c.magic << " / " << c.size;
    }
    EXPECT_FALSE(Seq_Parse(nullptr, 110).has_value());
}

TEST(SequenceFileParse, RoundTripKeepsEveryByteAndIgnoresATail) {
    Seq_File_Image image;
    image.tempo = 97;
    image.base_note = 84;
    for (int i = 0; i < Seq_Cell_Count; ++i)
        image.cells[i] = static_cast<uint8_t>(i * 37 % 256); // foreign values included
    const auto built = Seq_Build(image);
    ASSERT_EQ(std::string(built.begin(), built.begin() + 4), "SEQ1");

    std::vector<uint8_t> longer(built.begin(), built.end());
    // Pads with 0xEE bytes past the built image, which must not change what is read.
    longer.resize(300, 0xEE);
    const auto read = Seq_Parse(longer.data(), longer.size());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->tempo, 97);
    EXPECT_EQ(read->base_note, 84);
    EXPECT_EQ(read->cells, image.cells);
}

TEST(SequenceFileValues, TempoStaysInTheScrollBarRange) {
    const std::pair<int, int> cases[] = {{0, 1},     {1, 1},     {30, 30},
                                         {120, 120}, {121, 120}, {255, 120}};
    for (const auto& [byte, tempo] : cases)
        EXPECT_EQ(Seq_Tempo_From_Byte(static_cast<uint8_t>(byte)), tempo) << byte;
}

TEST(SequenceFileValues, RangeAndTranspositionComeFromTheBaseNote) {
    // Range is (base - 24) / 12 capped at 4, and transposition is what lies above 24 + 12 * range,
    // so 79 gives 4 and 7. Bases below 24 act as 24 and bases above 84 act as 84, so only 24..84
    // round-trip through Seq_Base_From.
    const struct {
        int base, range, trans;
    } cases[] = {
        {24, 0, 0}, {50, 2, 2},  {60, 3, 0},  {67, 3, 7},
        {79, 4, 7}, {83, 4, 11}, {84, 4, 12}, // "C4..C5" with "C+"
        {0, 0, 0},  {23, 0, 0},  {97, 4, 12}, {255, 4, 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Seq_Range_From_Base(c.base), c.range) << c.base;
        EXPECT_EQ(Seq_Trans_From_Base(c.base), c.trans) << c.base;
        if (c.base >= 24 && c.base <= 84) {
            EXPECT_EQ(Seq_Base_From(c.range, c.trans), c.base) << c.base;
        }
    }
}

} // namespace
