/*
 * Tests the Sequencer window against the running app, with MIDI output captured by a recorder
 * instead of a device. Each test loads the window through form<Sequencer>() and drives it with
 * QTest clicks and keys, or with direct calls. It then checks the shared sequence state in seq(),
 * the playback timer Seq_Tmr(), button pictures compared by cacheKey, the message boxes collected
 * in boxes.calls, and the bytes the recorder saw. Playback ticks are fired by hand with
 * Seq_Tmr().fire(), so every step is deterministic and needs no real time.
 */
#include "app/main_window.h"
#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/midi_output.h"
#include "core/playback.h"
#include "core/sequence_state.h"
#include "dialogs/tone_name_dialog.h"
#include "editors/editor_window.h"
#include "panel/picture_store.h"
#include "platform/midi_recorder.h"
#include "platform/screen.h"
#include "platform/vb_timer.h"
#include "sequencer/sequence_playback.h"
#include "sequencer/sequencer_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/close_box.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/main_menu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fixture for every test below: the app is started, MIDI output is switched on for channel 3, and
// the boxes raised so far are dropped.
class SequencerWindow : public App_Fixture {
  protected:
    void SetUp() override {
        App_Fixture::SetUp();
        start();
        // With MIDI_Channel 3, note-ons leave as 0x92 and the control message as 0xB2, as the
        // expectations below show, so the status low nibble is the channel minus one.
        midi().MIDI_Out_Enabled = 1;
        midi().MIDI_Channel = 3;
        // The start may already have raised boxes, and tests count only the ones their own actions
        // produce.
        boxes.calls.clear();
    }
    // The note-on messages that went out, in order.
    std::vector<Bytes> notes() const {
        // Masking the high nibble keeps note-ons on any channel and drops control and other
        // messages; empty messages are skipped before b[0] is read.
        std::vector<Bytes> out;
        for (const Bytes& b : rec.sent())
            if (!b.empty() && (b[0] & 0xF0) == 0x90)
                out.push_back(b);
        return out;
    }
    static void click(QWidget* w, Qt::MouseButton button, QPoint at) {
        QTest::mouseClick(w, button, Qt::NoModifier, at);
    }
    // The recorder whose sent() list and events the tests read and clear. It is bound when the
    // fixture is constructed, which happens before SetUp starts the app.
    platform::Midi_Recorder& rec = platform::midi_use_recorder();
};

// Range index 3 shows "C3..C4" and base note 60, and tempo 60 gives a timer interval of 125;
// Seq_Window_Open reads 255 while the window is loaded.
TEST_F(SequencerWindow, LoadsWithItsLayoutAndSettings) {
    seq().Seq_Range_Index = 3;
    seq().Seq_Tempo_Value = 60;
    Sequencer& w = form<Sequencer>();
    EXPECT_EQ(seq().Seq_Window_Open, 255);
    EXPECT_EQ(w.size(), QSize(269, 199));
    EXPECT_EQ(w.windowTitle(), "Sequencer");
    // Expected geometries of a sample of the controls; the object name is printed on a mismatch so
    // the failing control can be found. Keys(12) sits at the top and Keys(0) at the bottom, and
    // Directions(8) lies left of Directions(7).
    const struct {
        QWidget* control;
        QRect geometry;
    } layout[] = {
        {w.Seq_New, {2, 4, 38, 12}},
        {&w.Seq_Clock(0), {44, 5, 10, 10}},
        {&w.Seq_Clock(7), {128, 5, 10, 10}},
        {&w.Seq_Keys(12), {2, 19, 38, 12}},
        {&w.Seq_Keys(0), {2, 163, 38, 12}},
        {w.Seq_Matrix, {44, 20, 95, 155}},
        {w.Seq_Tempo_Label, {190, 4, 31, 14}},
        {w.Seq_Tempo, {148, 23, 117, 16}},
        {&w.Seq_Directions(8), {149, 141, 14, 14}},
        {&w.Seq_Directions(7), {232, 141, 14, 14}},
        {w.Seq_Start, {158, 170, 20, 20}},
        {w.Seq_Stop, {184, 170, 20, 20}},
        {&w.Seq_Pics(6), {51, 183, 10, 10}},
    };
    for (const auto& l : layout)
        EXPECT_EQ(l.control->geometry(), l.geometry) << l.control->objectName().toStdString();
    EXPECT_EQ(w.Seq_Range->currentText(), "C3..C4");
    EXPECT_EQ(w.Seq_Trans->currentText(), "C");
    EXPECT_EQ(seq().Seq_Base_Note, 60);
    EXPECT_EQ(w.Seq_Tempo->value(), 60);
    EXPECT_EQ(w.Seq_Tempo_Label->text(), "60");
    EXPECT_EQ(Seq_Tmr().interval(), 125);
    EXPECT_EQ(w.Seq_Mode(), 0);
    EXPECT_EQ(w.Seq_Keys(1).Tag, "b");
    EXPECT_EQ(w.Seq_Keys(12).Tag, "w");
}

// The cell is column * 13 + row. For example, (13,25) in the 95x155 matrix lands in column 1, row
// 2, which is cell 15. A left click flips between 0 and 127. A right click turns 0 or 127 into 63,
// and 63 into 0, as the sequence 63, 127, 63, 0 on cell 15 traces.
TEST_F(SequencerWindow, MatrixClicksEditCellsAndOutsidePointsDoNothing) {
    Sequencer& w = form<Sequencer>();
    const struct {
        Qt::MouseButton button;
        QPoint at;
        int cell, value;
    } clicks[] = {
        {Qt::LeftButton, {1, 1}, 0, 127},      {Qt::LeftButton, {1, 1}, 0, 0},
        {Qt::RightButton, {13, 25}, 15, 63},   {Qt::LeftButton, {13, 25}, 15, 127},
        {Qt::RightButton, {13, 25}, 15, 63},   {Qt::RightButton, {13, 25}, 15, 0},
        {Qt::LeftButton, {94, 154}, 103, 127},
    };
    for (const auto& c : clicks) {
        click(w.Seq_Matrix, c.button, c.at);
        EXPECT_EQ(seq().Seq_Data[c.cell], c.value) << c.at.x() << "," << c.at.y();
    }
    // Any edit marks the sequence as unsaved.
    EXPECT_EQ(seq().Seq_Saved, 0);

    // A larger picture (as at 120 pixels per inch) must not let a point outside reach a cell.
    int16_t before[104];
    // A snapshot of all 104 cells (8 steps of 13 rows) to show the clicks below leave every one
    // untouched.
    std::copy(std::begin(seq().Seq_Data), std::end(seq().Seq_Data), before);
    // The picture grows past its 95x155 cell area, and each point below lies beyond that area on
    // at least one axis.
    w.Seq_Matrix->resize(130, 200);
    for (QPoint at : {QPoint(100, 5), QPoint(5, 160), QPoint(120, 190)})
        click(w.Seq_Matrix, Qt::LeftButton, at);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(seq().Seq_Data)));
}

// Range index 2 is "C2..C3", base 48. A letter adds its semitone, so G gives 48 + 7 = 55. Shift
// sharpens it, so Shift+C gives C# = 49. Alt or Control on C picks "C+" an octave up (60), while
// Control on A still gives plain A (57). H gives B, Shift+E stays E (52), and X changes nothing.
TEST_F(SequencerWindow, LetterKeysChooseTheTransposition) {
    Sequencer& w = form<Sequencer>();
    w.Seq_Range->setCurrentIndex(2);
    w.Seq_Range_Click();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* entry;
        int base;
    } keys[] = {
        {Qt::Key_G, Qt::NoModifier, "G", 55},    {Qt::Key_C, Qt::ShiftModifier, "C#", 49},
        {Qt::Key_C, Qt::AltModifier, "C+", 60},  {Qt::Key_C, Qt::ControlModifier, "C+", 60},
        {Qt::Key_H, Qt::NoModifier, "B", 59},    {Qt::Key_A, Qt::ControlModifier, "A", 57},
        {Qt::Key_E, Qt::ShiftModifier, "E", 52}, {Qt::Key_X, Qt::NoModifier, "E", 52},
    };
    for (const auto& k : keys) {
        // The window sees the key first, whichever control has the focus.
        QTest::keyClick(w.Seq_Tempo, k.key, k.mods);
        // The key is printed as a readable sequence on a failure.
        EXPECT_EQ(w.Seq_Trans->currentText(), k.entry)
            << QKeySequence(k.key | k.mods).toString().toStdString();
        EXPECT_EQ(seq().Seq_Base_Note, k.base);
    }
}

// A letter that chose a transposition is spent: the list with the focus must not search for it
// too and move to the next entry with that letter (another range, or "D#" for D).
TEST_F(SequencerWindow, LetterKeysOnTheListsSelectOnlyTheTransposition) {
    // Range "C2..C3" is chosen first, so a C pressed on Seq_Range would otherwise move to another
    // "C..." range.
    Sequencer& w = form<Sequencer>();
    w.Seq_Range->setCurrentIndex(2);
    w.Seq_Range_Click();
    const struct {
        QComboBox* list;
        Qt::Key key;
        const char* range;
        const char* trans;
        int base;
    } keys[] = {
        {w.Seq_Range, Qt::Key_C, "C2..C3", "C", 48},
        {w.Seq_Trans, Qt::Key_D, "C2..C3", "D", 50},
        {w.Seq_Trans, Qt::Key_G, "C2..C3", "G", 55},
    };
    for (const auto& k : keys) {
        QTest::keyClick(k.list, k.key);
        EXPECT_EQ(w.Seq_Range->currentText(), k.range) << k.list->objectName().toStdString();
        EXPECT_EQ(w.Seq_Trans->currentText(), k.trans) << k.list->objectName().toStdString();
        EXPECT_EQ(seq().Seq_Base_Note, k.base);
    }
    // Keys the window leaves still work the list.
    QTest::keyClick(w.Seq_Range, Qt::Key_Down);
    EXPECT_EQ(w.Seq_Range->currentText(), "C3..C4");
    EXPECT_EQ(seq().Seq_Base_Note, 67);
}

// With base 48, a left click on Keys(12) sends note 48 + 12 = 60 at velocity 127. A right click
// sends control change 0x7B with value 0, the MIDI all-notes-off. Afterwards key 12 shows the
// shared ::Seq_Keys(0) picture.
TEST_F(SequencerWindow, KeysAuditionNotesOnTheChannel) {
    Sequencer& w = form<Sequencer>();
    seq().Seq_Base_Note = 48;
    rec.events.clear();
    click(&w.Seq_Keys(12), Qt::LeftButton, {5, 5});
    click(&w.Seq_Keys(0), Qt::RightButton, {5, 5});
    EXPECT_EQ(rec.sent(), (std::vector<Bytes>{{0x92, 60, 127}, {0xB2, 0x7B, 0}}));
    EXPECT_EQ(w.Seq_Keys(12).Picture().cacheKey(), ::Seq_Keys(0).cacheKey());
}

TEST_F(SequencerWindow, StartPlaysAndStopEndsPlayback) {
    Sequencer& w = form<Sequencer>();
    // Cell 13 * 2 + 12 = 38.
    seq().Seq_Data[13 * 2 + 12] = 127; // step 2, bottom row
    // Directions(1) selects backward playback.
    click(&w.Seq_Directions(1), Qt::LeftButton, {3, 3});
    click(w.Seq_Start, Qt::LeftButton, {5, 5});
    EXPECT_TRUE(Seq_Tmr().isEnabled());
    EXPECT_EQ(seq().Seq_Running, 255);
    EXPECT_EQ(seq().Seq_Step, 7) << "backward starts at the last step";
    // Start stays drawn pressed while playback runs.
    EXPECT_EQ(w.Seq_Start->Picture().cacheKey(), Button_Dn3D().cacheKey());

    click(w.Seq_Stop, Qt::LeftButton, {5, 5});
    EXPECT_FALSE(Seq_Tmr().isEnabled());
    EXPECT_EQ(seq().Seq_Running, 0);
    EXPECT_EQ(w.Seq_Start->Picture().cacheKey(), Button_Up3D().cacheKey());
    // Stop also restores the editor's own start button.
    EXPECT_EQ(form<Editor>().ED_Seq_Start->Picture().cacheKey(), Button_Up3D().cacheKey());
}

// Only a left press that is released inside the button starts playback. The right click, and the
// release at x 40 outside the 20-pixel button, both leave it drawn up with the timer off.
TEST_F(SequencerWindow, StartPressedWithoutAClickComesBackUp) {
    Sequencer& w = form<Sequencer>();
    click(w.Seq_Start, Qt::RightButton, {5, 5});
    EXPECT_EQ(w.Seq_Start->Picture().cacheKey(), Button_Up3D().cacheKey());
    QTest::mousePress(w.Seq_Start, Qt::LeftButton, Qt::NoModifier, {5, 5});
    EXPECT_EQ(w.Seq_Start->Picture().cacheKey(), Button_Dn3D().cacheKey());
    QTest::mouseRelease(w.Seq_Start, Qt::LeftButton, Qt::NoModifier, {40, 5});
    EXPECT_EQ(w.Seq_Start->Picture().cacheKey(), Button_Up3D().cacheKey());
    EXPECT_EQ(form<Editor>().ED_Seq_Start->Picture().cacheKey(), Button_Up3D().cacheKey());
    EXPECT_FALSE(Seq_Tmr().isEnabled());

    // With MIDI output switched off, even a proper click leaves playback stopped.
    midi().MIDI_Out_Enabled = 0;
    click(w.Seq_Start, Qt::LeftButton, {5, 5});
    EXPECT_EQ(w.Seq_Start->Picture().cacheKey(), Button_Up3D().cacheKey());
    EXPECT_FALSE(Seq_Tmr().isEnabled());
}

TEST_F(SequencerWindow, ClosingStopsPlaybackAndClampsTheRememberedPosition) {
    Sequencer& w = form<Sequencer>();
    click(w.Seq_Start, Qt::LeftButton, {5, 5});
    ASSERT_TRUE(Seq_Tmr().isEnabled());
    // With SavePos checked, the close writes the window's place back to seq().
    menu_item("Menu_Windows_SavePos")->setChecked(true);
    // At 5000 pixels the x scaled by the twips factor exceeds int16_t, so it is stored clamped to
    // 32767; the y of 40 is stored as 600.
    w.frame()->move(5000, 40);
    ASSERT_TRUE(unload_form<Sequencer>());
    EXPECT_FALSE(Seq_Tmr().isEnabled());
    EXPECT_EQ(seq().Seq_Running, 0);
    EXPECT_EQ(seq().Seq_Window_Open, 0);
    EXPECT_EQ(seq().Seq_Left, 32767);
    EXPECT_EQ(seq().Seq_Top, 600);
    EXPECT_EQ(loaded_form<Sequencer>(), nullptr);
}

// A place remembered in a larger main window or on a screen that is gone would open the window
// out of sight, and the close would write it back: it opens at its default place instead.
TEST_F(SequencerWindow, ARememberedPlaceOutOfSightOpensAtTheDefaultPlace) {
    Polvane& main = polvane();
    // The main window must be shown and exposed, since its area decides whether a remembered place
    // is in sight.
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    menu_item("Menu_Windows_SavePos")->setChecked(true);
    // Places are kept in twips, so the remembered pixels are scaled by t on the way in and
    // expected scaled on the way out.
    const int t = twips_per_pixel();
    const struct {
        QPoint remembered, opens;
    } cases[] = {
        {{30, 20}, {30, 20}},
        {{-200, 20}, {-200, 20}}, // partly out, but its title bar can be
                                  // taken
        {{-2184, 40}, {0, 0}},
        {{30, -50}, {0, 0}},
        {{2000, 20}, {0, 0}},
        {{30, 2000}, {0, 0}},
    };
    for (const auto& c : cases) {
        // Traces the failing case by its x.
        SCOPED_TRACE(c.remembered.x());
        seq().Seq_Left = static_cast<int16_t>(c.remembered.x() * t);
        seq().Seq_Top = static_cast<int16_t>(c.remembered.y() * t);
        Sequencer& w = form<Sequencer>();
        EXPECT_EQ(w.frame()->pos(), c.opens);
        ASSERT_TRUE(unload_form<Sequencer>());
        // The close writes back the place it opened at, so an out-of-sight value does not survive
        // the round trip.
        EXPECT_EQ(QPoint(seq().Seq_Left, seq().Seq_Top), c.opens * t);
    }
}

// The close step closes the MIDI output and lets events run. A click on the window's close box
// arriving then is left to the close under way; a close of the main window takes the window with
// it, and the close step stops there instead of going on in freed memory.
TEST_F(SequencerWindow, ClosesArrivingDuringItsCloseStepDoNotTearItDownUnderIt) {
    const std::pair<const char*, bool> closes[] = {{"its close box", false},
                                                   {"the main window", true}};
    for (const auto& [what, main_window] : closes) {
        SCOPED_TRACE(what);
        // Closing the main window in the previous pass tore the app down, so it is started again.
        if (!polvane_if_exists())
            start();
        Sequencer& w = form<Sequencer>();
        MIDI_Out_Open();
        ASSERT_NE(midi().MIDI_Out_Handle, -1);
        QWidget* closed = main_window ? static_cast<QWidget*>(&polvane()) : w.sub_window();
        // Queued, the close is delivered only when the unload's close step lets events run while
        // MIDI output closes.
        QMetaObject::invokeMethod(closed, &QWidget::close, Qt::QueuedConnection);
        EXPECT_TRUE(unload_form<Sequencer>());
        EXPECT_EQ(loaded_form<Sequencer>(), nullptr);
        EXPECT_EQ(seq().Seq_Window_Open, 0);
        // The main window is gone only in the case that closed it.
        EXPECT_EQ(polvane_if_exists() == nullptr, main_window);
        // After closing just the sub-window, the main menus must be enabled again.
        if (!main_window)
            EXPECT_TRUE(main_menu("Menu_File")->isEnabled());
    }
}

// NEW stops the playback first, which closes the MIDI output and lets events run: a window closed
// then ends NEW there, with no question about a sequence whose window has gone.
TEST_F(SequencerWindow, NewEndsWhenTheWindowClosesWhileItStops) {
    Sequencer& w = form<Sequencer>();
    seq().Seq_Saved = 0;
    MIDI_Out_Open();
    ASSERT_NE(midi().MIDI_Out_Handle, -1);
    // The box would run events and answer No, but no box may appear at all, because the queued
    // close is delivered while NEW stops the playback.
    boxes.runs_events = true;
    boxes.answer(vbNo);
    QMetaObject::invokeMethod(w.sub_window(), &QWidget::close, Qt::QueuedConnection);
    QTest::mousePress(w.Seq_New, Qt::LeftButton, Qt::NoModifier, {5, 5});
    EXPECT_EQ(loaded_form<Sequencer>(), nullptr);
    EXPECT_TRUE(boxes.calls.empty());
    // The data is neither cleared nor saved, so it still counts as unsaved.
    EXPECT_EQ(seq().Seq_Saved, 0);
}

TEST_F(SequencerWindow, NewAsksForAnUnsavedSequenceAndAlwaysStops) {
    // One row per answer. Saved data is cleared without a question. No clears it after one
    // question, and Cancel keeps it. Yes with an empty file dialog keeps it and adds a second box.
    const struct {
        uint8_t saved;
        int answer; // 0: no question expected
        bool cleared;
        int boxes;
    } cases[] = {
        {255, 0, true, 0},
        {0, vbNo, true, 1},
        {0, vbCancel, false, 1},
        {0, vbYes, false, 2}, // the file dialog saved nothing: "Sequence not saved."
    };
    for (const auto& c : cases) {
        Sequencer& w = form<Sequencer>();
        // Cell 20 is the marker that shows whether NEW cleared the data.
        seq().Seq_Data[20] = 127;
        seq().Seq_Saved = c.saved;
        // Playback is running before NEW in every case, and the checks below expect it to have
        // stopped in every case.
        w.Seq_Start_Click();
        ASSERT_TRUE(Seq_Tmr().isEnabled());
        boxes.calls.clear();
        if (c.answer)
            boxes.answer(c.answer);
        if (c.answer == vbYes)
            answer_file_dialog({});
        click(w.Seq_New, Qt::LeftButton, {5, 5});
        EXPECT_FALSE(Seq_Tmr().isEnabled()) << int(c.saved) << "/" << c.answer;
        EXPECT_EQ(seq().Seq_Running, 0);
        EXPECT_EQ(seq().Seq_Data[20], c.cleared ? 0 : 127) << int(c.saved) << "/" << c.answer;
        ASSERT_EQ(int(boxes.calls.size()), c.boxes);
        if (c.answer)
            EXPECT_EQ(boxes.calls[0].text, "Save actual SEQUENCE first?");
        if (c.boxes == 2)
            EXPECT_EQ(boxes.calls[1].text, "Sequence not saved.");
        // The New button ends showing the shared ::Seq_Keys(0) picture.
        EXPECT_EQ(w.Seq_New->Picture().cacheKey(), ::Seq_Keys(0).cacheKey());
    }
}

TEST_F(SequencerWindow, TheMidiMenuShowsTheWindow) {
    ASSERT_EQ(loaded_form<Sequencer>(), nullptr);
    menu_item("Menu_MIDI_Seq")->trigger();
    Sequencer* w = loaded_form<Sequencer>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->frame()->isHidden());
}

// Steps played by a run of ticks, read from the one loud cell each step holds in row 0.
std::vector<int> played_steps(const std::vector<Bytes>& notes, int top_note) {
    std::vector<int> steps;
    // Each tick sends one note per row, so the notes are read in groups of 13. The step is the
    // velocity minus 100 of the sounding note at top_note, so velocity 103 means step 3. A group
    // with no such note gives -1.
    for (std::size_t i = 0; i < notes.size(); i += 13) {
        int step = -1;
        for (std::size_t k = i; k < i + 13 && k < notes.size(); ++k)
            if (notes[k][1] == top_note && notes[k][2] != 0)
                step = notes[k][2] - 100;
        steps.push_back(step);
    }
    return steps;
}

TEST_F(SequencerWindow, TicksPlayPingPongFromAClosedWindow) {
    // Each step marks itself in row 0 with velocity 100 + step.
    for (int step = 0; step < 8; ++step)
        seq().Seq_Data[step * 13] = int16_t(100 + step);
    // Range index 1 with base 40 is "C1..C2" transposed to E, which is 36 + 4.
    seq().Seq_Range_Index = 1;
    seq().Seq_Base_Note = 40; // "C1..C2" with "E", as a file opened before left it
    ASSERT_EQ(loaded_form<Sequencer>(), nullptr);
    MIDI_Out_Open();
    seq().Seq_Running = 255;
    Seq_Tmr().setEnabled(true);
    // The first tick finds no window, loads one to read its mode buttons, and plays step 0, which
    // lights Clock(0).
    Seq_Tmr().fire();
    Sequencer* w = loaded_form<Sequencer>();
    ASSERT_NE(w, nullptr) << "the first tick reads the mode buttons of a loaded window";
    EXPECT_EQ(seq().Seq_Base_Note, 40) << "the window's load keeps the transposition";
    EXPECT_EQ(w->Seq_Trans->currentText(), "E");
    EXPECT_EQ(w->Seq_Clock(0).Picture().cacheKey(), Seq_LED(1).cacheKey());

    click(&w->Seq_Directions(2), Qt::LeftButton, {3, 3});
    rec.events.clear();
    // Ping-pong does not repeat the end steps: after step 0, sixteen ticks give 1..7, 6..0, 1, 2.
    for (int i = 0; i < 16; ++i)
        Seq_Tmr().fire();
    const auto sent = notes();
    ASSERT_EQ(sent.size(), 16u * 13u);
    // The top row is base + 12 = 52.
    EXPECT_EQ(played_steps(sent, 52),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2}));
    for (const Bytes& b : sent)
        EXPECT_EQ(b[0], 0x92);
    // After seventeen ticks step 2 is the one lit, and the previous step's LED is off again.
    EXPECT_EQ(w->Seq_Clock(2).Picture().cacheKey(), Seq_LED(1).cacheKey());
    EXPECT_EQ(w->Seq_Clock(1).Picture().cacheKey(), Seq_LED(0).cacheKey());
}

TEST_F(SequencerWindow, NoTickPlaysUnderAnOpenMessageBox) {
    form<Sequencer>();
    MIDI_Out_Open();
    seq().Seq_Running = 255;
    Seq_Tmr().setEnabled(true);
    rec.events.clear();
    set_msgbox_presenter([](const MsgBox_Call&) {
        // The tick arrives while the box is open and must neither send nor advance.
        Seq_Tmr().fire(); // the timer comes due while the box waits
        return vbOK;
    });
    MsgBox("File not found: x.seq");
    EXPECT_TRUE(rec.sent().empty());
    EXPECT_EQ(seq().Seq_Step, 0);
    // Boxes after this one are the recorder's again.
    set_msgbox_presenter([this](const MsgBox_Call& call) {
        boxes.calls.push_back(call);
        return int(vbOK);
    });
}

TEST_F(SequencerWindow, OutOfRangeCellsAndNotesAreClampedWhenSent) {
    form<Sequencer>();
    // Row r is note base + 12 - r.
    seq().Seq_Base_Note = 120; // rows 0..4 would be notes 132..128
    seq().Seq_Data[5] = 200;
    seq().Seq_Data[12] = 127;
    MIDI_Out_Open();
    // Even with the message status cleared, the bytes sent still carry 0x92.
    midi().Seq_Msg.status = 0; // never a status byte of 0 on the wire
    rec.events.clear();
    Seq_Send_Rows(0);
    const auto sent = rec.sent();
    // Only rows 5..12 go out, eight messages. The first is row 5 at note 127, with its cell of 200
    // sent as velocity 127, and the last is row 12 at note 120.
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent.front(), (Bytes{0x92, 127, 127}));
    EXPECT_EQ(sent.back(), (Bytes{0x92, 120, 127}));
    EXPECT_EQ(seq().Seq_Data[5], 200) << "the stored cell stays as read";
}

TEST_F(SequencerWindow, AFailingOutputStopsTheStepAfterOneReport) {
    form<Sequencer>();
    MIDI_Out_Open();
    // Each send takes the next queued result, and -5 fails.
    rec.send_results = {-5, -5, -5, -5};
    rec.events.clear();
    seq().Seq_Running = 255;
    Seq_Tmr().setEnabled(true);
    Seq_Tmr().fire();
    EXPECT_EQ(boxes.calls.size(), 1u);
    // Only one of the four queued results was used, and only one box was shown for the failure.
    EXPECT_EQ(rec.send_results.size(), 3u) << "one note tried, then the step ended";

    // A failure that switches output off: the rest of the run goes on silently.
    boxes.calls.clear();
    // A result of 7 gives one box and switches output off; the following tick then sends nothing
    // and shows no box.
    rec.send_results = {7};
    Seq_Tmr().fire();
    Seq_Tmr().fire();
    EXPECT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(midi().MIDI_Out_Enabled, 0);
    // Three ticks from step 0 leave the step at 3.
    EXPECT_EQ(seq().Seq_Step, 3) << "the steps go on without sound";
}

TEST_F(SequencerWindow, StaysInFrontAfterADialogCloses) {
    Sequencer_Show();
    QMdiSubWindow* sub = loaded_form<Sequencer>()->sub_window();
    ASSERT_EQ(mdi_host()->activeSubWindow(), sub);
    menu_item("Menu_Tone_Name")->trigger();
    ASSERT_EQ(app().Open_Dialog, "TName");
    // Escape closes the tone name dialog and clears Open_Dialog.
    QTest::keyClick(loaded_form<TName>()->Tone_Name, Qt::Key_Escape);
    ASSERT_EQ(app().Open_Dialog, "");
    // The dialog's window goes away with the deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(mdi_host()->activeSubWindow(), sub) << "not buried under the editor";
}

TEST_F(SequencerWindow, ItsCloseBoxClosesItAndStopsPlayback) {
    Sequencer_Show();
    Sequencer* w = loaded_form<Sequencer>();
    ASSERT_NE(w, nullptr);
    // Playback is set running by hand so the close box has something to stop.
    seq().Seq_Running = 255;
    Seq_Tmr().setEnabled(true);
    // click_close_box reports false when the title bar shows no close box.
    ASSERT_TRUE(click_close_box(w->sub_window())) << "the title bar shows no close box";
    EXPECT_EQ(loaded_form<Sequencer>(), nullptr);
    EXPECT_EQ(seq().Seq_Window_Open, 0);
    EXPECT_EQ(seq().Seq_Running, 0);
    EXPECT_FALSE(Seq_Tmr().isEnabled());
}

} // namespace

// The window's close box still works while a dialog holds the program: closing it then must
// leave the dialog's hold alone, and the dialog's own close gives everything back.
TEST_F(SequencerWindow, ClosingUnderAnOpenDialogLeavesTheDialogInForce) {
    Sequencer_Show();
    Sequencer* w = loaded_form<Sequencer>();
    ASSERT_NE(w, nullptr);
    menu_item("Menu_Tone_Name")->trigger();
    ASSERT_EQ(app().Open_Dialog, "TName");
    // The sequencer closes, but the dialog keeps the menus and the editor disabled and the
    // editor's Timer1 stopped.
    w->sub_window()->close();
    EXPECT_EQ(loaded_form<Sequencer>(), nullptr);
    EXPECT_EQ(app().Open_Dialog, "TName");
    EXPECT_FALSE(main_menu("Menu_File")->isEnabled());
    EXPECT_FALSE(form<Editor>().isEnabled());
    EXPECT_FALSE(form<Editor>().Timer1.isEnabled());

    // Closing the dialog itself gives back the menus and the editor.
    QTest::keyClick(loaded_form<TName>()->Tone_Name, Qt::Key_Escape);
    EXPECT_EQ(app().Open_Dialog, "");
    EXPECT_TRUE(main_menu("Menu_File")->isEnabled());
    EXPECT_TRUE(form<Editor>().isEnabled());

    // With no dialog open its close gives back the menus as before.
    Sequencer_Show();
    // Menus_Disable takes the menus away as an open dialog would, and with no dialog actually open
    // the sequencer's close restores them.
    Menus_Disable();
    loaded_form<Sequencer>()->sub_window()->close();
    EXPECT_TRUE(main_menu("Menu_File")->isEnabled());
}
