// The oscillator's cross-fade sweep through RtMidi to a real JACK server: every step's two
// messages arrive byte for byte, in the order of the steps. Runs when the test script has
// started `jackd -d dummy`; skipped otherwise.
#include "app/main_window.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "oscillator/oscillator_playback.h"
#include "oscillator/oscillator_window.h"
#include "platform/midi.h"
#include "platform/vb_scroll_bar.h"
#include "platform/vb_timer.h"
#include "tests/support/event_loop.h"
#include "tests/support/jack_receiver.h"

#include <QComboBox>

namespace {

class OscillatorJack : public Jack_App_Fixture {
  protected:
    void TearDown() override {
        Timer_Osc().setEnabled(false);
        Jack_App_Fixture::TearDown();
    }
};

TEST_F(OscillatorJack, ACrossFadeSweepArrivesStepByStep) {
    // The playback steps on its timer in real time.
    Running_Timers running;
    ASSERT_NO_FATAL_FAILURE(start_on_receiver("polvane-osc-check", 2));
    tones().Autosend = 1;
    tones().Synth_Name = "JX-8P";
    Synth_Select();

    Oscillator_Show();
    Oscillator& w = form<Oscillator>();
    w.Combo1->setCurrentIndex(23); // Mixer DCO1 <-> DCO2
    w.Combo1_Click();
    w.Osc_Time->setVbValue(5);
    w.Osc_Start_Click();

    const size_t wanted = 2 * osc::Step_Count + 2;
    std::vector<Bytes> got = receiver->take(wanted);
    w.Osc_Stop_Click();
    ASSERT_GE(got.size(), wanted);

    // Sawtooth 1 at the load's amplitude and offset: 32, 39 ... 88 twice per cycle.
    std::vector<Bytes> expected;
    for (int k = 0; k <= osc::Step_Count; ++k) {
        const auto v = static_cast<std::uint8_t>(32 + 7 * (k % osc::Step_Count % 9));
        expected.push_back({0xF0, 0x41, 0x36, 0x01, 0x21, 0x20, 0x01, 0x1C, v, 0xF7});
        expected.push_back(
            {0xF0, 0x41, 0x36, 0x01, 0x21, 0x20, 0x01, 0x1D, std::uint8_t(127 - v), 0xF7});
    }
    got.resize(expected.size());
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(boxes.calls.empty());
}

} // namespace
