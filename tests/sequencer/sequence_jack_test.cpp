// Plays a sequence through RtMidi to a real JACK server and checks the note-ons that arrive.
// Runs when the test script has started `jackd -d dummy`; skipped otherwise.
#include "app/main_window.h"
#include "core/midi_output.h"
#include "core/sequence_state.h"
#include "platform/midi.h"
#include "sequencer/sequencer_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/event_loop.h"

#include <QElapsedTimer>
#include <QScrollBar>

#include <rtmidi/RtMidi.h>

#include <memory>

namespace {

using Bytes = std::vector<std::uint8_t>;

class SequenceJack : public App_Fixture {};

TEST_F(SequenceJack, BackwardPlaybackArrivesStepByStep) {
    if (qEnvironmentVariable("POLVANE_JACK_SERVER").isEmpty())
        GTEST_SKIP() << "no JACK server started by the test script";

    // Our own JACK receiver, so the check needs no other client.
    std::unique_ptr<RtMidiIn> receiver;
    try {
        receiver = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, "polvane-seq-check");
        receiver->openVirtualPort("in");
    } catch (const RtMidiError& e) {
        FAIL() << "no JACK input port: " << e.getMessage();
    }
    platform::midi_set_backend(platform::make_rtmidi_backend());
    start();
    boxes.calls.clear();
    // A port just registered may take a moment to show in the server's list under load.
    int device = -1;
    std::string listed;
    QElapsedTimer waited;
    waited.start();
    while (device < 0 && waited.elapsed() < 5000) {
        listed.clear();
        const unsigned count = platform::midiOutGetNumDevs();
        for (unsigned i = 0; i < count; ++i) {
            listed += platform::midiOutGetDevCaps(i) + "; ";
            if (platform::midiOutGetDevCaps(i).find("polvane-seq-check") != std::string::npos)
                device = int(i);
        }
        if (device < 0)
            run_for(50);
    }
    ASSERT_GE(device, 0) << "the receiver's port is listed: " << listed;
    auto& m = midi();
    if (m.MIDI_Out_Handle != -1)
        MIDI_Out_Close_Until_Closed();
    m.MIDI_Out_Index = device;
    m.MIDI_Out_Enabled = 1;
    m.MIDI_Channel = 2;

    // Step s marks itself in the top row with velocity 100 + s.
    for (int step = 0; step < 8; ++step)
        seq().Seq_Data[step * 13] = int16_t(100 + step);
    seq().Seq_Saved = 0;
    Sequencer& w = form<Sequencer>();
    w.Seq_Tempo->setValue(120);
    w.Seq_Directions_Click(1);
    w.Seq_Start_Click();

    std::vector<Bytes> notes;
    waited.restart();
    while (waited.elapsed() < 5000 && notes.size() < 4 * 13) {
        run_for(10);
        std::vector<unsigned char> message;
        while (receiver->getMessage(&message), !message.empty())
            if ((message[0] & 0xF0) == 0x90)
                notes.emplace_back(message.begin(), message.end());
    }
    w.Seq_Stop_Click();
    ASSERT_GE(notes.size(), 4u * 13u);
    std::vector<Bytes> expected;
    for (int step : {7, 6, 5, 4})
        for (int row = 0; row < 13; ++row)
            expected.push_back(
                {0x91, std::uint8_t(60 - row), std::uint8_t(row == 0 ? 100 + step : 0)});
    notes.resize(expected.size());
    EXPECT_EQ(notes, expected);
    EXPECT_TRUE(boxes.calls.empty());
}

} // namespace
