/*
 * Tests the one-byte character code used in tone names, in both directions, and the function that
 * turns a name of such codes into display text. The codes are 0..25 for 'A'..'Z', 26..51 for
 * 'a'..'z', 52..61 for '0'..'9', 62 for the blank and 63 for '-'.
 */
#include "core/juno_name.h"

#include <gtest/gtest.h>

TEST(JunoName, EncodesAndDecodesTheCharacterClasses) {
    const struct {
        char c;
        uint8_t code;
    } cases[] = {{'A', 0}, {'Z', 25}, {'a', 26}, {'z', 51}, {'0', 52}, {'9', 61}, {'-', 63}};
    for (const auto& c : cases) {
        EXPECT_EQ(Juno_Char_From_Ascii(static_cast<uint8_t>(c.c)), c.code) << c.c;
        EXPECT_EQ(Juno_Char_To_Ascii(c.code), static_cast<uint8_t>(c.c)) << c.c;
    }
}

// Any other character, control bytes and bytes above 127 included, encodes as 62. Any code from 64
// to 255 decodes as a space, just as 62 does.
TEST(JunoName, EverythingElseIsTheBlank) {
    for (int c : {32, int('_'), int('.'), int('@'), int('['), int('`'), int('{'), int('/'), 0, 123,
                  200, 255})
        EXPECT_EQ(Juno_Char_From_Ascii(static_cast<uint8_t>(c)), 62) << c;
    for (int k = 64; k < 256; ++k)
        EXPECT_EQ(Juno_Char_To_Ascii(static_cast<uint8_t>(k)), ' ') << k;
    EXPECT_EQ(Juno_Char_To_Ascii(62), ' ');
}

// The code is decoded, upper-cased and trimmed on both ends. In "inner", code 200 decodes to a
// blank and is trimmed along with the trailing 62s, while the two inner blanks stay: the result is
// "A  B-1".
TEST(JunoName, NameTextIsTrimmedAndUpperCased) {
    const uint8_t random[10] = {43, 26, 39, 29, 40, 38, 62, 62, 62, 62};
    EXPECT_EQ(juno_name_text(random, 10), "RANDOM");
    const uint8_t blank[10] = {62, 62, 62, 62, 62, 62, 62, 62, 62, 62};
    EXPECT_EQ(juno_name_text(blank, 10), "");
    const uint8_t inner[10] = {62, 0, 62, 62, 1, 63, 53, 62, 200, 62};
    EXPECT_EQ(juno_name_text(inner, 10), "A  B-1");
}
