// The JX-8P patch window driven as a user drives it: Tone > Patch, real Qt mouse and key events
// on its controls, checked against Patch_Data, the control positions, the tone editor's name box
// and the bytes handed to the MIDI layer.
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "core/dialog_scheme.h"
#include "core/editor_state.h"
#include "core/file_dialog_state.h"
#include "core/midi_state.h"
#include "core/notifier.h"
#include "core/tone_commands.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "dialogs/file_dialog.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "editors/patch_mks70_window.h"
#include "editors/patch_window.h"
#include "panel/focus_marking.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"
#include "platform/screen.h"
#include "platform/vb_timer.h"
#include "sequencer/sequencer_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/main_menu.h"
#include "tests/support/panel_window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// A writable reference into the current tone's patch bytes, so a case can plant a value, even one
// no control could reach, before a key or click acts on it.
uint8_t& patch_byte(int p) {
    return tones().Patch_Data[p];
}

// Every LED of the row dark but the one at `index`, which shows `look`.
void expect_alone(const Pic_Array& row, int index, const QPixmap& look) {
    // Every member of the row is checked, so a stray lit LED anywhere else also fails; the failure
    // names the LED by its Name and index.
    for (const auto& [i, led] : row.members())
        EXPECT_TRUE(shows(led, i == index ? look : LED(0))) << led->Name().toStdString() << i;
}

// A JX-8P tone file as the program writes it: the tone named by its letter, then its patch.
QByteArray tone_file(char letter, const Bytes& patch) {
    // Builds two messages back to back. The first is a tone message: seven header bytes, 59 bytes
    // with the letter in the first ten and 20 in the rest, and F7. The second is a patch message
    // with the same header as patch_message.
    Bytes file = {0xF0, 0x41, 0x35, 0x00, 0x21, 0x20, 0x01};
    for (int i = 0; i < 59; ++i)
        file.push_back(i < 10 ? letter : 20);
    file.push_back(0xF7);
    for (const uint8_t b : {0xF0, 0x41, 0x36, 0x00, 0x21, 0x30, 0x01})
        file.push_back(b);
    // Each parameter index k is followed by patch[k], so patch must hold at least seven bytes.
    for (int k = 0; k < 7; ++k) {
        file.push_back(static_cast<uint8_t>(k));
        file.push_back(patch[k]);
    }
    file.push_back(0xF7);
    return QByteArray(reinterpret_cast<const char*>(file.data()), int(file.size()));
}

// The redraw from Patch_Data, on the window alone.
TEST(PatchRedraw, LeversSlidersSelectorsAndKnob) {
    auto& patch = form<Patch>();
    // Byte 0 = 40 falls in the 32..63 band, which puts the range lever at 48. 127 puts the slider
    // at 28, 64 turns the switch on at 133, and 0 leaves the bend slider at 108.
    const uint8_t data[9] = {40, 127, 64, 3, 7, 0, 0, 0, 0};
    std::copy(data, data + 9, tones().Patch_Data);
    const uint8_t tone_before = tones().Tone_Data[5];
    Patch_Redraw();
    EXPECT_EQ(find_control(&patch, "Pitch_Bend_Range")->Top(), 48);
    EXPECT_EQ(find_control(&patch, "Portamento_Time")->Top(), 28);
    EXPECT_EQ(find_control(&patch, "Portamento_Switch")->Top(), 133);
    EXPECT_EQ(find_control(&patch, "Pitch_Bend_LFO")->Top(), 108);
    // Values outside a selector's list light its first LED.
    EXPECT_TRUE(shows(&patch.Key_Mode(0), LED(1)));
    EXPECT_TRUE(shows(&patch.After_Touch(0), LED(1)));
    // Detune 0 swings the pointer to 9,14 and sets the knob display value to -50.
    EXPECT_EQ(patch.UDTune_Knopf->Left(), 9);
    EXPECT_EQ(patch.UDTune_Knopf->Top(), 14);
    EXPECT_EQ(panel().Knob_Disp, -50);
    // The redraw reads only the patch bytes; the tone bytes are left as they were.
    EXPECT_EQ(tones().Tone_Data[5], tone_before);
    unload_form<Patch>();
}

TEST(PatchRedraw, AClosedPatchWindowStaysClosed) {
    // Patch_Redraw with no window loaded must not create one.
    Patch_Redraw();
    EXPECT_EQ(loaded_form<Patch>(), nullptr);
}

class PatchWindow : public Panel_Window_Fixture {
  protected:
    void SetUp() override {
        Panel_Window_Fixture::SetUp();
        // The main window gets a known size, so the check that a remembered place is out of sight
        // has a fixed area to test against.
        polvane().resize(800, 600);
    }

    // Tone > Patch, as the menu command runs it.
    Patch& open() {
        // Opens through the menu action, the same path the user takes. The recorded events are
        // then cleared, so the checks see only what the case itself sends.
        menu_item("Menu_Tone_Patch")->trigger();
        Patch* w = loaded_form<Patch>();
        EXPECT_NE(w, nullptr);
        rec->events.clear();
        return *w;
    }
    // The window's controls after the bytes changed, as a loaded tone shows them.
    void redraw() { Patch_Redraw(); }
    void key(Pic_Box* c, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        focused_key(c, k, m);
    }
    // Value text appears for a while in the tone editor's name box, so shown() reads that box.
    QString shown() const { return form<Editor>().Tone_Name->text(); }
};

TEST_F(PatchWindow, ToneMenuOpensItOnlyForTheJx8p) {
    const struct {
        const char* synth;
        bool opens;
        bool box;
    } cases[] = {{"JX-8P", true, false}, {"MKS-70", false, true}, {"Alpha Juno", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.synth);
        tones().Synth_Name = c.synth;
        Synth_Select();
        boxes.calls.clear();
        // The handler is called directly, so a disabled menu item cannot stop the call.
        Menu_Tone_Patch_Click();
        EXPECT_EQ(loaded_form<Patch>() != nullptr, c.opens);
        ASSERT_EQ(boxes.calls.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(boxes.calls[0].text, "Sorry, patch settings not available yet.");
            EXPECT_EQ(boxes.calls[0].style, 48);
            EXPECT_EQ(boxes.calls[0].title, "Polvane") << "the program's own title";
        }
        EXPECT_EQ(loaded_form<Patch_MKS70>(), nullptr) << "nothing opens the MKS-70 window";
        unload_form<Patch>();
    }
    EXPECT_FALSE(menu_item("Menu_Tone_Patch")->isEnabled()) << "greyed for the Alpha Juno";
}

TEST_F(PatchWindow, CtrlPOpensAFixedDialogFrameAtTheRememberedPlace) {
    // Places are remembered at 15 units per pixel, so 600 and 375 put the frame at 40,25.
    editors().Patch_Left = 40 * 15;
    editors().Patch_Top = 25 * 15;
    QTest::keyClick(&polvane(), Qt::Key_P, Qt::ControlModifier);
    Patch* w = loaded_form<Patch>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Patch Parameter");
    EXPECT_EQ(w->size(), QSize(288, 169));
    EXPECT_TRUE(w->frame()->isVisible());
    EXPECT_EQ(w->frame()->pos(), QPoint(40, 25));
    EXPECT_EQ(mdi_host()->activeSubWindow(), w->sub_window());
    const Qt::WindowFlags flags = w->sub_window()->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(editors().Patch_Window_Open, 255);
    // Opening marks the first control, the portamento time slider.
    EXPECT_EQ(panel().Current_Control.data(), w->Portamento_Time);

    // Open already: moved back to the remembered place.
    w->frame()->move(100, 90);
    // A second open keeps the same window and moves it back to the remembered place.
    menu_item("Menu_Tone_Patch")->trigger();
    EXPECT_EQ(loaded_form<Patch>(), w);
    EXPECT_EQ(w->frame()->pos(), QPoint(40, 25));

    // A place out of the main window's sight gives way to the default place.
    editors().Patch_Left = 30000;
    // 30000 units is 2000 pixels, outside the 800 by 600 main window, so the frame falls back to
    // 0,0.
    menu_item("Menu_Tone_Patch")->trigger();
    EXPECT_EQ(w->frame()->pos(), QPoint(0, 0));
}

TEST_F(PatchWindow, ANewToneShowsEveryControlAtItsStart) {
    // A new tone's bytes put both sliders at 108, the switch off at 143, the lever at 58, the
    // first LED of each row lit and the pointer straight up at 12,5. Each control shows its
    // resting picture.
    Tone_New();
    Patch& w = open();
    EXPECT_EQ(w.Portamento_Time->Top(), 108);
    EXPECT_EQ(w.Pitch_Bend_LFO->Top(), 108);
    EXPECT_EQ(w.Portamento_Switch->Top(), 143);
    EXPECT_EQ(w.Pitch_Bend_Range->Top(), 58);
    expect_alone(w.Key_Mode, 0, LED(1));
    expect_alone(w.After_Touch, 0, LED(1));
    EXPECT_EQ(QPoint(w.UDTune_Knopf->Left(), w.UDTune_Knopf->Top()), QPoint(12, 5));
    EXPECT_TRUE(shows(w.UDTune, Buttons(8)));
    EXPECT_TRUE(shows(w.UDTune_Knopf, Buttons(4)));
    EXPECT_TRUE(shows(w.Portamento_Time, Buttons(6)));
    EXPECT_TRUE(shows(w.Pitch_Bend_Range, Buttons(2)));
    EXPECT_TRUE(sent().empty()) << "opening sends nothing";
}

TEST_F(PatchWindow, SliderKeysStoreShowAndSendEvenAtTheEnds) {
    Patch& w = open();
    const struct {
        Pic_Box* slider;
        int p;
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int to;
        const char* shown;
    } cases[] = {
        {w.Portamento_Time, 1, 120, Qt::Key_PageUp, {}, 127, "99"},
        {w.Portamento_Time, 1, 120, Qt::Key_End, {}, 0, "0"},
        {w.Portamento_Time, 1, 64, Qt::Key_A, {}, 64, "49"}, // any key sends again
        {w.Portamento_Time, 1, 0, Qt::Key_Down, {}, 0, "0"},
        {w.Pitch_Bend_LFO, 5, 5, Qt::Key_PageDown, {}, 0, "0"},
        {w.Pitch_Bend_LFO, 5, 126, Qt::Key_Plus, Qt::KeypadModifier, 127, "99"},
        {w.Pitch_Bend_LFO, 5, 127, Qt::Key_Up, {}, 127, "99"},
        {w.Pitch_Bend_LFO, 5, 30, Qt::Key_Home, {}, 127, "99"},
        {w.Pitch_Bend_LFO, 5, 30, Qt::Key_Left, {}, 30, "23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider->Name().toStdString() + " " + std::to_string(c.from) + " key " +
                     std::to_string(c.key));
        // Each case plants a byte, marks the tone saved and presses one key. The byte, the
        // slider's place, the value text, the single message and the cleared saved flag must then
        // agree, even for keys that leave the value as it was.
        patch_byte(c.p) = static_cast<uint8_t>(c.from);
        tones().Tone_Saved = true;
        key(c.slider, c.key, c.mods);
        EXPECT_EQ(patch_byte(c.p), c.to);
        // The slider's place is 108 - v*80/127: 127 gives 28, and 30 gives 108 - 18 = 90.
        EXPECT_EQ(c.slider->Top(), 108 - c.to * 80 / 127);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(c.p, c.to)});
        EXPECT_FALSE(tones().Tone_Saved);
    }
}

TEST_F(PatchWindow, SliderDragFollowsThePointerAndAPressSendsAgain) {
    Patch& w = open();
    patch_byte(1) = 90;
    patch_byte(5) = 10;
    redraw();
    // The press sends 90 again before any move. Moving 5 pixels up then raises the byte by 5 to
    // 95, which puts the cap at 108 - 59 = 49.
    QTest::mousePress(w.Portamento_Time, Qt::LeftButton, {}, QPoint(8, 0));
    QTest::mouseMove(w.Portamento_Time, QPoint(8, -5));
    EXPECT_EQ(patch_byte(1), 95);
    EXPECT_EQ(w.Portamento_Time->Top(), 108 - 95 * 80 / 127);
    QTest::mouseRelease(w.Portamento_Time, Qt::LeftButton, {}, QPoint(8, -5));
    // Only the press and the one move send; the release adds nothing, and 95 shows as 74.
    EXPECT_EQ(sent(), (std::vector<Bytes>{patch_message(1, 90), patch_message(1, 95)}));
    EXPECT_EQ(shown(), "74");
    EXPECT_EQ(patch_byte(5), 10) << "each slider drags its own parameter";

    // A byte only a file could bring goes out as 127 and is stored so.
    patch_byte(5) = 200;
    // Even a right-button press sends the value again, and a file byte of 200 is both sent and
    // stored as 127.
    QTest::mousePress(w.Pitch_Bend_LFO, Qt::RightButton, {}, QPoint(8, 8));
    EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(5, 127)});
    EXPECT_EQ(patch_byte(5), 127);
}

TEST_F(PatchWindow, RangeLeverStepsBy32AndDragsInBands) {
    Patch& w = open();
    Pic_Box* lever = w.Pitch_Bend_Range;
    // Up from 0 reaches 48 with 32. Page Down then returns to 58 with 0, and Down at that lowest
    // stop sends 0 again, which makes three messages.
    key(lever, Qt::Key_Up);
    EXPECT_EQ(lever->Top(), 48);
    EXPECT_EQ(patch_byte(0), 32);
    key(lever, Qt::Key_PageDown);
    key(lever, Qt::Key_Down); // at the lowest stop: moves nothing, sends all the same
    EXPECT_EQ(lever->Top(), 58);
    EXPECT_EQ(patch_byte(0), 0);
    key(lever, Qt::Key_A); // other keys: nothing
    EXPECT_EQ(sent(),
              (std::vector<Bytes>{patch_message(0, 32), patch_message(0, 0), patch_message(0, 0)}));
    EXPECT_EQ(shown(), tones().Tone_Name_Text) << "a lever shows no value";

    // A byte only a file could bring, at the top stop: sent, and stored, as 127.
    patch_byte(0) = 200;
    // setTop forces the lever to the top stop while the byte says 200, a state only a loaded file
    // could bring.
    lever->setTop(28);
    key(lever, Qt::Key_Up);
    EXPECT_EQ(lever->Top(), 28);
    EXPECT_EQ(patch_byte(0), 127);
    EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(0, 127)});

    // Dragging from 40 to 20 leaves the lever at 48 with 20; Down then goes to 58 with 0.
    patch_byte(0) = 40;
    redraw();
    // Records the last drag as one on this lever's parameter 0 ending at 40, so the new drag
    // counts as continuing it.
    editors().Last_Drag_Param = 0;
    editors().Last_Drag_Value = 40;
    QTest::mousePress(lever, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(sent().empty()) << "a press does nothing";
    QTest::mouseMove(lever, QPoint(8, 20));
    QTest::mouseRelease(lever, Qt::LeftButton, {}, QPoint(8, 20));
    // The release stores 20, the value switch_drag_value gives. 20 places no stop, so the lever
    // stays at 48, and only the release sends.
    EXPECT_EQ(patch_byte(0), 20);
    EXPECT_EQ(lever->Top(), 48);
    EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(0, 20)});
    // Down from 48 clamps 20 - 32 to 0 at the lowest stop.
    key(lever, Qt::Key_Down);
    EXPECT_EQ(lever->Top(), 58);
    EXPECT_EQ(patch_byte(0), 0);
    sent();

    // A slow drag follows the mouse without sending; after another lever's drag nothing goes
    // out either.
    patch_byte(0) = 64;
    editors().Last_Drag_Param = 0;
    editors().Last_Drag_Value = 64;
    QTest::mousePress(lever, Qt::LeftButton, {}, QPoint(8, 8));
    // Moves of a few pixels change the byte but send nothing, not even at the release.
    for (int y : {-3, -2, -4, -1})
        QTest::mouseMove(lever, QPoint(8, y));
    QTest::mouseRelease(lever, Qt::LeftButton, {}, QPoint(8, -1));
    EXPECT_TRUE(sent().empty());
    EXPECT_GT(patch_byte(0), 64);
    // With the last drag recorded on another parameter, even a long drag sends nothing, and the
    // record is set back to this lever's parameter 0.
    editors().Last_Drag_Param = 33;
    QTest::mousePress(lever, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseMove(lever, QPoint(8, -40));
    QTest::mouseRelease(lever, Qt::LeftButton, {}, QPoint(8, -40));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(editors().Last_Drag_Param, 0);
}

TEST_F(PatchWindow, PortamentoSwitchTogglesBy64AndNeverLeavesTheByteRange) {
    Patch& w = open();
    Pic_Box* sw = w.Portamento_Switch;
    patch_byte(2) = 100;
    redraw();
    // A press toggles just as a key does: 100 becomes 36 and the switch goes off at 143. Down then
    // toggles back to 100 at 133, and Home is not a switch key.
    QTest::mousePress(sw, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(patch_byte(2), 36);
    EXPECT_EQ(sw->Top(), 143);
    key(sw, Qt::Key_Down);
    EXPECT_EQ(patch_byte(2), 100);
    EXPECT_EQ(sw->Top(), 133);
    key(sw, Qt::Key_Home); // not a switch key
    EXPECT_EQ(sent(), (std::vector<Bytes>{patch_message(2, 36), patch_message(2, 100)}));

    // A byte out of step with the switch, or above 127, from a file.
    for (const int bad : {200, 20}) {
        SCOPED_TRACE(bad);
        patch_byte(2) = static_cast<uint8_t>(bad);
        // Each bad byte is set against the opposite place: 200 with the switch drawn off, and 20
        // with it drawn on.
        sw->setTop(bad == 200 ? 143 : 133);
        for (int i = 0; i < 2; ++i) {
            key(sw, Qt::Key_PageUp);
            EXPECT_LE(patch_byte(2), 127);
            // After each toggle the byte's half (64 and above meaning on) must match where the
            // switch is now drawn.
            EXPECT_EQ(patch_byte(2) >= 64, sw->Top() == 133) << "the byte follows the switch";
        }
        // Every message's value byte, at index 8, stays within 0x7F.
        for (const Bytes& m : sent())
            EXPECT_LE(m[8], 0x7F);
    }
}

TEST_F(PatchWindow, LedRowsSelectWithClicksAndKeys) {
    Patch& w = open();
    // A click on LED 3 stores 4, the value that LED stands for. It also records 3 as the lit
    // index, marks the LED and lights it alone.
    QTest::mouseClick(&w.Key_Mode(3), Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_EQ(patch_byte(3), 4);
    EXPECT_EQ(editors().Key_Mode_Index, 3);
    EXPECT_EQ(panel().Current_Control.data(), &w.Key_Mode(3));
    for (const auto& [i, led] : w.Key_Mode.members())
        EXPECT_TRUE(shows(led, LED(i == 3 ? 1 : 0))) << i;
    EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(3, 4)});

    const struct {
        Pic_Array* row;
        int p;
        int from;
        Qt::Key key;
        int to;
        int value;
    } cases[] = {
        {&w.Key_Mode, 3, 0, Qt::Key_Up, 0, 0},      {&w.Key_Mode, 3, 5, Qt::Key_Down, 5, 6},
        {&w.Key_Mode, 3, 2, Qt::Key_PageUp, 1, 1},  {&w.Key_Mode, 3, 2, Qt::Key_Down, 3, 4},
        {&w.After_Touch, 4, 0, Qt::Key_Up, 1, 1},   {&w.After_Touch, 4, 3, Qt::Key_Up, 3, 4},
        {&w.After_Touch, 4, 0, Qt::Key_Down, 0, 0}, {&w.After_Touch, 4, 2, Qt::Key_PageDown, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.p) + " from " + std::to_string(c.from));
        // Each row keeps its lit index in the editor state, and keys step from that index.
        auto& index = c.p == 3 ? editors().Key_Mode_Index : editors().After_Touch_Index;
        index = c.from;
        // The key works from the lit LED, whichever LED of the row it reaches.
        key(&(*c.row)(0), c.key);
        EXPECT_EQ(index, c.to);
        EXPECT_EQ(patch_byte(c.p), c.value);
        EXPECT_TRUE(shows(&(*c.row)(c.to), LED(1)));
        EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(c.p, c.value)});
    }
    key(&w.Key_Mode(0), Qt::Key_Home);
    EXPECT_TRUE(sent().empty()) << "other keys do nothing";
}

TEST_F(PatchWindow, LedRowsMoveTheFocusThemselvesOnTabAndShiftTab) {
    Patch& w = open();
    // The lit indexes, 2 and 1, decide which LED a Tab into a row lands on.
    editors().Key_Mode_Index = 2;
    editors().After_Touch_Index = 1;
    const struct {
        Pic_Box* from;
        Qt::Key key;
        Pic_Box* to;
        Pic_Box* marked;
    } cases[] = {
        {&w.Key_Mode(0), Qt::Key_Tab, &w.After_Touch(1), &w.After_Touch(1)},
        {&w.Key_Mode(4), Qt::Key_Backtab, w.Pitch_Bend_Range, w.Pitch_Bend_Range},
        {&w.After_Touch(0), Qt::Key_Tab, w.UDTune, w.UDTune_Knopf},
        {&w.After_Touch(3), Qt::Key_Backtab, &w.Key_Mode(2), &w.Key_Mode(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from->Name().toStdString() + std::to_string(c.from->Index));
        key(c.from, c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        // Focus and mark can differ: Tab into the knob focuses its body but marks its pointer.
        EXPECT_TRUE(c.to->hasFocus());
        EXPECT_EQ(panel().Current_Control.data(), c.marked);
    }
    EXPECT_TRUE(sent().empty());
    // Into a row by Tab: its lit LED is the one marked.
    w.Pitch_Bend_Range->setFocus();
    QTest::keyClick(w.Pitch_Bend_Range, Qt::Key_Tab);
    EXPECT_TRUE(w.Key_Mode(0).hasFocus());
    EXPECT_EQ(panel().Current_Control.data(), &w.Key_Mode(2));
}

TEST_F(PatchWindow, UnisonDetuneKnobTurnsWithKeysAndDrag) {
    Patch& w = open();
    // Each case tries the key on the knob body and on the pointer, from the same starting byte,
    // and the pointer is the marked control either way. Digit 0 centres at 63, Page Up adds 10,
    // and keypad minus steps down by one.
    const Key_Step cases[] = {
        {10, Qt::Key_0, {}, 63, "0"},
        {10, Qt::Key_Home, {}, 127, "50"},
        {10, Qt::Key_End, {}, 0, "-50"},
        {64, Qt::Key_Right, {}, 65, "1"},
        {64, Qt::Key_Up, {}, 65, "1"},
        {0, Qt::Key_Left, {}, 0, "-50"},
        {64, Qt::Key_PageUp, {}, 74, "8"},
        {64, Qt::Key_Minus, Qt::KeypadModifier, 63, "0"},
        {64, Qt::Key_0, Qt::KeypadModifier, 63, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
        patch_byte(6) = static_cast<uint8_t>(c.from);
        for (Pic_Box* part : {w.UDTune, w.UDTune_Knopf}) {
            patch_byte(6) = static_cast<uint8_t>(c.from);
            key(part, c.key, c.mods);
            EXPECT_EQ(panel().Current_Control.data(), w.UDTune_Knopf);
            EXPECT_EQ(patch_byte(6), c.to);
            EXPECT_EQ(shown(), c.shown);
            EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(6, c.to)});
        }
    }
    patch_byte(6) = 127;
    // 127 from Home draws the pointer at its far-right place, 15,14.
    key(w.UDTune, Qt::Key_Home);
    EXPECT_EQ(QPoint(w.UDTune_Knopf->Left(), w.UDTune_Knopf->Top()), QPoint(15, 14));

    sent();
    // Horizontal drag from the press: one unit a pixel, right raises.
    patch_byte(6) = 64;
    // Moving the focus away first makes the press on the knob a fresh start.
    w.Portamento_Time->setFocus();
    QTest::mousePress(w.UDTune, Qt::LeftButton, {}, QPoint(10, 10));
    // The press sends the current 64 again before any move.
    EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(6, 64)});
    // The first step counts from x 0, not from the press point, so x 14 adds 14 and reaches 78.
    // The move back to x 4 then takes off 10, giving 68.
    QTest::mouseMove(w.UDTune, QPoint(14, 10));
    EXPECT_EQ(patch_byte(6), 64 + 14) << "the first step counts from x 0 after the focus moved";
    QTest::mouseMove(w.UDTune, QPoint(4, 10));
    EXPECT_EQ(patch_byte(6), 68);
    QTest::mouseRelease(w.UDTune, Qt::LeftButton, {}, QPoint(4, 10));
    // Each move sends once, and 68 shows as 3.
    EXPECT_EQ(sent(), (std::vector<Bytes>{patch_message(6, 78), patch_message(6, 68)}));
    EXPECT_EQ(shown(), "3");
}

TEST_F(PatchWindow, ValueShowsForTwoSecondsUnlessTheDisplayIsLocked) {
    Patch& w = open();
    // The timer is switched off first, so the check shows that the press itself starts it; firing
    // it brings the tone name back.
    Timer_Display().setEnabled(false);
    patch_byte(1) = 127;
    QTest::mousePress(w.Portamento_Time, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(shown(), "99");
    EXPECT_TRUE(Timer_Display().isEnabled());
    Timer_Display().fire();
    EXPECT_EQ(shown(), tones().Tone_Name_Text);

    // A lever shows nothing but the switch neither starts the two seconds again.
    Timer_Display().setEnabled(false);
    // An LED click restarts the timer even though an LED row has no value to show.
    QTest::mouseClick(&w.After_Touch(2), Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_TRUE(Timer_Display().isEnabled()) << "every parameter restarts it";
    EXPECT_EQ(shown(), tones().Tone_Name_Text);

    sent();
    Timer_Display().setEnabled(false);
    // With the display locked, no value is shown and the timer stays off, but the byte is still
    // stored and sent.
    tones().Display_Lock = 1;
    key(w.Pitch_Bend_LFO, Qt::Key_Home);
    EXPECT_EQ(shown(), tones().Tone_Name_Text);
    EXPECT_FALSE(Timer_Display().isEnabled());
    EXPECT_EQ(patch_byte(5), 127);
    EXPECT_EQ(sent().size(), 1u) << "still stored and sent";
}

TEST_F(PatchWindow, NothingGoesOutWithAutosendOrMidiOutputOffAndTheChannelIsTheSetups) {
    Patch& w = open();
    // Either switch off stops the message, yet the tone is still marked unsaved.
    for (const auto& [autosend, out] : {std::pair{0, 1}, std::pair{1, 0}}) {
        tones().Autosend = static_cast<uint8_t>(autosend);
        midi().MIDI_Out_Enabled = out;
        tones().Tone_Saved = true;
        key(w.Portamento_Time, Qt::Key_PageUp);
        EXPECT_TRUE(sent().empty());
        EXPECT_FALSE(tones().Tone_Saved);
    }
    tones().Autosend = 1;
    midi().MIDI_Out_Enabled = 1;
    // Channel 16 goes out as nibble F. Up at the lever's top sends 96 (0x60) again unchanged, and
    // the message's text is kept in SysEx_Text.
    midi().MIDI_Channel = 16;
    patch_byte(0) = 96;
    redraw();
    key(w.Pitch_Bend_Range, Qt::Key_Up); // at the top: sends 96 as it is
    EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(0, 0x60, 0x0F)});
    EXPECT_EQ(tones().SysEx_Text, "F0 41 36 F 21 30 01 0 60 F7");
}

TEST_F(PatchWindow, EscClosesItAndSavePositionsKeepsItsPlace) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save);
        menu_item("Menu_Windows_SavePos")->setChecked(save);
        editors().Patch_Left = 150;
        editors().Patch_Top = 300;
        Patch& w = open();
        // Escape closes the window and is not handled as a slider key. The place is written back
        // only when saving positions is checked, as pixels times 15 (60 gives 900).
        w.frame()->move(60, 45);
        patch_byte(1) = 10;
        key(w.Portamento_Time, Qt::Key_Escape);
        EXPECT_EQ(loaded_form<Patch>(), nullptr);
        EXPECT_EQ(editors().Patch_Window_Open, 0);
        EXPECT_EQ(patch_byte(1), 10) << "the key went no further";
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(editors().Patch_Left, save ? 60 * 15 : 150);
        EXPECT_EQ(editors().Patch_Top, save ? 45 * 15 : 300);
        // Deferred deletions are run so the window is really gone before the next pass opens a new
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PatchWindow, ItClosesWhenTheSynthesizerIsNoLongerTheJx8p) {
    // Switching to either other synthesizer closes the window and clears its open flag without
    // sending or editing anything.
    for (const char* other : {"MKS-70", "Alpha Juno"}) {
        SCOPED_TRACE(other);
        tones().Synth_Name = "JX-8P";
        Synth_Select();
        Patch& w = open();
        Pic_Box* slider = w.Portamento_Time;
        slider->setFocus();
        tones().Synth_Name = other;
        Synth_Select();
        EXPECT_EQ(loaded_form<Patch>(), nullptr);
        EXPECT_EQ(editors().Patch_Window_Open, 0);
        // Setting the saved flag here lets the later check show that nothing after the close edits
        // the tone, not even the deferred deletion.
        tones().Tone_Saved = true;
        // No control of the closed window stays marked; the Alpha Juno editor marks its own.
        EXPECT_EQ(live_control(panel().Current_Control.data()),
                  QString(other) == "Alpha Juno" ? form<Editor_Juno>().DCO_Range : nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(tones().Tone_Saved);
    }
    tones().Synth_Name = "JX-8P";
    Synth_Select();
    open();
    // Selecting the same synthesizer again leaves the window open.
    Synth_Select(); // selecting the JX-8P again leaves it open
    EXPECT_NE(loaded_form<Patch>(), nullptr);
}

TEST_F(PatchWindow, WholeToneChangesRedrawItWhileOpen) {
    // Every path that replaces the whole tone must redraw the open window from the new bytes: a
    // file load, undo, a new tone and a backup restore.
    Patch& w = open();
    auto expect_drawn = [&](const Bytes& patch) {
        EXPECT_EQ(w.Portamento_Time->Top(), 108 - patch[1] * 80 / 127);
        EXPECT_EQ(w.Pitch_Bend_LFO->Top(), 108 - patch[5] * 80 / 127);
        EXPECT_EQ(w.Portamento_Switch->Top(), patch[2] >= 64 ? 133 : 143);
    };
    // A file of one tone with its patch.
    const Bytes loaded = {0, 100, 70, 4, 2, 50, 90};
    const QString path = folder.filePath("PATCHED.SYX");
    write(path, tone_file('A', loaded));
    SYX_Load(path, "Open");
    ASSERT_EQ(std::vector<uint8_t>(tones().Patch_Data, tones().Patch_Data + 7), loaded);
    expect_drawn(loaded);
    EXPECT_TRUE(shows(&w.Key_Mode(3), LED(1)));
    EXPECT_TRUE(shows(&w.After_Touch(2), LED(1)));

    // The two edits made between store and restore must also vanish from the drawing.
    Undo_Store();
    key(w.Portamento_Time, Qt::Key_End);
    key(w.Portamento_Switch, Qt::Key_Up);
    Undo_Restore();
    expect_drawn(loaded);

    Tone_New();
    expect_drawn({0, 0, 0, 0, 0, 0, 64});
    // The file is loaded again, so the backup taken next holds the loaded patch.
    SYX_Load(path, "Open");

    Tone_Backup();
    Tone_New();
    Tone_Restore();
    expect_drawn(loaded);
}

// A file of a tone and many patch messages is shown once it has been read, in the load and in
// the preview alike: one redraw, after which the editor shows the tone and this window the last
// patch.
TEST_F(PatchWindow, AFileOfManyPatchMessagesIsRedrawnOnce) {
    Patch& w = open();
    QByteArray file = tone_file('B', {0, 0, 0, 0, 0, 0, 64});
    Bytes last;
    // Message i cycles byte 1 through 0..119 and byte 5 through 0..99, and alternates byte 2
    // between 10 and 80. The last one, i = 1999, has 80, so the switch ends up on at 133.
    for (int i = 0; i < 2000; ++i) {
        last = {0, uint8_t(i % 120), uint8_t(i % 2 ? 80 : 10), 0, 0, uint8_t(i % 100), 64};
        const Bytes m = jx8p_patch_message_of(last);
        file.append(reinterpret_cast<const char*>(m.data()), qsizetype(m.size()));
    }
    const QString path = folder.filePath("MANY.SYX");
    write(path, file);
    for (const char* mode : {"Open", "Soundcheck"}) {
        SCOPED_TRACE(mode);
        Tone_New();
        int redraws = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&notifier(), &Notifier::tone_changed, [&] { ++redraws; });
        SYX_Load(path, mode);
        QObject::disconnect(counting);
        // One tone_changed signal for the whole file means one redraw, not one per message.
        EXPECT_EQ(redraws, 1);
        ASSERT_EQ(std::vector<uint8_t>(tones().Patch_Data, tones().Patch_Data + 7), last);
        EXPECT_EQ(w.Portamento_Time->Top(), 108 - last[1] * 80 / 127);
        EXPECT_EQ(w.Pitch_Bend_LFO->Top(), 108 - last[5] * 80 / 127);
        EXPECT_EQ(w.Portamento_Switch->Top(), 133);
        // The ten letters are the tone name that tone_file wrote.
        EXPECT_EQ(shown(), "BBBBBBBBBB");
    }
}

// A preview replaces the patch too, and Cancel keeps the previewed tone: the window shows the
// previewed patch, and a press on a control sends what it shows.
TEST_F(PatchWindow, APreviewInTheFileDialogShowsThePreviewedPatch) {
    const Bytes p3 = {96, 124, 70, 4, 2, 10, 90};
    const Bytes p1 = {0, 80, 0, 5, 1, 60, 30};
    write(folder.filePath("P3.SYX"), tone_file('C', p3));
    write(folder.filePath("P1.SYX"), tone_file('A', p1));
    // P3 is loaded first, so a preview of P1 visibly changes every control.
    SYX_Load(folder.filePath("P3.SYX"), "Open");
    Patch& w = open();
    fd_state().Tones_Dir = folder.path();
    fd_state().Autoplay = 0;
    fd_state().FD_Mode = "Open_SYX";
    File_Dlg_Show();
    File_Dlg* d = loaded_form<File_Dlg>();
    ASSERT_NE(d, nullptr);
    const auto found = d->FD_List_Files->findItems("P1.SYX", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // A click on P1 in the file list previews it and replaces the patch bytes at once.
    QTest::mouseClick(d->FD_List_Files->viewport(), Qt::LeftButton, {},
                      d->FD_List_Files->visualItemRect(found.front()).center());
    EXPECT_EQ(std::vector<uint8_t>(tones().Patch_Data, tones().Patch_Data + 7), p1);
    // P1 puts the lever at 58 for 0 and the switch off for 0, lights key mode LED 4 for byte 5 and
    // after touch LED 1 for byte 1, and sets the pointer where udtune_pointer(30) says.
    auto expect_p1_drawn = [&] {
        EXPECT_EQ(w.Portamento_Time->Top(), 108 - 80 * 80 / 127);
        EXPECT_EQ(w.Pitch_Bend_LFO->Top(), 108 - 60 * 80 / 127);
        EXPECT_EQ(w.Portamento_Switch->Top(), 143);
        EXPECT_EQ(w.Pitch_Bend_Range->Top(), 58);
        expect_alone(w.Key_Mode, 4, LED(1));
        expect_alone(w.After_Touch, 1, LED(1));
        const PointerPos at = patch::udtune_pointer(30);
        EXPECT_EQ(QPoint(w.UDTune_Knopf->Left(), w.UDTune_Knopf->Top()), QPoint(at.left, at.top));
    };
    expect_p1_drawn();
    // Cancel closes the dialog but keeps the previewed tone and its drawing.
    d->FD_Button_Cancel_Click();
    ASSERT_EQ(loaded_form<File_Dlg>(), nullptr);
    expect_p1_drawn();
    sent();
    // A click sends what the slider shows, 80, not the 124 of P3.
    QTest::mouseClick(w.Portamento_Time, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(1, 80)});
}

TEST_F(PatchWindow, BlinkerAndFocusMarkingServeItsControls) {
    Patch& w = open();
    Editor& ed = form<Editor>();
    editors().Key_Mode_Index = 2;
    const struct {
        Pic_Box* focus;
        Pic_Box* blinks;
        const QPixmap& phase1;
        const QPixmap& phase0;
        const QPixmap& normal; // after the focus left
    } cases[] = {
        {w.Portamento_Time, w.Portamento_Time, Buttons(7), Buttons(6), Buttons(6)},
        {w.Portamento_Switch, w.Portamento_Switch, Buttons(3), Buttons(2), Buttons(2)},
        {w.UDTune, w.UDTune_Knopf, Buttons(5), Buttons(4), Buttons(4)},
        // A row blinks its lit LED, which stays lit when the focus leaves.
        {&w.Key_Mode(0), &w.Key_Mode(2), LED(1), LED(0), LED(1)},
    };
    // Each tick of the editor's Timer1 moves the marked control between its two looks; when the
    // focus leaves, the resting look comes back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus->Name().toStdString());
        c.focus->setFocus();
        // Starting at phase 0 makes the first tick show the lit look.
        editors().Blink_Phase = 0;
        ed.Timer1.fire();
        EXPECT_TRUE(shows(c.blinks, c.phase1));
        ed.Timer1.fire();
        EXPECT_TRUE(shows(c.blinks, c.phase0));
        // A third tick leaves the control in its lit look, so the check after the focus leaves
        // tests the return to rest, not the phase.
        ed.Timer1.fire();
        ed.Tone_Name->setFocus();
        EXPECT_TRUE(shows(c.blinks, c.normal));
    }
}

// A row with the focus mark keeps one lit LED when the whole tone changes: the mark moves to the
// LED the new byte lights, blinks there alone, and the keys step from it.
TEST_F(PatchWindow, AWholeToneChangeMovesARowsFocusMarkToItsNewLitLed) {
    Patch& w = open();
    Editor& ed = form<Editor>();
    const QString path = folder.filePath("P.SYX");
    // The file puts key mode byte 5 on LED 4 and after touch byte 1 on LED 1.
    write(path, tone_file('A', {0, 0, 0, 5, 1, 0, 64}));
    const struct Row {
        Pic_Array* leds;
        int p;
        std::vector<int> values; // what each LED stores, by its index
        Qt::Key step;            // the key that moves one LED on from the lit one
    } rows[] = {{&w.Key_Mode, 3, {0, 1, 2, 4, 5, 6}, Qt::Key_Down},
                {&w.After_Touch, 4, {0, 1, 2, 4}, Qt::Key_Up}};
    // For each row, each change starts from a clicked and focused LED. The case then checks that
    // the mark moves to the LED the new byte lights and blinks there alone, and that the step key
    // moves on from that LED.
    for (const Row& r : rows) {
        // The LED a byte lights: the one storing it, the first for a byte none stores.
        const auto lit_by = [&r](int byte) {
            const auto it = std::find(r.values.begin(), r.values.end(), byte);
            return it == r.values.end() ? 0 : int(it - r.values.begin());
        };
        const struct {
            const char* change;
            int from; // the LED marked before it
            std::function<void()> run;
        } changes[] = {
            {"load", 2, [&] { SYX_Load(path, "Open"); }}, // lights LED 4 and LED 1
            {"random", 0, [] { Tone_Random(); }},         // its undo copy holds LED 0
            {"undo", 3, [] { Undo_Restore(); }},
            {"new", 2, [] { Tone_New(); }},
            // The dialog keeps the marked control while it is open and gives it back at its
            // close, also when the keys had gone to a window without a panel, which leaves the
            // mark where it was.
            {"open in the file dialog", 3,
             [&] {
                 Sequencer_Show();
                 form<Sequencer>().Seq_Tempo->setFocus();
                 fd_state().FD_Mode = "Open_SYX";
                 File_Dlg_Show();
                 File_Dlg* d = loaded_form<File_Dlg>();
                 ASSERT_NE(d, nullptr);
                 d->FD_FileName->setText(path);
                 d->FD_Button_Ok_Click();
                 ASSERT_EQ(loaded_form<File_Dlg>(), nullptr);
             }},
        };
        for (const auto& c : changes) {
            SCOPED_TRACE(std::to_string(r.p) + " " + c.change);
            Pic_Box& from = (*r.leds)(c.from);
            QTest::mouseClick(&from, Qt::LeftButton, {}, QPoint(7, 7));
            from.setFocus();
            ASSERT_EQ(panel().Current_Control.data(), &from);
            editors().Blink_Phase = 0;
            // One tick takes the old LED into its lit phase, so a change that left it lit would
            // show up.
            ed.Timer1.fire(); // the marked LED in its lit phase
            c.run();
            const int to = lit_by(patch_byte(r.p));
            for (int tick = 0; tick < 3; ++tick) {
                ed.Timer1.fire();
                const int phase = editors().Blink_Phase;
                EXPECT_EQ(panel().Current_Control.data(), &(*r.leds)(to));
                // The new LED shows whatever phase the tick reached, and every other LED stays
                // dark.
                expect_alone(*r.leds, to, LED(phase));
            }
            sent();
            // The key still goes to the old LED, which keeps the focus, but it steps from the
            // newly lit LED and stops at the row's last.
            QTest::keyClick(&from, r.step);
            const int next = std::min(to + 1, r.leds->Count() - 1);
            EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(r.p, r.values[next])});
            ed.Tone_Name->setFocus();
            // Once the focus leaves, the LED stepped to stays lit alone.
            expect_alone(*r.leds, next, LED(1));
        }
    }
}

TEST_F(PatchWindow, AClosedWindowIsNeverBroughtBack) {
    Patch& w = open();
    w.UDTune->setFocus();
    // Saved_Control keeps a pointer to a control of the window about to close. Every path that
    // redraws marks or gives them back runs both before and after Qt deletes the window, and none
    // of them may reopen it.
    panel().Saved_Control = panel().Current_Control;
    ASSERT_TRUE(unload_form<Patch>());
    // Before Qt deletes it, and after.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        form<Editor>().Timer1.fire();
        Focus_Off();
        Patch_Redraw();
        Dialog_Begin(nullptr, "MIDI_Setup");
        Dialog_End();
        tones().Synth_Name = "JX-8P";
        Synth_Select();
        Tone_New();
        EXPECT_EQ(loaded_form<Patch>(), nullptr);
        EXPECT_EQ(loaded_form<Patch>(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PatchWindow, ADialogDisablesItAndTheMainWindowsCloseUnloadsIt) {
    Patch& w = open();
    // A dialog's begin and end disable and re-enable the frame.
    Dialog_Begin(nullptr, "MIDI_Setup");
    EXPECT_FALSE(w.frame()->isEnabled());
    Dialog_End();
    EXPECT_TRUE(w.frame()->isEnabled());

    menu_item("Menu_Windows_SavePos")->setChecked(true);
    w.frame()->move(30, 20);
    tones().Tone_Saved = false;
    // The unsaved tone makes the main window ask before closing. The patch window is unloaded
    // anyway, and because saving positions is on, its place is written as 30*15 = 450.
    boxes.answer(vbCancel); // the close is cancelled, the window stays closed
    polvane().close();
    EXPECT_EQ(loaded_form<Patch>(), nullptr);
    EXPECT_EQ(editors().Patch_Window_Open, 0);
    EXPECT_EQ(editors().Patch_Left, 30 * 15);
}

// A send lets events run, in which the window may close: the key's step ends there.
TEST_F(PatchWindow, AnEditWhoseSendClosesTheWindowEndsThere) {
    Patch& w = open();
    Pic_Box* slider = w.Portamento_Time;
    slider->setFocus();
    const int top = slider->Top();
    // A zero-time timer unloads the window as soon as events run, which happens during the send.
    // The Page Up result, 10, is stored and sent, but the slider keeps its place because the step
    // stops after the send.
    QTimer::singleShot(0, [] { unload_form<Patch>(); });
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(loaded_form<Patch>(), nullptr);
    EXPECT_EQ(patch_byte(1), 10);
    EXPECT_EQ(slider->Top(), top);
    EXPECT_EQ(sent(), std::vector<Bytes>{patch_message(1, 10)});
}

} // namespace
