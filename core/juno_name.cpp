/*
 * Converts between ASCII and the Alpha Juno's 6-bit name code and decodes stored names for
 * display.
 */
#include "core/juno_name.h"

#include "core/ascii_case.h"
#include "core/blanks.h"

uint8_t Juno_Char_From_Ascii(uint8_t c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<uint8_t>(c - 'A');
    if (c >= 'a' && c <= 'z')
        return static_cast<uint8_t>(c - 'a' + 26);
    if (c == '-')
        return 63;
    if (c >= '0' && c <= '9')
        return static_cast<uint8_t>(c - '0' + 52);
    // Any other character, a blank included, becomes code 62.
    return 62;
}

uint8_t Juno_Char_To_Ascii(uint8_t k) {
    if (k <= 25)
        return static_cast<uint8_t>(k + 'A');
    if (k <= 51)
        return static_cast<uint8_t>(k - 26 + 'a');
    if (k <= 61)
        return static_cast<uint8_t>(k - 52 + '0');
    if (k == 63)
        return '-';
    // Code 62 and every value above 63 decode to a blank; juno_name_text's Trim_Blanks removes
    // such blanks only at the ends.
    return ' ';
}

std::string juno_name_text(const uint8_t* codes, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += Ascii_Upper(static_cast<char>(Juno_Char_To_Ascii(codes[i])));
    return std::string(Trim_Blanks(text));
}
