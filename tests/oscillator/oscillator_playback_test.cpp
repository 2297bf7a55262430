// The oscillator's stepping without its window: what each step hands to the MIDI layer, when it
// sends at all, and how stopping leaves the instrument.
#include "core/midi_state.h"
#include "core/sysex_codec.h"
#include "core/tone_store.h"
#include "oscillator/oscillator_playback.h"
#include "platform/midi_recorder.h"
#include "platform/vb_timer.h"
#include "tests/support/event_loop.h"
#include "tests/support/msgbox_recorder.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test starts with output on, automatic sending on and the JX-8P on channel 1; TearDown turns
// Timer_Osc off so a playback left running cannot tick into the next test.
class OscPlayback : public testing::Test {
  protected:
    void SetUp() override {
        midi().MIDI_Out_Enabled = 1;
        tones().Autosend = 1;
        select("JX-8P", 1);
    }
    void TearDown() override { Timer_Osc().setEnabled(false); }

    // Puts the three SysEx headers for this synth and channel into the tone store, so a step
    // builds its messages with that synth's header bytes.
    static void select(const char* synth, int channel) {
        auto& t = tones();
        t.Synth_Name = synth;
        midi().MIDI_Channel = channel;
        const SysexHeaders h = sysex_headers(synth_from_name(synth), channel);
        t.Hdr_Tone_A = h.Hdr_Tone_A;
        t.Hdr_Tone_A_IPR = h.Hdr_Tone_A_IPR;
        t.Hdr_Patch_IPR = h.Hdr_Patch_IPR;
    }
    // Every step plays v.
    static void all_steps(int v) { osc_state().Osc_Row.fill(static_cast<int16_t>(127 - v)); }

    platform::Midi_Recorder& rec = platform::midi_use_recorder();
    MsgBox_Recorder boxes;
};

// Byte 3 is the channel minus one (channel 16 gives 0x0F, channel 3 gives 0x02), and byte 4 tells
// the JX-8P (0x21) from the MKS-70 (0x24). For target 34, the parameter byte 0x22 and the value
// 0x64 are 34 and 100. Target 99 sends parameters 0x1C and 0x1D with v and 127 - v, so v = 40
// gives 0x28 and 0x57. Target 96 sends a note-on of note v at velocity 127.
TEST_F(OscPlayback, EachTargetSendsItsMessagesByteForByte) {
    const struct {
        const char* synth;
        int channel, target, v;
        std::vector<Bytes> sent;
    } cases[] = {
        // The worked examples: VCF Cutoff, Portamento Time, the cross-fade.
        {"JX-8P", 1, 34, 100, {{0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x22, 0x64, 0xF7}}},
        {"JX-8P", 1, 98, 5, {{0xF0, 0x41, 0x36, 0x00, 0x21, 0x30, 0x01, 0x01, 0x05, 0xF7}}},
        {"JX-8P",
         1,
         99,
         40,
         {{0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x1C, 0x28, 0xF7},
          {0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x1D, 0x57, 0xF7}}},
        {"JX-8P",
         1,
         99,
         0,
         {{0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x1C, 0x00, 0xF7},
          {0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x1D, 0x7F, 0xF7}}},
        {"MKS-70", 16, 97, 127, {{0xF0, 0x41, 0x36, 0x0F, 0x24, 0x30, 0x01, 0x05, 0x7F, 0xF7}}},
        {"MKS-70", 3, 14, 0, {{0xF0, 0x41, 0x36, 0x02, 0x24, 0x20, 0x01, 0x0E, 0x00, 0xF7}}},
        {"JX-8P", 1, 96, 60, {{0x90, 60, 127}}},
        {"MKS-70", 16, 96, 0, {{0x9F, 0, 127}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.synth) + " target " + std::to_string(c.target) + " v " +
                     std::to_string(c.v));
        rec.events.clear();
        select(c.synth, c.channel);
        osc_state().Osc_Target = static_cast<int16_t>(c.target);
        all_steps(c.v);
        // all_steps fills every row, so whichever step index is current plays v.
        Osc_Step();
        EXPECT_EQ(rec.sent(), c.sent);
    }
    EXPECT_TRUE(boxes.calls.empty());
}

// The cross-fade addresses parameters 0x1C and 0x1D, that is 28 and 29, yet the step neither
// writes Tone_Data there nor clears Tone_Saved; SysEx_Text holds the second message.
TEST_F(OscPlayback, TheLastMessageStaysAsTextAndTheToneIsLeftAlone) {
    auto& t = tones();
    t.Tone_Data[28] = 11;
    t.Tone_Data[29] = 22;
    t.Tone_Saved = true;
    osc_state().Osc_Target = 99;
    all_steps(40);
    Osc_Step();
    EXPECT_EQ(t.SysEx_Text, "F0 41 36 0 21 20 01 1D 57 F7");
    EXPECT_EQ(t.Tone_Data[28], 11);
    EXPECT_EQ(t.Tone_Data[29], 22);
    EXPECT_TRUE(t.Tone_Saved);
}

// Parameter targets (34, 98, 99) go out only when Autosend and output are both on; the note target
// 96 needs output alone.
TEST_F(OscPlayback, ParametersNeedAutomaticSendingAndOutputWhileNotesNeedOutputOnly) {
    const struct {
        int autosend, output, target;
        bool sends;
    } cases[] = {
        {1, 1, 34, true}, {0, 1, 34, false}, {1, 0, 34, false}, {0, 0, 34, false},
        {1, 1, 99, true}, {0, 1, 99, false}, {1, 0, 98, false}, {1, 1, 96, true},
        {0, 1, 96, true}, {1, 0, 96, false}, {0, 0, 96, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("autosend " + std::to_string(c.autosend) + " output " +
                     std::to_string(c.output) + " target " + std::to_string(c.target));
        rec.events.clear();
        tones().Autosend = static_cast<uint8_t>(c.autosend);
        midi().MIDI_Out_Enabled = c.output;
        osc_state().Osc_Target = static_cast<int16_t>(c.target);
        all_steps(64);
        osc_state().Osc_Step_Index = 5;
        Osc_Step();
        EXPECT_EQ(!rec.sent().empty(), c.sends);
        // The step moves on whether anything went out or not.
        EXPECT_EQ(osc_state().Osc_Step_Index, 6);
    }
}

// Under this synth, targets 14, 41, 97, 98 and 99 send nothing and write no SysEx_Text, while
// target 96 still plays note 72.
TEST_F(OscPlayback, UnderTheAlphaJunoOnlyNotesPlay) {
    select("Alpha Juno", 1);
    for (int target : {14, 41, 97, 98, 99}) {
        osc_state().Osc_Target = static_cast<int16_t>(target);
        Osc_Step();
    }
    EXPECT_TRUE(rec.sent().empty());
    EXPECT_TRUE(tones().SysEx_Text.empty());
    osc_state().Osc_Target = 96;
    all_steps(72);
    Osc_Step();
    EXPECT_EQ(rec.sent(), (std::vector<Bytes>{{0x90, 72, 127}}));
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(OscPlayback, StepsRunThroughAllEighteenRowsAndWrap) {
    for (int i = 0; i < osc::Step_Count; ++i)
        osc_state().Osc_Row[i] = static_cast<int16_t>(127 - 5 * i);
    osc_state().Osc_Target = 14;
    std::vector<std::pair<int, int>> shown;
    osc_state().Show_Step = [&](int step, int value) { shown.emplace_back(step, value); };
    // Start plays step 0 at once, so 19 fires make 20 steps: 0 to 17, then 0 and 1 after the wrap
    // at Step_Count, leaving the index at 2.
    Osc_Playback_Start();
    EXPECT_TRUE(Timer_Osc().isEnabled());
    for (int k = 1; k < 20; ++k)
        Timer_Osc().fire();
    ASSERT_EQ(shown.size(), 20u);
    const auto sent = rec.sent();
    ASSERT_EQ(sent.size(), 20u);
    for (int k = 0; k < 20; ++k) {
        const int step = k % osc::Step_Count;
        // Rows hold 127 - 5i and the played value is 127 minus the row, so step i shows and sends
        // 5i.
        EXPECT_EQ(shown[k], std::make_pair(step, 5 * step)) << k;
        EXPECT_EQ(sent[k][8], 5 * step) << k;
    }
    EXPECT_EQ(osc_state().Osc_Step_Index, 2);
}

// Start plays step 0 at once, also when it is clicked while a step is still sending, and step 1
// comes a whole step time after step 0's messages were handed over (the opening of the output in
// step 0 must not shorten it). A Stop clicked while step 0 sends still stops.
TEST_F(OscPlayback, StartPlaysStepZeroAtOnceAndTheStepTimeCountsFromItsMessages) {
    for (int i = 0; i < osc::Step_Count; ++i)
        osc_state().Osc_Row[i] = static_cast<int16_t>(127 - 5 * i);
    // Two messages a step: a click can be handled between them.
    osc_state().Osc_Target = 99;
    const struct {
        const char* name;
        bool while_step_5_sends;
        bool stop_while_step_0_sends;
    } cases[] = {
        {"from stopped", false, false},
        {"while a step sends", true, false},
        {"from stopped, then Stop", false, true},
        {"while a step sends, then Stop", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stopping first gives every case the same stopped start, whatever the last case left
        // running.
        Osc_Playback_Stop();
        rec.events.clear();
        std::vector<int> shown;
        // How many messages had been handed over each time a full step time began.
        std::vector<std::size_t> began;
        QObject scope;
        // The connection lives only as long as scope, so each case's lambda is dropped before its
        // locals go out of scope.
        QObject::connect(&Timer_Osc(), &VbTimer::intervalStarted, &scope,
                         [&] { began.push_back(rec.sent().size()); });
        // What is scheduled here is handled while the step's first message is sent.
        osc_state().Show_Step = [&](int step, int) {
            shown.push_back(step);
            // A restart queued from step 5 must wait until step 5's second message is out, which
            // is why played is {5, 0}.
            if (step == 5)
                QTimer::singleShot(0, [] { Osc_Playback_Start(); });
            if (step == 0 && c.stop_while_step_0_sends)
                QTimer::singleShot(0, [] { Osc_Playback_Stop(); });
        };
        if (c.while_step_5_sends) {
            // Enabling the timer and firing it at index 5 gives a playback already running when
            // Start is clicked; began is cleared so only the restart's intervals count.
            Timer_Osc().setEnabled(true);
            osc_state().Osc_Step_Index = 5;
            began.clear();
            Timer_Osc().fire();
        } else {
            Osc_Playback_Start();
        }
        const std::vector<int> played =
            c.while_step_5_sends ? std::vector<int>{5, 0} : std::vector<int>{0};
        EXPECT_EQ(shown, played);
        // Each step's cross-fade went out whole, in the order played.
        std::vector<std::pair<int, int>> values;
        for (const Bytes& m : rec.sent())
            values.emplace_back(m[7], m[8]);
        std::vector<std::pair<int, int>> expected;
        for (int step : played) {
            expected.emplace_back(0x1C, 5 * step);
            expected.emplace_back(0x1D, 127 - 5 * step);
        }
        EXPECT_EQ(values, expected);
        // After step 0 the next step to play is 1, also when Stop came while step 0 was sending.
        EXPECT_EQ(osc_state().Osc_Step_Index, 1);
        if (c.stop_while_step_0_sends) {
            EXPECT_FALSE(Timer_Osc().isEnabled());
        } else {
            EXPECT_TRUE(Timer_Osc().isEnabled());
            // The last interval began once all of step 0's messages were handed over, so its count
            // equals every message sent so far.
            const std::size_t last_began = began.empty() ? 0 : began.back();
            EXPECT_EQ(last_began, expected.size()) << "the step time began before step 0 was out";
            // One more tick plays step 1, so the restarted playback continues from there.
            Timer_Osc().fire();
            EXPECT_EQ(shown.back(), 1);
        }
        // Cleared because the callback captures this case's locals by reference.
        osc_state().Show_Step = nullptr;
    }
}

// Only the note target leaves something to silence: Stop sends All Notes Off on channel 1 (0xB0
// 0x7B 0x00), and parameter targets get nothing after Stop.
TEST_F(OscPlayback, StopLeavesNoNoteSoundingAndSendsNothingElse) {
    const struct {
        int target;
        std::vector<Bytes> after_stop;
    } cases[] = {
        {96, {{0xB0, 0x7B, 0x00}}},
        {34, {}},
        {99, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        osc_state().Osc_Target = static_cast<int16_t>(c.target);
        Osc_Playback_Start();
        Timer_Osc().fire();
        rec.events.clear();
        Osc_Playback_Stop();
        EXPECT_FALSE(Timer_Osc().isEnabled());
        EXPECT_EQ(rec.sent(), c.after_stop);
        // Once off, the notes are off: a second stop sends nothing.
        rec.events.clear();
        Osc_Playback_Stop();
        EXPECT_TRUE(rec.sent().empty());
    }
}

// A note played at step 0 under target 96 is still silenced by Stop after the target became 34, so
// Stop goes by what was played, not by the current target.
TEST_F(OscPlayback, NotesPlayedEarlierAreSilencedAfterTheTargetChanged) {
    osc_state().Osc_Target = 96;
    Osc_Playback_Start();
    osc_state().Osc_Target = 34;
    Timer_Osc().fire();
    rec.events.clear();
    Osc_Playback_Stop();
    EXPECT_EQ(rec.sent(), (std::vector<Bytes>{{0xB0, 0x7B, 0x00}}));
}

// With Step_Interval(0) the timer stays enabled but does not tick during run_for(60), so only
// Start's own step 0 is sent and the index rests at 1.
TEST_F(OscPlayback, AStepTimeOfZeroKeepsTheTimerOnWithoutTicks) {
    Running_Timers running;
    Timer_Osc().setInterval(osc::Step_Interval(0));
    osc_state().Osc_Target = 96;
    Osc_Playback_Start();
    run_for(60);
    EXPECT_TRUE(Timer_Osc().isEnabled());
    EXPECT_EQ(rec.sent().size(), 1u) << "step 0 only";
    EXPECT_EQ(osc_state().Osc_Step_Index, 1);
}

TEST_F(OscPlayback, AStepStillSendingSkipsTheTicksDueMeanwhile) {
    osc_state().Osc_Target = 99;
    Timer_Osc().setInterval(1);
    std::vector<int> shown;
    bool inside_a_pair = false;
    osc_state().Show_Step = [&](int step, int) {
        shown.push_back(step);
        // Records whether any step began with an odd number of messages out, which would mean it
        // started between the two messages of another step's cross-fade.
        inside_a_pair = inside_a_pair || rec.sent().size() % 2 != 0;
    };
    // While the first message's send runs events: Start is clicked, and ticks come due.
    QTimer::singleShot(0, [] {
        Osc_Playback_Start();
        Timer_Osc().fire();
        Timer_Osc().fire();
    });
    // Step 4 is played directly, outside any tick, so it is the step whose send the queued Start
    // and fires interrupt.
    osc_state().Osc_Step_Index = 4;
    Osc_Step();
    // The timer and callback are switched off before checking, so nothing plays after the step
    // returns.
    Timer_Osc().setEnabled(false);
    osc_state().Show_Step = nullptr;
    // The ticks played nothing; Start's step 0 came once the step's pair was out.
    EXPECT_EQ(shown, (std::vector<int>{4, 0}));
    EXPECT_FALSE(inside_a_pair);
    // Both messages of each cross-fade went out as a pair, and nothing came between them.
    const auto sent = rec.sent();
    ASSERT_EQ(sent.size(), 4u);
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i][7], i % 2 == 0 ? 0x1C : 0x1D) << i;
}

} // namespace
