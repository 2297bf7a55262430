#include "platform/profile_text.h"

#include <vector>

namespace profile {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string trim(const std::string& s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && is_blank(s[b]))
        ++b;
    while (e > b && is_blank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_name(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// One line of the text: where it starts, its content without the line end, where the next starts.
struct Line {
    std::size_t begin;
    std::size_t content_end;
    std::size_t end;
};

std::vector<Line> split_lines(const std::string& text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        const std::size_t end = nl == std::string::npos ? text.size() : nl + 1;
        std::size_t content_end = nl == std::string::npos ? text.size() : nl;
        if (content_end > pos && text[content_end - 1] == '\r')
            --content_end;
        lines.push_back({pos, content_end, end});
        pos = end;
    }
    return lines;
}

// The section a line opens, or nothing when it is no section line.
std::optional<std::string> section_of(const std::string& line) {
    const std::string t = trim(line);
    if (t.empty() || t[0] != '[')
        return std::nullopt;
    const std::size_t close = t.find(']');
    return trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

// The key of a "key=value" line, or nothing.
std::optional<std::string> key_of(const std::string& line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos)
        return std::nullopt;
    return trim(line.substr(0, eq));
}

struct Found {
    bool section = false;
    std::size_t section_line = 0;
    std::size_t last_line = 0; // last non-blank line of the section
    bool key = false;
    std::size_t key_line = 0;
};

Found find(const std::string& text, const std::vector<Line>& lines, const std::string& section,
           const std::string& key) {
    Found f;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string content =
            text.substr(lines[i].begin, lines[i].content_end - lines[i].begin);
        if (const auto s = section_of(content)) {
            if (inside)
                break; // the first section of the name is the one that counts
            if (same_name(*s, section)) {
                inside = true;
                f.section = true;
                f.section_line = f.last_line = i;
            }
            continue;
        }
        if (!inside)
            continue;
        if (!trim(content).empty())
            f.last_line = i;
        const auto k = key_of(content);
        if (k && same_name(*k, key)) {
            f.key = true;
            f.key_line = i;
            break;
        }
    }
    return f;
}

std::string line_end_of(const std::string& text) {
    const std::size_t nl = text.find('\n');
    if (nl != std::string::npos)
        return nl > 0 && text[nl - 1] == '\r' ? "\r\n" : "\n";
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
}

} // namespace

std::optional<std::string> read_value(const std::string& text, const std::string& section,
                                      const std::string& key) {
    const auto lines = split_lines(text);
    const Found f = find(text, lines, section, key);
    if (!f.key)
        return std::nullopt;
    const Line& l = lines[f.key_line];
    const std::string content = text.substr(l.begin, l.content_end - l.begin);
    return trim(content.substr(content.find('=') + 1));
}

std::string write_value(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value) {
    const bool safe = value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
    const std::string entry = key + "=" + (safe ? value : std::string());
    const std::string eol = line_end_of(text);
    const auto lines = split_lines(text);
    const Found f = find(text, lines, section, key);
    if (f.key) {
        const Line& l = lines[f.key_line];
        return text.substr(0, l.begin) + entry + text.substr(l.content_end);
    }
    if (f.section) {
        const Line& l = lines[f.last_line];
        const bool ended = l.end > l.content_end;
        return text.substr(0, l.end) + (ended ? "" : eol) + entry + eol + text.substr(l.end);
    }
    std::string out = text;
    if (!out.empty() && out.back() != '\n')
        out += eol;
    return out + "[" + section + "]" + eol + entry + eol;
}

} // namespace profile
