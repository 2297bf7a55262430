/*
 * Checks the tone-name rules by example. TName_Clean turns typed text into the name that is
 * stored. TName_Codes turns a cleaned name into ten codes. TName_Message_Text builds the hex text
 * of a name message from a header, a flag and those codes, and the flag switches to the Alpha Juno
 * parameter numbering.
 */
#include "core/tone_name_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Clean_Case {
    const char* name;
    const char* typed;
    const char* stored;
};

// gtest finds this overload through the parameter's type and uses it in failure output, so only
// the typed text appears, quoted by PrintToString and not as raw bytes.
void PrintTo(const Clean_Case& c, std::ostream* os) {
    *os << testing::PrintToString(std::string(c.typed));
}

class TNameClean : public testing::TestWithParam<Clean_Case> {};

TEST_P(TNameClean, StoresPrintableUpperCasedTrimmedName) {
    EXPECT_EQ(TName_Clean(GetParam().typed), GetParam().stored);
}

// The last argument names each instance after the case's name field, so every name must be unique
// and made only of characters a test name may hold.
INSTANTIATE_TEST_SUITE_P(
    Names, TNameClean,
    testing::Values(Clean_Case{"UpperCasedAndTrimmed", "  my tone ", "MY TONE"},
                    Clean_Case{"Empty", "", ""}, Clean_Case{"BlanksOnly", "     ", ""},
                    Clean_Case{"Dash", "A-1", "A-1"}, Clean_Case{"Exclamation", "hi!", "HI!"},
                    // Longer input is cut to the ten characters a tone holds.
                    Clean_Case{"CutToTen", "abcdefghijklm", "ABCDEFGHIJ"},
                    // A cut that ends on a blank does not keep it.
                    Clean_Case{"CutEndingOnABlank", "abcdefghi jk", "ABCDEFGHI"},
                    // Control characters and bytes above 126 never reach a tone.
                    Clean_Case{"ControlCharacters",
                               "a\tb\x7f"
                               "c",
                               "ABC"},
                    Clean_Case{"AccentedLetter", "caf\xc3\xa9", "CAF"},
                    Clean_Case{"NoAsciiAtAll", "\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f\xc3\x9f",
                               ""}),
    [](const testing::TestParamInfo<Clean_Case>& info) { return std::string(info.param.name); });

TEST(TNameMessage, JX8PNameOnChannelOneIsTheRolandIndividualParameterMessage) {
    // Cleaning comes first, so the codes are those of "MY TONE" padded with blanks to ten
    // positions.
    const auto codes = TName_Codes(TName_Clean("  my tone "));
    // After the header, each position goes out as its index and then its hex code: 0 4D is M, 1 59
    // is Y, and 7 20 to 9 20 are the padding blanks. F7 closes the message.
    EXPECT_EQ(TName_Message_Text("F0 41 36 0 21 20 01 ", false, codes),
              "F0 41 36 0 21 20 01 0 4D 1 59 2 20 3 54 4 4F 5 4E 6 45 7 20 8 20 9 20 F7");
}

TEST(TNameMessage, AlphaJunoUsesNameParameters24To2D) {
    // MY TONE in the Alpha Juno name code.
    const std::array<std::uint8_t, Tone_Name_Length> juno{12, 24, 62, 19, 14, 13, 4, 62, 62, 62};
    // With the flag set, the indexes run from 24 to 2D in hex. Each code is written in hex with no
    // leading zero, so 12 is C and 62 is 3E.
    EXPECT_EQ(TName_Message_Text("F0 41 36 F 23 20 01 ", true, juno),
              "F0 41 36 F 23 20 01 24 C 25 18 26 3E 27 13 28 E 29 D 2A 4 2B 3E 2C 3E 2D 3E F7");
}

TEST(TNameMessage, EmptyNameIsTenBlanks) {
    // Even with no input, all ten codes are filled, each with 0x20, the ASCII blank.
    const auto codes = TName_Codes("");
    for (auto c : codes)
        EXPECT_EQ(c, 0x20);
}

} // namespace
