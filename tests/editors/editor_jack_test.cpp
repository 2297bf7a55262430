// Edits on the two tone editors and on the patch window through RtMidi to a JACK MIDI port: the
// bytes that arrive at another JACK client are the individual-parameter messages, byte for byte.
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "editors/patch_window.h"
#include "platform/midi.h"
#include "platform/midi_recorder.h"
#include "platform/pic_box.h"
#include "tests/support/app_fixture.h"
#include "tests/support/jack_receiver.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>

namespace {

// JACK client name given to jack_midi_dump; its input port is this name followed by ":input".
const char* const Monitor = "polvane-editor-monitor";

class EditorJack : public App_Fixture {
  protected:
    // Closes the program's MIDI output before stopping the monitor process, then calls
    // midi_use_recorder to undo the real backend that start_sending_to_the_monitor installed.
    void TearDown() override {
        MIDI_Out_Close_Until_Closed();
        monitor.terminate();
        monitor.waitForFinished(2000);
        platform::midi_use_recorder();
        App_Fixture::TearDown();
    }
    // The program started, sending on channel 3 to the monitor's port with automatic sending on.
    void start_sending_to_the_monitor() {
        start();
        monitor.start("jack_midi_dump", {Monitor});
        ASSERT_TRUE(monitor.waitForStarted(3000));
        platform::midi_set_backend(platform::make_real_backend());
        const std::string port = std::string(Monitor) + ":input";
        int device = output_device_named(port);
        // The monitor's port shows up only after jack_midi_dump has registered it, so the device
        // list is polled every 50 ms for up to 5 s.
        for (QDeadlineTimer wait(5000); device < 0 && !wait.hasExpired();
             device = output_device_named(port))
            QTest::qWait(50);
        ASSERT_GE(device, 0) << "the monitor's port never showed up";
        // Waits until the monitor has printed the probe message, so the edits below are sent only
        // once it is taking part in the server's cycles.
        ASSERT_TRUE(jack_port_takes_part(port, [&] {
            read_monitor();
            const auto got = jack_dump_messages(seen);
            return std::find(got.begin(), got.end(), Jack_Probe) != got.end();
        })) << "the monitor never took part in the server's cycles";

        // Output settings are written straight into the MIDI and tone state: the found device,
        // channel 3, output enabled and Autosend on. Synth_Select then runs with JX-8P selected.
        midi().MIDI_Out_Index = device;
        midi().MIDI_Out_Handle = -1;
        midi().MIDI_Out_Enabled = 1;
        midi().MIDI_Channel = 3;
        tones().Autosend = 1;
        tones().Synth_Name = "JX-8P";
        Synth_Select();
    }

    // Output accumulates across reads, and arrived() reparses all of it on each call.
    void read_monitor() { seen += monitor.readAllStandardOutput(); }

    // The messages the monitor printed, without the probes that showed it was listening.
    std::vector<Bytes> arrived() const {
        auto got = jack_dump_messages(seen);
        got.erase(std::remove(got.begin(), got.end(), Jack_Probe), got.end());
        return got;
    }

    // Reads for up to 5 s until at least as many messages as expected have come in, then compares
    // the whole list, so extra, missing or reordered messages fail. The raw dump is printed with
    // the failure.
    void expect_arriving(const std::vector<Bytes>& expected) {
        for (QDeadlineTimer wait(5000); arrived().size() < expected.size() && !wait.hasExpired();) {
            monitor.waitForReadyRead(100);
            read_monitor();
        }
        EXPECT_EQ(arrived(), expected) << seen.toStdString();
    }

    QProcess monitor;
    QByteArray seen;
};

TEST_F(EditorJack, SliderDragArrivesByteExactAtAJackClient) {
    if (qEnvironmentVariable("POLVANE_JACK_SERVER").isEmpty())
        GTEST_SKIP() << "no JACK server started by the test script";
    ASSERT_NO_FATAL_FAILURE(start_sending_to_the_monitor());
    Editor& ed = form<Editor>();
    // Starting byte 90, which is 0x5A; parameter 46 appears as 0x2E in the messages.
    tones().Tone_Data[46] = 90; // LFO_Rate

    QTest::mousePress(ed.LFO_Rate, Qt::LeftButton, {}, QPoint(8, 0));
    QTest::mouseMove(ed.LFO_Rate, QPoint(8, -5));
    QTest::mouseRelease(ed.LFO_Rate, Qt::LeftButton, {}, QPoint(8, -5));

    // One drag yields two messages: the first carries the starting byte 0x5A, the second 0x5F (95)
    // after the 5-pixel move up.
    const std::vector<Bytes> expected = {
        {0xF0, 0x41, 0x36, 0x02, 0x21, 0x20, 0x01, 0x2E, 0x5A, 0xF7},
        {0xF0, 0x41, 0x36, 0x02, 0x21, 0x20, 0x01, 0x2E, 0x5F, 0xF7},
    };
    expect_arriving(expected);
}

TEST_F(EditorJack, AlphaJunoEditsArriveByteExactAtAJackClient) {
    if (qEnvironmentVariable("POLVANE_JACK_SERVER").isEmpty())
        GTEST_SKIP() << "no JACK server started by the test script";
    ASSERT_NO_FATAL_FAILURE(start_sending_to_the_monitor());
    tones().Synth_Name = "Alpha Juno";
    Synth_Select();
    Editor_Juno& ed = form<Editor_Juno>();
    Pic_Box* saw = ed.findChild<Pic_Box*>("DCO_SawTooth"); // parameter 4, lever 0..5
    Pic_Box* cutoff = ed.findChild<Pic_Box*>("VCF_Freq");  // parameter 16, slider
    // Starting bytes: parameter 4 at 1, parameter 16 at 100.
    tones().Juno_Data[4] = 1;
    tones().Juno_Data[16] = 100;

    QTest::mousePress(saw, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseMove(saw, QPoint(8, -40)); // two steps up
    QTest::mouseRelease(saw, Qt::LeftButton, {}, QPoint(8, -40));
    QTest::mousePress(cutoff, Qt::LeftButton, {}, QPoint(8, 0));
    QTest::mouseMove(cutoff, QPoint(8, -27));
    QTest::mouseRelease(cutoff, Qt::LeftButton, {}, QPoint(8, -27));

    // These carry 0x23 where the JX-8P messages carry 0x21. Parameter 4 ends at 3 after two steps
    // up, and parameter 16 (0x10) ends at 127 (0x7F).
    expect_arriving({
        {0xF0, 0x41, 0x36, 0x02, 0x23, 0x20, 0x01, 0x04, 0x03, 0xF7},
        {0xF0, 0x41, 0x36, 0x02, 0x23, 0x20, 0x01, 0x10, 0x7F, 0xF7},
    });
}

} // namespace

TEST_F(EditorJack, PatchEditArrivesByteExactAtAJackClient) {
    if (qEnvironmentVariable("POLVANE_JACK_SERVER").isEmpty())
        GTEST_SKIP() << "no JACK server started by the test script";
    ASSERT_NO_FATAL_FAILURE(start_sending_to_the_monitor());
    // Opens the patch window through its menu command; the assertion below stops the test if no
    // Patch form is loaded.
    Menu_Tone_Patch_Click();
    Patch* w = loaded_form<Patch>();
    ASSERT_NE(w, nullptr);
    // Portamento time starts at 120; after one Page Up it is sent as 127 (0x7F).
    tones().Patch_Data[1] = 120;
    w->Portamento_Time->setFocus();
    QTest::keyClick(w->Portamento_Time, Qt::Key_PageUp);
    QTest::mouseClick(&w->Key_Mode(2), Qt::LeftButton, {}, QPoint(7, 7));

    // Patch messages carry 0x30 where the tone messages carry 0x20. The second message is
    // parameter 3 with value 2, from clicking Key_Mode(2).
    expect_arriving({
        {0xF0, 0x41, 0x36, 0x02, 0x21, 0x30, 0x01, 0x01, 0x7F, 0xF7},
        {0xF0, 0x41, 0x36, 0x02, 0x21, 0x30, 0x01, 0x03, 0x02, 0xF7},
    });
}
