#pragma once
// The old runtime's Trim takes blanks only: spaces, while tabs and line ends stay part of a text.

#include <cstddef>
#include <string_view>
#include <utility>

// Where `text` begins and ends without the blanks at both ends, for any text with size() and [].
template <class Text> std::pair<std::size_t, std::size_t> Blank_Trimmed_Span(const Text& text) {
    std::size_t first = 0;
    std::size_t last = static_cast<std::size_t>(text.size());
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return {first, last};
}

inline std::string_view Trim_Blanks(std::string_view text) {
    const auto [first, last] = Blank_Trimmed_Span(text);
    return text.substr(first, last - first);
}
