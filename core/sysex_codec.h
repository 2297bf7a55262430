#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The system-exclusive messages are assembled as hex text ("F0 41 35 0 21 20 1 ... F7 ") and
// converted to bytes in one place, so every sender and the file writer agree on the layout.

enum class Synth { JX8P, MKS70, AlphaJuno, Unknown };

// Compares ignoring case: "alpha juno" selects the Alpha Juno.
Synth synth_from_name(const std::string& name);

// One token: upper-case hexadecimal without leading zeros, followed by one blank.
std::string Hex_Token(unsigned value);

std::vector<uint8_t> Hex_To_Bytes(const std::string& text);

struct SysexHeaders {
    std::string Hdr_Tone_A;
    std::string Hdr_Tone_A_IPR;
    std::string Hdr_Patch_IPR;
};

// Headers of the synthesizer on a MIDI channel 1..16; an unknown synthesizer gives no headers.
SysexHeaders sysex_headers(Synth synth, int channel);

// The JX-8P forms, which the tone files carry for the MKS-70 as well.
SysexHeaders jx8p_file_headers(int channel);

// Data bytes of 128 or more never go into a message: they are sent as 127.
inline uint8_t data_byte(uint8_t b) {
    return b > 127 ? 127 : b;
}

// Whole-tone dump of a JX-8P/MKS-70 tone: tone message and patch message, 89 bytes.
std::string jx8p_dump_text(const SysexHeaders& headers, const uint8_t (&tone)[59],
                           const uint8_t (&patch)[9]);

// Whole-tone dump of an Alpha Juno tone: one message, 57 bytes.
std::string juno_dump_text(const SysexHeaders& headers, const uint8_t (&tone)[49]);
