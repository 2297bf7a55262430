/*
 * Turns a typed tone name into its stored text, that text into ten blank-padded byte codes, and
 * those codes into the hex text of one parameter message that sets all ten names at once.
 */
#include "core/tone_name_rules.h"

#include "core/blanks.h"

namespace {

bool is_printable_ascii(char c) {
    return c >= 0x20 && c <= 0x7E;
}

// Writes a value as upper-case hex digits followed by a blank, using only its low eight bits, so
// 0x2D gives "2D ".
void append_hex(std::string& out, unsigned value) {
    static const char digits[] = "0123456789ABCDEF";
    if (value >= 16)
        out += digits[(value >> 4) & 0xF];
    out += digits[value & 0xF];
    out += ' ';
}

} // namespace

std::string TName_Clean(std::string_view typed) {
    std::string kept;
    for (char c : typed)
        if (is_printable_ascii(c))
            kept += c;
    // Trimming before the cut keeps leading blanks from using up the ten places.
    std::string name(Trim_Blanks(kept));
    if (name.size() > Tone_Name_Length)
        name.resize(Tone_Name_Length);
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    // Trailing blanks left by the cut would only pad the name again.
    return std::string(Trim_Blanks(name));
}

std::array<std::uint8_t, Tone_Name_Length> TName_Codes(std::string_view name) {
    std::array<std::uint8_t, Tone_Name_Length> codes;
    codes.fill(' ');
    for (std::size_t i = 0; i < Tone_Name_Length && i < name.size(); ++i)
        codes[i] = static_cast<std::uint8_t>(name[i]);
    return codes;
}

std::string TName_Message_Text(std::string_view header_ipr, bool alpha_juno,
                               const std::array<std::uint8_t, Tone_Name_Length>& values) {
    std::string text(header_ipr);
    // Each position's parameter number is this base plus its index: on the Alpha Juno the fourth
    // character goes out as 0x27.
    const unsigned first_param = alpha_juno ? 0x24 : 0x00;
    for (std::size_t i = 0; i < Tone_Name_Length; ++i) {
        append_hex(text, first_param + static_cast<unsigned>(i));
        // Masked to seven bits, as SysEx data bytes must be.
        append_hex(text, values[i] & 0x7F);
    }
    text += "F7";
    return text;
}
