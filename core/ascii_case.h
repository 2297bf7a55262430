#pragma once
// The letter case of ASCII text, the same in every locale: names, patterns, file signatures and
// keywords are ASCII, and a byte above 127 keeps its value.

#include <string>
#include <string_view>

constexpr char Ascii_Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char Ascii_Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string Ascii_Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = Ascii_Upper(c);
    return out;
}

inline std::string Ascii_Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = Ascii_Lower(c);
    return out;
}
