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
#include "platform/midi_recorder.h"
#include "platform/vb_scroll_bar.h"
#include "platform/vb_timer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/event_loop.h"

#include <QComboBox>
#include <QElapsedTimer>

#include <rtmidi/RtMidi.h>

#include <memory>

namespace {

using Bytes = std::vector<std::uint8_t>;

class OscillatorJack : public App_Fixture {
  protected:
    void TearDown() override {
        Timer_Osc().setEnabled(false);
        MIDI_Out_Close_Until_Closed();
        platform::midi_use_recorder();
        App_Fixture::TearDown();
    }
};

TEST_F(OscillatorJack, ACrossFadeSweepArrivesStepByStep) {
    if (qEnvironmentVariable("POLVANE_JACK_SERVER").isEmpty())
        GTEST_SKIP() << "no JACK server started by the test script";

    std::unique_ptr<RtMidiIn> receiver;
    try {
        receiver = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, "polvane-osc-check");
        receiver->ignoreTypes(false, true, true); // system exclusive wanted
        receiver->openVirtualPort("in");
    } catch (const RtMidiError& e) {
        FAIL() << "no JACK input port: " << e.getMessage();
    }
    platform::midi_set_backend(platform::make_rtmidi_backend());
    start();
    boxes.calls.clear();
    int device = -1;
    QElapsedTimer waited;
    waited.start();
    while (device < 0 && waited.elapsed() < 5000) {
        const unsigned count = platform::midiOutGetNumDevs();
        for (unsigned i = 0; i < count; ++i)
            if (platform::midiOutGetDevCaps(i).find("polvane-osc-check") != std::string::npos)
                device = int(i);
        if (device < 0)
            run_for(50);
    }
    ASSERT_GE(device, 0) << "the receiver's port is listed";
    auto& m = midi();
    if (m.MIDI_Out_Handle != -1)
        MIDI_Out_Close_Until_Closed();
    m.MIDI_Out_Index = device;
    m.MIDI_Out_Enabled = 1;
    m.MIDI_Channel = 2;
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
    std::vector<Bytes> got;
    waited.restart();
    while (waited.elapsed() < 5000 && got.size() < wanted) {
        run_for(10);
        std::vector<unsigned char> message;
        while (receiver->getMessage(&message), !message.empty())
            got.emplace_back(message.begin(), message.end());
    }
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
