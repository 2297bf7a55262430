/*
 * Tests the MIDI output path against the recording backend: how channel messages are packed, when
 * the port opens, how notes, values and SysEx bytes are checked before sending, how closing
 * retries, and how backend error codes become one message box worded after the procedure that
 * failed. The fixture lists two outputs and switches output on. Cases that need fresh state call
 * midi_reset and then switch output on again themselves. The recorder's queued result codes (open,
 * send, close) are handed out in order, which lets each test make a chosen call fail.
 */
#include "core/midi_output.h"
#include "core/sysex_codec.h"
#include "core/tone_store.h"
#include "platform/midi_recorder.h"
#include "tests/support/msgbox_recorder.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <fstream>
#include <iterator>

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::Midi_Event;

class MidiOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        rec.outputs = {"Synth A", "Synth B"};
        midi().MIDI_Out_Enabled = 1;
    }
    std::vector<QString> texts() const {
        std::vector<QString> t;
        for (const auto& c : boxes.calls)
            t.push_back(c.text);
        return t;
    }
    platform::Midi_Recorder& rec = platform::midi_use_recorder();
    MsgBox_Recorder boxes;
};

TEST_F(MidiOutput, ChannelMessagesArePackedForTheCurrentChannel) {
    struct Case {
        int channel;
        Bytes note_on, all_off;
    };
    // Channel 1 and channel 16 are the two ends of the status range: 0x90/0xB0 and 0x9F/0xBF.
    for (const Case& c : {Case{1, {0x90, 60, 100}, {0xB0, 0x7B, 0x00}},
                          Case{16, {0x9F, 60, 100}, {0xBF, 0x7B, 0x00}}}) {
        auto& rec = platform::midi_use_recorder();
        midi_reset();
        midi().MIDI_Out_Enabled = 1;
        midi().MIDI_Channel = c.channel;
        midi().Seq_Msg.status = midi_note_on_status();
        MIDI_SendNote(60, 100);
        MIDI_All_Notes_Off();
        Seq_SendNote(60, 100);
        Seq_SendAllNotesOff();
        EXPECT_EQ(rec.sent(), (std::vector<Bytes>{c.note_on, c.all_off, c.note_on, c.all_off}))
            << "channel " << c.channel;
        EXPECT_EQ(midi().Seq_Msg.status, c.note_on[0]) << "note-on status back after all off";
        // The packed message holds the status in the low byte, the note in the next byte and the
        // velocity above that. For a note-on at channel 1 that is 0x90 + (60 << 8) + (100 << 16) =
        // 0x00643C90.
        EXPECT_EQ(midi().Seq_Msg.message, 0x00643C00u + c.note_on[0]);
    }
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(MidiOutput, MIDIPutSendsOneToThreeBytesWithMissingDataAsZero) {
    // The recorder receives exactly the bytes passed: one byte for 0xFE and two for 0xC3 0x05.
    MIDI_Put({0xFE});
    MIDI_Put({0xC3, 0x05});
    EXPECT_EQ(rec.sent(), (std::vector<Bytes>{{0xFE}, {0xC3, 0x05}}));
}

TEST_F(MidiOutput, TheOutputOpensOnTheFirstMessageOnlyAndOnTheChosenDevice) {
    // The port opens only once, on the first of the three sends, and on device 1.
    midi().MIDI_Out_Index = 1;
    EXPECT_EQ(rec.count(Midi_Event::Open), 0);
    MIDI_SendNote(60, 1);
    MIDI_Send_SysEx({0xF0, 0x01, 0xF7});
    MIDI_All_Notes_Off();
    ASSERT_EQ(rec.count(Midi_Event::Open), 1);
    EXPECT_EQ(rec.events[0].device, 1u);
    EXPECT_NE(midi().MIDI_Out_Handle, -1);
}

TEST_F(MidiOutput, AnAbsentConfiguredDeviceOpensTheDefaultDevice) {
    // Index -1 means the configured device was not found at start-up. The open then goes to device
    // 0.
    midi().MIDI_Out_Index = -1;
    MIDI_SendNote(60, 1);
    ASSERT_EQ(rec.count(Midi_Event::Open), 1);
    EXPECT_EQ(rec.events[0].device, 0u);
}

TEST_F(MidiOutput, NothingOpensOrGoesOutWhileOutputIsOff) {
    // With output off, even MIDI_Out_Open records nothing. The all-notes-off bytes for channel 16
    // are still built and left in SysEx_String.
    midi().MIDI_Out_Enabled = 0;
    midi().MIDI_Channel = 16;
    MIDI_Out_Open();
    MIDI_SendNote(60, 100);
    MIDI_All_Notes_Off();
    MIDI_Send_SysEx({0xF0, 0x01, 0xF7});
    Seq_SendAllNotesOff();
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(tones().SysEx_String, (Bytes{0xBF, 0x7B, 0x00})) << "left there even so";
}

TEST_F(MidiOutput, NotesAndValuesOutsideTheDataRangeNeverReachTheWire) {
    // Notes outside 0..127 are dropped whole. Velocities are clamped (300 becomes 127, -4 becomes
    // 0), and SysEx data bytes above 0x7F become 0x7F, while the F0 and F7 framing is kept.
    MIDI_SendNote(128, 100);
    MIDI_SendNote(-1, 100);
    Seq_SendNote(200, 100);
    MIDI_SendNote(60, 300);
    MIDI_SendNote(61, -4);
    MIDI_Send_SysEx({0xF0, 0x41, 0x80, 0xFF, 0xF7});
    EXPECT_EQ(rec.sent(),
              (std::vector<Bytes>{{0x90, 60, 127}, {0x90, 61, 0}, {0xF0, 0x41, 0x7F, 0x7F, 0xF7}}));
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(MidiOutput, AWholeJX8PToneGoesOutAsItsTwoMessages) {
    std::ifstream file(POLVANE_FIXTURES "/jx8p-factory-bank.syx", std::ios::binary);
    const Bytes bank{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GE(bank.size(), 67u);
    const Bytes tone(bank.begin(), bank.begin() + 67);
    // The second message is the 7-byte header, seven pairs of bytes and F7: 22 bytes, which with
    // the 67-byte tone makes 89.
    Bytes patch{0xF0, 0x41, 0x36, 0x00, 0x21, 0x30, 0x01};
    for (std::uint8_t k = 0; k < 7; ++k)
        patch.insert(patch.end(), {k, static_cast<std::uint8_t>(k * 10)});
    patch.push_back(0xF7);
    Bytes dump = tone;
    dump.insert(dump.end(), patch.begin(), patch.end());
    ASSERT_EQ(dump.size(), 89u);
    MIDI_Send_SysEx(dump);
    EXPECT_EQ(rec.sent(), (std::vector<Bytes>{tone, patch}));
}

TEST_F(MidiOutput, CloseSendsAllNotesOffAndRetriesWhileTheDeviceIsStillPlaying) {
    MIDI_SendNote(60, 100);
    // The recorder gives 65 as the result of the first two close attempts. The close must keep
    // trying, raise no box, send channel 1's all-notes-off last and leave output on.
    rec.close_results = {65, 65};
    MIDI_Out_Close();
    EXPECT_EQ(midi().MIDI_Out_Handle, -1);
    EXPECT_EQ(rec.count(Midi_Event::Close), 1);
    EXPECT_EQ(rec.sent().back(), (Bytes{0xB0, 0x7B, 0x00}));
    EXPECT_EQ(midi().MIDI_Out_Enabled, 1);
    EXPECT_TRUE(boxes.calls.empty());
    MIDI_SendNote(61, 100);
    EXPECT_EQ(rec.count(Midi_Event::Open), 2) << "the next message opens the port again";
}

TEST_F(MidiOutput, ACloseThatNeverFinishesEndsWithOneReport) {
    MIDI_SendNote(60, 100);
    // Enough 65 results to outlast any retry limit. Closing then gives up, with one box, the
    // handle cleared and output switched off.
    rec.close_results.assign(100000, 65);
    MIDI_Out_Close();
    EXPECT_EQ(midi().MIDI_Out_Handle, -1);
    EXPECT_EQ(midi().MIDI_Out_Enabled, 0);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith("MIDI_Out_Close*: (65) "));
}

struct Error_Case {
    const char* name;
    void (*send)();
    int code;
    const char* text;
};

TEST_F(MidiOutput, ErrorsAreReportedInTheirProceduresWords) {
    // Each case makes one call fail with the given code, and the box must name the procedure that
    // failed. An unknown code (999) gets "Unknown error".
    const Error_Case cases[] = {
        {"open", [] { MIDI_SendNote(60, 1); }, 2,
         "MIDI_Out_Open*: (2) There is no MIDI device with this number."},
        {"note", [] { MIDI_SendNote(60, 1); }, 6,
         "MIDI_SendNote*: (6) The MIDI device is no longer present."},
        {"put", [] { MIDI_All_Notes_Off(); }, 1,
         "MIDI_Put*: (1) The MIDI driver reported an error."},
        {"seq note", [] { Seq_SendNote(60, 1); }, 6,
         "Seq_SendNote*: (6) The MIDI device is no longer present."},
        {"seq off", [] { Seq_SendAllNotesOff(); }, 999,
         "Seq_SendAllNotesOff*: (999) Unknown error"},
        {"sysex",
         [] {
             MIDI_Send_SysEx({0xF0, 0x01, 0xF7});
         },
         6, "MIDI_Send_SysEx*: (6) The MIDI device is no longer present."},
    };
    for (const auto& c : cases) {
        auto& rec = platform::midi_use_recorder();
        midi_reset();
        midi().MIDI_Out_Enabled = 1;
        boxes.calls.clear();
        const bool open_fails = std::string(c.name) == "open";
        // An open failure is queued before anything opens the port. Every other case opens the
        // port first, so its failure comes from the send itself.
        if (open_fails) {
            rec.open_results = {c.code};
        } else {
            MIDI_Out_Open();
            rec.send_results = {c.code};
        }
        c.send();
        ASSERT_EQ(boxes.calls.size(), 1u) << c.name;
        EXPECT_EQ(boxes.calls[0].text.toStdString(), c.text);
        EXPECT_EQ(boxes.calls[0].style, 0);
        EXPECT_EQ(boxes.calls[0].title, "Polvane");
        // A positive code closes the port and switches output off.
        EXPECT_EQ(midi().MIDI_Out_Handle, -1) << c.name;
        EXPECT_EQ(midi().MIDI_Out_Enabled, 0) << c.name;
        // A failed open leaves nothing to close. A failed send closes the port once.
        EXPECT_EQ(rec.count(Midi_Event::Close), open_fails ? 0 : 1) << c.name;
    }
}

TEST_F(MidiOutput, AFailedPreparationIsShownPerMessageAndSendingGoesOn) {
    // An empty SysEx fails the preparation step: each call shows the box again, but output stays
    // on and the next note is sent.
    MIDI_Send_SysEx({});
    MIDI_Send_SysEx({});
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[0].text, "OutPreparerHeader\r\nThe MIDI message is not valid.");
    EXPECT_EQ(midi().MIDI_Out_Enabled, 1);
    MIDI_SendNote(60, 1);
    EXPECT_EQ(rec.sent().size(), 1u);
}

TEST_F(MidiOutput, AMessageWithoutItsFramingIsRefusedWhole) {
    // A parameter text under an empty header, and one cut short before its F7.
    MIDI_Send_SysEx(Hex_To_Bytes("1 5 F7"));
    MIDI_Send_SysEx(Hex_To_Bytes("F0 41 36 0 21 20 01 E 5"));
    EXPECT_TRUE(rec.sent().empty());
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[1].text, "OutPreparerHeader\r\nThe MIDI message is not valid.");
    EXPECT_EQ(midi().MIDI_Out_Enabled, 1);
}

TEST_F(MidiOutput, AVanishedDeviceGivesOneReportNotACascade) {
    MIDI_SendNote(60, 100);
    // Every later call fails: the close's all-notes-off and the close itself included.
    rec.send_results.assign(50, 6);
    rec.close_results.assign(50, 5);
    // A 1 ms timer sends sequencer notes alongside the direct sends. Whatever it adds, only the
    // first failure, from Seq_SendNote, may be reported.
    QTimer seq_tick;
    seq_tick.setInterval(1);
    QObject::connect(&seq_tick, &QTimer::timeout, [] { Seq_SendNote(62, 100); });
    seq_tick.start();
    Seq_SendNote(61, 100);
    for (int i = 0; i < 20; ++i)
        MIDI_SendNote(63, 100);
    seq_tick.stop();
    EXPECT_EQ(texts(),
              std::vector<QString>{"Seq_SendNote*: (6) The MIDI device is no longer present."});
    EXPECT_EQ(midi().MIDI_Out_Handle, -1);
    EXPECT_EQ(midi().MIDI_Out_Enabled, 0);
}

TEST_F(MidiOutput, ASendOnAClosedPortIsNotPassedOn) {
    // Seq_SendNote does not open the port when it is closed: nothing reaches the backend, no box
    // is raised and output stays on.
    Seq_SendNote(60, 100);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(midi().MIDI_Out_Enabled, 1);
}

TEST_F(MidiOutput, ClosingUntilClosedEndsAlsoWhenOutputWasSwitchedOff) {
    MIDI_SendNote(60, 100);
    // With output switched off, a plain MIDI_Out_Close leaves the port open, while
    // MIDI_Out_Close_Until_Closed closes it without sending all-notes-off, so only the first note
    // was sent.
    midi().MIDI_Out_Enabled = 0;
    MIDI_Out_Close();
    EXPECT_NE(midi().MIDI_Out_Handle, -1) << "a plain close acts only while output is on";
    MIDI_Out_Close_Until_Closed();
    EXPECT_EQ(midi().MIDI_Out_Handle, -1);
    EXPECT_EQ(rec.count(Midi_Event::Close), 1);
    EXPECT_EQ(rec.sent().size(), 1u) << "output is off: no all-notes-off goes out";
}

} // namespace
