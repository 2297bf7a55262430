/*
 * Checks profile::Document, which reads and rewrites INI-style text made of bracketed section
 * headers and key=value lines. Reads go through value(section, key), which returns an empty
 * optional for a missing key or section. Writes go through set(), and text() gives back the whole
 * text. The tests pin down case-blind matching, which of two duplicates wins, and that CR, LF and
 * CRLF each end a line. They also check that a write changes or appends only one line and keeps
 * every other byte.
 */
#include "platform/profile_text.h"

#include <gtest/gtest.h>

namespace {

using profile::Document;

// Parses the text anew for each lookup, so no state carries from one case to the next.
std::optional<std::string> read_value(const std::string& text, const char* section,
                                      const char* key) {
    return Document(text).value(section, key);
}

// Applies one set() to a fresh Document and returns its whole text, so each case sees exactly one
// write.
std::string write_value(const std::string& text, const char* section, const char* key,
                        const std::string& value) {
    Document d(text);
    d.set(section, key, value);
    return d.text();
}

// Has CRLF line ends, spaces around one key's '=' and a blank line between sections; Top still
// reads as 20 because its spaces are trimmed.
const std::string SAMPLE = "[Main Window]\r\n"
                           "Left=10\r\n"
                           "Top = 20 \r\n"
                           "\r\n"
                           "[MIDI]\r\n"
                           "Output=JACK Port: synth\r\n"
                           "Channel=5\r\n";

struct Read_Case {
    std::string text;
    const char* section;
    const char* key;
    std::optional<std::string> value;
};

TEST(ProfileText, ReadsKeysOfTheirOwnSectionIgnoringCase) {
    // Only the first of two repeated keys counts, and a section named twice is searched only where
    // it first appears, so j after the second [A] is not found. A value runs from the first '=' to
    // the line end, trimmed at both ends. A line without '=' holds no key, keys above every header
    // belong to no section, and a NUL inside a value stays part of it.
    const Read_Case cases[] = {
        {SAMPLE, "Main Window", "Left", "10"},
        {SAMPLE, "main window", "TOP", "20"},
        {SAMPLE, "MIDI", "OUTPUT", "JACK Port: synth"},
        {SAMPLE, "MIDI", "Left", std::nullopt},
        {SAMPLE, "Windows", "Left", std::nullopt},
        {"[A]\nk=1\nk=2\n", "A", "k", "1"},                    // first duplicate counts
        {"[A]\nk=1\n[A]\nk=2\nj=3\n", "A", "j", std::nullopt}, // so does the first section
        {"[A]\nk=a=b\n", "A", "k", "a=b"},
        {"[A]\nk=\n", "A", "k", ""},
        {"[A]\nk\n", "A", "k", std::nullopt},
        {"  [ A ]  \n  k  =  v w  \n", "A", "k", "v w"},
        {"[A\nk=1", "A", "k", "1"},             // unclosed header, no final line end
        {"k=1\n[A]\n", "A", "k", std::nullopt}, // keys before any section
        {std::string("[A]\nk=x\0y\n", 11), "A", "k", std::string("x\0y", 3)},
        {"", "A", "k", std::nullopt},
        {"\xff\xfe[\x01]\n=\n[A]\n=v\n", "A", "", "v"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_value(c.text, c.section, c.key), c.value)
            << c.section << "/" << c.key << " in " << c.text;
}

struct Write_Case {
    std::string before;
    const char* section;
    const char* key;
    std::string value;
    std::string after;
};

TEST(ProfileText, WritesOneKeyInPlaceAndKeepsTheRest) {
    // A replaced key takes the case given to set() (K, not k) while matching ignores case. A new
    // key goes right after the last key line of its section, ahead of any blank line. A last line
    // without a line end gets one first, and a value holding CR, LF or NUL is stored as empty.
    const Write_Case cases[] = {
        // replaced where it stands, other bytes and the CRLF line ends untouched
        {"; note\r\n[A]\r\nk=1\r\nj=2\r\n", "a", "K", "9", "; note\r\n[A]\r\nK=9\r\nj=2\r\n"},
        // added after the last line of its section, before the blank line
        {"[A]\nk=1\n\n[B]\nx=1\n", "A", "j", "2", "[A]\nk=1\nj=2\n\n[B]\nx=1\n"},
        {"[A]\n[B]\n", "A", "k", "1", "[A]\nk=1\n[B]\n"},
        {"[A]\nk=1", "A", "j", "2", "[A]\nk=1\nj=2\n"},
        // a new section at the end, with the file's own line end
        {"[A]\r\nk=1\r\n", "B", "k", "2", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n"},
        {"[A]\nk=1", "B", "k", "2", "[A]\nk=1\n[B]\nk=2\n"},
        {"", "B", "k", "2", "[B]\nk=2\n"},
        // a line break in a value would forge keys of its own
        {"[A]\nk=1\n", "A", "k", "x\n[MIDI]\nChannel=99", "[A]\nk=\n"},
        {"[A]\nk=1\n", "A", "k", "x\ry", "[A]\nk=\n"},
        {"[A]\nk=1\n", "A", "k", std::string("x\0y", 3), "[A]\nk=\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(write_value(c.before, c.section, c.key, c.value), c.after) << c.before;
}

// LF followed by CR counts as two line ends, so k=1 after it still belongs to [A]. Each write is
// also read back, to show that the written text parses as meant.
TEST(ProfileText, EveryLineEndEndsALineForReadingAndWritingAlike) {
    const Read_Case reads[] = {
        {"[A]\rk=1\rj=2", "A", "j", "2"},
        {"[A]\r\nk=1\rj=2\n", "A", "k", "1"},
        {"[A]\n\rk=1", "A", "k", "1"},
        {"[A]\nk=1\r[B]\rk=2\r", "B", "k", "2"},
    };
    for (const auto& c : reads)
        EXPECT_EQ(read_value(c.text, c.section, c.key), c.value) << c.text;
    const Write_Case writes[] = {
        // a key added after a last line that ends in a lone CR stands on a line of its own
        {"[MIDI]\r\nChannel=5\r", "MIDI", "Output", "X", "[MIDI]\r\nChannel=5\rOutput=X\r\n"},
        {"[A]\rk=1\r", "A", "j", "2", "[A]\rk=1\rj=2\r"},
        {"[A]\rk=1\r", "B", "k", "2", "[A]\rk=1\r[B]\rk=2\r"},
        {"[A]\rk=1", "A", "k", "2", "[A]\rk=2"},
    };
    for (const auto& c : writes) {
        const std::string after = write_value(c.before, c.section, c.key, c.value);
        EXPECT_EQ(after, c.after) << c.before;
        EXPECT_EQ(read_value(after, c.section, c.key), c.value) << after;
    }
}

// Runs nine writes on one Document, some into new sections and one twice to the same key through
// "midi" and "MIDI". The later v7 replaces v2.
TEST(ProfileText, ManyWritesToOneDocumentReadBackAfterTheTextIsReadAgain) {
    Document d(SAMPLE + "[Windows]\r\nPatch Left=3");
    const std::pair<const char*, const char*> keys[] = {
        {"MIDI", "Channel"},  {"midi", "Autosend"},      {"Windows", "Patch Top"},
        {"New", "First"},     {"Main Window", "Left"},   {"New", "Second"},
        {"MIDI", "Autosend"}, {"Windows", "Patch Left"}, {"Other", "Only"},
    };
    int n = 0;
    for (const auto& [section, key] : keys)
        d.set(section, key, "v" + std::to_string(++n));
    const Document again(d.text());
    n = 0;
    for (const auto& [section, key] : keys) {
        ++n;
        // Skips only the overwritten Autosend write (n == 2), whose value v2 no longer exists.
        if (std::string(key) != "Autosend" || n == 7)
            EXPECT_EQ(again.value(section, key), "v" + std::to_string(n)) << section << key;
    }
    EXPECT_EQ(again.value("Main Window", "Top"), "20");
    // New keys and sections take the file's CRLF. Patch Top follows Patch Left, whose unterminated
    // last line was given a line end first.
    EXPECT_EQ(d.text(), "[Main Window]\r\nLeft=v5\r\nTop = 20 \r\n\r\n"
                        "[MIDI]\r\nOutput=JACK Port: synth\r\nChannel=v1\r\nAutosend=v7\r\n"
                        "[Windows]\r\nPatch Left=v8\r\nPatch Top=v3\r\n"
                        "[New]\r\nFirst=v4\r\nSecond=v6\r\n"
                        "[Other]\r\nOnly=v9\r\n");
}

TEST(ProfileText, LongValuesAndPathsComeBackWhole) {
    const std::string path =
        "/home/musician/Sounds/Roland Tones/Factory Bank B/" + std::string(80, 'x') + ".syx";
    const std::string text = write_value(SAMPLE, "Recent Files", "Tone1", path);
    EXPECT_EQ(read_value(text, "recent files", "tone1"), path);
    EXPECT_EQ(read_value(text, "MIDI", "Channel"), "5");
}

} // namespace
