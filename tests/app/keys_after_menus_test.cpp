#include "app/main_window.h"
#include "core/app_state.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "dialogs/file_dialog.h"
#include "dialogs/midi_setup_dialog.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "panel/panel_state.h"
#include "platform/forms.h"
#include "platform/midi_recorder.h"
#include "platform/pic_box.h"
#include "sequencer/sequencer_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/main_menu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace {

// The program as it comes up on a display without a window manager: its window is shown but
// has not had the keyboard yet, and gets it only when a menu popped up from it has closed. Keys
// and clicks go to the windows as the platform hands them to Qt, never to a widget picked here.
class Keys_After_Menus : public App_Fixture {
  public:
    void SetUp() override {
        App_Fixture::SetUp();
        rec = &platform::midi_use_recorder();
        start();
        midi().MIDI_Out_Enabled = 1;
        tones().Autosend = 1;
        Synth_Select();
        polvane().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&polvane()));
        another_program_has_the_keyboard();
        ASSERT_EQ(QApplication::activeWindow(), nullptr);
        rec->events.clear();
        boxes.calls.clear();
    }

    // Another program's window takes the keyboard and goes: no window of ours has it then.
    void another_program_has_the_keyboard() {
        QWidget elsewhere;
        elsewhere.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        elsewhere.hide();
        QApplication::processEvents();
    }

    // What the system does after each step: a menu that closed leaves no window with the
    // keyboard on this platform, where X gives it back to the window the menu came from.
    void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        if (!QGuiApplication::focusWindow() && !QApplication::activePopupWidget()) {
            polvane().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&polvane()));
        }
        QApplication::processEvents();
    }
    // A click on a title of the menu bar.
    void click_title(const char* menu) {
        QMenuBar* bar = polvane().menuBar();
        const QRect title = bar->actionGeometry(main_menu(menu)->menuAction());
        QTest::mouseClick(polvane().windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(&polvane(), title.center()));
        settle();
    }
    // A click on an entry of the menu that is open: a command, or a submenu.
    void click_entry(const char* name) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << name;
        QAction* entry = menu_item(name);
        if (!entry)
            entry = main_menu(name)->menuAction();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          menu->actionGeometry(entry).center());
        settle();
    }
    // A key, to the window that has the keyboard.
    void press(Qt::Key key) {
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window, key);
        settle();
    }
    // The marked control takes the keys: Up or Down moves it and sends its value, Tab moves the
    // mark on to the next control.
    void expect_keys_reach(Pic_Box* marked, Qt::Key moving_key) {
        ASSERT_EQ(panel().Current_Control.data(), marked);
        rec->events.clear();
        press(moving_key);
        EXPECT_EQ(rec->sent().size(), 1u) << "the key moves the marked control, which sends";
        press(Qt::Key_Tab);
        EXPECT_NE(panel().Current_Control.data(), marked) << "Tab moves the mark on";
        EXPECT_EQ(QApplication::focusWidget(), panel().Current_Control.data());
    }

    platform::Midi_Recorder* rec = nullptr;
};

TEST_F(Keys_After_Menus, AMenuClosedWithTheKeyboardOrTheMouseGivesTheKeysToTheMarkedControl) {
    struct Case {
        std::string name;
        std::function<void(Keys_After_Menus&)> close_menu;
    };
    std::vector<Case> cases;
    for (const char* menu :
         {"Menu_File", "Menu_Edit", "Menu_Tone", "Menu_MIDI", "Menu_Windows", "Menu_Help"})
        cases.push_back({std::string(menu) + ", Esc, Esc", [menu](Keys_After_Menus& t) {
                             t.click_title(menu);
                             t.press(Qt::Key_Escape);
                             t.press(Qt::Key_Escape);
                         }});
    cases.push_back({"Edit, Esc, then a command chosen with the mouse", [](Keys_After_Menus& t) {
                         t.click_title("Menu_Edit");
                         t.press(Qt::Key_Escape);
                         t.click_title("Menu_Windows");
                         t.click_entry("Menu_Windows_SavePos");
                     }});
    cases.push_back(
        {"Edit, Esc, then another menu opened and closed by its title", [](Keys_After_Menus& t) {
             t.click_title("Menu_Edit");
             t.press(Qt::Key_Escape);
             t.click_title("Menu_Tone");
             t.click_title("Menu_Tone");
         }});
    cases.push_back(
        {"Edit, Esc, then another program had the keyboard for a while", [](Keys_After_Menus& t) {
             t.click_title("Menu_Edit");
             t.press(Qt::Key_Escape);
             t.another_program_has_the_keyboard();
             polvane().activateWindow();
             t.settle();
         }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        destroy_window();
        SetUp();
        c.close_menu(*this);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(polvane().menuBar()->activeAction(), nullptr) << "no menu title is highlighted";
        expect_keys_reach(form<Editor>().DCO1_Range, Qt::Key_Up);
    }
}

TEST_F(Keys_After_Menus, F1OpensTheHelpWindowHoweverTheMenuClosed) {
    for (int escapes : {1, 2}) {
        SCOPED_TRACE(escapes);
        destroy_window();
        SetUp();
        click_title("Menu_File");
        for (int i = 0; i < escapes; ++i)
            press(Qt::Key_Escape);
        press(Qt::Key_F1);
        EXPECT_EQ(app().Open_Dialog, "Help");
    }
}

// The setup dialog shows the Alpha Juno editor: its first control has the mark and the keys, not
// the menu bar that had them when the dialog opened.
TEST_F(Keys_After_Menus,
       TheSetupDialogOpenedAfterAMenuClosedWithEscGivesTheKeysToTheEditorItShows) {
    click_title("Menu_Edit");
    press(Qt::Key_Escape);
    click_title("Menu_MIDI");
    click_entry("Menu_MIDI_Setup");
    MIDI_Setup* setup = loaded_form<MIDI_Setup>();
    ASSERT_NE(setup, nullptr);
    setup->SynthesizerType->setFocus();
    press(Qt::Key_End);
    ASSERT_EQ(tones().Synth_Name, "Alpha Juno");
    QTest::mouseClick(setup->Cmd_OK, Qt::LeftButton);
    settle();
    ASSERT_EQ(loaded_form<MIDI_Setup>(), nullptr);
    ASSERT_EQ(boxes.calls.size(), 1u) << "the reminder, answered with Return";
    expect_keys_reach(form<Editor_Juno>().DCO_Range, Qt::Key_Down);
}

// The sequencer marks no control: after a dialog it keeps the keys it had, and the front.
TEST_F(Keys_After_Menus, TheSequencerKeepsTheKeysAndTheFrontAfterADialog) {
    click_title("Menu_MIDI");
    click_entry("Menu_MIDI_Seq");
    Sequencer* sequencer = loaded_form<Sequencer>();
    ASSERT_NE(sequencer, nullptr);
    ASSERT_EQ(mdi_host()->activeSubWindow(), sequencer->sub_window());
    ASSERT_TRUE(sequencer->isAncestorOf(QApplication::focusWidget()));
    click_title("Menu_Tone");
    click_entry("Menu_Tone_Name");
    ASSERT_EQ(app().Open_Dialog, "TName");
    press(Qt::Key_Escape);
    ASSERT_EQ(app().Open_Dialog, "");
    EXPECT_EQ(mdi_host()->activeSubWindow(), sequencer->sub_window());
    press(Qt::Key_Tab);
    EXPECT_TRUE(sequencer->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(panel().Current_Control.data(), form<Editor>().DCO1_Range);
}

// However a program dialog opened and closed, the keys go back to the control with the mark.
TEST_F(Keys_After_Menus, EveryProgramDialogGivesTheKeysBackToTheMarkedControl) {
    struct Case {
        const char* name;
        std::function<void(Keys_After_Menus&)> open;
        std::function<void(Keys_After_Menus&)> close;
    };
    const auto from_menu = [](const char* menu, const char* item) {
        return [menu, item](Keys_After_Menus& t) {
            t.click_title(menu);
            t.click_entry(item);
        };
    };
    const auto esc = [](Keys_After_Menus& t) { t.press(Qt::Key_Escape); };
    const Case cases[] = {
        {"tone name, Esc", from_menu("Menu_Tone", "Menu_Tone_Name"), esc},
        {"tone name, Return", from_menu("Menu_Tone", "Menu_Tone_Name"),
         [](Keys_After_Menus& t) { t.press(Qt::Key_Return); }},
        {"tone name from a click on the name box, Esc",
         [](Keys_After_Menus& t) {
             QLineEdit* box = form<Editor>().Tone_Name;
             QTest::mouseClick(polvane().windowHandle(), Qt::LeftButton, {},
                               box->mapTo(&polvane(), box->rect().center()));
             t.settle();
         },
         esc},
        {"file dialog, Cancel",
         [](Keys_After_Menus& t) {
             t.click_title("Menu_File");
             t.click_entry("Menu_File_SYX");
             t.click_entry("Menu_File_SYX_Open");
         },
         [](Keys_After_Menus& t) {
             File_Dlg* d = loaded_form<File_Dlg>();
             ASSERT_NE(d, nullptr);
             QTest::mouseClick(d->FD_Button_Cancel, Qt::LeftButton);
             t.settle();
         }},
        {"MIDI setup, Esc", from_menu("Menu_MIDI", "Menu_MIDI_Setup"), esc},
        {"help, Esc", from_menu("Menu_Help", "Menu_Help_About"), esc},
    };
    for (const Case& c : cases) {
        for (bool menu_closed_first : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (menu_closed_first ? " after Edit, Esc" : ""));
            destroy_window();
            SetUp();
            if (menu_closed_first) {
                click_title("Menu_Edit");
                press(Qt::Key_Escape);
            }
            c.open(*this);
            ASSERT_NE(app().Open_Dialog, "");
            c.close(*this);
            ASSERT_EQ(app().Open_Dialog, "");
            expect_keys_reach(form<Editor>().DCO1_Range, Qt::Key_Up);
        }
    }
}

} // namespace
