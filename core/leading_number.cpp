/*
 * Reads the number a settings text begins with and rounds it into byte or int16 range.
 * Leading_Number drops blanks, then scans a sign, digits with one optional point, and an exponent
 * only when a digit follows its letter. It hands the span to std::from_chars. Channel_From_Text
 * chains it with Round_To_Byte.
 */
#include "core/leading_number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<int> round_into(double value, int low, int high) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = std::nearbyint(value); // the default rounding mode takes halves to even
    // The range test uses the rounded value, so 255.4 still fits a byte while 255.6 gives nothing.
    if (r < low || r > high)
        return std::nullopt;
    return static_cast<int>(r);
}

} // namespace

double Leading_Number(const std::string& text) {
    std::string s;
    for (const char c : text)
        if (!is_blank(c))
            s += c;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = i;
    // A 'd' exponent counts as 'e'. A letter with no digit after it is left out, so "2e" and "2e+"
    // give 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j]))
                ++j;
            end = j;
        }
    }
    std::string number = s.substr(start, end - start);
    for (auto& c : number)
        if (c == 'd' || c == 'D')
            c = 'e';
    // Not strtod: that would read the decimal point of the user's locale.
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    // from_chars leaves value untouched on overflow, so it is set here: an exponent with a minus
    // sign gives 0, any other gives infinity.
    if (ec == std::errc::result_out_of_range) {
        const bool tiny = number.find_first_of("eE") != std::string::npos &&
                          number[number.find_first_of("eE") + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::optional<int> Round_To_Byte(double value) {
    return round_into(value, 0, 255);
}

std::optional<int> Round_To_Int16(double value) {
    return round_into(value, -32768, 32767);
}

int Channel_From_Text(const std::string& text) {
    const auto channel = Round_To_Byte(std::fabs(Leading_Number(text)));
    // fabs drops the sign, so "-5" gives channel 5; "0", "17" and an infinity all give 1.
    return channel && *channel >= 1 && *channel <= 16 ? *channel : 1;
}
