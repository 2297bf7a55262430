#pragma once
// The profile (INI) text format: "[section]" lines and "key=value" lines below them. Section and
// key names compare ignoring case; the first of duplicate sections or keys is the one that counts.
// A line ends at CR LF, at LF or at a lone CR. Plain C++ so the fuzzer can reach it.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace profile {

// A settings text read once and indexed, so that reading or writing a key costs the same however
// large the text is; text() gives it back in one pass. A written key replaces its line where it
// stands, else it is added after the last line of its section, else its section is added at the
// end; every other byte stays as it was, and added lines take the text's first line end.
class Document {
  public:
    explicit Document(std::string text = {});

    // The value, trimmed of blanks; nothing when the section or key is missing.
    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    // A value that holds a line break or a NUL would forge lines of its own, so it is set empty.
    void set(const std::string& section, const std::string& key, const std::string& value);
    std::string text() const;

  private:
    // Where a line of the text as read stands: its content, and where its line end ends.
    struct Line {
        std::size_t begin = 0;
        std::size_t content_end = 0;
    };
    // A key line of a section, found by the hash of its lower-cased key name.
    struct Key_Entry {
        std::size_t hash = 0;
        Line line;
    };
    struct Section {
        std::string name;           // as first written, for a section that is added
        bool read = false;          // it stands in the text as read
        std::size_t body_begin = 0; // its lines below the header, up to the next header
        std::size_t body_end = 0;
        // Its keys are looked up on first use only: a large section nobody asks for costs a scan.
        bool indexed = false;
        std::vector<Key_Entry> keys; // by hash, then by place: the first of a name comes first
        std::size_t insert_at = 0;   // after the line end of its last line that is not blank
        bool needs_line_end = false; // that line ends the text without a line end
        std::vector<std::pair<std::string, std::string>> added; // key and line, in order
    };

    Section* find(const std::string& section) const;
    void index(Section& s) const;
    const Line* find_key(const Section& s, const std::string& key) const;
    std::string content(const Line& line) const;

    std::string text_;
    std::string eol_;
    mutable std::unordered_map<std::string, Section> sections_; // first of each lower-cased name
    std::vector<std::string> appended_; // lower-cased names of sections added, in order
    // Lines of the text as read that were set since, by where they begin.
    struct Change {
        std::size_t content_end = 0;
        std::string content;
    };
    std::map<std::size_t, Change> changed_;
};

} // namespace profile
