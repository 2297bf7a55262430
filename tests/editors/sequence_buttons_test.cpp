/*
 * Drives the Editor window's keyboard picture and its sequence Start and Stop buttons with
 * simulated mouse clicks, then checks the MIDI bytes caught by the recorder and the picture each
 * control shows. The fixture starts the application with MIDI output on at channel 1 and empties
 * the recorder and message-box log, so each test sees only what its own clicks cause. Pictures are
 * compared by Qt cache key, so a match means the control shows that same pixmap.
 */
#include "app/main_window.h"
#include "core/midi_output.h"
#include "core/playback.h"
#include "core/sequence_state.h"
#include "editors/editor_window.h"
#include "editors/sequence_buttons.h"
#include "panel/picture_store.h"
#include "platform/midi_recorder.h"
#include "platform/vb_timer.h"
#include "sequencer/sequencer_window.h"
#include "tests/support/app_fixture.h"

#include <QTest>

namespace {

using Bytes = std::vector<std::uint8_t>;

class EditorSequenceButtons : public App_Fixture {
  protected:
    void SetUp() override {
        App_Fixture::SetUp();
        // The logs are cleared after start() so nothing sent or shown during startup is counted.
        start();
        midi().MIDI_Out_Enabled = 1;
        midi().MIDI_Channel = 1;
        rec.events.clear();
        boxes.calls.clear();
    }
    Editor& editor() { return form<Editor>(); }
    void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(w, button, Qt::NoModifier, {5, 5});
    }
    // Assumes the widget is a Pic_Box.
    qint64 key(QWidget* w) { return static_cast<Pic_Box*>(w)->Picture().cacheKey(); }
    platform::Midi_Recorder& rec = platform::midi_use_recorder();
};

TEST_F(EditorSequenceButtons, KeyboardPlaysAChordWithoutASequence) {
    click(editor().Keys_Pic);
    // On channel 1 every note-on has status 0x90; the chord is notes 60, 64, 67 and 72 at velocity
    // 90.
    EXPECT_EQ(rec.sent(),
              (std::vector<Bytes>{{0x90, 60, 90}, {0x90, 64, 90}, {0x90, 67, 90}, {0x90, 72, 90}}));
    EXPECT_EQ(key(editor().Keys_Pic), Buttons(10).cacheKey()) << "stays pressed after release";
}

TEST_F(EditorSequenceButtons, KeyboardPlaysTheFirstStepOfASequence) {
    seq().Seq_Base_Note = 36;
    seq().Seq_Data[3] = 127;
    midi().Seq_Msg.status = 0; // set by no start yet: the audition must still send note-ons
    click(editor().Keys_Pic);
    const auto sent = rec.sent();
    ASSERT_EQ(sent.size(), 13u);
    // Base note 36 gives 13 note-ons from 48 down to 36, step k carrying Seq_Data[k] as velocity:
    // 127 for k = 3, 0 for the rest.
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(sent[k], (Bytes{0x90, std::uint8_t(48 - k), std::uint8_t(k == 3 ? 127 : 0)}));

    rec.events.clear();
    click(editor().Keys_Pic, Qt::RightButton);
    // A right click sends controller 0x7B (All Notes Off) on channel 1, and the picture leaves the
    // pressed Buttons(10).
    EXPECT_EQ(rec.sent(), (std::vector<Bytes>{{0xB0, 0x7B, 0}}));
    EXPECT_EQ(key(editor().Keys_Pic), Buttons(9).cacheKey());
}

TEST_F(EditorSequenceButtons, KeyboardIsSilentWithOutputOff) {
    midi().MIDI_Out_Enabled = 0;
    const qint64 before = key(editor().Keys_Pic);
    click(editor().Keys_Pic);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(key(editor().Keys_Pic), before);
}

TEST_F(EditorSequenceButtons, AFailingChordGivesOneReport) {
    MIDI_Out_Open();
    // Only the first send returns 9; the chord still yields a single message box, and output is
    // switched off.
    rec.send_results = {9};
    click(editor().Keys_Pic);
    EXPECT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(midi().MIDI_Out_Enabled, 0);
}

TEST_F(EditorSequenceButtons, StartPlaysOnlyASequenceThatCanStart) {
    click(editor().ED_Seq_Start);
    EXPECT_FALSE(Seq_Tmr().isEnabled()) << "a new sequence does not start";
    EXPECT_EQ(key(editor().ED_Seq_Start), Button_Up3D().cacheKey());

    seq().Seq_Saved = 0; // the matrix was edited
    midi().Seq_Msg.status = 0xB0;
    click(editor().ED_Seq_Start);
    EXPECT_TRUE(Seq_Tmr().isEnabled());
    EXPECT_EQ(seq().Seq_Running, 255);
    EXPECT_EQ(midi().Seq_Msg.status, 0x90);
    EXPECT_EQ(key(editor().ED_Seq_Start), Button_Dn3D().cacheKey());

    click(editor().ED_Seq_Stop);
    EXPECT_FALSE(Seq_Tmr().isEnabled());
    EXPECT_EQ(seq().Seq_Running, 0);
    EXPECT_EQ(key(editor().ED_Seq_Start), Button_Up3D().cacheKey());
    EXPECT_EQ(midi().MIDI_Out_Handle, -1);
    EXPECT_EQ(loaded_form<Sequencer>(), nullptr) << "stopping does not create the window";
}

TEST_F(EditorSequenceButtons, StartPressedWithoutAClickComesBackUp) {
    seq().Seq_Saved = 0;
    click(editor().ED_Seq_Start, Qt::RightButton);
    EXPECT_EQ(key(editor().ED_Seq_Start), Button_Up3D().cacheKey());
    QTest::mousePress(editor().ED_Seq_Start, Qt::LeftButton, Qt::NoModifier, {5, 5});
    // Pressing and releasing at a different point, (60, 60), is not taken as a click: the button
    // goes back up and the timer stays off.
    QTest::mouseRelease(editor().ED_Seq_Start, Qt::LeftButton, Qt::NoModifier, {60, 60});
    EXPECT_EQ(key(editor().ED_Seq_Start), Button_Up3D().cacheKey());
    EXPECT_FALSE(Seq_Tmr().isEnabled());
}

} // namespace
