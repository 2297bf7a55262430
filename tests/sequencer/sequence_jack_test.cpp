// Plays a sequence through RtMidi to a real JACK server and checks the note-ons that arrive.
// Runs when the test script has started `jackd -d dummy`; skipped otherwise.
#include "app/main_window.h"
#include "core/midi_output.h"
#include "core/sequence_state.h"
#include "platform/midi.h"
#include "sequencer/sequencer_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/event_loop.h"
#include "tests/support/jack_receiver.h"

#include <QScrollBar>

namespace {

using SequenceJack = Jack_App_Fixture;

TEST_F(SequenceJack, BackwardPlaybackArrivesStepByStep) {
    // The playback steps on its timer in real time.
    Running_Timers running;
    ASSERT_NO_FATAL_FAILURE(start_on_receiver("polvane-seq-check", 2));

    // Step s marks itself in the top row with velocity 100 + s.
    for (int step = 0; step < 8; ++step)
        seq().Seq_Data[step * 13] = int16_t(100 + step);
    seq().Seq_Saved = 0;
    Sequencer& w = form<Sequencer>();
    w.Seq_Tempo->setValue(120);
    w.Seq_Directions_Click(1);
    w.Seq_Start_Click();

    std::vector<Bytes> notes =
        receiver->take(4 * 13, 5000, [](const Bytes& b) { return (b[0] & 0xF0) == 0x90; });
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
