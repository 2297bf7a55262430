// The Oscillator window driven as a user drives it: the MIDI menu, mouse clicks on presets,
// Invert, Start and Stop, drawing in the curve area, the scroll bars and the target list.
#include "app/main_window.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "oscillator/oscillator_playback.h"
#include "oscillator/oscillator_window.h"
#include "panel/picture_store.h"
#include "platform/midi_recorder.h"
#include "platform/vb_scroll_bar.h"
#include "platform/vb_timer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/close_box.h"
#include "tests/support/event_loop.h"
#include "tests/support/main_menu.h"
#include "tests/support/scroll_bar_clicks.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Starts the application, shows the main window with MIDI output and autosend on, and opens the
// Oscillator from its MIDI menu item. The message-box record is cleared before opening and the
// MIDI record after, so each test sees only what its own actions send or show.
class OscillatorWindow : public App_Fixture {
  protected:
    void SetUp() override {
        App_Fixture::SetUp();
        start();
        polvane().show();
        midi().MIDI_Out_Enabled = 1;
        tones().Autosend = 1;
        // Runs before the box record is cleared, so any box it shows does not count against a
        // test.
        Synth_Select();
        boxes.calls.clear();
        menu_item("Menu_MIDI_Osc")->trigger();
        w = loaded_form<Oscillator>();
        ASSERT_NE(w, nullptr);
        // Cleared after opening, so a test can assert that opening sent nothing and can count sent
        // values from zero.
        rec.events.clear();
    }
    void TearDown() override {
        // Turns the oscillator timer off before the base teardown, so a test that ends with the
        // oscillator running does not leave it enabled.
        Timer_Osc().setEnabled(false);
        App_Fixture::TearDown();
    }

    // Pictures are compared by cache key, which identifies the pixmap data shown rather than
    // comparing pixels.
    static qint64 key(const Pic_Box* box) { return box->Picture().cacheKey(); }
    static void click(Pic_Box* box, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(box, button, Qt::NoModifier, box->rect().center());
    }
    // A double click as the window system delivers it: a click, then a press that is also a
    // double click, then its release.
    static void double_click(Pic_Box* box) {
        const QPointF at = box->rect().center();
        // held gives the buttons still down after the event, so each release reports none, as the
        // window system does.
        auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
            QMouseEvent e(type, at, box->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(box, &e);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    // Mouse events on the curve area at its own pixels (inside its border).
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF pos = at + QPointF(1, 1);
        QMouseEvent e(type, pos, w->Picture1->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(w->Picture1, &e);
    }
    // Presses, drags to each point, releases at the last.
    void draw(std::initializer_list<QPointF> points, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF first = *points.begin();
        mouse(QEvent::MouseButtonPress, first, button, button);
        QPointF last = first;
        for (const QPointF& p : points) {
            mouse(QEvent::MouseMove, p, Qt::NoButton, button);
            last = p;
        }
        mouse(QEvent::MouseButtonRelease, last, button, Qt::NoButton);
    }
    static osc::Curve curve_of(std::initializer_list<int> values) {
        osc::Curve c{};
        std::copy(values.begin(), values.end(), c.begin());
        return c;
    }
    static osc::Curve every(int v) {
        osc::Curve c{};
        c.fill(static_cast<int16_t>(v));
        return c;
    }
    // Rows are read from the shared oscillator state, not from the window.
    static int row(int step) { return osc_state().Osc_Row[step]; }
    // The value bytes of the parameter messages that went out, in order.
    std::vector<int> values_sent() const {
        std::vector<int> out;
        // Only ten-byte messages are parameter messages here, and byte 8 holds their value;
        // three-byte note messages are skipped.
        for (const Bytes& b : rec.sent())
            if (b.size() == 10)
                out.push_back(b[8]);
        return out;
    }
    Oscillator* w = nullptr;
    // Routes MIDI output to a recorder, so the test can read back every message sent.
    platform::Midi_Recorder& rec = platform::midi_use_recorder();
};

// Checks the fresh window against its load defaults. These are the control geometry, amplitude 64,
// offset 0, and a 500 ms step time with the timer stopped. They also cover 27 targets with item 0
// (target 14) chosen, only the first wave button lit, an empty inversion tag, and the first
// preset's rows at unity amplitude.
TEST_F(OscillatorWindow, OpensFromTheMidiMenuAsItsLoadLeavesIt) {
    EXPECT_EQ(w->size(), QSize(386, 165));
    EXPECT_EQ(w->windowTitle(), "Oscillator");
    EXPECT_TRUE(w->frame()->isVisible());
    EXPECT_EQ(mdi_host()->activeSubWindow(), w->sub_window());
    const struct {
        QWidget* control;
        QRect geometry;
    } layout[] = {
        {w->Picture1, {98, 5, 130, 130}},     {w->VScrollDelta, {9, 22, 15, 100}},
        {w->VScrollA, {37, 22, 15, 100}},     {w->Osc_Time, {66, 22, 15, 100}},
        {w->Label3, {7, 128, 19, 13}},        {w->Label4, {35, 128, 19, 13}},
        {w->Label1, {63, 128, 19, 13}},       {w->Label2, {306, 5, 22, 13}},
        {w->Osc_Invert, {234, 52, 14, 14}},   {&w->Osc_Wave(0), {234, 74, 14, 14}},
        {&w->Osc_Wave(1), {311, 74, 14, 14}}, {&w->Osc_Wave(9), {311, 138, 14, 14}},
        {w->Osc_Start, {133, 138, 22, 22}},   {w->Osc_Stop, {163, 138, 22, 22}},
    };
    for (const auto& l : layout)
        EXPECT_EQ(l.control->geometry(), l.geometry) << l.control->objectName().toStdString();
    EXPECT_EQ(w->Combo1->geometry().topLeft(), QPoint(233, 25));
    EXPECT_EQ(w->Combo1->width(), 147);
    EXPECT_EQ(w->Osc_Start_Pic->Left(), 3);
    EXPECT_EQ(w->Osc_Start_Pic->Top(), 3);
    EXPECT_EQ(key(w->Osc_Start), Button_Up3D().cacheKey());
    EXPECT_EQ(key(w->Osc_Stop), Button_Up3D().cacheKey());
    EXPECT_EQ(key(w->Osc_Start_Pic), Start_Enabled().cacheKey());
    EXPECT_EQ(key(w->Osc_Stop_Pic), Stop_Enabled().cacheKey());

    EXPECT_EQ(w->VScrollA->Value(), 64);
    EXPECT_EQ(w->VScrollDelta->Value(), 0);
    EXPECT_EQ(w->Osc_Time->Value(), 500);
    EXPECT_EQ(w->Label4->text(), "64");
    EXPECT_EQ(w->Label3->text(), "0");
    EXPECT_EQ(w->Label1->text(), "500");
    EXPECT_EQ(Timer_Osc().interval(), 500);
    EXPECT_FALSE(Timer_Osc().isEnabled());
    ASSERT_EQ(w->Combo1->count(), 27);
    EXPECT_EQ(w->Combo1->itemText(23), "Mixer DCO1 <-> DCO2");
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    EXPECT_EQ(osc_state().Osc_Target, 14);

    EXPECT_EQ(key(&w->Osc_Wave(0)), LED(3).cacheKey());
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(key(&w->Osc_Wave(i)), LED(0).cacheKey()) << i;
    EXPECT_EQ(key(w->Osc_Invert), LED(0).cacheKey());
    EXPECT_EQ(w->Osc_Invert->Tag, "");
    EXPECT_EQ(w->Osc_Curve,
              curve_of({96, 89, 82, 75, 68, 61, 54, 47, 40, 96, 89, 82, 75, 68, 61, 54, 47, 40}));
    // Step i lies on row 95 - 7·(i mod 9). Line1 holds the 18 step segments first, then one
    // connector entry per step from index 18.
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(row(i), 95 - 7 * (i % 9)) << i;
        EXPECT_EQ(w->Lines.Line1[i], (osc::Line{7 * i, row(i), 7 * i + 7, row(i)})) << i;
    }
    // The staircase: a connector wherever two steps differ, the one after the drop included.
    EXPECT_EQ(w->Lines.Line1[18 + 1], (osc::Line{7, 88, 7, 95}));
    // Step 9 jumps from row 39 back up to 95, so its connector spans the whole drop at x = 63.
    EXPECT_EQ(w->Lines.Line1[18 + 9], (osc::Line{63, 95, 63, 39}));
    EXPECT_EQ(w->Lines.HLine, (osc::Line{0, 63, 127, 63}));
    EXPECT_EQ(w->Lines.TimeLine, (osc::Line{0, 0, 0, 127}));
    EXPECT_TRUE(rec.events.empty()) << "opening sends nothing";
}

// Clicks every preset except Custom in turn. Random's curve cannot be predicted, so for it only
// the lit button and the rows are checked; the last curve clicked must stay within 0..127.
TEST_F(OscillatorWindow, EachPresetClickSetsItsCurveAndLightsItsButton) {
    for (int i = 0; i < 10; ++i) {
        if (i == osc::Custom)
            continue;
        SCOPED_TRACE(osc::Preset_Names[i]);
        click(&w->Osc_Wave(i));
        if (i != osc::Random)
            EXPECT_EQ(w->Osc_Curve, *osc::Preset_Curve(i, {}));
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(key(&w->Osc_Wave(k)), LED(k == i ? 3 : 0).cacheKey()) << k;
        EXPECT_EQ(osc_state().Osc_Row, osc::Osc_Rows(w->Osc_Curve, 64, 0));
    }
    for (int c : w->Osc_Curve) {
        EXPECT_GE(c, 0);
        EXPECT_LE(c, 127);
    }
}

// Invert sets the tag to "1", flips the present curve, and makes later preset clicks arrive
// inverted. Clicking Custom while inverted flips the present curve once more, so the Pulse comes
// back upright; a second Custom click flips it again. Turning Invert off sets the tag to "0" and
// flips the present curve back.
TEST_F(OscillatorWindow, InvertFlipsTheCurveAndCustomFollowsTheInversion) {
    click(&w->Osc_Wave(osc::Square));
    click(w->Osc_Invert);
    EXPECT_EQ(w->Osc_Invert->Tag, "1");
    EXPECT_EQ(key(w->Osc_Invert), LED(4).cacheKey());
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(w->Osc_Curve[i], i <= 8 ? 31 : 95) << i;
    // A preset clicked while inverted comes inverted; Custom inverts the present curve again.
    click(&w->Osc_Wave(osc::Pulse));
    EXPECT_EQ(w->Osc_Curve[0], 95);
    EXPECT_EQ(w->Osc_Curve[1], 31);
    click(&w->Osc_Wave(osc::Custom));
    EXPECT_EQ(w->Osc_Curve, *osc::Preset_Curve(osc::Pulse, {}));
    click(&w->Osc_Wave(osc::Custom));
    EXPECT_EQ(w->Osc_Curve[0], 95);
    click(w->Osc_Invert);
    EXPECT_EQ(w->Osc_Invert->Tag, "0");
    EXPECT_EQ(key(w->Osc_Invert), LED(0).cacheKey());
    EXPECT_EQ(w->Osc_Curve, *osc::Preset_Curve(osc::Pulse, {}));
}

// A double click on Custom levels every step at 64, which at unity amplitude and offset 0 puts
// every row on 63, and leaves Custom lit.
TEST_F(OscillatorWindow, DoubleClickingCustomLevelsTheCurveOnce) {
    click(&w->Osc_Wave(osc::Triangle));
    double_click(&w->Osc_Wave(osc::Custom));
    EXPECT_EQ(w->Osc_Curve, every(64));
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(row(i), 63) << i;
    EXPECT_EQ(key(&w->Osc_Wave(osc::Custom)), LED(3).cacheKey());
    // With the inversion on, the double click's own click inverts, then it levels at 64.
    click(w->Osc_Invert);
    double_click(&w->Osc_Wave(osc::Custom));
    EXPECT_EQ(w->Osc_Curve, every(64));
    // Another preset's double click is its click and a redraw.
    double_click(&w->Osc_Wave(osc::Sawtooth_2));
    // Inversion is still on, so Sawtooth_2's first value, 96, arrives as 31.
    EXPECT_EQ(w->Osc_Curve[0], 127 - 96);
}

// Each case reloads Sawtooth_1, then presses and releases at (x, 20). The step under x moves to
// row 20 and stores curve 21. The label shows 127 - 20 = 107 even when x lies left of the area and
// no step moves. Drawing lights Custom with LED(2) and clears the preset's light.
TEST_F(OscillatorWindow, DrawingPutsTheStepUnderThePointerOnItsRow) {
    const struct {
        double x;
        int step; // -1: none
    } cases[] = {{0, 0},    {6, 0},    {7, 1},     {118, 16}, {119, 17},
                 {127, 17}, {160, 17}, {-0.5, -1}, {-20, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        click(&w->Osc_Wave(osc::Sawtooth_1));
        const osc::Rows before = osc_state().Osc_Row;
        draw({{c.x, 20}});
        for (int i = 0; i < 18; ++i)
            EXPECT_EQ(row(i), i == c.step ? 20 : before[i]) << i;
        if (c.step >= 0) {
            EXPECT_EQ(w->Osc_Curve[c.step], 21); // row r at unity amplitude holds r + 1
            EXPECT_EQ(w->Lines.Line1[c.step], osc::Segment_Line(c.step, 20));
        }
        EXPECT_EQ(w->Label2->text(), "107");
        EXPECT_EQ(key(&w->Osc_Wave(osc::Custom)), LED(2).cacheKey());
        EXPECT_EQ(key(&w->Osc_Wave(osc::Sawtooth_1)), LED(0).cacheKey());
    }
    // A drag outside the area keeps drawing, the rows held within it.
    draw({{10, 40}, {30, -50}, {50, 300}});
    // The press at (10, 40) draws step 1. The drag to (30, -50) draws step 4 held to row 0, and
    // the drag to (50, 300) draws step 7 held to row 127. That last row's shown value, 127 - 127,
    // leaves the label at 0.
    EXPECT_EQ(row(1), 40);
    EXPECT_EQ(row(4), 0);
    EXPECT_EQ(row(7), 127);
    EXPECT_EQ(w->Label2->text(), "0");
}

// A move with no button held draws nothing and shows no value. End takes the amplitude bar to 0,
// where every row sits on 63 - D. A drag then cannot change the curve, because no row can be
// turned back into a curve value.
TEST_F(OscillatorWindow, MovingWithoutAButtonOrAtNoAmplitudeDrawsNothing) {
    const osc::Curve before = w->Osc_Curve;
    mouse(QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w->Osc_Curve, before);
    EXPECT_EQ(w->Label2->text(), "");
    QTest::keyClick(w->VScrollA, Qt::Key_End);
    ASSERT_EQ(w->VScrollA->Value(), 0);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(row(i), 63) << "every step on row 63 - D";
    draw({{20, 20}, {40, 100}});
    EXPECT_EQ(w->Osc_Curve, before);
    EXPECT_EQ(row(2), 63);
    // The release still marks the curve as drawn.
    EXPECT_EQ(key(&w->Osc_Wave(osc::Custom)), LED(2).cacheKey());
}

TEST_F(OscillatorWindow, AnotherButtonReadsTheWholeCurveBackFromTheRowsShown) {
    // Offset 32: a curve value of 1 lies above the area and is shown on row 0.
    w->VScrollDelta->setVbValue(32);
    // With offset 32, the levelled 64s sit on row 31, and a curve value of 1 maps to 1 - 64 + 31 =
    // -32, held to row 0.
    double_click(&w->Osc_Wave(osc::Custom));
    w->Osc_Curve[3] = 1;
    // Osc_Redraw rebuilds the rows from the changed curve; without it, row 3 would still show the
    // level row 31.
    w->Osc_Redraw();
    ASSERT_EQ(row(3), 0);
    ASSERT_EQ(row(0), 31);
    // The right button reads every step back from its shown row, so step 3 becomes 33 instead of 1
    // while the 64s stay 64.
    draw({{30, 90}}, Qt::RightButton);
    EXPECT_EQ(row(3), 0) << "the right button moves no step";
    EXPECT_EQ(w->Osc_Curve[3], 33) << "row 0 read back: (0 + 64 + 32 - 63) x 64 / 64";
    EXPECT_EQ(w->Osc_Curve[0], 64);
    EXPECT_EQ(w->Label2->text(), "") << "only the left button shows a value";
}

// At amplitude 100, a press at (3, 10) puts step 0 on row 10 and stores (10 - 63) × 64 / 100 + 64
// = 30.08, so 30. Redrawing from 30 gives 9.875, which becomes row 9.
TEST_F(OscillatorWindow, ADrawnRowIsReadBackThroughTheAmplitude) {
    w->VScrollA->setVbValue(100);
    draw({{3, 10}});
    EXPECT_EQ(w->Osc_Curve[0], 30);
    EXPECT_EQ(row(0), 10) << "the drawn row stays until the next redraw";
    w->Osc_Redraw();
    EXPECT_EQ(row(0), 9);
}

// One arrow click raises the offset to 1, which moves the offset line and the curve's rows up one
// row. One arrow click lowers the amplitude to 63, and the rows then follow the row rule at (63,
// offset 1). The step-time bar sets the timer interval directly: 500 goes down to 499, PageUp adds
// 50, and End takes it to 0.
TEST_F(OscillatorWindow, TheBarsShowTheirValuesMoveTheRowsAndSetTheStepTime) {
    click_scroll_arrow(*w->VScrollDelta, true);
    EXPECT_EQ(w->VScrollDelta->Value(), 1);
    EXPECT_EQ(w->Label3->text(), "1");
    EXPECT_EQ(w->Lines.HLine, (osc::Line{0, 62, 127, 62}));
    EXPECT_EQ(row(0), 94) << "a positive offset lifts the curve";
    click_scroll_arrow(*w->VScrollA, false);
    EXPECT_EQ(w->Label4->text(), "63");
    EXPECT_EQ(row(0), osc::Curve_To_Row(96, 63, 1));
    click_scroll_arrow(*w->Osc_Time, false);
    EXPECT_EQ(w->Label1->text(), "499");
    EXPECT_EQ(Timer_Osc().interval(), 499);
    QTest::keyClick(w->Osc_Time, Qt::Key_PageUp);
    EXPECT_EQ(w->Osc_Time->Value(), 549);
    QTest::keyClick(w->Osc_Time, Qt::Key_End);
    EXPECT_EQ(w->Label1->text(), "0");
    EXPECT_EQ(Timer_Osc().interval(), 0);
    EXPECT_FALSE(Timer_Osc().isEnabled()) << "the bar neither starts nor stops the timer";
}

// End picks the last item, whose target is 96, and Up the one before it, 97. With no item chosen,
// a click keeps the previous target. Choosing a target never sends a message.
TEST_F(OscillatorWindow, TheListChoosesTheTargetAndSendsNothing) {
    w->Combo1->setFocus();
    QTest::keyClick(w->Combo1, Qt::Key_End);
    EXPECT_EQ(osc_state().Osc_Target, 96);
    QTest::keyClick(w->Combo1, Qt::Key_Up);
    EXPECT_EQ(osc_state().Osc_Target, 97);
    w->Combo1->setCurrentIndex(-1);
    w->Combo1_Click();
    EXPECT_EQ(osc_state().Osc_Target, 97) << "no chosen item leaves the target";
    EXPECT_TRUE(rec.events.empty());
}

// Start plays step 0 at once (32). Each tick then plays the next step and moves the time cursor
// onto it. After 18 ticks the cursor is back on step 0 and 32 has gone out again. Step values are
// 127 minus the Sawtooth_1 rows.
TEST_F(OscillatorWindow, StartPlaysStepZeroAtOnceAndEachTickTheNext) {
    click(w->Osc_Start);
    EXPECT_TRUE(Timer_Osc().isEnabled());
    EXPECT_EQ(key(w->Osc_Start), Button_Dn3D().cacheKey()) << "down while it runs";
    EXPECT_EQ(values_sent(), (std::vector<int>{32}));
    EXPECT_EQ(w->Label2->text(), "32");
    EXPECT_EQ(w->Lines.TimeLine.x1, 0);
    for (int k = 1; k < 19; ++k) {
        Timer_Osc().fire();
        EXPECT_EQ(w->Lines.TimeLine, osc::Time_Line(k % 18)) << k;
    }
    EXPECT_EQ(values_sent(), (std::vector<int>{32, 39, 46, 53, 60, 67, 74, 81, 88, 32, 39, 46, 53,
                                               60, 67, 74, 81, 88, 32}));
    EXPECT_EQ(w->Label2->text(), "32");
    // Start while running starts again from step 0.
    rec.events.clear();
    // One tick plays step 1 (39); Start then restarts at step 0 and sends 32 at once.
    Timer_Osc().fire();
    click(w->Osc_Start);
    EXPECT_EQ(values_sent(), (std::vector<int>{39, 32}));

    rec.events.clear();
    // Stop turns the timer off, puts the cursor and step index back on 0, and lifts both faces.
    // For a parameter target it sends no message.
    click(w->Osc_Stop);
    EXPECT_FALSE(Timer_Osc().isEnabled());
    EXPECT_EQ(w->Lines.TimeLine, osc::Time_Line(0));
    EXPECT_EQ(osc_state().Osc_Step_Index, 0);
    EXPECT_TRUE(rec.events.empty()) << "Stop sends nothing for a parameter";
    EXPECT_EQ(key(w->Osc_Start), Button_Up3D().cacheKey());
    EXPECT_EQ(key(w->Osc_Stop), Button_Up3D().cacheKey());
    EXPECT_EQ(w->Osc_Start_Pic->Left(), 3);
    // The instrument keeps the last value; the tone and the editor are untouched.
    EXPECT_TRUE(tones().Tone_Saved);
}

// Lets the timer fire on its own. End sets the step time to 0 and 20 Up presses raise it to 20 ms,
// after which at least three steps must arrive in order. After Stop, 60 ms pass with no further
// value.
TEST_F(OscillatorWindow, TheTimerStepsOnItsOwnAtTheStepTime) {
    Running_Timers running;
    QTest::keyClick(w->Osc_Time, Qt::Key_End);
    for (int k = 0; k < 20; ++k)
        QTest::keyClick(w->Osc_Time, Qt::Key_Up);
    ASSERT_EQ(Timer_Osc().interval(), 20);
    click(w->Osc_Start);
    EXPECT_TRUE(run_until([&] { return values_sent().size() >= 3; }));
    click(w->Osc_Stop);
    auto sent = values_sent();
    ASSERT_GE(sent.size(), 3u);
    sent.resize(3);
    EXPECT_EQ(sent, (std::vector<int>{32, 39, 46}));
    // Stopped: no tick comes any more.
    const size_t at_stop = values_sent().size();
    run_for(60);
    EXPECT_EQ(values_sent().size(), at_stop);
}

// At step time 0, Start still sends step 0 and the timer counts as enabled, yet no tick arrives
// within 50 ms. One Up press raises the time to 1, and ticks begin without another Start.
TEST_F(OscillatorWindow, AStepTimeOfZeroPlaysOnlyTheStartStep) {
    Running_Timers running;
    QTest::keyClick(w->Osc_Time, Qt::Key_End);
    click(w->Osc_Start);
    run_for(50);
    EXPECT_TRUE(Timer_Osc().isEnabled());
    EXPECT_EQ(values_sent(), (std::vector<int>{32}));
    // Raising the time starts the ticks.
    QTest::keyClick(w->Osc_Time, Qt::Key_Up);
    EXPECT_TRUE(run_until([&] { return values_sent().size() >= 3; }));
}

// A right click does not start. A left press shows the pressed face, but a release outside the
// 22-pixel button does not start either. With nothing running, the face comes back up after the
// release.
TEST_F(OscillatorWindow, TheStartFaceComesUpWhenNothingRunsAfterTheRelease) {
    click(w->Osc_Start, Qt::RightButton);
    EXPECT_FALSE(Timer_Osc().isEnabled());
    EXPECT_EQ(key(w->Osc_Start), Button_Up3D().cacheKey());
    EXPECT_EQ(w->Osc_Start_Pic->Left(), 3);
    QTest::mousePress(w->Osc_Start, Qt::LeftButton, Qt::NoModifier, {5, 5});
    EXPECT_EQ(key(w->Osc_Start), Button_Dn3D().cacheKey());
    QTest::mouseRelease(w->Osc_Start, Qt::LeftButton, Qt::NoModifier, {40, 5});
    EXPECT_FALSE(Timer_Osc().isEnabled());
    EXPECT_EQ(key(w->Osc_Start), Button_Up3D().cacheKey());

    // While it runs, neither a right click on Start nor one on Stop lifts the face.
    click(w->Osc_Start);
    click(w->Osc_Start, Qt::RightButton);
    EXPECT_EQ(key(w->Osc_Start), Button_Dn3D().cacheKey());
    click(w->Osc_Stop, Qt::RightButton);
    EXPECT_TRUE(Timer_Osc().isEnabled());
    EXPECT_EQ(key(w->Osc_Start), Button_Dn3D().cacheKey());
    EXPECT_EQ(key(w->Osc_Stop), Button_Up3D().cacheKey());
    // Only a left click on Stop stops the oscillator and lifts Start's face.
    click(w->Osc_Stop);
    EXPECT_EQ(key(w->Osc_Start), Button_Up3D().cacheKey());
}

// With target 96, each step sends a note-on on channel 1 with velocity 127 instead of a parameter
// message. Stop and closing the window each send one controller 123 message (all notes off).
// Closing also unloads the form and stops the timer.
TEST_F(OscillatorWindow, NotesGetAllNotesOffWhenStoppedOrClosed) {
    tones().Autosend = 0; // notes need only MIDI output
    w->Combo1->setFocus();
    QTest::keyClick(w->Combo1, Qt::Key_End);
    ASSERT_EQ(osc_state().Osc_Target, 96);
    click(w->Osc_Start);
    Timer_Osc().fire();
    EXPECT_EQ(rec.sent(), (std::vector<Bytes>{{0x90, 32, 127}, {0x90, 39, 127}}));
    rec.events.clear();
    click(w->Osc_Stop);
    EXPECT_EQ(rec.sent(), (std::vector<Bytes>{{0xB0, 0x7B, 0x00}}));

    click(w->Osc_Start);
    rec.events.clear();
    ASSERT_TRUE(click_close_box(w->sub_window()));
    EXPECT_EQ(loaded_form<Oscillator>(), nullptr);
    EXPECT_FALSE(Timer_Osc().isEnabled());
    EXPECT_EQ(rec.sent(), (std::vector<Bytes>{{0xB0, 0x7B, 0x00}}));
}

// Target 99 sends two messages per step, and the close comes between them. The QPointer confirms
// the window was deleted. The step still sends both values, 32 and 127 - 32 = 95, then stops the
// timer, shows no message box and sends nothing more.
TEST_F(OscillatorWindow, ClosingInTheMiddleOfAStepIsSafe) {
    w->Combo1->setCurrentIndex(23);
    w->Combo1_Click();
    ASSERT_EQ(osc_state().Osc_Target, 99);
    // The first message's send runs events: the close box is clicked there, and the window is
    // deleted before the step goes on.
    QTimer::singleShot(0, [this] {
        ASSERT_TRUE(click_close_box(w->sub_window()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    const QPointer<Oscillator> window(w);
    click(w->Osc_Start);
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(Timer_Osc().isEnabled());
    // The step ends as it began: both messages of the cross-fade, then nothing more.
    EXPECT_EQ(values_sent(), (std::vector<int>{32, 95}));
    run_for(20);
    EXPECT_EQ(values_sent().size(), 2u);
    EXPECT_TRUE(boxes.calls.empty());
}

// Changes the preset, inversion, amplitude and target and leaves the oscillator running, then
// closes and reopens. The new window must return to the load defaults (amplitude 64, empty
// inversion tag, Sawtooth_1, target 14, Start face up), and the timer must be stopped.
TEST_F(OscillatorWindow, ReopeningStartsAfresh) {
    click(&w->Osc_Wave(osc::Random));
    click(w->Osc_Invert);
    w->VScrollA->setVbValue(10);
    w->Combo1->setCurrentIndex(5);
    w->Combo1_Click();
    click(w->Osc_Start);
    ASSERT_TRUE(click_close_box(w->sub_window()));
    // Delivers the deferred delete, so the old window is really gone before the menu opens a new
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Timer_Osc().isEnabled());
    menu_item("Menu_MIDI_Osc")->trigger();
    Oscillator* again = loaded_form<Oscillator>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->VScrollA->Value(), 64);
    EXPECT_EQ(again->Osc_Invert->Tag, "");
    EXPECT_EQ(again->Osc_Curve, *osc::Preset_Curve(osc::Sawtooth_1, {}));
    EXPECT_EQ(osc_state().Osc_Target, 14);
    EXPECT_EQ(key(again->Osc_Start), Button_Up3D().cacheKey());
}

// Uses the notes target, a 1 ms step time, a running oscillator and an unsaved tone, so closing
// the program asks whether to save; answering No lets the close go on. Exactly one question is
// asked, the first message sent is all notes off, and no note-on follows. The oscillator was
// therefore stopped before the question appeared.
TEST_F(OscillatorWindow, ClosingTheProgramStopsTheOscillatorFirst) {
    w->Combo1->setCurrentIndex(26);
    w->Combo1_Click();
    w->Osc_Time->setVbValue(1);
    click(w->Osc_Start);
    tones().Tone_Saved = false;
    // While the save question waits (and runs events), a step comes due: it plays if the
    // oscillator still runs.
    boxes.runs_events = true;
    boxes.while_shown = [] {
        if (Timer_Osc().isEnabled())
            Timer_Osc().fire();
    };
    boxes.answer(vbNo);
    rec.events.clear();
    polvane().close();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Save actual TONE first?");
    const auto sent = rec.sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), (Bytes{0xB0, 0x7B, 0x00}));
    for (const Bytes& b : sent)
        EXPECT_NE(b[0], 0x90) << "no note after the close began";
    EXPECT_FALSE(Timer_Osc().isEnabled());
}

} // namespace
