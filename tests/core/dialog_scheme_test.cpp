/*
 * Checks Dialog_Begin, Dialog_End and Dialog_Wait, which switch the program between its normal
 * state and a state with one named dialog open, and also checks Input_Box, which shows a modal
 * Input_Dlg. view() gathers the observable parts of that state (Open_Dialog, the six main menus,
 * both editors, the blink timer and the wait cursor) so each step of a table can be compared field
 * by field. The fixture's start() is replaced so that the MIDI setup dialog opened by an
 * unconfigured start is closed first. when_modal queues a step that runs once the next modal
 * dialog's event loop processes it.
 */
#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "dialogs/input_dialog.h"
#include "dialogs/midi_setup_dialog.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "panel/panel_state.h"
#include "platform/pic_box.h"
#include "tests/support/app_fixture.h"

#include "platform/system.h"
#include "tests/support/main_menu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// A snapshot of the state that Dialog_Begin and Dialog_End switch; comparing it field by field
// lets a failing row name the field that differs.
struct Scheme_View {
    QString open_dialog;
    bool menus_enabled;
    bool editor_enabled;
    bool juno_enabled;
    bool blinker_on;
    bool wait_cursor;
};

// menus_enabled is true only when all six menu actions are enabled. A mix of enabled and disabled
// menus fails the expectation instead of reading as false.
Scheme_View view() {
    Polvane& p = polvane();
    bool all = true, none = true;
    for (QMenu* m : {main_menu("Menu_File"), main_menu("Menu_Edit"), main_menu("Menu_Tone"),
                     main_menu("Menu_MIDI"), main_menu("Menu_Windows"), main_menu("Menu_Help")}) {
        all = all && m->menuAction()->isEnabled();
        none = none && !m->menuAction()->isEnabled();
    }
    EXPECT_TRUE(all || none) << "the six menus change together";
    // wait_cursor needs both a cursor set explicitly on the main window and the wait shape, so a
    // default or inherited cursor counts as no wait cursor.
    return {app().Open_Dialog,
            all,
            form<Editor>().isEnabled(),
            form<Editor_Juno>().isEnabled(),
            form<Editor>().Timer1.isEnabled(),
            p.testAttribute(Qt::WA_SetCursor) && p.cursor().shape() == Qt::WaitCursor};
}

// Runs the step once the next modal dialog is up.
void when_modal(std::function<void(QWidget*)> step) {
    // The zero-delay timer runs only after control returns to an event loop, here the modal loop
    // of the dialog opened by the caller's next call. An ASSERT failing inside the lambda leaves
    // only the lambda.
    QTimer::singleShot(0, [step] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        step(w);
    });
}

} // namespace

class Dialog_Scheme : public App_Fixture {
  protected:
    // A start without a configured MIDI device opens the setup dialog: close it first.
    void start() {
        App_Fixture::start();
        // Without this, Open_Dialog would already be "MIDI_Setup" and the first rows would see a
        // dialog open.
        unload_form<MIDI_Setup>();
    }
};

TEST_F(Dialog_Scheme, BeginAndEndSwitchTheWholeProgramState) {
    start();
    QWidget dialog;
    dialog.setCursor(Qt::WaitCursor);

    struct Row {
        const char* step;
        std::function<void()> run;
        Scheme_View expected;
    };
    // Each row runs on the state the previous row left, so the order of the rows is part of the
    // test.
    const Row rows[] = {
        {"menus enabled", [] { Menus_Enable(); }, {"", true, true, true, true, false}},
        {"begin",
         [&] { Dialog_Begin(&dialog, "TName"); },
         {"TName", false, false, false, false, true}},
        {"end", [] { Dialog_End(); }, {"", true, true, true, true, false}},
        // A second begin for the same window keeps the state; one end undoes it.
        {"begin twice",
         [&] {
             Dialog_Begin(&dialog, "Help");
             Dialog_Begin(&dialog, "Help");
         },
         {"Help", false, false, false, false, true}},
        {"end after twice", [] { Dialog_End(); }, {"", true, true, true, true, false}},
        // End runs in full when no dialog is open.
        {"end with none open", [] { Dialog_End(); }, {"", true, true, true, true, false}},
    };
    for (const Row& r : rows) {
        r.run();
        const Scheme_View v = view();
        EXPECT_EQ(v.open_dialog, r.expected.open_dialog) << r.step;
        EXPECT_EQ(v.menus_enabled, r.expected.menus_enabled) << r.step;
        EXPECT_EQ(v.editor_enabled, r.expected.editor_enabled) << r.step;
        EXPECT_EQ(v.juno_enabled, r.expected.juno_enabled) << r.step;
        EXPECT_EQ(v.blinker_on, r.expected.blinker_on) << r.step;
        EXPECT_EQ(v.wait_cursor, r.expected.wait_cursor) << r.step;
    }
    // The wait cursor set on the dialog at the start is gone after the last end.
    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Dialog_Scheme, EndEnablesTheMidiMenuThatStartUpDisabled) {
    start();
    // Disables the MIDI menu by hand; End must enable it regardless.
    main_menu("Menu_MIDI")->setEnabled(false);
    QWidget dialog;
    Dialog_Begin(&dialog, "MIDI_Setup");
    Dialog_End();
    EXPECT_TRUE(main_menu("Menu_MIDI")->menuAction()->isEnabled());
}

TEST_F(Dialog_Scheme, ClickOnTheEmptyMainWindowBeepsOnlyWhileADialogIsOpen) {
    start();
    Polvane& p = polvane();
    p.show();
    const int before = click_sound_count();
    QTest::mouseClick(mdi_host()->viewport(), Qt::LeftButton, {}, QPoint(520, 10));
    EXPECT_EQ(click_sound_count(), before);
    QWidget dialog;
    Dialog_Begin(&dialog, "TName");
    QTest::mouseClick(mdi_host()->viewport(), Qt::LeftButton, {}, QPoint(520, 10));
    EXPECT_EQ(click_sound_count(), before + 1);
    Dialog_End();
}

// Dialog_End is fired from the event loop 60 ms in, so Dialog_Wait returns only if it keeps
// processing events. A 5 ms ticker would give about 12 ticks, and more than 2 is a loose bound for
// slow machines.
TEST_F(Dialog_Scheme, WaitReturnsWhenTheDialogClosesAndLetsEventsRun) {
    start();
    QWidget dialog;
    Dialog_Begin(&dialog, "File_Dlg");
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    QTimer::singleShot(60, [] { Dialog_End(); });
    Dialog_Wait();
    EXPECT_EQ(app().Open_Dialog, "");
    EXPECT_GT(ticks, 2) << "timers keep running while the caller waits";
}

// If Wait blocked with nothing open, this test would never finish.
TEST_F(Dialog_Scheme, WaitWithNoDialogOpenReturnsAtOnce) {
    start();
    Dialog_Wait();
    EXPECT_EQ(app().Open_Dialog, "");
}

TEST_F(Dialog_Scheme, MenuShortcutsDoNothingWhileADialogIsOpen) {
    start();
    Polvane& p = polvane();
    p.show();
    p.activateWindow();
    // The window must be active for the Ctrl+Z shortcut to reach the menu.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    int undo = 0;
    QObject::connect(menu_item("Menu_Edit_Undo"), &QAction::triggered, [&] { ++undo; });
    // Start-up leaves Undo disabled, so it is enabled here to make the shortcut able to fire at
    // all.
    menu_item("Menu_Edit_Undo")->setEnabled(true);
    QWidget dialog;
    Dialog_Begin(&dialog, "TName");
    QTest::keyClick(&p, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undo, 0);
    Dialog_End();
    QTest::keyClick(&p, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undo, 1);
}

struct Input_Case {
    const char* name;
    std::function<void(Input_Dlg*)> act;
    const char* result;
};

// A plain test without the fixture, since Input_Box is shown on its own. The expectations show its
// arguments in the order prompt, title, default.
TEST(Input_Box, ReturnsTheTypedTextOnOkAndEmptyOtherwise) {
    const Input_Case cases[] = {
        {"typed over the selected default, OK",
         [](Input_Dlg* d) {
             QTest::keyClicks(d->Input_Textbox, "samples");
             QTest::mouseClick(d->Input_OK, Qt::LeftButton);
         },
         "samples"},
        {"Enter takes the default",
         [](Input_Dlg* d) { QTest::keyClick(d->Input_Textbox, Qt::Key_Return); }, "folder"},
        {"Cancel", [](Input_Dlg* d) { QTest::mouseClick(d->Input_Cancel, Qt::LeftButton); }, ""},
        {"Esc",
         [](Input_Dlg* d) {
             QTest::keyClicks(d->Input_Textbox, "x");
             // The typed text is dropped with Esc, and the result is empty just as with Cancel.
             QTest::keyClick(d->Input_Textbox, Qt::Key_Escape);
         },
         ""},
        {"close box", [](Input_Dlg* d) { d->close(); }, ""},
    };
    for (const Input_Case& c : cases) {
        QString shown_text, shown_selection, shown_prompt, shown_title;
        QPoint shown_at;
        when_modal([&](QWidget* w) {
            auto* d = qobject_cast<Input_Dlg*>(w);
            ASSERT_NE(d, nullptr);
            shown_text = d->Input_Textbox->text();
            shown_selection = d->Input_Textbox->selectedText();
            shown_prompt = d->Input_Msg->text();
            shown_title = d->windowTitle();
            shown_at = d->pos();
            c.act(d);
        });
        const QString result = Input_Box("Name of the new folder:", "New folder", "folder");
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(shown_text, "folder") << c.name;
        // The default is shown fully selected, so typing replaces it, which is why the first case
        // returns "samples".
        EXPECT_EQ(shown_selection, "folder") << c.name;
        EXPECT_EQ(shown_prompt, "Name of the new folder:") << c.name;
        EXPECT_EQ(shown_title, "New folder") << c.name;
        // The dialog is expected at the fixed position (150, 150) in every case.
        EXPECT_EQ(shown_at, QPoint(150, 150)) << c.name;
    }
}

TEST_F(Dialog_Scheme, TheControlFocusedBeforeTheDialogIsFocusedAgainAfterIt) {
    start();
    Editor& e = form<Editor>();
    panel().Current_Control = e.VCF_Res;
    QWidget dialog;
    Dialog_Begin(&dialog, "TName");
    panel().Current_Control = e.DCO2_Range;
    Dialog_End();
    // End restores the control that was current at Begin, even though the current control changed
    // while the dialog was open.
    EXPECT_EQ(panel().Current_Control.data(), e.VCF_Res);
}

TEST_F(Dialog_Scheme, AClickOnADisabledWindowLeavesTheDialogInFront) {
    start();
    Polvane& p = polvane();
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    MIDI_Setup_Open();
    ASSERT_EQ(app().Open_Dialog, "MIDI_Setup");
    QMdiSubWindow* dialog = form<MIDI_Setup>().sub_window();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(mdi_host()->activeSubWindow(), dialog);

    // A click on the editor beside the dialog: the editor must not come up over it, or the
    // user could no longer reach the one window that ends the wait.
    Editor& editor = form<Editor>();
    // A point near the bottom-left of the MDI viewport, converted into the editor's coordinates.
    const QPoint beside = editor.mapFrom(mdi_host()->viewport(), QPoint(5, 440));
    // Clicks the child widget under that point at its corner if one is there, otherwise the editor
    // itself at the point.
    QTest::mouseClick(editor.childAt(beside) ? editor.childAt(beside) : &editor, Qt::LeftButton, {},
                      editor.childAt(beside) ? QPoint(1, 1) : beside);
    EXPECT_EQ(mdi_host()->activeSubWindow(), dialog);
    // The dialog stays last in stacking order, which keeps it drawn on top of the editor.
    EXPECT_EQ(mdi_host()->subWindowList(QMdiArea::StackingOrder).last(), dialog);
    form<MIDI_Setup>().unload();
}
