// The Alpha Juno editor driven as a user drives it: real Qt mouse and key events on its controls,
// checked against the stored tone, the control positions, the name box, the envelope graph and
// the bytes handed to the MIDI layer.
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "core/app_state.h"
#include "core/editor_state.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/playback.h"
#include "core/sequence_state.h"
#include "core/tone_commands.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "dialogs/file_dialog.h"
#include "dialogs/midi_setup_dialog.h"
#include "dialogs/tone_name_dialog.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "editors/juno_panel.h"
#include "panel/panel_state.h"
#include "panel/picture_store.h"
#include "platform/midi_recorder.h"
#include "platform/pic_box.h"
#include "platform/vb_timer.h"
#include "sequencer/sequencer_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/panel_window_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// Builds the expected single-parameter message for parameter p and value v. The channel is counted
// from 1 here and passed on counted from 0, so channel 16 goes out as 15.
Bytes juno(int p, int v, int channel = 1) {
    return param_message(channel - 1, 0x23, 0x20, p, v);
}

// Shows the Alpha Juno editor before each test. Its helpers look up controls by name, store a tone
// byte with a full panel refresh, and read the name box.
class JunoEditor : public Panel_Window_Fixture {
  protected:
    void SetUp() override {
        Panel_Window_Fixture::SetUp();
        // Synth_Select picks the editor from the synthesizer name, so the name must be set first.
        // The events are then processed so the editor is shown and focused before the pointer to
        // it is taken.
        tones().Synth_Name = "Alpha Juno";
        Synth_Select();
        QApplication::processEvents();
        ed = &form<Editor_Juno>();
        // Clearing the recorder and the message box log here means each test sees only what its
        // own actions sent or showed.
        rec->events.clear();
        boxes.calls.clear();
    }

    Pic_Box* control(const char* name) {
        // A missing control fails the test with its name in the message.
        auto* c = ed->findChild<Pic_Box*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Stores a byte and places every control from the tone, as loading a tone would.
    void store(int p, int v) {
        tones().Juno_Data[p] = static_cast<uint8_t>(v);
        Juno_Update_Panel();
    }
    void focus(Pic_Box* c) {
        // Keys in the tests go to the focused control, so the focus is checked before any key is
        // pressed.
        c->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(c->hasFocus());
    }
    QString shown() const { return ed->Tone_Name->text(); }
    // Top is the control's vertical place, which the editor derives from the stored value.
    int top_of(const char* name) { return control(name)->Top(); }

    Editor_Juno* ed = nullptr;
};

TEST_F(JunoEditor, IsABorderlessPanelWithItsControlsInTabOrder) {
    EXPECT_EQ(ed->size(), QSize(528, 456));
    EXPECT_TRUE(ed->sub_window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(ed->windowTitle(), "Editor");
    EXPECT_EQ(ed->frame()->pos(), QPoint(0, 0));
    // At start the first control already holds the focus and is the panel's current control, so
    // keys work without a click.
    EXPECT_TRUE(ed->DCO_Range->hasFocus()) << "the first control takes the keys at once";
    EXPECT_EQ(panel().Current_Control.data(), ed->DCO_Range);

    // Tab walks the 36 controls row by row and ends on the name box.
    std::vector<QString> walked;
    QWidget* at = ed->DCO_Range;
    // There are 37 rounds: each records the focused widget, then presses Tab. That gives the 36
    // entries of juno::controls() followed by the name box. The expected order comes from that
    // table, so reordering the table changes the tab order this test demands.
    for (int i = 0; i < 37; ++i) {
        walked.push_back(at->objectName());
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
    }
    std::vector<QString> expected;
    for (const juno::Control& c : juno::controls())
        expected.push_back(c.name);
    expected.push_back("Tone_Name");
    EXPECT_EQ(walked, expected);
}

TEST_F(JunoEditor, LoadDressesThePanel) {
    struct Fixed {
        QWidget* w;
        QRect place;
    };
    // The envelope graph has a fixed place but starts hidden; it appears only while an envelope
    // edit is displayed.
    for (const Fixed& f :
         {Fixed{ed->PictureEnv, {0, 136, 378, 135}}, Fixed{ed->Pic_Polvane, {417, 274, 110, 50}},
          Fixed{ed->Pic_Vorlan, {433, 326, 79, 14}}, Fixed{ed->ED_Seq_Start, {226, 107, 22, 22}},
          Fixed{ed->Keys_Pic, {252, 107, 43, 22}}, Fixed{ed->ED_Seq_Stop, {299, 107, 22, 22}},
          Fixed{ed->Tone_Name, {380, 378, 130, 21}}})
        EXPECT_EQ(f.w->geometry(), f.place) << f.w->objectName().toStdString();
    EXPECT_TRUE(ed->PictureEnv->isHidden());
    // Faces are compared by cacheKey, so a control must carry the very picture that Buttons
    // returns, not a look-alike.
    EXPECT_EQ(ed->Keys_Pic->Picture().cacheKey(), Buttons(9).cacheKey());
    // Start and Stop take the focus only by click, which keeps them out of the tab walk above.
    for (Pic_Box* b : {ed->ED_Seq_Start, ed->ED_Seq_Stop}) {
        EXPECT_EQ(b->Picture().cacheKey(), Button_Up3D().cacheKey());
        EXPECT_EQ(b->focusPolicy(), Qt::ClickFocus) << "no tab stop";
    }
    EXPECT_EQ(ed->ED_Seq_Start_Pic->Picture().cacheKey(), Start_Disabled().cacheKey());
    EXPECT_EQ(ed->ED_Seq_Stop_Pic->Picture().cacheKey(), Stop_Disabled().cacheKey());
    for (Pic_Box* label : {ed->ED_Seq_Start_Pic, ed->ED_Seq_Stop_Pic})
        EXPECT_EQ(QPoint(label->Left(), label->Top()), QPoint(3, 3));

    // Each parameter row is either a lever (tag bl, face Buttons(0)) or a slider (tag bm, face
    // Buttons(6)). Every cap is 16 by 16 and stands at its rule's left. The counts 12 and 24 add
    // up to the 36 tab stops.
    int levers = 0, sliders = 0;
    for (const Editor_Juno::Param_Control& row : ed->parameter_table()) {
        SCOPED_TRACE(row.rule->name);
        const bool lever = row.rule->kind == juno::Kind::Lever;
        levers += lever;
        sliders += !lever;
        EXPECT_EQ(row.control->Tag, lever ? "bl" : "bm");
        EXPECT_EQ(row.control->Picture().cacheKey(), Buttons(lever ? 0 : 6).cacheKey());
        EXPECT_EQ(row.control->HelpContextID, row.rule->help);
        EXPECT_EQ(row.control->Left(), row.rule->left);
        EXPECT_EQ(row.control->size(), QSize(16, 16));
    }
    EXPECT_EQ(levers, 12);
    EXPECT_EQ(sliders, 24);
}

TEST_F(JunoEditor, FurnitureTakesNoFocusAndDoesNothing) {
    // These four controls carry the lever and slider faces but have no parameter. A press, a drag
    // and a key on them must change no byte, move nothing, take no focus and send nothing.
    for (Pic_Box* f : {ed->Mixer_DCO1, ed->Mixer_DCO2, ed->DCO_Dynamics, ed->VCA_Dynamics}) {
        SCOPED_TRACE(f->Name().toStdString());
        const QPoint place = f->pos();
        // The first 49 tone bytes are copied before the actions and compared after them.
        const QByteArray before(reinterpret_cast<const char*>(tones().Juno_Data), 49);
        QTest::mousePress(f, Qt::LeftButton, {}, QPoint(8, 8));
        QTest::mouseMove(f, QPoint(8, -30));
        QTest::keyClick(f, Qt::Key_Up);
        QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(8, -30));
        EXPECT_FALSE(f->hasFocus());
        EXPECT_EQ(panel().Current_Control.data(), ed->DCO_Range);
        EXPECT_EQ(f->pos(), place);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(tones().Juno_Data), 49), before);
        EXPECT_TRUE(sent().empty());
    }
    EXPECT_EQ(ed->Mixer_DCO1->Picture().cacheKey(), Buttons(6).cacheKey());
    EXPECT_EQ(ed->DCO_Dynamics->Picture().cacheKey(), Buttons(0).cacheKey());
    // A full refresh places only parameter controls, so Mixer_DCO1 keeps its place at 388, 418.
    Juno_Update_Panel();
    EXPECT_EQ(ed->Mixer_DCO1->pos(), QPoint(388, 418)) << "the refresh leaves them alone";
}

TEST_F(JunoEditor, SliderKeysStepClampShowAndSend) {
    Pic_Box* cap = control("VCF_Freq"); // parameter 16, base 246
    struct Case {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers mod;
        int to;
        QString text;
    };
    // A slider runs 0..127. PageUp, PageDown, Home and End are clamped at the ends, Up and keypad
    // plus add one, and Down and keypad minus take one off. The letter A is not a control key.
    // Down at 0 stays at 0 but still counts as recognised and sends 0.
    const Case cases[] = {
        {120, Qt::Key_PageUp, {}, 127, "127"},
        {10, Qt::Key_PageDown, {}, 0, "0"},
        {5, Qt::Key_Home, {}, 127, "127"},
        {100, Qt::Key_End, {}, 0, "0"},
        {0, Qt::Key_Down, {}, 0, "0"},
        {64, Qt::Key_Up, {}, 65, "65"},
        {64, Qt::Key_Plus, Qt::KeypadModifier, 65, "65"},
        {64, Qt::Key_Minus, Qt::KeypadModifier, 63, "63"},
        {64, Qt::Key_A, {}, 64, "unchanged"},
    };
    focus(cap);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
        // SysEx_Text is cleared each round so the duplicate check never holds back the expected
        // message.
        store(16, c.from);
        cap->setTop(0); // an unrecognised key still places the cap
        ed->Tone_Name->setText("unchanged");
        // Tone_Saved is set each round: a recognised key marks the tone unsaved, while the
        // unrecognised one leaves it as it was.
        tones().Tone_Saved = true;
        tones().SysEx_Text.clear();
        QTest::keyClick(cap, c.key, c.mod);
        const bool recognised = c.text != "unchanged";
        EXPECT_EQ(tones().Juno_Data[16], c.to);
        EXPECT_EQ(shown(), c.text);
        // Worked example: for 65, 65*80/127 is 40 in integer division, so the cap sits at 206; 127
        // gives 166 and 0 gives 246. The unrecognised key still places the cap, at 206 for 64,
        // after setTop(0) had moved it away.
        EXPECT_EQ(cap->Top(), 246 - c.to * 80 / 127);
        EXPECT_EQ(tones().Tone_Saved, !recognised);
        EXPECT_EQ(sent(), recognised ? std::vector<Bytes>{juno(16, c.to)} : std::vector<Bytes>{});
    }
}

TEST_F(JunoEditor, UpAtTheTopShowsAndRestartsButSendsNoRepeat) {
    Pic_Box* cap = control("DCO_LFO"); // parameter 11
    focus(cap);
    // 126 plus Up sends 127 once, so the second Up at the maximum would repeat the last message
    // sent.
    store(11, 126);
    QTest::keyClick(cap, Qt::Key_Up);
    EXPECT_EQ(sent(), std::vector<Bytes>{juno(11, 127)});
    // The display timer is switched off so the checks below show that the key restarted it.
    Timer_Display().setEnabled(false);
    tones().Tone_Saved = true;
    ed->Tone_Name->setText("NAME");
    QTest::keyClick(cap, Qt::Key_Up);
    EXPECT_EQ(tones().Juno_Data[11], 127);
    EXPECT_EQ(shown(), "127");
    EXPECT_TRUE(Timer_Display().isEnabled());
    EXPECT_FALSE(tones().Tone_Saved);
    EXPECT_TRUE(sent().empty()) << "the same message as the last one sent";

    // After another parameter went out, the same value goes out again.
    QTest::keyClick(control("DCO_Env"), Qt::Key_Up);
    // The DCO_Env edit of parameter 12 just before makes the last message differ, so 127 for
    // parameter 11 goes out again.
    QTest::keyClick(cap, Qt::Key_Up);
    EXPECT_EQ(sent(), (std::vector<Bytes>{juno(12, tones().Juno_Data[12]), juno(11, 127)}));
    // Whichever window sent it last.
    tones().SysEx_Text = "F0 41 36 0 23 20 01 B 7F F7";
    // The text set above stands for this same message sent from elsewhere, so this Up is a
    // duplicate again.
    QTest::keyClick(cap, Qt::Key_Up);
    EXPECT_TRUE(sent().empty());
}

TEST_F(JunoEditor, LeverKeysFollowTheirDirectionAndMaximum) {
    struct Case {
        const char* lever;
        int p;
        int from;
        Qt::Key key;
        int to;
        int top;
    };
    // Each lever has its own maximum and direction. DCO_SawTooth tops out at 5, Chorus_OnOff at 1,
    // DCO_Pulse at 3 and Bender_Range at 12. DCO_Range, VCF_EnvMode and VCA_EnvMode are reversed:
    // End gives the maximum and Up lowers the value, and their cap moves down 10 pixels per step,
    // so DCO_Range sits at 29 for 0 and at 59 for 3. A key at an end leaves the value there but
    // still sends it.
    const Case cases[] = {
        {"DCO_SawTooth", 4, 2, Qt::Key_Home, 5, 29},  {"Chorus_OnOff", 10, 0, Qt::Key_Home, 1, 372},
        {"DCO_Range", 6, 2, Qt::Key_Home, 0, 29},     {"DCO_Range", 6, 0, Qt::Key_End, 3, 59},
        {"DCO_Range", 6, 2, Qt::Key_Up, 1, 39},       {"DCO_Range", 6, 2, Qt::Key_Down, 3, 59},
        {"DCO_Range", 6, 0, Qt::Key_PageUp, 0, 29},   {"VCF_EnvMode", 1, 3, Qt::Key_Up, 2, 185},
        {"DCO_Pulse", 3, 3, Qt::Key_Up, 3, 29},       {"VCF_HPF", 9, 2, Qt::Key_PageDown, 1, 236},
        {"DCO_SubLevel", 7, 0, Qt::Key_Down, 0, 110}, {"Bender_Range", 35, 12, Qt::Key_Up, 12, 298},
        {"Bender_Range", 35, 5, Qt::Key_End, 0, 322}, {"VCA_EnvMode", 2, 0, Qt::Key_End, 3, 195},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lever) + " from " + std::to_string(c.from));
        Pic_Box* lever = control(c.lever);
        focus(lever);
        store(c.p, c.from);
        tones().SysEx_Text.clear();
        QTest::keyClick(lever, c.key);
        EXPECT_EQ(tones().Juno_Data[c.p], c.to);
        EXPECT_EQ(lever->Top(), c.top);
        // The bender's value is shown with a leading blank; other levers show bare digits.
        EXPECT_EQ(shown(), c.p == 35 ? QString(" %1").arg(c.to) : QString::number(c.to))
            << "bare digits, the bender with a blank";
        EXPECT_EQ(sent(), std::vector<Bytes>{juno(c.p, c.to)});
    }
}

TEST_F(JunoEditor, BenderShowsItsValueOnEveryKeyAndDrag) {
    Pic_Box* bender = control("Bender_Range"); // parameter 35, 2 px per step
    focus(bender);
    store(35, 4);
    // Even with the display locked, the bender shows its value (" 4" after an unrecognised key),
    // and the display timer is restarted.
    tones().Display_Lock = 255;
    Timer_Display().setEnabled(false);
    QTest::keyClick(bender, Qt::Key_A);
    EXPECT_EQ(shown(), " 4") << "unrecognised, and the display locked";
    EXPECT_TRUE(Timer_Display().isEnabled());
    EXPECT_TRUE(sent().empty());
    tones().Display_Lock = 0;

    QTest::mousePress(bender, Qt::LeftButton, {}, QPoint(8, 8));
    // Each 20 pixels above the lever's top is one step, so 4 becomes 6. The bender moves 2 pixels
    // per step, so 0..12 spans tops 322 down to 298, with 6 at 310.
    QTest::mouseMove(bender, QPoint(8, -40)); // two steps up
    EXPECT_EQ(tones().Juno_Data[35], 6);
    EXPECT_EQ(shown(), " 6");
    EXPECT_EQ(bender->Top(), 310);
    QTest::mouseRelease(bender, Qt::LeftButton, {}, QPoint(8, -40));
}

TEST_F(JunoEditor, SliderDragFollowsThePointerPixelByPixel) {
    Pic_Box* cap = control("VCA_Level"); // parameter 22
    store(22, 50);
    // The press sends nothing and only makes the cap current. Each move adds minus its y to the
    // value, with y measured from the cap's current top, which has already moved with the previous
    // value. So -5 gives 55, then 3 gives 52, and ±400 clamp at 127 and 0. Each change sends one
    // message, four in all.
    QTest::mousePress(cap, Qt::LeftButton, {}, QPoint(8, 0));
    EXPECT_TRUE(sent().empty()) << "a press does nothing";
    EXPECT_EQ(panel().Current_Control.data(), cap);
    QTest::mouseMove(cap, QPoint(8, -5));
    EXPECT_EQ(tones().Juno_Data[22], 55);
    EXPECT_EQ(cap->Top(), 246 - 55 * 80 / 127);
    EXPECT_EQ(shown(), "55");
    QTest::mouseMove(cap, QPoint(8, 3));
    EXPECT_EQ(tones().Juno_Data[22], 52);
    QTest::mouseMove(cap, QPoint(8, -400));
    EXPECT_EQ(tones().Juno_Data[22], 127);
    EXPECT_EQ(cap->Top(), 166);
    QTest::mouseMove(cap, QPoint(8, 400));
    EXPECT_EQ(tones().Juno_Data[22], 0);
    QTest::mouseRelease(cap, Qt::LeftButton, {}, QPoint(8, 400));
    EXPECT_EQ(sent(), (std::vector<Bytes>{juno(22, 55), juno(22, 52), juno(22, 127), juno(22, 0)}));
    // This move is built by hand so that it carries no pressed button; the cap must ignore it.
    const QPointF above(8, -30);
    QMouseEvent hover(QEvent::MouseMove, above, cap->mapToGlobal(above), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(cap, &hover);
    EXPECT_EQ(tones().Juno_Data[22], 0) << "no button held";
    EXPECT_TRUE(sent().empty());
}

TEST_F(JunoEditor, LeverDragStepsByTwentyPixelsAndSendsEveryChange) {
    Pic_Box* lever = control("DCO_Sub"); // parameter 5, normal, 0..5, base 79
    store(5, 1);
    // Last_Drag_Param names another parameter (4), so the first drag event sends even though its
    // value might match Last_Drag_Value.
    editors().Last_Drag_Param = 4;
    editors().Last_Drag_Value = 1;
    ed->Tone_Name->setText("NAME");
    QTest::mousePress(lever, Qt::LeftButton, {}, QPoint(8, 8));
    struct Step {
        int y, value;
        bool sends;
    };
    // Each move adds minus y/20 to the value, with y measured from the lever's current top, and
    // rounds half to even. So 1 + 0.5 = 1.5 gives 2, 2 + 0.5 = 2.5 stays 2, 2 + 2 gives 4, the
    // next is clamped at 5, and 5 - 1.5 = 3.5 gives 4. A message goes out only on a change, or on
    // the first event after another lever.
    const Step steps[] = {
        {-10, 2, true},  // 1.5 rounds to 2; the first event after another lever sends too
        {-10, 2, false}, // 2.5 rounds to 2: unchanged, nothing to send
        {-40, 4, true},  // two steps at once
        {-200, 5, true}, // held at the maximum
        {-30, 5, false}, {30, 4, true}, // 5 - 1.5 = 3.5 rounds to 4
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.y);
        tones().Tone_Saved = true;
        QTest::mouseMove(lever, QPoint(8, s.y));
        EXPECT_EQ(tones().Juno_Data[5], s.value);
        // The cap stands 10 pixels higher per step, from 79 for 0 to 29 for 5.
        EXPECT_EQ(lever->Top(), 79 - 10 * s.value);
        EXPECT_EQ(sent(), s.sends ? std::vector<Bytes>{juno(5, s.value)} : std::vector<Bytes>{});
        EXPECT_FALSE(tones().Tone_Saved) << "every drag event marks the tone unsaved";
        EXPECT_EQ(editors().Last_Drag_Param, 5);
        EXPECT_EQ(editors().Last_Drag_Value, s.value);
    }
    EXPECT_EQ(shown(), "NAME") << "a lever drag shows nothing";
    QTest::mouseRelease(lever, Qt::LeftButton, {}, QPoint(8, 30));

    // A reversed lever goes down as the value rises.
    Pic_Box* range = control("DCO_Range");
    store(6, 0);
    QTest::mousePress(range, Qt::LeftButton, {}, QPoint(8, 8));
    // From 0, 50 pixels down gives 2.5, which rounds to 2. The reversed cap goes down to 29 + 10*2
    // = 49.
    QTest::mouseMove(range, QPoint(8, 50));
    EXPECT_EQ(tones().Juno_Data[6], 2);
    EXPECT_EQ(range->Top(), 49);
    QTest::mouseRelease(range, Qt::LeftButton, {}, QPoint(8, 50));
}

// A second MDI child, to take the activation away from the editor.
class Other_Window : public Form {};

TEST_F(JunoEditor, ActivationResetsTheDragStateAndTheMarkAndDeactivationTakesTheMarkOff) {
    Pic_Box* res = control("VCF_Res");
    QTest::mouseClick(res, Qt::LeftButton, {}, QPoint(4, 4));
    // The JX-8P editor's Timer1 also blinks this panel. From phase 0, one tick shows the slider's
    // marked face Buttons(7).
    editors().Blink_Phase = 0;
    form<Editor>().Timer1.fire();
    ASSERT_EQ(res->Picture().cacheKey(), Buttons(7).cacheKey());

    // Activating another MDI child deactivates the editor, which puts the unmarked slider face
    // Buttons(6) back.
    Other_Window& other = form<Other_Window>();
    other.frame()->show();
    mdi_host()->setActiveSubWindow(other.sub_window());
    EXPECT_EQ(res->Picture().cacheKey(), Buttons(6).cacheKey()) << "deactivation: Focus_Off";

    // Stale drag values and blink phase are set so the reactivation can be seen clearing them.
    editors().Last_Drag_Param = 5;
    editors().Last_Drag_Value = 3;
    editors().Blink_Phase = 1;
    mdi_host()->setActiveSubWindow(ed->sub_window());
    EXPECT_EQ(editors().Last_Drag_Param, 0);
    EXPECT_EQ(editors().Last_Drag_Value, 0);
    EXPECT_EQ(editors().Blink_Phase, 0);
    // The activation marks DCO_Range; the control that kept the focus then takes the mark back.
    EXPECT_EQ(panel().Current_Control.data(), res);
    unload_form<Other_Window>();
}

TEST_F(JunoEditor, EnvelopeEditsShowTheGraphUntilTheDisplayEnds) {
    Pic_Box* t2 = control("ENV_T2");
    focus(t2);
    // Bytes 26..33 hold the envelope. Zeroing them leaves T2, set by Home, as the only nonzero
    // value.
    std::fill(tones().Juno_Data + 26, tones().Juno_Data + 34, 0);
    QTest::keyClick(t2, Qt::Key_Home);
    EXPECT_EQ(tones().Juno_Data[28], 127);
    ASSERT_TRUE(ed->PictureEnv->isVisible());
    const auto lines = ed->PictureEnv->lines();
    // Decay 1 runs from the attack's end to half of T1 + T2 along the time axis at level L2.
    EXPECT_FLOAT_EQ(lines[1].to.x, 5 + 127 / 2.0f);
    // With T1 at 0 and T2 at 127, the first end lies at 5 + 63.5 = 68.5 and the last at 5 + 113.5
    // = 118.5.
    EXPECT_FLOAT_EQ(lines[4].to.x, 5 + (127 + 100) / 2.0f);

    // Firing the display timer ends the display, which hides the graph.
    Timer_Display().fire();
    EXPECT_TRUE(ed->PictureEnv->isHidden());

    // Key follow draws no line, but shows the graph.
    QTest::keyClick(control("ENV_Keyfollow"), Qt::Key_Up);
    EXPECT_TRUE(ed->PictureEnv->isVisible());
    // Key follow leaves the lines as they were.
    EXPECT_FLOAT_EQ(ed->PictureEnv->lines()[4].to.x, lines[4].to.x);
    Timer_Display().fire();

    // A locked display stores and sends, but shows neither the value nor the graph.
    tones().Display_Lock = 255;
    ed->Tone_Name->setText("NAME");
    sent();
    QTest::keyClick(control("ENV_L1"), Qt::Key_Up);
    EXPECT_EQ(shown(), "NAME");
    EXPECT_TRUE(ed->PictureEnv->isHidden());
    EXPECT_EQ(sent().size(), 1u);
    tones().Display_Lock = 0;

    // The refresh of a whole tone leaves the graph alone.
    Juno_Update_Panel();
    EXPECT_TRUE(ed->PictureEnv->isHidden());
}

TEST_F(JunoEditor, TheGraphIsDrawnInGreenOnBlack) {
    // With T1 and L1 at 127 and the rest at 0, the attack rises from (5, 130) on the x axis to
    // (68.5, 3). At x = 37 that line is at y = 130 - 32/63.5*127, which is about 66, while (200,
    // 60) lies in empty black.
    std::fill(tones().Juno_Data + 26, tones().Juno_Data + 34, 0);
    tones().Juno_Data[26] = 127; // T1
    tones().Juno_Data[27] = 127; // L1
    // Env_Draw is called directly, so the graph is drawn without a key or the display timer.
    ed->Env_Draw();
    const QImage shot = ed->PictureEnv->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(378, 135));
    EXPECT_EQ(shot.pixelColor(200, 60), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(5, 60), QColor(0, 0x80, 0)) << "the y axis";
    EXPECT_EQ(shot.pixelColor(300, 130), QColor(0, 0x80, 0)) << "the x axis";
    EXPECT_EQ(shot.pixelColor(68, 3), QColor(0, 0xFF, 0)) << "the attack's peak at (68.5, 3)";
    EXPECT_EQ(shot.pixelColor(37, 66), QColor(0, 0xFF, 0)) << "the attack line";
}

TEST_F(JunoEditor, TheRefreshPlacesEveryControlFromTheTone) {
    // Byte p gets 3p, so the controls land at distinct values. ENV_T1 (byte 26) gets 78 and sits
    // at 382 - 6240/127 = 382 - 49 = 333.
    for (int p = 0; p < 36; ++p)
        tones().Juno_Data[p] = static_cast<uint8_t>(p * 3);
    tones().Juno_Data[1] = 0;   // VCF_EnvMode on its own slot, not a pixel above
    tones().Juno_Data[6] = 200; // a foreign byte: drawn at the lever's maximum
    tones().Tone_Saved = true;
    // The current control is set beforehand to show that the refresh neither moves it nor marks
    // the tone unsaved.
    panel().Current_Control = control("VCF_Res");
    Juno_Update_Panel();
    for (const Editor_Juno::Param_Control& row : ed->parameter_table()) {
        SCOPED_TRACE(row.rule->name);
        // juno::top gives the placement the key and drag code use; DCO_Range's byte of 200 draws
        // at its maximum 3, top 59.
        EXPECT_EQ(row.control->Top(), juno::top(*row.rule, tones().Juno_Data[row.rule->p]));
    }
    EXPECT_EQ(top_of("VCF_EnvMode"), 165);
    EXPECT_EQ(top_of("DCO_Range"), 59);
    EXPECT_EQ(top_of("ENV_T1"), 382 - 78 * 80 / 127);
    EXPECT_EQ(tones().Juno_Data[6], 200) << "the byte itself is kept";
    EXPECT_TRUE(tones().Tone_Saved);
    EXPECT_EQ(panel().Current_Control.data(), control("VCF_Res"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(JunoEditor, EveryWayAToneArrivesRedrawsThePanel) {
    // expect_panel checks every cap against its stored byte and the name box against
    // Tone_Name_Text. scramble moves every cap to 0 so that a missed refresh shows.
    auto expect_panel = [&](const char* how) {
        SCOPED_TRACE(how);
        for (const Editor_Juno::Param_Control& row : ed->parameter_table())
            EXPECT_EQ(row.control->Top(), juno::top(*row.rule, tones().Juno_Data[row.rule->p]))
                << row.rule->name;
        EXPECT_EQ(shown(), tones().Tone_Name_Text);
    };
    auto scramble = [&] {
        for (const Editor_Juno::Param_Control& row : ed->parameter_table())
            row.control->setTop(0);
    };

    scramble();
    Menu_Tone_Random_Click();
    expect_panel("random");
    EXPECT_EQ(shown(), "RANDOM");
    scramble();
    Menu_Edit_Undo_Click();
    expect_panel("undo");
    scramble();
    boxes.answer(7); // the random tone is not saved first
    Menu_File_SYX_New_Click();
    expect_panel("new");
    EXPECT_EQ(shown(), "NEW");

    for (const char* file : {"juno-brass.syx", "juno-brass-54.syx"}) {
        for (const char* mode : {"Open", "Soundcheck"}) {
            SCOPED_TRACE(std::string(file) + " " + mode);
            Menu_File_SYX_New_Click();
            scramble();
            // Each fixture file is loaded in both modes; both must give BRASS-1 with saw 5 and VCA
            // mode 3.
            SYX_Load(QStringLiteral(POLVANE_FIXTURES "/") + file, mode);
            expect_panel(file);
            EXPECT_EQ(shown(), "BRASS-1");
            EXPECT_EQ(top_of("DCO_SawTooth"), 29) << "saw 5";
            EXPECT_EQ(top_of("VCA_EnvMode"), 195) << "mode 3";
        }
    }

    // The file dialog puts back the tone it kept.
    Tone_Backup();
    // Tone_Backup kept the loaded tone; New replaces it, and Tone_Restore must bring back both the
    // tone and its name with the panel redrawn.
    Menu_File_SYX_New_Click();
    scramble();
    Tone_Restore();
    expect_panel("restore");
    EXPECT_EQ(shown(), "BRASS-1");
}

// The duplicate check must never keep an edit from the instrument: whatever replaced the last
// single-parameter message there, the same message goes out again.
TEST_F(JunoEditor, AfterAWholeToneOrAnotherPortTheSameEditGoesOutAgain) {
    Pic_Box* cap = control("VCF_Res"); // parameter 17
    focus(cap);
    struct Way {
        const char* name;
        std::function<void()> act;
    };
    const Way ways[] = {
        {"Tone > Send", [] { Menu_Tone_Send_Click(); }},
        {"New",
         [] {
             // The tone is marked saved so that New asks nothing.
             tones().Tone_Saved = true;
             Menu_File_SYX_New_Click();
         }},
        {"Random", [] { Menu_Tone_Random_Click(); }},
        {"Undo",
         [] {
             // Undo_Store keeps the current tone so the undo has one to put back.
             Undo_Store();
             Menu_Edit_Undo_Click();
         }},
        {"a load with automatic sending",
         [] { SYX_Load(QStringLiteral(POLVANE_FIXTURES "/juno-brass.syx"), "Open"); }},
        {"Close MIDI Output", [] { Menu_MIDI_CloseOutput_Click(); }},
        {"another channel and back",
         [] {
             midi().MIDI_Channel = 2;
             Synth_Select();
             midi().MIDI_Channel = 1;
             Synth_Select();
         }},
    };
    // Each round sends 41 for parameter 17, takes the way, drains what that sent, puts 40 back and
    // presses Up again. The same 41 must go out.
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        store(17, 40);
        tones().SysEx_Text.clear();
        QTest::keyClick(cap, Qt::Key_Up);
        ASSERT_EQ(sent(), std::vector<Bytes>{juno(17, 41)});
        w.act();
        sent();
        // The byte is written without a refresh, so the key starts from 40.
        tones().Juno_Data[17] = 40;
        QTest::keyClick(cap, Qt::Key_Up);
        EXPECT_EQ(sent(), std::vector<Bytes>{juno(17, 41)});
    }
}

TEST_F(JunoEditor, AfterAFailedSendTheSameEditGoesOutAgain) {
    Pic_Box* cap = control("VCF_Res");
    focus(cap);
    store(17, 40);
    // The output is opened so the send reaches the recorder, which answers with a device-gone
    // error.
    MIDI_Out_Open();
    rec->send_results = {platform::MIDI_ERR_DEVICE_GONE};
    QTest::keyClick(cap, Qt::Key_Up);
    // The failure shows one message box and switches output off.
    EXPECT_EQ(boxes.calls.size(), 1u);
    ASSERT_EQ(midi().MIDI_Out_Enabled, 0) << "output goes off until the setup";
    // Output is switched back on by hand; the failed message must not count as the last one sent.
    midi().MIDI_Out_Enabled = 1;
    tones().Juno_Data[17] = 40;
    sent();
    QTest::keyClick(cap, Qt::Key_Up);
    EXPECT_EQ(sent(), std::vector<Bytes>{juno(17, 41)});
}

TEST_F(JunoEditor, NothingGoesOutWithAutosendOrOutputOff) {
    Pic_Box* cap = control("VCF_Res");
    focus(cap);
    tones().SysEx_Text = "previous";
    // There are two rounds: autosend off with the output on, then autosend on with the output off.
    // Neither sends or overwrites SysEx_Text, yet the edit still marks the tone unsaved.
    for (int autosend : {0, 1}) {
        tones().Autosend = autosend;
        midi().MIDI_Out_Enabled = autosend ? 0 : 1;
        tones().Tone_Saved = true;
        QTest::keyClick(cap, Qt::Key_Up);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(tones().SysEx_Text, "previous");
        EXPECT_FALSE(tones().Tone_Saved);
    }
}

TEST_F(JunoEditor, TheChannelIsInTheMessage) {
    // The editor is selected again after the channel is set.
    midi().MIDI_Channel = 16;
    Synth_Select();
    Pic_Box* cap = control("LFO_Rate"); // parameter 24
    focus(cap);
    store(24, 100);
    QTest::keyClick(cap, Qt::Key_Up);
    EXPECT_EQ(sent(), std::vector<Bytes>{juno(24, 101, 16)});
    // Worked example: channel 16 goes out as 15, written F; parameter 24 is written 18 and value
    // 101 is written 65, both in hex.
    EXPECT_EQ(tones().SysEx_Text, "F0 41 36 F 23 20 01 18 65 F7");
}

TEST_F(JunoEditor, BlinkerMarksTheFocusedControlAndGivesItsHelpNumber) {
    // Form_Activate is called directly to put the mark on the first control before the first tick.
    ed->Form_Activate();
    Editor& jx = form<Editor>();
    jx.Timer1.fire();
    // The first tick shows the lever's marked face Buttons(1) and takes DCO_Range's help number,
    // 1.
    EXPECT_EQ(ed->DCO_Range->Picture().cacheKey(), Buttons(1).cacheKey());
    EXPECT_EQ(editors().Help_Topic_Index, 1);
    // The click moves the mark, and the old lever gets its plain face at once. VCF_LFO is a
    // slider: after phase 0, a tick shows Buttons(7) and help number 4.
    QTest::mouseClick(control("VCF_LFO"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(ed->DCO_Range->Picture().cacheKey(), Buttons(0).cacheKey()) << "the mark moved";
    editors().Blink_Phase = 0;
    jx.Timer1.fire();
    EXPECT_EQ(control("VCF_LFO")->Picture().cacheKey(), Buttons(7).cacheKey());
    EXPECT_EQ(editors().Help_Topic_Index, 4);
    // The name box takes the focus without the mark and gives the mark up.
    ed->Tone_Name->setFocus();
    // The name box removes the slider's mark but keeps VCF_LFO as the current control.
    EXPECT_EQ(control("VCF_LFO")->Picture().cacheKey(), Buttons(6).cacheKey());
    EXPECT_EQ(panel().Current_Control.data(), control("VCF_LFO"));
}

TEST_F(JunoEditor, NameBoxOpensTheToneNameDialogOnce) {
    // A click opens TName and records it as the open dialog; the box itself takes no typed
    // character.
    QTest::mouseClick(ed->Tone_Name, Qt::LeftButton);
    ASSERT_NE(loaded_form<TName>(), nullptr);
    EXPECT_EQ(app().Open_Dialog, "TName");
    QTest::keyClick(ed->Tone_Name, Qt::Key_B);
    EXPECT_EQ(shown(), tones().Tone_Name_Text) << "the locked box takes no character";
    unload_form<TName>();
    // While another dialog is recorded as open, a key in the name box opens no TName.
    app().Open_Dialog = "File_Dlg";
    QTest::keyClick(ed->Tone_Name, Qt::Key_B);
    EXPECT_EQ(loaded_form<TName>(), nullptr) << "not while another dialog is open";
    app().Open_Dialog.clear();
}

// Adds a click at (5, 5) and the face of a button as its picture's cacheKey.
class JunoSequenceButtons : public JunoEditor {
  protected:
    void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(w, button, Qt::NoModifier, {5, 5});
    }
    qint64 face(Pic_Box* b) { return b->Picture().cacheKey(); }
};

TEST_F(JunoSequenceButtons, KeyboardPlaysTheChordOrTheFirstStep) {
    // With the sequence the fixture leaves, a left click plays notes 60, 64, 67 and 72 at velocity
    // 90 and shows Buttons(10). A right click sends controller 0x7B with value 0 and puts
    // Buttons(9) back.
    click(ed->Keys_Pic);
    EXPECT_EQ(sent(),
              (std::vector<Bytes>{{0x90, 60, 90}, {0x90, 64, 90}, {0x90, 67, 90}, {0x90, 72, 90}}));
    EXPECT_EQ(face(ed->Keys_Pic), Buttons(10).cacheKey());
    click(ed->Keys_Pic, Qt::RightButton);
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0xB0, 0x7B, 0}}));
    EXPECT_EQ(face(ed->Keys_Pic), Buttons(9).cacheKey());

    // Cells and base notes from a file may lie outside 0..127: no such data byte goes out.
    seq().Seq_Base_Note = 120;
    seq().Seq_Data[0] = 200;
    seq().Seq_Data[12] = 64;
    click(ed->Keys_Pic);
    const auto notes = sent();
    ASSERT_EQ(notes.size(), 8u) << "rows above note 127 are skipped";
    EXPECT_EQ(notes.front(), (Bytes{0x90, 127, 0}));
    EXPECT_EQ(notes.back(), (Bytes{0x90, 120, 64}));
    // m[1] | m[2] below 128 means neither data byte has its top bit set.
    for (const Bytes& m : notes)
        EXPECT_LT(m[1] | m[2], 128);
    seq().Seq_Base_Note = 100;
    click(ed->Keys_Pic);
    EXPECT_EQ(sent().front(), (Bytes{0x90, 112, 127})) << "a velocity of 200 goes out as 127";
}

TEST_F(JunoSequenceButtons, AKeyboardClickOnAPortThatCannotOpenGivesOneMessage) {
    // The recorder refuses to open the port once. The click must show exactly one message and
    // switch output off, not one message per note.
    rec->open_results = {2};
    click(ed->Keys_Pic);
    EXPECT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(midi().MIDI_Out_Enabled, 0);

    midi().MIDI_Out_Enabled = 1;
    boxes.calls.clear();
    // Cell 5 gives the first step a note to send; the failing send must still give only one
    // message.
    seq().Seq_Data[5] = 127;
    MIDI_Out_Open();
    rec->send_results = {9};
    click(ed->Keys_Pic);
    EXPECT_EQ(boxes.calls.size(), 1u) << "a failing step too";
}

TEST_F(JunoSequenceButtons, StartAndStopPlayTheSequenceWithoutTheSequencerWindow) {
    // With the sequence the fixture leaves, Start does nothing. Once Seq_Saved is 0, Start runs
    // the timer, sets Seq_Running to 255, presses the face and shifts its label from 3,3 to 4,4.
    click(ed->ED_Seq_Start);
    EXPECT_FALSE(Seq_Tmr().isEnabled()) << "a new sequence does not start";
    EXPECT_EQ(face(ed->ED_Seq_Start), Button_Up3D().cacheKey());

    seq().Seq_Saved = 0;
    click(ed->ED_Seq_Start);
    EXPECT_TRUE(Seq_Tmr().isEnabled());
    EXPECT_EQ(seq().Seq_Running, 255);
    EXPECT_EQ(face(ed->ED_Seq_Start), Button_Dn3D().cacheKey());
    EXPECT_EQ(QPoint(ed->ED_Seq_Start_Pic->Left(), ed->ED_Seq_Start_Pic->Top()), QPoint(4, 4));

    // Stop from step 5 halts the timer and zeroes the running flag and the step. It leaves the
    // output handle at -1, sends controller 0x7B last and raises both faces, all without loading
    // the Sequencer window.
    seq().Seq_Step = 5;
    click(ed->ED_Seq_Stop);
    EXPECT_FALSE(Seq_Tmr().isEnabled());
    EXPECT_EQ(seq().Seq_Running, 0);
    EXPECT_EQ(seq().Seq_Step, 0);
    EXPECT_EQ(midi().MIDI_Out_Handle, -1);
    EXPECT_EQ(sent().back(), (Bytes{0xB0, 0x7B, 0}));
    EXPECT_EQ(face(ed->ED_Seq_Start), Button_Up3D().cacheKey());
    EXPECT_EQ(face(ed->ED_Seq_Stop), Button_Up3D().cacheKey());
    EXPECT_EQ(QPoint(ed->ED_Seq_Start_Pic->Left(), ed->ED_Seq_Start_Pic->Top()), QPoint(3, 3));
    EXPECT_EQ(loaded_form<Sequencer>(), nullptr) << "stopping does not create the window";
}

// Playback started from this editor and stopped elsewhere leaves no Start face pressed.
TEST_F(JunoSequenceButtons, BothStartFacesComeUpWhereverPlaybackStops) {
    // Each way of stopping playback begun here must raise the Start faces of both editors and put
    // this editor's label back at 3,3.
    Editor& jx = form<Editor>();
    struct Way {
        const char* name;
        std::function<void()> stop;
    };
    const Way ways[] = {
        {"the Sequencer's Stop",
         [] {
             Sequencer_Show();
             QTest::mouseClick(form<Sequencer>().Seq_Stop, Qt::LeftButton, {}, {5, 5});
         }},
        {"File > Tone", [] { Menu_File_SYX_Click(); }},
        {"Close MIDI Output", [] { Menu_MIDI_CloseOutput_Click(); }},
        {"the JX-8P editor's Stop",
         [] {
             QTest::mouseClick(form<Editor>().ED_Seq_Stop, Qt::LeftButton, {}, {5, 5});
         }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        midi().MIDI_Out_Enabled = 1;
        seq().Seq_Saved = 0;
        click(ed->ED_Seq_Start);
        ASSERT_EQ(seq().Seq_Running, 255);
        // The JX-8P editor's face is pressed by hand so that both faces are checked.
        jx.ED_Seq_Start->setPicture(Button_Dn3D()); // pressed there before the switch
        w.stop();
        EXPECT_FALSE(Seq_Tmr().isEnabled());
        EXPECT_EQ(face(ed->ED_Seq_Start), Button_Up3D().cacheKey());
        EXPECT_EQ(face(jx.ED_Seq_Start), Button_Up3D().cacheKey());
        EXPECT_EQ(QPoint(ed->ED_Seq_Start_Pic->Left(), ed->ED_Seq_Start_Pic->Top()), QPoint(3, 3));
        // The Sequencer window that one way loads is unloaded, so each round starts without it.
        unload_form<Sequencer>();
    }
}

class JunoStartUp : public App_Fixture {
  protected:
    // Starts with the synthesizer the settings file names, in a shown and active main window.
    void start_with(const char* synth) {
        // Writes a settings file naming the recorder ports and the synthesizer, then starts the
        // program and waits until its main window is active.
        QFile settings(folder.filePath("Polvane.INI"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(QByteArray("[MIDI]\nOutput=Recorder Out\nInput=Recorder In\nSynthesizer=") +
                       synth + "\n");
        settings.close();
        start();
        polvane().show();
        QApplication::setActiveWindow(&polvane());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&polvane()));
    }
    // MIDI > Setup..., the synthesizer chosen with the keys in its list, then OK.
    void choose_in_setup(Qt::Key key) {
        // The synthesizer list is driven by keys: Home picks JX-8P and End picks the Alpha Juno,
        // as the assertions below show.
        MIDI_Setup_Open();
        MIDI_Setup* d = loaded_form<MIDI_Setup>();
        ASSERT_NE(d, nullptr);
        d->SynthesizerType->setFocus();
        QTest::keyClick(d->SynthesizerType, key);
        QTest::mouseClick(d->Cmd_OK, Qt::LeftButton);
        // The dialog is deleted later; running the posted deletes lets the check find it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        ASSERT_EQ(loaded_form<MIDI_Setup>(), nullptr);
    }
    // Starts with the synthesizer chosen in the settings file and the display font in place,
    // which loads both editors first: the editor shown is the one whose first control the
    // blinker marks.
    void expect_marked_after_start(const char* synth, bool juno) {
        // The display font is copied beside the settings so that the start shows no message box.
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/JX8P.FNT",
                                folder.filePath("JX8P.FNT")));
        QFile settings(folder.filePath("Polvane.INI"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(QByteArray("[MIDI]\nOutput=Recorder Out\nInput=Recorder In\nSynthesizer=") +
                       synth + "\n");
        settings.close();
        start();
        ASSERT_TRUE(boxes.calls.empty()) << "the font is found";
        polvane().show();
        QApplication::processEvents();
        // After a tick, the face index of the shown editor's first lever equals Blink_Phase.
        Pic_Box* first = juno ? form<Editor_Juno>().DCO_Range : form<Editor>().DCO1_Range;
        EXPECT_EQ(panel().Current_Control.data(), first);
        form<Editor>().Timer1.fire();
        EXPECT_EQ(first->Picture().cacheKey(), Buttons(editors().Blink_Phase).cacheKey());
    }
};

TEST_F(JunoStartUp, WithTheAlphaJunoItsRangeLeverHasTheMark) {
    expect_marked_after_start("Alpha Juno", true);
}

TEST_F(JunoStartUp, WithTheJx8pItsRangeLeverHasTheMark) {
    expect_marked_after_start("JX-8P", false);
}

TEST_F(JunoStartUp, SwitchingToTheAlphaJunoMarksItsRangeLever) {
    // A start with no settings file of its own shows the JX-8P editor with DCO1_Range current;
    // switching must mark the Juno's DCO_Range.
    start();
    polvane().show();
    QApplication::setActiveWindow(&polvane());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&polvane()));
    ASSERT_EQ(panel().Current_Control.data(), form<Editor>().DCO1_Range);
    tones().Synth_Name = "Alpha Juno";
    Synth_Select();
    QApplication::processEvents();
    EXPECT_EQ(panel().Current_Control.data(), form<Editor_Juno>().DCO_Range);
    form<Editor>().Timer1.fire();
    EXPECT_EQ(form<Editor_Juno>().DCO_Range->Picture().cacheKey(),
              Buttons(editors().Blink_Phase).cacheKey());
}

TEST_F(JunoStartUp, TheJx8pEditorChosenAfterAStartWithTheAlphaJunoSitsAtTheTopLeft) {
    start_with("Alpha Juno");
    // After a start with the Juno, Home selects JX-8P, whose frame must be shown at 0,0.
    choose_in_setup(Qt::Key_Home);
    ASSERT_EQ(tones().Synth_Name, "JX-8P");
    QWidget* frame = form<Editor>().frame();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->pos(), QPoint(0, 0)) << "where it stands when the program starts with it";
}

// The mark and the keys go to the editor the setup dialog showed, not back to the control of the
// editor it hid: that one can be neither seen nor reached.
TEST_F(JunoStartUp, TheEditorShownByTheSetupDialogTakesTheMarkAndTheKeys) {
    struct Case {
        const char* start;
        Qt::Key key;
        bool juno;
    };
    for (const Case& c :
         {Case{"Alpha Juno", Qt::Key_Home, false}, Case{"JX-8P", Qt::Key_End, true}}) {
        SCOPED_TRACE(c.start);
        // The recorder is taken before each start, and its events are cleared before the key so
        // that only the lever's message counts.
        auto& rec = platform::midi_use_recorder();
        start_with(c.start);
        choose_in_setup(c.key);
        ASSERT_EQ(synth_is_juno(), c.juno);
        Pic_Box* first = c.juno ? form<Editor_Juno>().DCO_Range : form<Editor>().DCO1_Range;
        EXPECT_EQ(panel().Current_Control.data(), first);
        form<Editor>().Timer1.fire();
        EXPECT_EQ(first->Picture().cacheKey(), Buttons(editors().Blink_Phase).cacheKey());
        ASSERT_EQ(QApplication::focusWidget(), first);
        rec.events.clear();
        // The key goes to the active window's handle, not to a widget, so it reaches whatever Qt
        // has focused.
        QTest::keyClick(QApplication::activeWindow()->windowHandle(), Qt::Key_Down);
        EXPECT_EQ(rec.sent().size(), 1u) << "the key reaches the lever, which sends its value";
        // The window is destroyed and the message log cleared, so the next round starts afresh.
        destroy_window();
        boxes.calls.clear();
    }
}
} // namespace
