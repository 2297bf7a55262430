// The MKS-70 patch window, which no command opens, loaded directly and driven with real Qt mouse
// and key events: its tone A/B selection, the two lists, the unison detune knob, its name box
// and its messages.
#include "app/main_window.h"
#include "core/editor_state.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "editors/editor_window.h"
#include "editors/patch_mks70_window.h"
#include "editors/patch_window.h"
#include "panel/focus_marking.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"
#include "platform/vb_timer.h"
#include "tests/support/main_menu.h"
#include "tests/support/panel_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

namespace {

uint8_t& patch_byte(int i) {
    return editors().MKS70_Patch_Data[static_cast<std::size_t>(i)];
}

class MKS70Window : public Panel_Window_Fixture {
  protected:
    Patch_MKS70& open() {
        Patch_MKS70& w = form<Patch_MKS70>();
        w.frame()->show();
        return w;
    }
    void key(Pic_Box* c, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        focused_key(c, k, m);
    }
    // Types into an editable list as the user would: the old text selected and replaced.
    void type(QComboBox* list, const QString& text) {
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), text);
    }
    QPoint pointer(const Patch_MKS70& w) const {
        return {w.UDTune_Knopf->Left(), w.UDTune_Knopf->Top()};
    }
};

TEST_F(MKS70Window, LoadShowsToneAWithoutTouchingToneB) {
    patch_byte(20) = 60; // tone A: C4, tone 6, detune +50
    patch_byte(29) = 5;
    patch_byte(32) = 127;
    patch_byte(21) = 70; // tone B: A#4, tone 100
    patch_byte(38) = 99;
    patch_byte(41) = 0;
    const mks70::Patch_Bytes before = editors().MKS70_Patch_Data;
    Patch_MKS70& w = open();
    EXPECT_EQ(w.windowTitle(), "Patch Parameter");
    EXPECT_EQ(w.size(), QSize(332, 421));
    const Qt::WindowFlags flags = w.sub_window()->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(editors().MKS70_Patch_Data, before) << "opening stores nothing";
    EXPECT_EQ(editors().MKS70_Side, "A");
    EXPECT_EQ(tones().MKS70_Patch_Name, "TEST PATCH MKS-70");
    EXPECT_EQ(w.Patch_Name->text(), "TEST PATCH MKS-70");
    ASSERT_EQ(w.Tone_Number->count(), 100);
    EXPECT_EQ(w.Tone_Number->itemText(99), "100");
    ASSERT_EQ(w.Split_Point->count(), 88);
    EXPECT_EQ(w.Split_Point->itemText(0), "A0");
    EXPECT_EQ(w.Split_Point->itemText(1), "A#0");
    EXPECT_EQ(w.Split_Point->itemText(87), "C8");
    EXPECT_EQ(w.Tone_Number->currentText(), "6");
    EXPECT_EQ(w.Split_Point->currentText(), "C4");
    EXPECT_TRUE(shows(w.Tone_A, Button_Dn3D()));
    EXPECT_TRUE(shows(w.Tone_B, Button_Up3D()));
    EXPECT_EQ(QPoint(w.Tone_A_Pic->Left(), w.Tone_A_Pic->Top()), QPoint(4, 4));
    EXPECT_EQ(QPoint(w.Tone_B_Pic->Left(), w.Tone_B_Pic->Top()), QPoint(3, 3));
    // Tone A's detune shows on its knob; the knobs without data stand straight up.
    EXPECT_EQ(pointer(w), QPoint(15, 14));
    for (const char* knob : {"UL_Balance_Knopf", "Dual_Detune_Knopf", "Chromatic_Shift_Knopf"}) {
        Pic_Box* p = find_control(&w, knob);
        ASSERT_NE(p, nullptr) << knob;
        EXPECT_EQ(QPoint(p->Left(), p->Top()), QPoint(12, 5)) << knob;
        EXPECT_TRUE(shows(p, Buttons(4))) << knob;
    }
    for (Pic_Array* row : {&w.Key_Mode, &w.Chase_Mode, &w.Key_Assign})
        for (const auto& [i, led] : row->members())
            EXPECT_TRUE(shows(led, LED(0))) << led->Name().toStdString() << i;
    EXPECT_TRUE(sent().empty());
}

// The patch array starts all 0, where no split point is stored: the lists show their first
// entries, as they do when the window opens, and a switch stores what they showed.
TEST_F(MKS70Window, BytesOutsideTheListsShowTheFirstEntries) {
    const struct {
        int split;
        int tone;
    } cases[] = {{0, 0}, {5, 120}, {109, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.split) + " " + std::to_string(c.tone));
        editors().MKS70_Patch_Data = {};
        patch_byte(20) = static_cast<uint8_t>(c.split);
        patch_byte(29) = static_cast<uint8_t>(c.tone);
        Patch_MKS70& w = open();
        EXPECT_EQ(w.Split_Point->currentText(), "A0");
        EXPECT_EQ(w.Tone_Number->currentText(), "1");
        EXPECT_EQ(patch_byte(20), c.split) << "opening stores nothing";
        QTest::mouseClick(w.Tone_B, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(w.Split_Point->currentText(), "A0") << "tone B's bytes are 0 too";
        QTest::mouseClick(w.Tone_A, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(patch_byte(20), 21);
        EXPECT_EQ(patch_byte(29), 0);
        EXPECT_EQ(patch_byte(21), 21);
        EXPECT_EQ(patch_byte(38), 0);
        ASSERT_TRUE(unload_form<Patch_MKS70>());
    }
}

TEST_F(MKS70Window, ToneButtonsSwitchEveryListAndTheKnobToTheChosenTone) {
    patch_byte(20) = 48; // A: C3, tone 1
    patch_byte(29) = 0;
    patch_byte(32) = 64;
    patch_byte(21) = 72; // B: C5, tone 50
    patch_byte(38) = 49;
    patch_byte(41) = 0;
    Patch_MKS70& w = open();

    // A label passes its click on to its button.
    QTest::mouseClick(w.Tone_B_Pic, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(editors().MKS70_Side, "B");
    EXPECT_TRUE(shows(w.Tone_B, Button_Dn3D()));
    EXPECT_TRUE(shows(w.Tone_A, Button_Up3D()));
    EXPECT_EQ(QPoint(w.Tone_B_Pic->Left(), w.Tone_B_Pic->Top()), QPoint(4, 4));
    EXPECT_EQ(w.Split_Point->currentText(), "C5");
    EXPECT_EQ(w.Tone_Number->currentText(), "50");
    EXPECT_EQ(pointer(w), QPoint(9, 14)) << "tone B's detune, -50";

    // A change of the split point is the shown tone's; A, B, A shows A's own again.
    w.Split_Point->setCurrentIndex(2);
    EXPECT_EQ(patch_byte(21), 23);
    EXPECT_EQ(patch_byte(20), 48);
    QTest::mouseClick(w.Tone_A, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(w.Split_Point->currentText(), "C3");
    EXPECT_EQ(w.Tone_Number->currentText(), "1");
    EXPECT_EQ(pointer(w), QPoint(12, 5));
    w.Split_Point->setCurrentIndex(10);
    EXPECT_EQ(patch_byte(20), 31);
    EXPECT_EQ(patch_byte(21), 23);
    w.Tone_Number->setCurrentIndex(7);
    QTest::mouseClick(w.Tone_B, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(patch_byte(29), 7) << "the tone left keeps its number";
    EXPECT_EQ(patch_byte(38), 49);
    QTest::mouseClick(w.Tone_A, Qt::LeftButton, {}, QPoint(10, 10));

    // Pressing the shown tone's button again changes nothing.
    const mks70::Patch_Bytes before = editors().MKS70_Patch_Data;
    QTest::mouseClick(w.Tone_A, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(editors().MKS70_Patch_Data, before);
    EXPECT_TRUE(sent().empty()) << "selecting sends nothing";
}

TEST_F(MKS70Window, TypedTextsStoreOnlyWhatTheListsHold) {
    patch_byte(20) = 48;
    patch_byte(29) = 3;
    Patch_MKS70& w = open();
    // The split point is stored as it is typed; a text that names no split point keeps it.
    const struct {
        const char* text;
        int value;
    } splits[] = {{"c#3", 49}, {"H2", 49}, {"", 49}, {" a0 ", 21}, {"C8", 108}};
    for (const auto& c : splits) {
        SCOPED_TRACE(c.text);
        type(w.Split_Point, c.text);
        EXPECT_EQ(patch_byte(20), c.value);
    }
    // The tone number when the tone is switched (here: its own button again); a number that is
    // not in the list keeps the old one, also while it is being typed.
    const struct {
        const char* text;
        int value;
        const char* shown_after;
    } tones_typed[] = {{"42", 41, "42"}, {"150", 41, "42"}, {"x", 41, "42"}, {"100", 99, "100"}};
    for (const auto& c : tones_typed) {
        SCOPED_TRACE(c.text);
        type(w.Tone_Number, c.text);
        EXPECT_NE(patch_byte(29), 0) << "nothing stored while typing";
        QTest::mouseClick(w.Tone_A, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(patch_byte(29), c.value);
        EXPECT_EQ(w.Tone_Number->currentText(), c.shown_after);
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(MKS70Window, UnisonDetuneKnobStepsShowsInTheNameBoxAndSends) {
    Patch_MKS70& w = open();
    const Key_Step cases[] = {
        {10, Qt::Key_0, {}, 63, "0"},
        {10, Qt::Key_0, Qt::KeypadModifier, 63, "0"},
        {120, Qt::Key_PageUp, {}, 127, "50"},
        {10, Qt::Key_PageDown, {}, 0, "-50"},
        {10, Qt::Key_Home, {}, 127, "50"},
        {100, Qt::Key_End, {}, 0, "-50"},
        {64, Qt::Key_Plus, Qt::KeypadModifier, 65, "1"},
        {0, Qt::Key_Minus, Qt::KeypadModifier, 0, "-50"},
        {70, Qt::Key_Up, {}, 70, "5"}, // arrows keep the value and still send it
        {70, Qt::Key_Right, {}, 70, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
        for (Pic_Box* part : {w.UDTune, w.UDTune_Knopf}) {
            patch_byte(32) = static_cast<uint8_t>(c.from);
            tones().Tone_Saved = true;
            key(part, c.key, c.mods);
            EXPECT_EQ(panel().Current_Control.data(), w.UDTune_Knopf);
            EXPECT_EQ(patch_byte(32), c.to);
            EXPECT_EQ(w.Patch_Name->text(), c.shown);
            EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(0x20, c.to)});
            EXPECT_FALSE(tones().Tone_Saved);
        }
    }
    // Holding Page Up climbs by 10 to 127.
    patch_byte(32) = 100;
    for (int i = 0; i < 4; ++i)
        key(w.UDTune, Qt::Key_PageUp);
    EXPECT_EQ(patch_byte(32), 127);
    EXPECT_EQ(pointer(w), QPoint(15, 14));
    sent();

    // Tone B's knob is byte 41; a drag that starts on the pointer goes on from that byte.
    QTest::mouseClick(w.Tone_B, Qt::LeftButton, {}, QPoint(10, 10));
    patch_byte(41) = 64;
    w.Tone_Number->setFocus();
    QTest::mousePress(w.UDTune_Knopf, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(w.UDTune_Knopf, QPoint(6, 2));
    QTest::mouseRelease(w.UDTune_Knopf, Qt::LeftButton, {}, QPoint(6, 2));
    EXPECT_EQ(patch_byte(41), 70);
    EXPECT_EQ(patch_byte(32), 127);
    EXPECT_EQ(sent(), (std::vector<Bytes>{patch_message(0x29, 64), patch_message(0x29, 70)}));
    EXPECT_EQ(w.Patch_Name->text(), "5");

    // The display timer gives the editors their tone name back; the patch name box keeps the
    // value.
    Timer_Display().fire();
    EXPECT_EQ(w.Patch_Name->text(), "5");
}

TEST_F(MKS70Window, LockedDisplayAndSendingSwitchedOff) {
    Patch_MKS70& w = open();
    Timer_Display().setEnabled(false);
    tones().Display_Lock = 1;
    key(w.UDTune, Qt::Key_Home);
    EXPECT_EQ(patch_byte(32), 127);
    EXPECT_EQ(w.Patch_Name->text(), "TEST PATCH MKS-70");
    EXPECT_FALSE(Timer_Display().isEnabled());
    EXPECT_EQ(sent().size(), 1u);

    tones().Display_Lock = 0;
    midi().MIDI_Channel = 12;
    key(w.UDTune, Qt::Key_End);
    EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(0x20, 0, 0x0B)});
    EXPECT_EQ(tones().SysEx_Text, "F0 41 36 B 21 30 01 20 0 F7");
    tones().Autosend = 0;
    key(w.UDTune, Qt::Key_Home);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(patch_byte(32), 127);
}

TEST_F(MKS70Window, ItsKnobBlinksOnItsOwnPointerAndNeverLoadsTheJx8pWindow) {
    Patch_MKS70& w = open();
    Editor& ed = form<Editor>();
    w.UDTune->setFocus();
    ASSERT_EQ(panel().Current_Control.data(), w.UDTune_Knopf);
    editors().Blink_Phase = 0;
    ed.Timer1.fire();
    EXPECT_TRUE(shows(w.UDTune_Knopf, Buttons(5)));
    ed.Timer1.fire();
    EXPECT_TRUE(shows(w.UDTune_Knopf, Buttons(4)));
    ed.Timer1.fire();
    Focus_Off();
    EXPECT_TRUE(shows(w.UDTune_Knopf, Buttons(4)));
    EXPECT_EQ(loaded_form<Patch>(), nullptr);
    // The panel's other controls take no focus.
    for (const char* name : {"UL_Balance", "Chromatic_Shift", "Portamento", "Bend_range"})
        EXPECT_EQ(find_control(&w, name)->focusPolicy(), Qt::NoFocus) << name;
    EXPECT_EQ(w.Key_Assign(4).focusPolicy(), Qt::NoFocus);
}

TEST_F(MKS70Window, EscClosesItKeepingItsDataAndPlace) {
    menu_item("Menu_Windows_SavePos")->setChecked(true);
    Patch_MKS70& w = open();
    key(w.UDTune, Qt::Key_0);
    w.frame()->move(50, 35);
    sent();
    // A number typed and never switched away from is kept when the window closes.
    type(w.Tone_Number, "17");
    QTest::keyClick(w.Tone_Number->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(patch_byte(29), 16);
    EXPECT_EQ(loaded_form<Patch_MKS70>(), nullptr);
    EXPECT_EQ(editors().Patch_Left, 50 * 15);
    EXPECT_EQ(editors().Patch_Top, 35 * 15);
    EXPECT_EQ(patch_byte(32), 63);
    EXPECT_TRUE(sent().empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Patch_MKS70& again = open();
    EXPECT_EQ(pointer(again), QPoint(12, 5));
}

} // namespace
