#pragma once

#include <cstdint>
#include <string>

// The Alpha Juno keeps its tone name in a 6-bit character code: "A".."Z" 0..25,
// "a".."z" 26..51, "0".."9" 52..61, blank 62, "-" 63.

uint8_t Juno_Char_From_Ascii(uint8_t c);
uint8_t Juno_Char_To_Ascii(uint8_t k);

// Name bytes as the name boxes show them: decoded, trimmed and upper-cased.
std::string juno_name_text(const uint8_t* codes, int count);
