/*
 * Tests how a number is read from the start of a text, how a double is rounded into a byte or a
 * 16-bit integer, and how a channel text becomes a MIDI channel. Channel_From_Text combines the
 * other two: it reads the number and rounds it, and any result outside 1..16 falls back to 1.
 */
#include "core/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Number_Case {
    const char* text;
    double value;
};

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
    // These cases show the reading rules. Blanks are skipped anywhere, so "1 2" gives 12 and "- 5"
    // gives -5. 'D' marks an exponent as 'E' does, so "2D1" gives 20. An exponent with no digits
    // is dropped, so "1e-" gives 1. Hex is not read, so "0x10" stops at "0". An underflow gives 0,
    // and a second sign ("--5") gives 0.
    const Number_Case cases[] = {
        {"24", 24},     {"  24  ", 24},
        {"24.5", 24.5}, {"24.5x", 24.5},
        {"-20", -20},   {"+7", 7},
        {"- 5", -5},    {"1 2", 12},
        {"1e3", 1000},  {"1E+2x", 100},
        {"2D1", 20},    {"1e", 1},
        {"1e-", 1},     {".5", 0.5},
        {"5.", 5},      {"abc", 0},
        {"", 0},        {"-", 0},
        {".", 0},       {"e5", 0},
        {"0x10", 0},    {"12abc34", 12},
        {"\t3\r\n", 3}, {"1.5e-400", 0},
        {"--5", 0},     {"6.6666666667", 6.6666666667},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Leading_Number(c.text), c.value) << '"' << c.text << '"';
}

// An overflow must give an infinity with the text's sign, not a wrapped or partial value, whether
// it comes from an exponent or from 400 digits.
TEST(LeadingNumber, HugeNumbersBecomeInfiniteNotGarbage) {
    EXPECT_TRUE(std::isinf(Leading_Number("1e999")));
    EXPECT_TRUE(std::isinf(Leading_Number(std::string(400, '9'))));
    EXPECT_LT(Leading_Number("-1e999"), 0);
}

struct Round_Case {
    double value;
    std::optional<int> byte;
    std::optional<int> int16;
};

// Halves round to the even neighbour before the range check. So 255.5 becomes 256, which fits
// int16 but not a byte. -32768.5 becomes -32768 and fits, while 32767.5 becomes 32768 and does
// not. Infinity and NaN never fit either range.
TEST(LeadingNumber, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
    const Round_Case cases[] = {
        {24.5, 24, 24},
        {25.5, 26, 26},
        {2.5, 2, 2},
        {1.5, 2, 2},
        {-0.4, 0, 0},
        {-1, std::nullopt, -1},
        {255, 255, 255},
        {255.5, std::nullopt, 256},
        {300, std::nullopt, 300},
        {32767.4, std::nullopt, 32767},
        {32767.5, std::nullopt, std::nullopt},
        {-32768.5, std::nullopt, -32768},
        {-32769, std::nullopt, std::nullopt},
        {INFINITY, std::nullopt, std::nullopt},
        {NAN, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round_To_Byte(c.value), c.byte) << c.value;
        EXPECT_EQ(Round_To_Int16(c.value), c.int16) << c.value;
    }
}

// The sign is dropped before rounding ("-5" gives 5, "-16" gives 16). Halves round to even, so
// "2.5" gives 2 and "3.5" gives 4. "0.5" rounds to 0, which is outside 1..16 and so gives 1.
// "16.5" rounds to 16, which is kept.
TEST(LeadingNumber, ChannelTextsOutsideOneToSixteenGiveOne) {
    const std::pair<const char*, int> cases[] = {
        {"1", 1},     {"16", 16}, {"0", 1},    {"17", 1},    {"", 1},
        {"abc", 1},   {"-5", 5},  {"2.5", 2},  {"3.5", 4},   {"300", 1},
        {"1e999", 1}, {" 9 ", 9}, {"-16", 16}, {"16.5", 16}, {"0.5", 1},
    };
    for (const auto& [text, channel] : cases)
        EXPECT_EQ(Channel_From_Text(text), channel) << '"' << text << '"';
}

} // namespace
