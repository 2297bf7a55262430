/*
 * Checks the MIDI output layer in two parts. The first part covers the pure helpers that unpack a
 * packed short message and split or validate SysEx buffers. The second part drives the midiOut
 * calls against a recorder that supplies the device names and logs each open and send. The call
 * tests follow the order a caller keeps: open by number or through MIDI_MAPPER, prepare a header
 * before a long send, then close, after which the handle is refused. Refusals are checked by
 * return code and by an empty sent log.
 */
#include "platform/midi.h"
#include "platform/midi_recorder.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using Bytes = std::vector<std::uint8_t>;

TEST(PlatformMidi, ShortMessagesCarryAsManyBytesAsTheirStatusNeeds) {
    // Bytes unpack low byte first, so 0x00403C90 gives status 0x90, then 0x3C and 0x40. The status
    // sets the length: three bytes for 0x90 and 0xBF, two for 0xC0 and 0xD3, one for 0xF8 and
    // 0xFE. A low byte under 0x80, such as 0x02, yields nothing.
    const std::pair<std::uint32_t, Bytes> cases[] = {
        {0x00403C90, {0x90, 0x3C, 0x40}},
        {0x00007BBF, {0xBF, 0x7B, 0x00}},
        {0x000005C0, {0xC0, 0x05}},
        {0x000010D3, {0xD3, 0x10}},
        {0x000000F8, {0xF8}},
        {0x000000FE, {0xFE}},
        {0x00000102, {}},
        {0x000000F0, {}}, // no status; SysEx is no short message
        {0x000000F7, {}},
    };
    for (const auto& [message, bytes] : cases)
        EXPECT_EQ(unpack_short_message(message), bytes) << std::hex << message;
}

TEST(PlatformMidi, ABufferOfTwoMessagesIsSplitAtTheirFrames) {
    const Bytes two{0xF0, 0x41, 0x35, 0x00, 0xF7, 0xF0, 0x41, 0x34, 0xF7};
    // Each frame runs from an F0 to the next F7 inclusive, so the nine bytes give a five-byte
    // message and a four-byte message.
    EXPECT_EQ(split_sysex(two),
              (std::vector<Bytes>{{0xF0, 0x41, 0x35, 0x00, 0xF7}, {0xF0, 0x41, 0x34, 0xF7}}));
    // Bytes between frames go nowhere; an unfinished message is cut off as it stands (the
    // layer refuses such a buffer before it is split).
    const Bytes stray{0x12, 0xF0, 0x01, 0xF7, 0x34, 0xF0, 0x02};
    // 0x12 and 0x34 lie outside any frame and are dropped, while the trailing F0 0x02 has no F7
    // and comes back unchanged.
    EXPECT_EQ(split_sysex(stray), (std::vector<Bytes>{{0xF0, 0x01, 0xF7}, {0xF0, 0x02}}));
    EXPECT_TRUE(split_sysex({}).empty());
}

class PlatformMidiCalls : public ::testing::Test {
  protected:
    // Each test sets the device names in the recorder's outputs and inputs and reads the opens and
    // sends back from its events.
    Midi_Recorder& rec = midi_use_recorder();
};

TEST_F(PlatformMidiCalls, OpenChoosesByNumberAndTheMapperTakesTheFirst) {
    rec.outputs = {"A", "B"};
    ASSERT_EQ(midiOutGetNumDevs(), 2u);
    EXPECT_EQ(midiOutGetDevCaps(1), "B");
    EXPECT_EQ(midiOutGetDevCaps(2), "");
    int h1 = -1, h2 = -1, h3 = -1;
    EXPECT_EQ(midiOutOpen(h1, 1), MIDI_OK);
    // MIDI_MAPPER opens the first output, so the log shows device 1 and then device 0.
    EXPECT_EQ(midiOutOpen(h2, MIDI_MAPPER), MIDI_OK);
    // With two outputs the valid numbers are 0 and 1, so number 2 fails and leaves h3 at -1.
    EXPECT_EQ(midiOutOpen(h3, 2), MIDI_ERR_BAD_DEVICE);
    EXPECT_EQ(h3, -1);
    EXPECT_NE(h1, h2);
    ASSERT_EQ(rec.count(Midi_Event::Open), 2);
    EXPECT_EQ(rec.events[0].device, 1u);
    EXPECT_EQ(rec.events[1].device, 0u);
}

TEST_F(PlatformMidiCalls, NoDeviceAtAllMeansNothingOpens) {
    rec.outputs.clear();
    rec.inputs.clear();
    EXPECT_EQ(midiOutGetNumDevs(), 0u);
    EXPECT_EQ(midiInGetNumDevs(), 0u);
    int h = -1;
    // With outputs empty, the mapper has no first device to open.
    EXPECT_EQ(midiOutOpen(h, MIDI_MAPPER), MIDI_ERR_BAD_DEVICE);
}

TEST_F(PlatformMidiCalls, ClosedOrUnknownHandlesNeverReachTheDevice) {
    Midi_Hdr hdr;
    hdr.data = {0xF0, 0xF7};
    hdr.buffer_length = 2;
    EXPECT_EQ(midiOutShortMsg(-1, 0x90), MIDI_ERR_INVALID_HANDLE);
    EXPECT_EQ(midiOutPrepareHeader(-1, hdr), MIDI_ERR_INVALID_HANDLE);
    EXPECT_EQ(midiOutLongMsg(7, hdr), MIDI_ERR_INVALID_HANDLE);
    EXPECT_EQ(midiOutClose(-1), MIDI_ERR_INVALID_HANDLE);
    int h = -1;
    ASSERT_EQ(midiOutOpen(h, 0), MIDI_OK);
    ASSERT_EQ(midiOutClose(h), MIDI_OK);
    // After midiOutClose the same handle counts as unknown.
    EXPECT_EQ(midiOutShortMsg(h, 0x90), MIDI_ERR_INVALID_HANDLE);
    EXPECT_TRUE(rec.sent().empty());
}

TEST_F(PlatformMidiCalls, LongMessagesNeedPreparingAndGoOutOneFrameAtATime) {
    int h = -1;
    ASSERT_EQ(midiOutOpen(h, 0), MIDI_OK);
    Midi_Hdr hdr;
    hdr.data = {0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7};
    hdr.buffer_length = 6;
    EXPECT_EQ(midiOutLongMsg(h, hdr), MIDI_ERR_UNPREPARED);
    ASSERT_EQ(midiOutPrepareHeader(h, hdr), MIDI_OK);
    EXPECT_EQ(midiOutLongMsg(h, hdr), MIDI_OK);
    // The six prepared bytes go out as two separate sends, one per F0...F7 frame.
    EXPECT_EQ(rec.sent(), (std::vector<Bytes>{{0xF0, 0x01, 0xF7}, {0xF0, 0x02, 0xF7}}));
    Midi_Hdr empty;
    // A default header holds no bytes, which prepare refuses.
    EXPECT_EQ(midiOutPrepareHeader(h, empty), MIDI_ERR_INVALID_PARAM);
}

TEST_F(PlatformMidiCalls, ALongMessageGoesOutOnlyAsWholeFrames) {
    int h = -1;
    ASSERT_EQ(midiOutOpen(h, 0), MIDI_OK);
    const struct {
        const char* name;
        Bytes buffer;
        bool sent;
    } cases[] = {
        {"one frame", {0xF0, 0x41, 0x36, 0xF7}, true},
        {"two frames", {0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7}, true},
        {"no F0", {0x41, 0x36, 0x01, 0x0E, 0x05, 0xF7}, false},
        {"no closing F7", {0xF0, 0x41, 0x36, 0x01}, false},
        {"second frame unfinished", {0xF0, 0x01, 0xF7, 0xF0, 0x02}, false},
        {"byte before the frame", {0x12, 0xF0, 0x01, 0xF7}, false},
        {"byte between frames", {0xF0, 0x01, 0xF7, 0x34, 0xF0, 0x02, 0xF7}, false},
        {"byte after the frame", {0xF0, 0x01, 0xF7, 0x00}, false},
        {"F0 inside a frame", {0xF0, 0x01, 0xF0, 0x02, 0xF7}, false},
        {"status byte inside", {0xF0, 0x41, 0x90, 0xF7}, false},
        {"lone F7", {0xF7}, false},
        {"frame without data", {0xF0, 0xF7}, true},
    };
    // Events are cleared per case so sent() shows only that case. The send runs whatever prepare
    // returned, and a refused buffer must still leave nothing sent.
    for (const auto& c : cases) {
        rec.events.clear();
        Midi_Hdr hdr;
        hdr.data = c.buffer;
        hdr.buffer_length = static_cast<std::uint32_t>(c.buffer.size());
        // A buffer passes only as back-to-back F0...F7 frames with neither F0 nor a status byte
        // such as 0x90 inside, so F0 F7 alone passes.
        EXPECT_EQ(is_sysex_frames(c.buffer), c.sent) << c.name;
        EXPECT_EQ(midiOutPrepareHeader(h, hdr), c.sent ? MIDI_OK : MIDI_ERR_INVALID_PARAM)
            << c.name;
        midiOutLongMsg(h, hdr);
        EXPECT_EQ(rec.sent().empty(), !c.sent) << c.name;
    }
    // A buffer changed after it was prepared is refused as a whole, not cut to its frames.
    Midi_Hdr hdr;
    hdr.data = {0xF0, 0x01, 0xF7};
    hdr.buffer_length = 3;
    ASSERT_EQ(midiOutPrepareHeader(h, hdr), MIDI_OK);
    // Overwriting the F0 with 0x01 leaves no frame, so the send has to check the buffer again
    // rather than rely on the earlier prepare.
    hdr.data[0] = 0x01;
    rec.events.clear();
    EXPECT_EQ(midiOutLongMsg(h, hdr), MIDI_ERR_INVALID_PARAM);
    EXPECT_TRUE(rec.sent().empty());
}

TEST_F(PlatformMidiCalls, DataBytesOfOneHundredTwentyEightOrMoreAreRefused) {
    int h = -1;
    ASSERT_EQ(midiOutOpen(h, 0), MIDI_OK);
    // With low byte first, 0x00408090 carries 0x80 as its first data byte and 0x00803C90 carries
    // it as its second.
    EXPECT_EQ(midiOutShortMsg(h, 0x00408090), MIDI_ERR_INVALID_PARAM); // note 128
    EXPECT_EQ(midiOutShortMsg(h, 0x00803C90), MIDI_ERR_INVALID_PARAM); // velocity 128
    EXPECT_TRUE(rec.sent().empty());
}

TEST_F(PlatformMidiCalls, EveryCodeTheLayerReturnsHasAText) {
    for (const int code : {MIDI_ERR_UNSPECIFIED, MIDI_ERR_BAD_DEVICE, MIDI_ERR_ALLOCATED,
                           MIDI_ERR_INVALID_HANDLE, MIDI_ERR_DEVICE_GONE, MIDI_ERR_INVALID_PARAM,
                           MIDI_ERR_UNPREPARED, MIDI_ERR_STILL_PLAYING}) {
        std::string text;
        EXPECT_TRUE(midiOutGetErrorText(code, text));
        EXPECT_FALSE(text.empty());
    }
    std::string kept = "Unknown error";
    // An unknown code returns false and leaves the caller's string as it was.
    EXPECT_FALSE(midiOutGetErrorText(999, kept));
    EXPECT_EQ(kept, "Unknown error");
}

} // namespace
