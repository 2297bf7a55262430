/*
 * Parses INI-style text once into a map of sections keyed by lower-cased name, each holding the
 * byte range of its body, and never edits the text it read. A section's keys are indexed only on
 * its first lookup, into a vector sorted by a case-folding hash. A write to an existing key line
 * is kept in changed_ by the line's start offset, a new key goes into its section's added list,
 * and a new section is queued in appended_. text() then splices these edits into one copy of the
 * text as read, so bytes nobody set come out unchanged.
 */
#include "platform/profile_text.h"

#include <algorithm>

namespace profile {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

char lower_char(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), lower_char);
    return out;
}

// The section a line opens, or nothing when it is no section line.
std::optional<std::string_view> section_of(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t[0] != '[')
        return std::nullopt;
    const std::size_t close = t.find(']');
    // Without a closing bracket the name runs to the end of the line; for "[ Main ]x" the name is
    // "Main" and whatever follows the bracket is ignored.
    return trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

// The key of a "key=value" line, or nothing.
std::optional<std::string_view> key_of(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    // The key is what precedes the first '=', so "a=b=c" has key "a" and value "b=c".
    return trim(line.substr(0, eq));
}

// The line that starts at `pos`: where its content ends, and where its line end (CR LF, LF or a
// lone CR) ends.
std::pair<std::size_t, std::size_t> line_at(const std::string& text, std::size_t pos) {
    std::size_t content_end = pos;
    while (content_end < text.size() && text[content_end] != '\n' && text[content_end] != '\r')
        ++content_end;
    // The last line has no line end, so both positions are the end of the text.
    if (content_end == text.size())
        return {content_end, content_end};
    // CR followed by LF is one two-byte line end; any other CR or LF is one byte.
    const bool crlf = text.compare(content_end, 2, "\r\n") == 0;
    return {content_end, content_end + (crlf ? 2 : 1)};
}

std::size_t name_hash(std::string_view name) {
    std::size_t h = 1469598103934665603ull;
    for (const char c : name)
        h = (h ^ static_cast<unsigned char>(lower_char(c))) * 1099511628211ull;
    return h;
}

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower_char(x) == lower_char(y);
           });
}

const char* const SYSTEM_LINE_END =
#ifdef _WIN32
    "\r\n";
#else
    "\n";
#endif

} // namespace

Document::Document(std::string text) : text_(std::move(text)) {
    Section* current = nullptr; // null inside a repeated section, whose lines do not count
    std::size_t pos = 0;
    while (pos < text_.size()) {
        const auto [content_end, end] = line_at(text_, pos);
        // The first line end met is the one added lines use; in "a\r\nb\n" that is CR LF.
        if (eol_.empty() && end > content_end)
            eol_ = text_.substr(content_end, end - content_end);
        if (const auto name = section_of(std::string_view(text_).substr(pos, content_end - pos))) {
            if (current)
                current->body_end = pos;
            // try_emplace leaves an existing entry alone, so a repeated header sets current to
            // null and that section's lines are skipped, keeping the first section's range.
            const auto [it, fresh] = sections_.try_emplace(lower(*name));
            current = fresh ? &it->second : nullptr;
            if (current) {
                current->read = true;
                // The header counts as the last non-blank line until index() finds a later one, so
                // a key added to an empty section lands right below its header.
                current->body_begin = current->insert_at = end;
                // True when the header ends the text with no line end, so text() must add one
                // before the inserted lines.
                current->needs_line_end = end == content_end;
            }
        }
        pos = end;
    }
    // The last section read runs to the end of the text.
    if (current)
        current->body_end = text_.size();
    if (eol_.empty())
        eol_ = SYSTEM_LINE_END;
}

void Document::index(Section& s) const {
    s.indexed = true;
    s.keys.reserve(static_cast<std::size_t>(
        std::count(text_.begin() + s.body_begin, text_.begin() + s.body_end, '\n')));
    for (std::size_t pos = s.body_begin; pos < s.body_end;) {
        const auto [content_end, end] = line_at(text_, pos);
        const std::string_view line(text_.data() + pos, content_end - pos);
        if (!trim(line).empty()) {
            // insert_at follows the last non-blank line, so added keys go in before the section's
            // trailing blank lines, not after them.
            s.insert_at = end;
            s.needs_line_end = end == content_end;
        }
        if (const auto key = key_of(line))
            s.keys.push_back({name_hash(*key), Line{pos, content_end}});
        pos = end;
    }
    std::sort(s.keys.begin(), s.keys.end(), [](const Key_Entry& a, const Key_Entry& b) {
        // Equal hashes keep file order, so find_key meets the first of duplicate keys first.
        return a.hash != b.hash ? a.hash < b.hash : a.line.begin < b.line.begin;
    });
}

const Document::Line* Document::find_key(const Section& s, const std::string& key) const {
    const std::size_t hash = name_hash(key);
    // Different names can share a hash, so each entry with this hash is compared by name, in file
    // order.
    auto it = std::lower_bound(s.keys.begin(), s.keys.end(), hash,
                               [](const Key_Entry& e, std::size_t h) { return e.hash < h; });
    for (; it != s.keys.end() && it->hash == hash; ++it) {
        const std::string_view line(text_.data() + it->line.begin,
                                    it->line.content_end - it->line.begin);
        // key_of always yields a key here: index() keeps only lines that contain '='.
        if (same_name(*key_of(line), key))
            return &it->line;
    }
    return nullptr;
}

Document::Section* Document::find(const std::string& section) const {
    // The first lookup of a section pays for indexing its keys; that is why sections_ is mutable
    // and index() works from const methods.
    const auto it = sections_.find(lower(section));
    if (it == sections_.end())
        return nullptr;
    if (!it->second.indexed)
        index(it->second);
    return &it->second;
}

std::string Document::content(const Line& line) const {
    // A key line that was set since reading gives its new content, not the bytes as read.
    const auto changed = changed_.find(line.begin);
    if (changed != changed_.end())
        return changed->second.content;
    return text_.substr(line.begin, line.content_end - line.begin);
}

std::optional<std::string> Document::value(const std::string& section,
                                           const std::string& key) const {
    const Section* s = find(section);
    if (!s)
        return std::nullopt;
    std::string line;
    if (const Line* k = find_key(*s, key)) {
        line = content(*k);
    } else {
        // Keys added since reading are searched one by one, by case-insensitive name.
        const auto added = std::find_if(s->added.begin(), s->added.end(),
                                        [&](const auto& a) { return same_name(a.first, key); });
        if (added == s->added.end())
            return std::nullopt;
        line = added->second;
    }
    // Every stored line holds an '=', so the value is what follows the first one: for "Size = 12 "
    // it is "12".
    return std::string(trim(std::string_view(line).substr(line.find('=') + 1)));
}

void Document::set(const std::string& section, const std::string& key, const std::string& value) {
    // The length 3 keeps the NUL in the set; built from a plain C string the set would stop before
    // it.
    const bool safe = value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
    std::string entry = key + "=" + (safe ? value : std::string());
    Section* s = find(section);
    if (!s) {
        // A section not in the text is created already indexed and with read false, so text()
        // appends it at the end instead of inserting it; its name keeps the caller's spelling.
        const auto it = sections_.try_emplace(lower(section)).first;
        s = &it->second;
        s->name = section;
        s->indexed = true;
        appended_.push_back(it->first);
    }
    if (const Line* k = find_key(*s, key)) {
        // The new line replaces the bytes from the line's start to its content end, so the
        // original line end stays; setting the key again overwrites this change.
        changed_[k->begin] = Change{k->content_end, std::move(entry)};
        return;
    }
    const auto added = std::find_if(s->added.begin(), s->added.end(),
                                    [&](const auto& a) { return same_name(a.first, key); });
    // Setting a new key again replaces its added line, so it is written only once.
    if (added != s->added.end())
        added->second = std::move(entry);
    else
        s->added.emplace_back(key, std::move(entry));
}

std::string Document::text() const {
    // What changed in the text as read: a range replaced by new text, an empty one for an insert.
    struct Edit {
        std::size_t begin;
        std::size_t end;
        std::string text;
    };
    std::vector<Edit> edits;
    for (const auto& [begin, change] : changed_)
        edits.push_back({begin, change.content_end, change.content});
    for (const auto& [name, s] : sections_) {
        // Sections not in the text as read are written by the appended_ loop below.
        if (!s.read || s.added.empty())
            continue;
        // When the section's last line ends the text without a line end, one goes in before the
        // new lines.
        std::string lines = s.needs_line_end ? eol_ : std::string();
        for (const auto& added : s.added)
            lines += added.second + eol_;
        edits.push_back({s.insert_at, s.insert_at, std::move(lines)});
    }
    std::sort(edits.begin(), edits.end(),
              [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    std::size_t grown = 0;
    for (const auto& e : edits)
        grown += e.text.size();

    std::string out;
    out.reserve(text_.size() + grown);
    std::size_t pos = 0;
    for (const auto& e : edits) {
        out.append(text_, pos, e.begin - pos);
        out += e.text;
        // pos skips the replaced content; for an insert begin equals end, so nothing is skipped.
        pos = e.end;
    }
    out.append(text_, pos, std::string::npos);
    if (appended_.empty())
        return out;
    // Appended sections must start on a line of their own.
    if (!out.empty() && out.back() != '\n' && out.back() != '\r')
        out += eol_;
    for (const auto& name : appended_) {
        // appended_ keeps the order in which new sections were first set.
        const Section& s = sections_.at(name);
        out += "[" + s.name + "]" + eol_;
        for (const auto& added : s.added)
            out += added.second + eol_;
    }
    return out;
}

} // namespace profile
