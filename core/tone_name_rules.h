#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The tone name is ten characters on all three synthesizers.
constexpr std::size_t Tone_Name_Length = 10;

// A typed tone name as it is stored: printable ASCII only, blanks trimmed at both ends,
// upper-cased one ASCII letter at a time, at most ten characters.
std::string TName_Clean(std::string_view typed);

// The ten character codes of a cleaned name, padded with blanks.
std::array<std::uint8_t, Tone_Name_Length> TName_Codes(std::string_view name);

// Hex text of the one individual-parameter message that carries all ten name parameters:
// the header text, then parameter number and value per position, then "F7".
// For the Alpha Juno the name parameters are 0x24..0x2D, else 0x00..0x09.
std::string TName_Message_Text(std::string_view header_ipr, bool alpha_juno,
                               const std::array<std::uint8_t, Tone_Name_Length>& values);
