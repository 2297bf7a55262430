#pragma once
// Numbers in settings texts: the number a text begins with, and its conversion to the small
// integer types the settings land in. Plain C++ so the fuzzer can reach it.

#include <optional>
#include <string>

// The number at the start of the text; blanks anywhere are skipped, and it ends at the first
// character that cannot continue it ("24.5x" gives 24.5, "1 2" gives 12). No number gives 0;
// one too large to hold gives an infinity of its sign.
double Leading_Number(const std::string& text);

// Rounded to the nearest whole number, halves to the even one; nothing when it does not fit.
std::optional<int> Round_To_Byte(double value);
std::optional<int> Round_To_Int16(double value);

// The MIDI channel a settings text names: its leading number without sign, rounded; anything
// outside 1..16 gives 1.
int Channel_From_Text(const std::string& text);
