#include "platform/profile_text.h"

#include <gtest/gtest.h>

namespace {

using profile::read_value;
using profile::write_value;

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

TEST(ProfileText, LongValuesAndPathsComeBackWhole) {
    const std::string path =
        "/home/musician/Sounds/Roland Tones/Factory Bank B/" + std::string(80, 'x') + ".syx";
    const std::string text = write_value(SAMPLE, "Recent Files", "Tone1", path);
    EXPECT_EQ(read_value(text, "recent files", "tone1"), path);
    EXPECT_EQ(read_value(text, "MIDI", "Channel"), "5");
}

} // namespace
