/*
 * Drives Pic_Box controls with synthetic Qt mouse, key and focus events and checks what reaches
 * their handler callbacks. Mouse coordinates arrive shifted inside a one-pixel border, buttons
 * arrive as summed numbers, and keys arrive as numeric codes with a summed modifier value. A click
 * is reported only for a left release over the control. Further tests cover a handler whose window
 * is deleted while it runs, Tab handling per control, and Pic_Array lookup by sparse index.
 */
#include "platform/pic_box.h"
#include "platform/system.h"
#include "platform/virtual_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// One recorded handler call, with 'd' for down or 'm' for move, the button value and the client
// coordinates.
struct Mouse_Call {
    char kind;
    int button;
    float x;
    float y;
};

// Delivers the event synchronously with a global position mapped from the widget, so the handlers
// have run by the time this returns.
void send_mouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                Qt::MouseButtons held) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(PicBox, ChildrenAndMouseCoordinatesCountFromInsideTheBorder) {
    QWidget window;
    Pic_Box face(&window, "ED_Seq_Start");
    face.setGeometry(188, 221, 22, 22);
    Pic_Box label(&face, "ED_Seq_Start_Pic");
    label.resize(14, 14);
    label.setLeft(3);
    label.setTop(3);
    face.setBorder(true);
    // Turning the border on keeps the children at their client positions.
    EXPECT_EQ(label.Left(), 3);
    EXPECT_EQ(label.Top(), 3);
    // Left and Top stay client values while the widget itself sits one border pixel further in, at
    // 3+1=4.
    EXPECT_EQ(label.pos(), QPoint(4, 4));
    EXPECT_EQ(face.Left(), 188);
    EXPECT_EQ(face.Width(), 22);

    std::vector<Mouse_Call> calls;
    face.MouseDown = [&](int b, int, float x, float y) { calls.push_back({'d', b, x, y}); };
    face.MouseMove = [&](int b, int, float x, float y) { calls.push_back({'m', b, x, y}); };
    // Event positions include the border, so the press at (5,7) reaches the handler as (4,6) and
    // the move at y -3 arrives as -4.
    send_mouse(&face, QEvent::MouseButtonPress, {5, 7}, Qt::LeftButton, Qt::LeftButton);
    send_mouse(&face, QEvent::MouseMove, {5, -3}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    // Left counts 1, right 2 and middle 4, so the move holding left and right gives 1+2=3; (1,1)
    // minus the border is x 0.
    send_mouse(&face, QEvent::MouseButtonPress, {1, 1}, Qt::MiddleButton, Qt::MiddleButton);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, 'd');
    EXPECT_EQ(calls[0].button, 1);
    EXPECT_EQ(calls[0].x, 4.0f);
    EXPECT_EQ(calls[0].y, 6.0f);
    EXPECT_EQ(calls[1].kind, 'm');
    EXPECT_EQ(calls[1].button, 3) << "buttons held while moving are summed";
    EXPECT_EQ(calls[1].y, -4.0f) << "above the control is negative";
    EXPECT_EQ(calls[2].button, 4);
    EXPECT_EQ(calls[2].x, 0.0f);
}

TEST(PicBox, DoubleClickIsOneDownOneClickThenDblClick) {
    QWidget window;
    Pic_Box box(&window, "Box");
    box.resize(20, 20);
    std::string seen;
    box.MouseDown = [&](int, int, float, float) { seen += 'D'; };
    box.MouseUp = [&](int, int, float, float) { seen += 'U'; };
    box.Click = [&] { seen += 'C'; };
    box.DblClick = [&] { seen += '2'; };
    // The double-click event calls DblClick without a MouseDown, and its release gives MouseUp but
    // no Click, so the pair yields D U C 2 U. The release at x 50 then gives only U.
    send_mouse(&box, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send_mouse(&box, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    send_mouse(&box, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send_mouse(&box, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    // A release outside the control is no click.
    send_mouse(&box, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send_mouse(&box, QEvent::MouseButtonRelease, {50, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(seen, "DUC2UDU");
}

// A handler that runs events (a message box, a MIDI send) may come back to a window that closed
// and was deleted meanwhile: the control hands on no further event and touches nothing of itself.
TEST(PicBox, AReleaseHandlerMayOutliveItsWindow) {
    // Runs once with the window closed from MouseUp and once with it closed from Click.
    for (const bool in_mouse_up : {true, false}) {
        SCOPED_TRACE(in_mouse_up);
        auto* window = new QWidget;
        // Close schedules the deletion, which alive then reports as null.
        window->setAttribute(Qt::WA_DeleteOnClose);
        auto* box = new Pic_Box(window, "Box");
        box->resize(20, 20);
        QPointer<QWidget> alive(window);
        int clicks = 0;
        // Events run until the window is gone: its close, then its deferred deletion.
        auto close_while_running_events = [window, &alive] {
            // The close is posted rather than called, so it happens while the handler waits inside
            // Wait_Until.
            QTimer::singleShot(0, window, [window] { window->close(); });
            Wait_Until([&alive] { return alive.isNull(); });
        };
        // Once the window is gone during MouseUp, Click never runs and clicks stays 0. Closing
        // inside Click counts that one click.
        if (in_mouse_up)
            box->MouseUp = [&](int, int, float, float) { close_while_running_events(); };
        box->Click = [&] {
            ++clicks;
            if (!in_mouse_up)
                close_while_running_events();
        };
        send_mouse(box, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        send_mouse(box, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(alive);
        EXPECT_EQ(clicks, in_mouse_up ? 0 : 1);
    }
}

TEST(PicBox, OnlyALeftReleaseOverTheControlClicksIt) {
    QWidget window;
    Pic_Box face(&window, "Osc_Start");
    face.setGeometry(133, 138, 22, 22);
    face.setBorder(true);
    int clicks = 0;
    face.Click = [&] { ++clicks; };
    const struct {
        Qt::MouseButton button;
        QPointF at; // in the control, border included
        bool click;
    } cases[] = {
        {Qt::LeftButton, {11, 11}, true},    {Qt::LeftButton, {0, 0}, true},
        {Qt::LeftButton, {21, 21}, true},    {Qt::LeftButton, {22, 5}, false},
        {Qt::LeftButton, {5, -1}, false},    {Qt::RightButton, {11, 11}, false},
        {Qt::MiddleButton, {11, 11}, false},
    };
    for (const auto& c : cases) {
        clicks = 0;
        // Each case presses at the centre, so only the release's button and position decide the
        // outcome. With width 22 the positions 0 to 21 are inside, while 22 and -1 are not, and
        // right or middle releases never click. Click_Follows is asked the same question with the
        // border pixel taken off.
        send_mouse(&face, QEvent::MouseButtonPress, {11, 11}, c.button, c.button);
        send_mouse(&face, QEvent::MouseButtonRelease, c.at, c.button, Qt::NoButton);
        EXPECT_EQ(clicks, c.click ? 1 : 0) << c.at.x() << "," << c.at.y();
        // The handlers' coordinates count from inside the border.
        EXPECT_EQ(
            face.Click_Follows(button_state(c.button), float(c.at.x() - 1), float(c.at.y() - 1)),
            c.click);
    }
}

TEST(PicBox, KeysArriveAsVirtualKeyCodes) {
    // Shift adds 1, Control 2 and Alt 4 to the second argument. The keypad flag turns digit 0 from
    // 48 into 96 but leaves Up at 38 and adds nothing to the modifier value.
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        int vk;
        int shift;
    } cases[] = {
        {Qt::Key_PageUp, Qt::NoModifier, 33, 0},     {Qt::Key_PageDown, Qt::NoModifier, 34, 0},
        {Qt::Key_End, Qt::NoModifier, 35, 0},        {Qt::Key_Home, Qt::NoModifier, 36, 0},
        {Qt::Key_Left, Qt::NoModifier, 37, 0},       {Qt::Key_Up, Qt::ShiftModifier, 38, 1},
        {Qt::Key_Right, Qt::ControlModifier, 39, 2}, {Qt::Key_Down, Qt::AltModifier, 40, 4},
        {Qt::Key_Escape, Qt::NoModifier, 27, 0},     {Qt::Key_0, Qt::NoModifier, 48, 0},
        {Qt::Key_0, Qt::KeypadModifier, 96, 0},      {Qt::Key_Plus, Qt::KeypadModifier, 107, 0},
        {Qt::Key_Minus, Qt::KeypadModifier, 109, 0}, {Qt::Key_Up, Qt::KeypadModifier, 38, 0},
        {Qt::Key_A, Qt::ShiftModifier, 65, 1},       {Qt::Key_F1, Qt::NoModifier, 112, 0},
    };
    QWidget window;
    Pic_Box box(&window, "Box");
    int code = -1;
    int shift = -1;
    box.KeyDown = [&](int& k, int s) {
        code = k;
        shift = s;
    };
    for (const auto& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        QApplication::sendEvent(&box, &e);
        EXPECT_EQ(code, c.vk) << c.key;
        EXPECT_EQ(shift, c.shift) << c.key;
    }
}

TEST(PicBox, FocusEventsReachTheHandlers) {
    QWidget window;
    Pic_Box a(&window, "A");
    Pic_Box b(&window, "B");
    window.show();
    QApplication::setActiveWindow(&window);
    std::string seen;
    a.GotFocus = [&] { seen += "a+"; };
    a.LostFocus = [&] { seen += "a-"; };
    b.GotFocus = [&] { seen += "b+"; };
    b.LostFocus = [&] { seen += "b-"; };
    // Activating the window gave a the focus before its handlers existed, so the record starts
    // with a losing it to b.
    b.setFocus();
    a.setFocus();
    EXPECT_EQ(seen, "a-b+b-a+");
}

// A control that moves the focus itself gets Tab and Shift+Tab; the others leave them to Qt's
// tab order.
TEST(PicBox, TabReachesTheKeyHandlerOnlyOfAControlThatTakesIt) {
    QWidget window;
    Pic_Box a(&window, "A");
    Pic_Box b(&window, "B");
    Pic_Box c(&window, "C");
    window.show();
    QApplication::setActiveWindow(&window);
    std::vector<std::pair<int, int>> keys;
    // keyClick with Shift also presses the Shift key itself, which is why its own code 16 is
    // filtered out below.
    for (Pic_Box* box : {&a, &b, &c})
        box->KeyDown = [&](int& k, int s) {
            if (k != 16) // the Shift key itself
                keys.emplace_back(k, s);
        };
    b.Takes_Tab = true;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int shift;
    } cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, 1},
        {Qt::Key_Backtab, Qt::NoModifier, 1},
    };
    // Tab and Backtab both reach b as code 9, Backtab with shift value 1 even when Shift is not
    // held, and the focus stays on b.
    for (const auto& k : cases) {
        keys.clear();
        b.setFocus();
        QTest::keyClick(&b, k.key, k.mods);
        EXPECT_TRUE(b.hasFocus()) << k.key;
        EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{9, k.shift}})) << k.key;
    }
    keys.clear();
    a.setFocus();
    // Without Takes_Tab, Tab moves the focus from a to the next control, b, and never reaches a's
    // KeyDown.
    QTest::keyClick(&a, Qt::Key_Tab);
    EXPECT_TRUE(b.hasFocus()) << "the others move along the tab order";
    EXPECT_TRUE(keys.empty());
}

TEST(PicArray, SparseIndexes) {
    QWidget window;
    Pic_Array leds;
    // The boxes are parented to window, which deletes them. Index 3 is skipped, so Count gives the
    // six members, and leds(4) finds the box whose Index is 4, which is the fourth entry, not the
    // fifth.
    for (int i : {0, 1, 2, 4, 5, 6})
        leds.add(new Pic_Box(&window, "Key_Assign", "led", i));
    EXPECT_EQ(leds.Count(), 6);
    EXPECT_TRUE(leds.contains(6));
    EXPECT_FALSE(leds.contains(3));
    EXPECT_EQ(leds(4).Index, 4);
}

} // namespace
