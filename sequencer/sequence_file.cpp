/*
 * Converts between the fixed 110-byte .SEQ layout and Seq_File_Image, and turns the raw tempo and
 * base-note bytes into values the window's controls can show.
 */
#include "sequencer/sequence_file.h"

#include "core/ascii_case.h"

#include <algorithm>

namespace {

constexpr int Range_Count = 5;
constexpr int Trans_Count = 13;

bool letter_is(uint8_t byte, char upper) {
    return Ascii_Upper(static_cast<char>(byte)) == upper;
}

} // namespace

std::optional<Seq_File_Image> Seq_Parse(const uint8_t* data, std::size_t size) {
    if (data == nullptr || size < Seq_File_Size)
        return std::nullopt;
    if (!letter_is(data[0], 'S') || !letter_is(data[1], 'E') || !letter_is(data[2], 'Q'))
        return std::nullopt;
    Seq_File_Image image;
    image.tempo = data[4];
    image.base_note = data[5];
    std::copy(data + 6, data + Seq_File_Size, image.cells.begin());
    return image;
}

std::array<uint8_t, Seq_File_Size> Seq_Build(const Seq_File_Image& image) {
    std::array<uint8_t, Seq_File_Size> bytes{};
    bytes[0] = 'S';
    bytes[1] = 'E';
    bytes[2] = 'Q';
    bytes[3] = '1';
    bytes[4] = image.tempo;
    bytes[5] = image.base_note;
    std::copy(image.cells.begin(), image.cells.end(), bytes.begin() + 6);
    return bytes;
}

int Seq_Tempo_From_Byte(uint8_t tempo) {
    return std::clamp<int>(tempo, Seq_Tempo_Min, Seq_Tempo_Max);
}

int Seq_Range_From_Base(int base_note) {
    if (base_note < 24)
        return 0;
    // Example: base 48 gives (48 - 24) / 12 = 2; base 100 gives 6, capped at 4; base 23 or lower
    // gives range 0.
    return std::min((base_note - 24) / 12, Range_Count - 1);
}

int Seq_Trans_From_Base(int base_note) {
    // Example: base 80 is in range 4, whose C is 72, so 8; base 20 gives 20 - 24, clamped to 0;
    // base 110 gives 38, clamped to 12.
    return std::clamp(base_note - Seq_Base_From(Seq_Range_From_Base(base_note), 0), 0,
                      Trans_Count - 1);
}

int Seq_Base_From(int range, int trans) {
    return range * 12 + 24 + trans;
}
