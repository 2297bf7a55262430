#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/sequence_step.h"

// A .SEQ file: "SEQ1", tempo byte, base-note byte, then the 104 cells in index order.
constexpr std::size_t Seq_File_Size = 110;

struct Seq_File_Image {
    uint8_t tempo = 0;
    uint8_t base_note = 0;
    std::array<uint8_t, Seq_Cell_Count> cells{};
};

// Reads the first 110 bytes; the file is valid when they are all there and start with S, E, Q
// in any case followed by any character. Bytes after the 110th are ignored.
std::optional<Seq_File_Image> Seq_Parse(const uint8_t* data, std::size_t size);

std::array<uint8_t, Seq_File_Size> Seq_Build(const Seq_File_Image& image);

// Values derived from a file's bytes, kept inside what the window's controls can show.
int Seq_Tempo_From_Byte(uint8_t tempo);  // 1..120
int Seq_Range_From_Base(int base_note);  // octave index 0..4 of the range list
int Seq_Trans_From_Base(int base_note);  // transposition index 0..12 within that range
int Seq_Base_From(int range, int trans); // range * 12 + 24 + transposition
