// The display face "JX8P": a sixteen-segment LED style, written out as a TrueType file.
// Plain C++ so the build-time generator can use it without Qt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace segment_font {

constexpr int Units_Per_Em = 1000;
constexpr int Advance = 600;
constexpr int Ascender = 800;
constexpr int Descender = -200;
constexpr char32_t First_Char = 32;
constexpr char32_t Last_Char = 126;

struct Point {
    int x;
    int y;
};
using Contour = std::vector<Point>;

// The segment outlines that make up one character (font units, y up); empty for a blank.
std::vector<Contour> Glyph_Outline(char32_t c);

// The complete TrueType file whose family name is family.
std::vector<std::uint8_t> Build_Font(const std::string& family);

} // namespace segment_font
