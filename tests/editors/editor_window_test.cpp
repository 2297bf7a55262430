// The JX-8P editor driven as a user drives it: real Qt mouse and key events on its controls,
// checked against the stored tone, the control positions, the name box and the bytes handed to
// the MIDI layer.
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "core/editor_state.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "panel/knob_rules.h"
#include "panel/panel_state.h"
#include "panel/picture_store.h"
#include "platform/midi_recorder.h"
#include "platform/pic_box.h"
#include "platform/vb_timer.h"
#include "tests/support/main_menu.h"
#include "tests/support/panel_window_fixture.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <fstream>
#include <iterator>

namespace {

// Builds the parameter message for channel 0 with the JX model bytes. Each test compares what the
// MIDI layer received against these messages.
Bytes jx(int p, int v) {
    return param_message(0, 0x21, 0x20, p, v);
}

class EditorWindow : public Panel_Window_Fixture {
  protected:
    void SetUp() override {
        Panel_Window_Fixture::SetUp();
        // Every test below works on this one editor instance, which the fixture's `SetUp` has
        // already created.
        ed = &form<Editor>();
    }

    // Stores a byte and places its control, as loading a tone would.
    void store(int p, int v, Pic_Box* c, int top) {
        // Writes the byte and the cap position directly, with no redraw and no message. A test can
        // therefore start a control from any pair, including a top that does not match the byte.
        tones().Tone_Data[p] = static_cast<uint8_t>(v);
        c->setTop(top);
    }
    // Gives the control the focus as Tab would, without a mouse press.
    void focus(Pic_Box* c) {
        // Focusing with `OtherFocusReason` avoids the mouse press a click would need, since a
        // press would itself send the stored value and change `sent()`.
        c->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(c->hasFocus());
    }
    void key(Pic_Box* c, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // Sends a press and a release together; each key is one step.
        QTest::keyClick(c, k, m);
    }
    // The name box doubles as the value display, so this returns either the tone name or the last
    // shown value.
    QString shown() const { return ed->Tone_Name->text(); }

    Editor* ed = nullptr;
};

TEST_F(EditorWindow, IsABorderlessPanelWithTheNameBoxLastInTheTabOrder) {
    EXPECT_EQ(ed->size(), QSize(528, 456));
    EXPECT_TRUE(ed->sub_window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(ed->windowTitle(), "Editor");
    // At start-up, the first control both holds the keyboard focus and is the current control that
    // the blinker marks.
    EXPECT_TRUE(ed->DCO1_Range->hasFocus()) << "the first control takes the keys at once";
    EXPECT_EQ(panel().Current_Control.data(), ed->DCO1_Range);
    EXPECT_TRUE(ed->Tone_Name->isReadOnly());
    EXPECT_EQ(ed->Tone_Name->maxLength(), 10);
    EXPECT_EQ(ed->Tone_Name->alignment(), Qt::AlignCenter);
    focus(ed->Chorus_Mode);
    // Tab from `Chorus_Mode` reaches the name box, which makes the name box the last stop in the
    // tab order.
    QTest::keyClick(ed->Chorus_Mode, Qt::Key_Tab);
    EXPECT_TRUE(ed->Tone_Name->hasFocus());
}

TEST_F(EditorWindow, AlphaJunoEditorIsABorderlessPanelNamedEditorToo) {
    tones().Synth_Name = "Alpha Juno";
    Synth_Select();
    Editor_Juno& juno = form<Editor_Juno>();
    ASSERT_TRUE(juno.frame()->isVisible());
    // A close box would unload it with no command to bring it back.
    EXPECT_TRUE(juno.sub_window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(juno.windowTitle(), "Editor");
    // The Windows menu builds its list only when `aboutToShow` fires, so the signal is emitted by
    // hand before the actions are read.
    emit main_menu("Menu_Windows")->aboutToShow();
    QStringList listed;
    for (QAction* a : main_menu("Menu_Windows")->actions())
        if (a->objectName() == "Menu_Windows_List" && !a->isSeparator())
            listed << a->text();
    EXPECT_EQ(listed, QStringList{"&1 Editor"});
}

TEST_F(EditorWindow, NameBoxShowsCyanTextOnBlackActiveOrNot) {
    tones().Tone_Name_Text = "TEST TONE";
    ed->Tone_Name->setText("TEST TONE");
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        if (active)
            ed->activateWindow();
        else
            polvane().activateWindow();
        // The grab is taken right after each activation change, so one loop checks both looks.
        const QImage shot = ed->Tone_Name->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int lit = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Black, cyan, or a blend of the two: never any red in it.
                ASSERT_EQ(c.red(), 0) << x << "," << y;
                ASSERT_EQ(c.green(), c.blue()) << x << "," << y;
                // Only pixels that are clearly cyan count as lit, so blended edge pixels neither
                // help nor hurt the count of more than 20.
                lit += c.green() > 200;
            }
        EXPECT_GT(lit, 20) << "the letters show";
    }
}

TEST_F(EditorWindow, SliderDragUpAndDownShowsAndSendsEveryMove) {
    Pic_Box* cap = ed->DCO1_LFO; // parameter 14, travel 152..232
    // 50 × 80 / 127 is 31 in integer division, so the cap starts at top 201. The press shows 50 ×
    // 99 / 127 = 38.
    store(14, 50, cap, 232 - 50 * 80 / 127);

    QTest::mousePress(cap, Qt::LeftButton, {}, QPoint(8, 0));
    // Each `sent()` call here sees only the messages since the previous call, which is why the
    // later lists leave earlier sends out.
    EXPECT_EQ(sent(), std::vector<Bytes>{jx(14, 50)}) << "a press sends the stored value again";
    EXPECT_EQ(shown(), "38");
    EXPECT_FALSE(tones().Tone_Saved);

    // Down inside the cap lowers by the pointer's depth; above the cap raises by its height.
    QTest::mouseMove(cap, QPoint(8, 3));
    EXPECT_EQ(tones().Tone_Data[14], 47);
    // 47 × 80 / 127 is 29, so the cap drops two pixels to 203. The byte fell by 3, the pointer's
    // depth inside the cap.
    EXPECT_EQ(cap->Top(), 232 - 47 * 80 / 127);
    QTest::mouseMove(cap, QPoint(8, -10));
    EXPECT_EQ(tones().Tone_Data[14], 57);
    EXPECT_EQ(shown(), "44");
    QTest::mouseMove(cap, QPoint(8, 0));
    // The move back to y = 0 changes nothing, yet it still sends 57 again. Every move during a
    // drag sends.
    EXPECT_EQ(sent(), (std::vector<Bytes>{jx(14, 47), jx(14, 57), jx(14, 57)}));

    // Far beyond the slot the value stops at the ends, and the cap with it.
    QTest::mouseMove(cap, QPoint(8, -400));
    EXPECT_EQ(tones().Tone_Data[14], 127);
    // 152 and 232 are the two ends of the 80-pixel travel, reached at bytes 127 and 0.
    EXPECT_EQ(cap->Top(), 152);
    EXPECT_EQ(shown(), "99");
    QTest::mouseMove(cap, QPoint(8, 400));
    EXPECT_EQ(tones().Tone_Data[14], 0);
    EXPECT_EQ(cap->Top(), 232);
    QTest::mouseRelease(cap, Qt::LeftButton, {}, QPoint(8, 400));
    EXPECT_EQ(sent(), (std::vector<Bytes>{jx(14, 127), jx(14, 0)}));

    // Moving with no button held does nothing.
    QTest::mouseMove(cap, QPoint(8, -30));
    EXPECT_EQ(tones().Tone_Data[14], 0);
    // The release ended the drag, so this later move neither stores nor sends.
    EXPECT_TRUE(sent().empty());
}

TEST_F(EditorWindow, SliderKeysStepClampAndPlaceTheCap) {
    Pic_Box* cap = ed->VCF_CutoffF; // parameter 34, travel 32..112
    struct Case {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers mod;
        int to;
        QString text;
        bool sends;
    };
    // Each case gives the start byte, the key, the expected byte, the expected display and whether
    // a message goes out. At 64, the keypad plus gives 65 × 99 / 127 = 50, and the keypad minus
    // gives 63 × 99 / 127 = 49.
    const Case cases[] = {
        {120, Qt::Key_PageUp, {}, 127, "99", true},
        {10, Qt::Key_PageDown, {}, 0, "0", true},
        {5, Qt::Key_Home, {}, 127, "99", true},
        {100, Qt::Key_End, {}, 0, "0", true},
        {127, Qt::Key_Up, {}, 127, "99", true},
        {64, Qt::Key_Plus, Qt::KeypadModifier, 65, "50", true},
        {64, Qt::Key_Minus, Qt::KeypadModifier, 63, "49", true},
        {64, Qt::Key_A, {}, 64, "unchanged", false},
    };
    focus(cap);
    for (const Case& c : cases) {
        // Parking the cap at top 0 proves the key handler places the cap from the stored byte and
        // not from the cap's previous top.
        store(34, c.from, cap, 0);
        ed->Tone_Name->setText("unchanged");
        key(cap, c.key, c.mod);
        EXPECT_EQ(tones().Tone_Data[34], c.to) << c.from << " key " << c.key;
        EXPECT_EQ(shown(), c.text) << c.from << " key " << c.key;
        EXPECT_EQ(cap->Top(), 112 - c.to * 80 / 127) << "the cap is placed from the stored byte";
        // Up at 127 still sends 127, while an unhandled letter sends nothing and leaves the
        // display text untouched.
        EXPECT_EQ(sent(), c.sends ? std::vector<Bytes>{jx(34, c.to)} : std::vector<Bytes>{});
    }
}

TEST_F(EditorWindow, LeverDragMovesThroughItsStopsAndSendsOnlyOnJumps) {
    Pic_Box* lever = ed->DCO1_Range; // parameter 11, stops at 62, 52, 42, 32
    store(11, 0, lever, 62);
    // Setting a different last-dragged parameter makes the first move behave as the first step
    // after another lever, which is the case that never sends.
    editors().Last_Drag_Param = 12;

    QTest::mousePress(lever, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(sent().empty()) << "a lever press does nothing";
    struct Step {
        int y, value, top;
        bool sends;
    };
    // Each move changes the byte by minus its y, clamped to 0..127. For example, -30 takes 5 to 35
    // and the top to 52, and the final 70 takes 127 to 57. The table records which of these steps
    // also send.
    const Step steps[] = {
        {-3, 3, 62, false}, // first drag step after another lever: never sends
        {-2, 5, 62, false}, // a step of 2 stores and moves but does not send
        {-30, 35, 52, true},  {-4, 39, 52, false},  {-30, 69, 42, true},
        {-40, 109, 32, true}, {-40, 127, 32, true}, {70, 57, 52, true},
    };
    for (const Step& s : steps) {
        QTest::mouseMove(lever, QPoint(8, s.y));
        EXPECT_EQ(tones().Tone_Data[11], s.value) << "y " << s.y;
        EXPECT_EQ(lever->Top(), s.top) << "y " << s.y;
        EXPECT_EQ(sent(), s.sends ? std::vector<Bytes>{jx(11, s.value)} : std::vector<Bytes>{})
            << "y " << s.y;
    }
    EXPECT_FALSE(tones().Tone_Saved);
    // The drag records its own parameter and last byte, so a further drag on this lever is no
    // longer a first step.
    EXPECT_EQ(editors().Last_Drag_Param, 11);
    EXPECT_EQ(editors().Last_Drag_Value, 57);
    QTest::mouseRelease(lever, Qt::LeftButton, {}, QPoint(8, 70));
}

TEST_F(EditorWindow, ThreePositionLeverStoresBetweenStopsWithoutMoving) {
    Pic_Box* lever = ed->LFO_Waveform; // parameter 44, stops 397, 387, 377
    store(44, 0, lever, 397);
    QTest::mousePress(lever, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseMove(lever, QPoint(8, -20));
    EXPECT_EQ(tones().Tone_Data[44], 20);
    // Byte 20 is stored, but the lever keeps the top of its lowest stop.
    EXPECT_EQ(lever->Top(), 397) << "20 lies between stops: the lever stays";
    QTest::mouseRelease(lever, Qt::LeftButton, {}, QPoint(8, -20));

    Pic_Box* chorus = ed->Chorus_Mode; // parameter 43
    focus(chorus);
    store(43, 64, chorus, 398);
    // With the byte already 64, Up leaves it unchanged but still sends 64, which is the first
    // entry in the list checked below.
    key(chorus, Qt::Key_Up);
    EXPECT_EQ(tones().Tone_Data[43], 64);
    key(chorus, Qt::Key_Down);
    EXPECT_EQ(tones().Tone_Data[43], 32);
    EXPECT_EQ(chorus->Top(), 408);
    key(chorus, Qt::Key_Home);
    EXPECT_EQ(tones().Tone_Data[43], 64);
    EXPECT_EQ(chorus->Top(), 398);
    EXPECT_EQ(sent(), (std::vector<Bytes>{jx(43, 64), jx(43, 32), jx(43, 64)}));
}

TEST_F(EditorWindow, LeverKeysStepOneStopAndResendAtTheEnd) {
    Pic_Box* lever = ed->VCF_Mode; // parameter 40, stops 308, 298, 288, 278
    focus(lever);
    store(40, 0, lever, 308);
    std::vector<int> tops;
    for (int i = 0; i < 5; ++i) {
        key(lever, Qt::Key_Up);
        tops.push_back(lever->Top());
    }
    // 0 steps through 32, 64 and 96 to 127; after that the top stays at 278 and each Up re-sends
    // 127.
    EXPECT_EQ(tops, (std::vector<int>{298, 288, 278, 278, 278}));
    EXPECT_EQ(sent(),
              (std::vector<Bytes>{jx(40, 32), jx(40, 64), jx(40, 96), jx(40, 127), jx(40, 127)}));
    ed->Tone_Name->setText("NAME");
    key(lever, Qt::Key_End);
    EXPECT_EQ(lever->Top(), 308);
    EXPECT_EQ(shown(), "NAME") << "levers show no value";
    // The display timer still restarts even though the lever puts no value in the name box.
    EXPECT_TRUE(Timer_Display().isEnabled()) << "but the display timer restarts";
}

TEST_F(EditorWindow, CoarseTuneKnobTurnsBySemitonesWithKeysAndDrag) {
    Pic_Box* knob = ed->DCO1_Tune; // parameter 13
    Pic_Box* pointer = ed->DCO1_Tune_Knopf;
    // Byte 60 sits in the band whose lowest byte is 56, so the first key stores 56.
    tones().Tone_Data[13] = 60; // inside the 0-semitone band 56..71
    QTest::mouseClick(knob, Qt::LeftButton, {}, QPoint(2, 2));
    // Clicking the knob body hands the current-control mark to its pointer, and the click sends
    // the stored 60.
    EXPECT_EQ(panel().Current_Control.data(), pointer) << "the pointer is the focused control";
    EXPECT_EQ(sent(), std::vector<Bytes>{jx(13, 60)});

    auto pointer_at = [&](double semitones) {
        // The expected pointer position is computed with the same helper for the centre (12, 10)
        // and 12 steps each way that the panel code uses.
        const PointerPos pos = knob_pointer_pos(12, 10, 12, semitones);
        return QPoint(pos.left, pos.top);
    };
    key(knob, Qt::Key_Shift);
    EXPECT_EQ(tones().Tone_Data[13], 56) << "any key stores the band's lowest byte";
    key(knob, Qt::Key_Down);
    EXPECT_EQ(tones().Tone_Data[13], 52);
    EXPECT_EQ(shown(), "-1");
    EXPECT_EQ(QPoint(pointer->Left(), pointer->Top()), pointer_at(-1));
    // End gives -12 (byte 0); Down at that end re-sends 0. PageUp then moves 6 semitones to -6,
    // byte 32, and 0 resets to the 56 band.
    key(knob, Qt::Key_End);
    key(knob, Qt::Key_Down);
    EXPECT_EQ(shown(), "-12");
    key(knob, Qt::Key_PageUp);
    EXPECT_EQ(shown(), "-6");
    key(knob, Qt::Key_0);
    EXPECT_EQ(tones().Tone_Data[13], 56);
    key(knob, Qt::Key_Right);
    EXPECT_EQ(QPoint(pointer->Left(), pointer->Top()), pointer_at(1));
    EXPECT_EQ(sent(), (std::vector<Bytes>{jx(13, 56), jx(13, 52), jx(13, 0), jx(13, 0), jx(13, 32),
                                          jx(13, 56), jx(13, 72)}));

    // Dragging right raises it, four pixels a semitone, counted from x = 0 after a focus change.
    ed->DCO2_LFO->setFocus();
    knob->setFocus();
    // The focus change resets the drag origin, so the press at x = 20 does not count as movement.
    QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(20, 13));
    QTest::mouseMove(knob, QPoint(21, 13));
    EXPECT_EQ(shown(), "6") << "+1 and then +5 at once";
    QTest::mouseMove(knob, QPoint(21, 5));
    QTest::mouseMove(knob, QPoint(13, 13));
    EXPECT_EQ(shown(), "4");
    EXPECT_EQ(QPoint(pointer->Left(), pointer->Top()), pointer_at(4));
    QTest::mouseRelease(knob, Qt::LeftButton, {}, QPoint(13, 13));
    // 72 is the press re-sending semitone 1. 92 is the lowest byte of semitone 6, and the move at
    // x = 21 sends it once. The vertical move re-sends 92. x = 13 lies 8 pixels left, so two
    // semitones down gives 4, byte 84.
    EXPECT_EQ(sent(), (std::vector<Bytes>{jx(13, 72), jx(13, 92), jx(13, 92), jx(13, 84)}));
}

TEST_F(EditorWindow, FineTuneKnobStepsRawBytes) {
    Pic_Box* pointer = ed->DCO2_FTune_Knopf; // parameter 20
    tones().Tone_Data[20] = 0;
    QTest::mouseClick(pointer, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(panel().Current_Control.data(), pointer);
    key(pointer, Qt::Key_Down);
    // Down at 0 stays at 0 and re-sends it, and 0 shows as -50.
    EXPECT_EQ(tones().Tone_Data[20], 0);
    EXPECT_EQ(shown(), "-50");
    key(pointer, Qt::Key_0, Qt::KeypadModifier);
    // Keypad 0 stores 63, the byte whose display is 0. Home gives 127, and PageDown then subtracts
    // 10.
    EXPECT_EQ(tones().Tone_Data[20], 63);
    EXPECT_EQ(shown(), "0");
    key(pointer, Qt::Key_Home);
    EXPECT_EQ(shown(), "50");
    key(pointer, Qt::Key_PageDown);
    EXPECT_EQ(tones().Tone_Data[20], 117);
    EXPECT_EQ(sent(),
              (std::vector<Bytes>{jx(20, 0), jx(20, 0), jx(20, 63), jx(20, 127), jx(20, 117)}));

    // Dragged on the body: one step per pixel from the last x.
    QTest::mousePress(ed->DCO2_FTune, Qt::LeftButton, {}, QPoint(0, 5));
    QTest::mouseMove(ed->DCO2_FTune, QPoint(-7, 5));
    EXPECT_EQ(tones().Tone_Data[20], 110);
    QTest::mouseMove(ed->DCO2_FTune, QPoint(30, 5));
    // 110 plus 37 pixels would be 147, so the byte stops at 127.
    EXPECT_EQ(tones().Tone_Data[20], 127);
    QTest::mouseRelease(ed->DCO2_FTune, Qt::LeftButton, {}, QPoint(30, 5));
    EXPECT_EQ(sent(), (std::vector<Bytes>{jx(20, 117), jx(20, 110), jx(20, 127)}));
}

TEST_F(EditorWindow, VcaModeToggleFlipsHalvesAndAlwaysSends) {
    Pic_Box* toggle = ed->VCA_Mode; // parameter 58, 162 low, 152 high
    focus(toggle);
    store(58, 10, toggle, 162);
    ed->Tone_Name->setText("NAME");
    Timer_Display().setEnabled(false);

    key(toggle, Qt::Key_Home);
    // Home lifts the low byte 10 by 64 to 74 and moves the toggle to its upper top; Down brings it
    // back to 10.
    EXPECT_EQ(tones().Tone_Data[58], 74);
    EXPECT_EQ(toggle->Top(), 152);
    key(toggle, Qt::Key_Down);
    EXPECT_EQ(tones().Tone_Data[58], 10);
    EXPECT_EQ(toggle->Top(), 162);
    tones().Tone_Saved = true;
    key(toggle, Qt::Key_Right);
    EXPECT_EQ(tones().Tone_Data[58], 10) << "Right does not toggle";
    // Right still re-sends the stored 10, and that alone marks the tone unsaved.
    EXPECT_FALSE(tones().Tone_Saved) << "but sends and marks the tone unsaved";
    // A right-button press toggles as well, taking 10 back to 74.
    QTest::mousePress(toggle, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(tones().Tone_Data[58], 74);
    EXPECT_EQ(toggle->Top(), 152);
    EXPECT_EQ(sent(), (std::vector<Bytes>{jx(58, 74), jx(58, 10), jx(58, 10), jx(58, 74)}));
    EXPECT_EQ(shown(), "NAME");
    EXPECT_FALSE(Timer_Display().isEnabled()) << "the toggle shows nothing";
}

TEST_F(EditorWindow, AByteAbove127IsNeverSent) {
    // A stored byte of 128 or more can only come from outside the panel; presses and toggles
    // re-send the stored value, and the instrument must still get a data byte.
    tones().Tone_Data[58] = 200;
    tones().Tone_Data[41] = 255;
    QTest::mousePress(ed->VCA_Mode, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mousePress(ed->VCA_Level, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(tones().Tone_Data[58], 200) << "an out-of-range toggle byte is left alone";
    EXPECT_EQ(tones().Tone_Data[41], 127);
    EXPECT_EQ(shown(), "99");
    EXPECT_EQ(sent(), (std::vector<Bytes>{jx(58, 127), jx(41, 127)}));
}

TEST_F(EditorWindow, NothingGoesOutWithAutosendOrMidiOutputOff) {
    tones().SysEx_Text = "previous";
    for (int autosend : {0, 1}) {
        tones().Autosend = autosend;
        // The two passes cover autosend off with output on, and autosend on with output off.
        // Either alone must stop both the message and the update to `SysEx_Text`.
        midi().MIDI_Out_Enabled = autosend ? 0 : 1;
        tones().Tone_Saved = true;
        QTest::mousePress(ed->ENV1_Attack, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseMove(ed->ENV1_Attack, QPoint(4, -20));
        QTest::mouseRelease(ed->ENV1_Attack, Qt::LeftButton, {}, QPoint(4, -20));
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(tones().SysEx_Text, "previous");
        EXPECT_FALSE(tones().Tone_Saved) << "the edit still counts";
    }
    // The drag still edited byte 47, so the display shows that byte scaled by 99 / 127.
    EXPECT_EQ(shown(), QString::number((tones().Tone_Data[47]) * 99 / 127));
}

TEST_F(EditorWindow, ValueShowsForTwoSecondsUnlessTheDisplayIsLocked) {
    tones().Tone_Name_Text = "PIANO 1";
    ed->Tone_Name->setText("PIANO 1");
    // A nonzero lock keeps the tone name showing and the timer stopped, but the press still sends.
    tones().Display_Lock = 255;
    Timer_Display().setEnabled(false);
    QTest::mousePress(ed->VCA_Level, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(shown(), "PIANO 1");
    EXPECT_FALSE(Timer_Display().isEnabled());
    EXPECT_EQ(sent().size(), 1u) << "a locked display still sends";

    tones().Display_Lock = 0;
    tones().Tone_Data[41] = 127;
    QTest::mousePress(ed->VCA_Level, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(shown(), "99");
    ASSERT_TRUE(Timer_Display().isEnabled());
    // Firing the timer puts the tone name back in place of the value.
    Timer_Display().fire();
    EXPECT_EQ(shown(), "PIANO 1");
}

TEST_F(EditorWindow, MKS70EditsCarryItsModelByteOnTheChannel) {
    tones().Synth_Name = "MKS-70";
    // Channel 16 goes out as 0x0F, and the MKS-70 uses its own model byte 0x24 where the JX uses
    // 0x21.
    midi().MIDI_Channel = 16;
    Synth_Select();
    tones().Tone_Data[34] = 100;
    QTest::mousePress(ed->VCF_CutoffF, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(sent(), std::vector<Bytes>{param_message(0x0F, 0x24, 0x20, 34, 100)});
    EXPECT_EQ(tones().SysEx_Text, "F0 41 36 F 24 20 01 22 64 F7");
}

TEST_F(EditorWindow, AFactoryToneEditsFromItsOwnValues) {
    std::ifstream in(POLVANE_FIXTURES "/jx8p-factory-bank.syx", std::ios::binary);
    const Bytes bank{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(bank.size(), 67u);
    // Bank bytes 7..65 are the first tone's 59 parameters, copied without clamping.
    std::copy(bank.begin() + 7, bank.begin() + 66, tones().Tone_Data);
    const int attack = tones().Tone_Data[47];
    QTest::mousePress(ed->ENV1_Attack, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(ed->ENV1_Attack, QPoint(4, 6));
    QTest::mouseRelease(ed->ENV1_Attack, Qt::LeftButton, {}, QPoint(4, 6));
    // A move to y = 6 lowers attack by 6, stopping at 0. The cap's top then follows 437 − byte ×
    // 80 / 127.
    const int lowered = std::max(attack - 6, 0);
    EXPECT_EQ(sent(), (std::vector<Bytes>{jx(47, attack), jx(47, lowered)}));
    EXPECT_EQ(ed->ENV1_Attack->Top(), 437 - lowered * 80 / 127);
}

// A second MDI child, to take the activation away from the editor.
class Other_Window : public Form {};

TEST_F(EditorWindow, ActivationRunsBeforeTheClickedControlTakesTheFocus) {
    Other_Window& other = form<Other_Window>();
    other.frame()->show();
    mdi_host()->setActiveSubWindow(other.sub_window());
    QApplication::processEvents();
    ASSERT_EQ(mdi_host()->activeSubWindow(), other.sub_window());

    // Clicking a knob of the inactive editor: its activation must not take the mark back to
    // DCO1_Range, and the knob's key must turn its own pointer.
    tones().Tone_Data[19] = 56;
    QTest::mouseClick(ed->DCO2_Tune, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(mdi_host()->activeSubWindow(), ed->sub_window());
    EXPECT_EQ(panel().Current_Control.data(), ed->DCO2_Tune_Knopf);
    // A zero blink phase means the next timer tick shows the pointer highlighted, which the
    // `Buttons(5)` check below relies on.
    EXPECT_EQ(editors().Blink_Phase, 0);
    key(ed->DCO2_Tune, Qt::Key_Up);
    const PointerPos pos = knob_pointer_pos(12, 10, 12, 1);
    EXPECT_EQ(QPoint(ed->DCO2_Tune_Knopf->Left(), ed->DCO2_Tune_Knopf->Top()),
              QPoint(pos.left, pos.top));
    ed->Timer1.fire();
    // 4 and 5 are the pointer's normal and highlighted pictures; losing activation puts back the
    // normal one.
    EXPECT_EQ(ed->DCO2_Tune_Knopf->Picture().cacheKey(), Buttons(5).cacheKey());

    // Activating the other window again deactivates the editor: the mark goes back to normal.
    mdi_host()->setActiveSubWindow(other.sub_window());
    EXPECT_EQ(ed->DCO2_Tune_Knopf->Picture().cacheKey(), Buttons(4).cacheKey());
    unload_form<Other_Window>();
}

TEST_F(EditorWindow, BlinkerFlashesTheFocusedControlByItsTag) {
    // Activation marks `DCO1_Range`. The two ticks then show it highlighted (1) and then normal
    // (0).
    ed->Form_Activate();
    ed->Timer1.fire();
    EXPECT_EQ(ed->DCO1_Range->Picture().cacheKey(), Buttons(1).cacheKey());
    ed->Timer1.fire();
    EXPECT_EQ(ed->DCO1_Range->Picture().cacheKey(), Buttons(0).cacheKey());

    struct Case {
        Pic_Box* focus;
        Pic_Box* blinks;
        int normal;
        int help;
    };
    // Each case gives the focused control, the box that blinks (for the tune knob, its pointer),
    // the normal picture index and the help topic the blinker copies. The highlighted picture is
    // `normal + 1`.
    const Case cases[] = {
        {ed->DCO1_LFO, ed->DCO1_LFO, 6, 4},
        {ed->VCF_Res, ed->VCF_Res, 6, 0},
        {ed->ENV2_Keyfollow, ed->ENV2_Keyfollow, 2, 0},
        {ed->DCO2_Waveform, ed->DCO2_Waveform, 0, 2},
        {ed->DCO1_Tune, ed->DCO1_Tune_Knopf, 4, 0},
    };
    for (const Case& c : cases) {
        c.focus->setFocus();
        ed->Timer1.fire();
        EXPECT_EQ(c.blinks->Picture().cacheKey(), Buttons(c.normal + 1).cacheKey())
            << c.focus->Name().toStdString();
        EXPECT_EQ(editors().Help_Topic_Index, c.help) << c.focus->Name().toStdString();
        ed->Timer1.fire();
        EXPECT_EQ(c.blinks->Picture().cacheKey(), Buttons(c.normal).cacheKey());
    }
}

TEST_F(EditorWindow, BlinkerServesOtherPanelWindowsWhileTheEditorIsHidden) {
    tones().Synth_Name = "Alpha Juno";
    Synth_Select();
    // Choosing Alpha Juno hides this editor, yet its `Timer1` stays on and keeps blinking the
    // other window's controls.
    ASSERT_FALSE(ed->isVisible());
    ASSERT_TRUE(ed->Timer1.isEnabled());
    Editor_Juno& juno = form<Editor_Juno>();
    struct Case {
        const char* tag;
        const char* name;
        const QPixmap* phase1;
        const QPixmap* phase0;
    };
    const Case cases[] = {
        {"bm", "VCF_Cutoff", &Buttons(7), &Buttons(6)},
        {"led", "Key_Mode", &LED(1), &LED(0)},
        {"kn2fp", "UDTune_Knopf", &Buttons(5), &Buttons(4)},
        {"BM", "Upper_Case", nullptr, nullptr}, // tags are compared exactly
    };
    for (const Case& c : cases) {
        auto* box = new Pic_Box(&juno, c.name, c.tag);
        if (c.tag == QLatin1String("kn2fp"))
            box->Knob_Pointer = box; // a pointer, as the window that builds one marks it
        box->HelpContextID = 2;
        panel().Current_Control = box;
        editors().Blink_Phase = 0;
        editors().Help_Topic_Index = 9;
        ed->Timer1.fire();
        EXPECT_EQ(box->Picture().cacheKey(), c.phase1 ? c.phase1->cacheKey() : 0) << c.tag;
        EXPECT_EQ(editors().Help_Topic_Index, 2) << "taken for any tag";
        ed->Timer1.fire();
        EXPECT_EQ(box->Picture().cacheKey(), c.phase0 ? c.phase0->cacheKey() : 0) << c.tag;
    }
    panel().Current_Control = nullptr;
    editors().Help_Topic_Index = 9;
    ed->Timer1.fire();
    // With no current control, a tick leaves the help topic at 9.
    EXPECT_EQ(editors().Help_Topic_Index, 9) << "no focused control: nothing happens";
}

TEST_F(EditorWindow, AClickTakesTheMarkOffAControlThatNeverHadTheFocus) {
    // The start-up marks DCO1_Range without giving it the focus: a click elsewhere must still
    // leave it in its normal picture, or it would stay highlighted for good.
    ed->setFocus();
    ed->Form_Activate();
    ed->Timer1.fire();
    ASSERT_EQ(ed->DCO1_Range->Picture().cacheKey(), Buttons(1).cacheKey());
    QTest::mouseClick(ed->VCF_Res, Qt::LeftButton, {}, QPoint(4, 4));
    // The click on `VCF_Res` must put `DCO1_Range` back to picture 0 and make `VCF_Res` the
    // current control.
    EXPECT_EQ(ed->DCO1_Range->Picture().cacheKey(), Buttons(0).cacheKey());
    EXPECT_EQ(panel().Current_Control.data(), ed->VCF_Res);
}

TEST_F(EditorWindow, BlinkerNeverBringsBackAClosedWindow) {
    auto* box = new Pic_Box(&form<Other_Window>(), "Lever", "bl");
    panel().Current_Control = box;
    editors().Help_Topic_Index = 7;
    ASSERT_TRUE(unload_form<Other_Window>());
    // The box still exists while the tick runs; the tick must neither draw on it nor copy its help
    // topic.
    ed->Timer1.fire(); // before Qt has deleted the window
    EXPECT_TRUE(box->Picture().isNull());
    EXPECT_EQ(editors().Help_Topic_Index, 7);
    // The tick must not have loaded the window again.
    EXPECT_EQ(loaded_form<Other_Window>(), nullptr);
}

} // namespace
