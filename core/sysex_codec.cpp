/*
 * Builds Roland system-exclusive messages as hex text and turns that text into bytes. Hex_Token
 * writes single values. The header helper adds the manufacturer byte 41, the message kind, the
 * device number from the channel, and a model tail. The dump functions then append the clamped
 * data bytes and F7. Hex_To_Bytes reads the text back, two characters per byte.
 */
#include "core/sysex_codec.h"

#include "core/ascii_case.h"

Synth synth_from_name(const std::string& name) {
    // Compares in lower case. Any other name gives Unknown.
    const std::string lower = Ascii_Lower(name);
    if (lower == "jx-8p")
        return Synth::JX8P;
    if (lower == "mks-70")
        return Synth::MKS70;
    if (lower == "alpha juno")
        return Synth::AlphaJuno;
    return Synth::Unknown;
}

std::string Hex_Token(unsigned value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // A do-while loop, so zero still gives "0 ". 5 gives "5 " and 127 gives "7F ".
    do {
        out.insert(out.begin(), digits[value & 15]);
        value >>= 4;
    } while (value != 0);
    out += ' ';
    return out;
}

static int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::vector<uint8_t> Hex_To_Bytes(const std::string& text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 2 + 1);
    size_t i = 0;
    // Runs while a second character follows, so a lone character at the very end is dropped.
    while (i + 1 < text.size()) {
        int value = 0;
        int first = hex_digit(text[i]);
        // A first character that is not a hex digit gives a 0 byte.
        if (first >= 0) {
            value = first;
            int second = hex_digit(text[i + 1]);
            // A one-digit token such as "5 " is read as 5. Its blank fails hex_digit, and the step
            // of two passes over the blank.
            if (second >= 0)
                value = value * 16 + second;
        }
        out.push_back(static_cast<uint8_t>(value));
        i += 2;
        // Skips the blank after a two-digit token.
        if (i < text.size() && text[i] == ' ')
            ++i;
    }
    return out;
}

static std::string header(const char* kind, int channel, const char* tail) {
    // Channels 1..16 become devices 0..15; below 1 gives 0, above 16 gives 15. Channel 3 gives "2
    // ".
    int device = channel < 1 ? 0 : (channel > 16 ? 15 : channel - 1);
    return std::string("F0 41 ") + kind + " " + Hex_Token(static_cast<unsigned>(device)) + tail;
}

SysexHeaders sysex_headers(Synth synth, int channel) {
    switch (synth) {
    case Synth::JX8P:
        return jx8p_file_headers(channel);
    case Synth::MKS70:
        return {header("35", channel, "24 20 01 "), header("36", channel, "24 20 01 "),
                header("36", channel, "24 30 01 ")};
    case Synth::AlphaJuno:
        // The Alpha Juno has no patch header, so its third header is empty.
        return {header("35", channel, "23 20 01 "), header("36", channel, "23 20 01 "), ""};
    case Synth::Unknown:
        break;
    }
    return {};
}

SysexHeaders jx8p_file_headers(int channel) {
    return {header("35", channel, "21 20 01 "), header("36", channel, "21 20 01 "),
            header("36", channel, "21 30 01 ")};
}

std::string jx8p_dump_text(const SysexHeaders& headers, const uint8_t (&tone)[59],
                           const uint8_t (&patch)[9]) {
    // 7 header bytes, 59 tone bytes and F7 (67 bytes), then 7 header bytes, 7 pairs and F7 (22
    // bytes): 89 in all.
    std::string text = headers.Hdr_Tone_A;
    for (uint8_t b : tone)
        text += Hex_Token(data_byte(b));
    text += "F7 ";
    text += headers.Hdr_Patch_IPR;
    // Each pair is the parameter number k and its value. Only the first seven of the nine patch
    // bytes are sent.
    for (unsigned k = 0; k < 7; ++k) {
        text += Hex_Token(k);
        text += Hex_Token(data_byte(patch[k]));
    }
    text += "F7";
    return text;
}

std::string juno_dump_text(const SysexHeaders& headers, const uint8_t (&tone)[49]) {
    // 7 header bytes, 49 data bytes and F7: 57 bytes.
    std::string text = headers.Hdr_Tone_A;
    for (uint8_t b : tone)
        text += Hex_Token(data_byte(b));
    text += "F7";
    return text;
}
