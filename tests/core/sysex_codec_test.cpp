/*
 * Checks the text form used to build outgoing SysEx. Hex_Token writes a byte as an uppercase hex
 * token with a trailing space, and Hex_To_Bytes reads such text back into bytes. sysex_headers
 * gives header strings per synthesizer and MIDI channel, and the dump functions join a header with
 * the tone and patch bytes. The expected byte lists are compared against the produced text parsed
 * by Hex_To_Bytes.
 */
#include "core/sysex_codec.h"

#include <gtest/gtest.h>

#include <vector>

using Bytes = std::vector<uint8_t>;

struct HexCase {
    const char* text;
    Bytes bytes;
};

TEST(HexToBytes, ConvertsTokensOfOneAndTwoDigits) {
    // Tokens are split on spaces and read at most two hex digits. A one-character token needs a
    // character after it to be read, so "5 F7" gives two bytes but "F7 5" gives one.
    const HexCase cases[] = {
        {"F0 41 35 0 21 20 01 F7", {0xF0, 0x41, 0x35, 0x00, 0x21, 0x20, 0x01, 0xF7}},
        {"5 F7", {0x05, 0xF7}},
        {"7F 7f ", {0x7F, 0x7F}},
        // A lone character at the very end is not converted.
        {"F7 5", {0xF7}},
        // A token without hexadecimal digits becomes 0; a digit followed by junk keeps the digit.
        {"ZZ 3G F7", {0x00, 0x03, 0xF7}},
        {"", {}},
        {"A", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex_To_Bytes(c.text), c.bytes) << '"' << c.text << '"';
}

TEST(HexToBytes, TokensRoundTripEveryByte) {
    std::string text;
    Bytes expected;
    for (unsigned v = 0; v < 256; ++v) {
        text += Hex_Token(v);
        expected.push_back(static_cast<uint8_t>(v));
    }
    // The closing F7 has no trailing space, so a two-digit token at the very end must still be
    // read.
    text += "F7";
    expected.push_back(0xF7);
    // There is no leading zero: 5 is written as a single digit.
    EXPECT_EQ(Hex_Token(5), "5 ");
    EXPECT_EQ(Hex_Token(127), "7F ");
    EXPECT_EQ(Hex_To_Bytes(text), expected);
}

TEST(SynthNames, MatchIgnoringCase) {
    EXPECT_EQ(synth_from_name("JX-8P"), Synth::JX8P);
    EXPECT_EQ(synth_from_name("mks-70"), Synth::MKS70);
    EXPECT_EQ(synth_from_name("ALPHA juno"), Synth::AlphaJuno);
    EXPECT_EQ(synth_from_name("Alpha Juno 2"), Synth::Unknown);
    EXPECT_EQ(synth_from_name(""), Synth::Unknown);
}

struct HeaderCase {
    Synth synth;
    int channel;
    Bytes tone, tone_ipr, patch_ipr;
};

TEST(SysexHeaders, CarryModelAndDeviceOfTheChannel) {
    // The fourth byte is the channel minus one (1 gives 00, 16 gives 0F), and the fifth differs by
    // synthesizer. The third byte is 35 in the tone header and 36 in both IPR headers, and the
    // patch IPR header has 30 where the others have 20. The Alpha Juno has no patch header.
    const HeaderCase cases[] = {
        {Synth::JX8P,
         1,
         {0xF0, 0x41, 0x35, 0x00, 0x21, 0x20, 0x01},
         {0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01},
         {0xF0, 0x41, 0x36, 0x00, 0x21, 0x30, 0x01}},
        {Synth::MKS70,
         16,
         {0xF0, 0x41, 0x35, 0x0F, 0x24, 0x20, 0x01},
         {0xF0, 0x41, 0x36, 0x0F, 0x24, 0x20, 0x01},
         {0xF0, 0x41, 0x36, 0x0F, 0x24, 0x30, 0x01}},
        {Synth::AlphaJuno,
         5,
         {0xF0, 0x41, 0x35, 0x04, 0x23, 0x20, 0x01},
         {0xF0, 0x41, 0x36, 0x04, 0x23, 0x20, 0x01},
         {}},
    };
    for (const auto& c : cases) {
        const SysexHeaders h = sysex_headers(c.synth, c.channel);
        EXPECT_EQ(Hex_To_Bytes(h.Hdr_Tone_A), c.tone);
        EXPECT_EQ(Hex_To_Bytes(h.Hdr_Tone_A_IPR), c.tone_ipr);
        EXPECT_EQ(Hex_To_Bytes(h.Hdr_Patch_IPR), c.patch_ipr);
    }
    // The device byte 0 is written as one digit, like any byte below 16.
    EXPECT_EQ(sysex_headers(Synth::JX8P, 1).Hdr_Tone_A, "F0 41 35 0 21 20 01 ");
    EXPECT_EQ(sysex_headers(Synth::AlphaJuno, 1).Hdr_Patch_IPR, "");
    EXPECT_EQ(sysex_headers(Synth::Unknown, 1).Hdr_Tone_A, "");
}

TEST(WholeToneDump, JX8PIsToneMessageThenPatchPairs) {
    uint8_t tone[59];
    for (int i = 0; i < 59; ++i)
        tone[i] = static_cast<uint8_t>(i * 2);
    tone[30] = 200; // never sent as it is
    uint8_t patch[9] = {12, 34, 1, 3, 127, 0, 64, 99, 99};

    // Channel 3 gives device byte 02 in both headers.
    const Bytes dump = Hex_To_Bytes(jx8p_dump_text(sysex_headers(Synth::MKS70, 3), tone, patch));

    Bytes golden = {0xF0, 0x41, 0x35, 0x02, 0x24, 0x20, 0x01};
    for (int i = 0; i < 59; ++i)
        golden.push_back(i == 30 ? 127 : static_cast<uint8_t>(i * 2));
    // After the tone's F7 comes one IPR message of seven index-value pairs, patch[0] to patch[6];
    // patch[7] and patch[8] are not sent. The tone message (7 + 59 + 1) and the patch message (7 +
    // 14 + 1) make 89 bytes.
    const Bytes tail = {0xF7, 0xF0, 0x41, 0x36, 0x02, 0x24, 0x30, 0x01, 0, 12, 1,   34,
                        2,    1,    3,    3,    4,    127,  5,    0,    6, 64, 0xF7};
    golden.insert(golden.end(), tail.begin(), tail.end());
    ASSERT_EQ(dump.size(), 89u);
    EXPECT_EQ(dump, golden);
}

TEST(WholeToneDump, AlphaJunoIsOneMessage) {
    uint8_t tone[49];
    for (int i = 0; i < 49; ++i)
        tone[i] = static_cast<uint8_t>(127 - i);
    tone[48] = 0x80;

    const Bytes dump = Hex_To_Bytes(juno_dump_text(sysex_headers(Synth::AlphaJuno, 16), tone));

    Bytes golden = {0xF0, 0x41, 0x35, 0x0F, 0x23, 0x20, 0x01};
    for (int i = 0; i < 48; ++i)
        golden.push_back(static_cast<uint8_t>(127 - i));
    // tone[48] of 0x80 is sent as 127, and 7 + 49 + 1 gives 57 bytes.
    golden.push_back(127);
    golden.push_back(0xF7);
    ASSERT_EQ(dump.size(), 57u);
    EXPECT_EQ(dump, golden);
}
