/*
 * Checks the two SysEx file readers. scan_jx8p_file splits a buffer into the messages found
 * between F0 and F7, classes each as a JX-8P tone, a patch or other, and copies their data bytes.
 * read_juno_file accepts a single Alpha Juno tone message of 57 or 54 bytes and reports why it
 * refuses any other file. Test files come from the support builders, cut short or joined, or from
 * fixture files. Both readers store data bytes above 127 as 127.
 */
#include "core/syx_format.h"
#include "tests/support/midi_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Kind = SyxMessage::Kind;

namespace {

std::vector<Kind> kinds(const std::vector<SyxMessage>& found) {
    // Reduces a scan to its kinds, so each case states only the expected classification.
    std::vector<Kind> k;
    for (const auto& m : found)
        k.push_back(m.kind);
    return k;
}

Bytes read_fixture(const std::string& name) {
    // If the file cannot be opened the stream yields nothing, so the buffer is empty and the size
    // checks fail.
    std::ifstream in(std::string(POLVANE_FIXTURES) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// 49 tone bytes, or the instrument's own 46 (parameters and name only).
Bytes juno_file(int tone_bytes = 49) {
    // Tone byte i holds i + 1, so each value shows its place. With 49 tone bytes the file is 57
    // bytes long, and with 46 it is 54.
    Bytes f = {0xF0, 0x41, 0x35, 0x00, 0x23, 0x20, 0x01};
    for (int i = 0; i < tone_bytes; ++i)
        f.push_back(static_cast<uint8_t>(i + 1));
    f.push_back(0xF7);
    return f;
}

} // namespace

struct ScanCase {
    const char* what;
    Bytes file;
    std::vector<Kind> expected;
};

TEST(Jx8pScanner, RecognisesToneAndPatchMessages) {
    const Bytes unrelated = {0xF0, 0x43, 0x10, 0x01, 0x02, 0x03, 0x04, 0x05, 0xF7};
    const Bytes roland = {0xF0, 0x41, 0x10, 0x00, 0x11, 0x22, 0x33, 0x44, 0xF7};
    Bytes tone_holding_f0 = jx8p_tone_message();
    // Puts an F0 into the 31st data byte, which splits the message in two.
    tone_holding_f0[7 + 30] = 0xF0;
    // A patch counts only in a file whose first message is a tone, and only before any second
    // tone. Foreign or broken messages between that tone and the patch are passed over. Loose
    // bytes outside messages do not count as a message.
    const ScanCase cases[] = {
        {"tone file written on channel 5",
         join({jx8p_tone_message(4), jx8p_patch_message(4)}),
         {Kind::Tone, Kind::Patch}},
        {"MKS-70 model byte",
         join({jx8p_tone_message(0, 0x24), jx8p_patch_message()}),
         {Kind::Other, Kind::Other}},
        {"patch before tone",
         join({jx8p_patch_message(), jx8p_tone_message()}),
         {Kind::Other, Kind::Tone}},
        {"unrelated message first: patch no longer counts",
         join({unrelated, jx8p_tone_message(), jx8p_patch_message()}),
         {Kind::Other, Kind::Tone, Kind::Other}},
        {"two tones, patch after the second",
         join({jx8p_tone_message(), jx8p_tone_message(), jx8p_patch_message()}),
         {Kind::Tone, Kind::Tone, Kind::Other}},
        {"bytes outside messages", join({{0x00, 0x7F, 0xF7}, jx8p_tone_message()}), {Kind::Tone}},
        {"tone cut short by the end of the file", cut(jx8p_tone_message(), 40), {Kind::Other}},
        {"tone missing only its F7", cut(jx8p_tone_message(), 66), {Kind::Other}},
        // A message of the wrong length would shift the tone's bytes or take its F7 as a value.
        {"tone one data byte short, then its patch",
         join({jx8p_tone_message_of(58), jx8p_patch_message()}),
         {Kind::Other, Kind::Other}},
        {"tone one data byte long, then its patch",
         join({jx8p_tone_message_of(60), jx8p_patch_message()}),
         {Kind::Other, Kind::Other}},
        {"tone one data byte short, then a whole tone",
         join({jx8p_tone_message_of(58), jx8p_tone_message()}),
         {Kind::Other, Kind::Tone}},
        {"broken tone between a tone and its patch, passed over as a foreign one",
         join({jx8p_tone_message(), jx8p_tone_message_of(60), jx8p_patch_message()}),
         {Kind::Tone, Kind::Other, Kind::Patch}},
        {"patch cut short",
         join({jx8p_tone_message(), cut(jx8p_patch_message(), 15)}),
         {Kind::Tone, Kind::Other}},
        // An F7 among the data ended the message early; an F0 began another one.
        {"tone ended early, then another message: as long as a whole tone",
         join({cut(jx8p_tone_message(), 57), {0xF7}, roland}),
         {Kind::Other, Kind::Other}},
        {"tone holding an F0, then its patch",
         join({tone_holding_f0, jx8p_patch_message()}),
         {Kind::Other, Kind::Other, Kind::Other}},
        {"patch ended early, then another message",
         join({jx8p_tone_message(), cut(jx8p_patch_message(), 13), {0xF7}, roland}),
         {Kind::Tone, Kind::Other, Kind::Other}},
        {"patch ended early, then a whole patch",
         join({jx8p_tone_message(), cut(jx8p_patch_message(), 13), {0xF7}, jx8p_patch_message()}),
         {Kind::Tone, Kind::Other, Kind::Patch}},
        {"header cut short", {0xF0, 0x41, 0x35, 0x00}, {}},
        {"lone F0 at the end", join({jx8p_tone_message(), {0xF0}}), {Kind::Tone}},
        {"empty file", {}, {}},
    };
    for (const auto& c : cases) {
        const auto found = scan_jx8p_file(c.file.data(), c.file.size());
        EXPECT_EQ(kinds(found), c.expected) << c.what;
    }
}

TEST(Jx8pScanner, TakesBytesOfTheMessagesAndAnyDevice) {
    // Device 9 is taken like any other, and the data bytes start at 20 and 50 so each copied byte
    // can be matched to its place.
    const Bytes file = join({jx8p_tone_message(9, 0x21, 20), jx8p_patch_message(9, 50)});
    const auto found = scan_jx8p_file(file.data(), file.size());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].at_start);
    for (int i = 0; i < 59; ++i)
        EXPECT_EQ(found[0].tone[i], 20 + i);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(found[1].patch[k], 50 + k);
}

TEST(Jx8pScanner, StoresHighDataBytesAs127) {
    Bytes file = join({jx8p_tone_message(), jx8p_patch_message()});
    // Each offset is the 7-byte header plus the data index. The patch message starts after the
    // 67-byte tone, and 7 + 13 is the value of its seventh pair.
    file[7 + 12] = 0x80;
    file[7 + 58] = 0xFF;
    file[67 + 7 + 13] = 0xC8; // value of the last patch pair
    const auto found = scan_jx8p_file(file.data(), file.size());
    ASSERT_EQ(kinds(found), (std::vector<Kind>{Kind::Tone, Kind::Patch}));
    EXPECT_EQ(found[0].tone[12], 127);
    EXPECT_EQ(found[0].tone[58], 127);
    EXPECT_EQ(found[1].patch[6], 127);
}

TEST(Jx8pScanner, RefusesOversizedFilesUnread) {
    Bytes file = jx8p_tone_message();
    // One byte over the limit refuses the file, even though it begins with a whole tone.
    file.resize(Syx_Max_File_Size + 1, 0);
    EXPECT_TRUE(scan_jx8p_file(file.data(), file.size()).empty());
}

TEST(Jx8pScanner, FactoryBankGivesItsThirtyTwoTones) {
    const Bytes bank = read_fixture("jx8p-factory-bank.syx");
    // 32 tones of 67 + 11 bytes each make 2496.
    ASSERT_EQ(bank.size(), 2496u);
    const auto found = scan_jx8p_file(bank.data(), bank.size());
    std::vector<std::string> names;
    for (const auto& m : found) {
        if (m.kind != Kind::Tone)
            continue;
        // Each tone is a 67-byte message followed by an 11-byte one: its bytes come unshifted.
        const auto at = bank.begin() + long(names.size() * 78 + 7);
        EXPECT_TRUE(std::equal(m.tone.begin(), m.tone.end(), at)) << names.size();
        // The first ten tone bytes hold the tone's name.
        names.emplace_back(m.tone.begin(), m.tone.begin() + 10);
    }
    ASSERT_EQ(names.size(), 32u);
    EXPECT_EQ(names.front(), " PIANO 1  ");
    EXPECT_EQ(names.back(), "PSYCHMELLO");
    EXPECT_TRUE(found.front().at_start);
}

TEST(Jx8pScanner, Mks70BulkDumpHoldsNoTone) {
    const Bytes dump = read_fixture("mks70-bank-dump.syx");
    ASSERT_EQ(dump.size(), 8624u);
    for (const auto& m : scan_jx8p_file(dump.data(), dump.size()))
        EXPECT_EQ(m.kind, Kind::Other);
}

TEST(JunoReader, NeedsAToneMessageOfFiftySevenOrFiftyFourBytes) {
    using S = JunoFile::Status;
    Bytes bad_end = juno_file();
    // Replaces the 57th byte, the closing F7.
    bad_end[56] = 0x00;
    Bytes short_bad_end = juno_file(46);
    // juno_file(46) is 54 bytes long, so index 53 is its closing F7.
    short_bad_end[53] = 0x00;
    Bytes longer = juno_file();
    longer.push_back(0xF7);
    // The file with `header` as its first seven bytes.
    auto with_header = [](Bytes file, Bytes header) {
        std::copy(header.begin(), header.end(), file.begin());
        return file;
    };
    // Seven letters in place of the header keep the file's length but break its form.
    const Bytes letters = {'A', 'B', 'C', 'D', 'E', 'F', 'G'};
    auto with_byte = [](Bytes file, size_t at, uint8_t b) {
        file[at] = b;
        return file;
    };
    const struct {
        const char* what;
        Bytes file;
        S status;
    } cases[] = {
        {"good", juno_file(), S::Ok},
        {"56 bytes", cut(juno_file(), 56), S::WrongLength},
        {"58 bytes", longer, S::WrongLength},
        {"last byte not F7", bad_end, S::WrongHeader},
        {"54 bytes", juno_file(46), S::Ok},
        {"53 bytes", juno_file(45), S::WrongLength},
        {"55 bytes", juno_file(47), S::WrongLength},
        {"54 bytes, last not F7", short_bad_end, S::WrongHeader},
        // A message that ended early or was followed by another one in the same 57 or 54 bytes.
        {"ended early, then another message",
         join({cut(juno_file(), 47), {0xF7, 0xF0, 0x41, 0x10, 0x00, 0x11, 0x22, 0x33, 0x44, 0xF7}}),
         S::WrongLength},
        {"F7 among the data", with_byte(juno_file(), 7 + 20, 0xF7), S::WrongLength},
        {"F0 among the data", with_byte(juno_file(), 7 + 48, 0xF0), S::WrongLength},
        {"54 bytes, F0 among the data", with_byte(juno_file(46), 7, 0xF0), S::WrongLength},
        {"other bytes above 127 are data", with_byte(juno_file(), 7 + 20, 0x80), S::Ok},
        {"JX-8P tone file", join({jx8p_tone_message(), jx8p_patch_message()}), S::WrongLength},
        {"empty", {}, S::WrongLength},
        {"letters", with_header(juno_file(), letters), S::WrongHeader},
        {"54 bytes, letters", with_header(juno_file(46), letters), S::WrongHeader},
        {"JX-8P model byte", with_header(juno_file(), {0xF0, 0x41, 0x35, 0x00, 0x21, 0x20, 0x01}),
         S::WrongHeader},
        {"another maker", with_header(juno_file(), {0xF0, 0x43, 0x35, 0x00, 0x23, 0x20, 0x01}),
         S::WrongHeader},
        {"individual parameter",
         with_header(juno_file(), {0xF0, 0x41, 0x36, 0x00, 0x23, 0x20, 0x01}), S::WrongHeader},
        {"no F0", with_header(juno_file(), {0x00, 0x41, 0x35, 0x00, 0x23, 0x20, 0x01}),
         S::WrongHeader},
        {"last header byte", with_header(juno_file(), {0xF0, 0x41, 0x35, 0x00, 0x23, 0x20, 0x02}),
         S::WrongHeader},
        {"channel 16", with_header(juno_file(), {0xF0, 0x41, 0x35, 0x0F, 0x23, 0x20, 0x01}), S::Ok},
        {"54 bytes, channel 9",
         with_header(juno_file(46), {0xF0, 0x41, 0x35, 0x08, 0x23, 0x20, 0x01}), S::Ok},
        {"no channel 17", with_header(juno_file(), {0xF0, 0x41, 0x35, 0x10, 0x23, 0x20, 0x01}),
         S::WrongHeader},
        {"letters, wrong length", with_header(juno_file(45), letters), S::WrongLength},
        {"real 57-byte file", read_fixture("juno-brass.syx"), S::Ok},
        {"real 54-byte file", read_fixture("juno-brass-54.syx"), S::Ok},
    };
    // The length is checked first, so letters on a 53-byte file give WrongLength. Then come the
    // header and closing F7, where the device byte may be 00 to 0F. An F0 or F7 among the data
    // gives WrongLength, while other bytes above 127 pass as data.
    for (const auto& c : cases)
        EXPECT_EQ(read_juno_file(c.file.data(), c.file.size()).status, c.status) << c.what;
}

TEST(JunoReader, TakesFortyNineBytesClampedTo127) {
    Bytes file = juno_file();
    // 0xEF is above 127 but neither F0 nor F7, so it is read as data and stored as 127.
    file[7 + 40] = 0xEF;
    const JunoFile j = read_juno_file(file.data(), file.size());
    ASSERT_EQ(j.status, JunoFile::Status::Ok);
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(j.tone[i], i == 40 ? 127 : i + 1) << i;
}

TEST(JunoReader, InstrumentsOwnFormLeavesTheLastThreeBytesZero) {
    Bytes file = juno_file(46);
    // The last of the 46 bytes is clamped like any other; bytes 46 to 48 have no source in this
    // form and stay 0.
    file[7 + 45] = 0x90;
    const JunoFile j = read_juno_file(file.data(), file.size());
    ASSERT_EQ(j.status, JunoFile::Status::Ok);
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(j.tone[i], i == 45 ? 127 : i < 46 ? i + 1 : 0) << i;
}
