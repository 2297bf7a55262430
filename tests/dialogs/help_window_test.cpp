// The help window driven as a user drives it: the Help menu's commands and F1, the page buttons,
// typing a keyword, clicking topics and credits, and the demonstration controls' keys and drags,
// all with real Qt events, checked against what the window shows and the program's dialog state.
#include "app/main_window.h"
#include "core/app_state.h"
#include "core/editor_state.h"
#include "core/help_topics.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "dialogs/help_state.h"
#include "dialogs/help_window.h"
#include "dialogs/tone_name_dialog.h"
#include "editors/editor_window.h"
#include "panel/knob_rules.h"
#include "panel/panel_state.h"
#include "panel/picture_store.h"
#include "panel/position_rules.h"
#include "platform/pic_box.h"
#include "tests/support/close_box.h"
#include "tests/support/main_menu.h"
#include "tests/support/panel_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

class HelpWindow : public Panel_Window_Fixture {
  protected:
    void SetUp() override {
        Panel_Window_Fixture::SetUp();
        // Clearing here means that later checks for an empty box list see only what the test
        // itself causes.
        boxes.calls.clear(); // the start's font message
    }

    void TearDown() override {
        // Runs after every test in this file and its subclass, so any MIDI output caused by the
        // help window fails the test.
        EXPECT_TRUE(sent().empty()) << "the help window sends nothing";
        Panel_Window_Fixture::TearDown();
    }

    // Runs a Help command and returns the form it loaded; EXPECT is used because gtest's ASSERT
    // macros compile only in functions returning void.
    Help& open(void (*command)()) {
        command();
        Help* h = loaded_form<Help>();
        EXPECT_NE(h, nullptr);
        return *h;
    }

    // The page the window shows: exactly one of the three.
    static QString page(Help& h) {
        // isVisibleTo measures visibility relative to the form, and the names are joined with
        // commas, so two visible pages or none can never equal a single page name.
        QStringList shown;
        for (QWidget* p : {h.Frame_Credits, h.Frame_Search, h.Frame_Howto})
            if (p->isVisibleTo(&h))
                shown << p->objectName();
        return shown.join(',');
    }

    static bool menus_enabled() {
        // Stays true only while each of the six main menus is enabled.
        bool all = true;
        for (const char* m :
             {"Menu_File", "Menu_Edit", "Menu_Tone", "Menu_MIDI", "Menu_Windows", "Menu_Help"})
            all = all && main_menu(m)->isEnabled();
        return all;
    }

    static void expect_closed() {
        // The state after closing: no Help form, no open-dialog name, and the menus, the editor
        // and its blink timer are all enabled again.
        EXPECT_EQ(loaded_form<Help>(), nullptr);
        EXPECT_EQ(app().Open_Dialog, "");
        EXPECT_TRUE(menus_enabled());
        EXPECT_TRUE(form<Editor>().isEnabled());
        EXPECT_TRUE(form<Editor>().Timer1.isEnabled());
    }
};

TEST_F(HelpWindow, EachCommandOpensItsPageAsTheProgramsDialogAndEscClosesIt) {
    struct Case {
        const char* command;
        std::function<void()> run;
        const char* page;
    };
    // F1 on an editor control opens the Search page, the same page as the Search command.
    const Case cases[] = {
        {"About", [] { menu_item("Menu_Help_About")->trigger(); }, "Frame_Credits"},
        {"How to use", [] { menu_item("Menu_Help_Howto")->trigger(); }, "Frame_Howto"},
        {"Search", [] { menu_item("Menu_Help_Search")->trigger(); }, "Frame_Search"},
        {"F1", [&] { QTest::keyClick(form<Editor>().DCO1_Range, Qt::Key_F1); }, "Frame_Search"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        c.run();
        Help* h = loaded_form<Help>();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(page(*h), c.page);
        EXPECT_EQ(app().Open_Dialog, "Help");
        EXPECT_FALSE(menus_enabled());
        EXPECT_FALSE(form<Editor>().isEnabled());
        EXPECT_EQ(h->sub_window()->windowTitle(), "Polvane Help");
        // 379 by 223 is the design's client size in twips divided by 15.
        EXPECT_EQ(h->size(), QSize(379, 223)) << "the client area";
        EXPECT_EQ(h->frame()->pos(), QPoint(25, 25));
        // The help sub-window has no minimize or maximize buttons.
        EXPECT_FALSE(h->sub_window()->windowFlags() & Qt::WindowMinMaxButtonsHint);
        EXPECT_TRUE(h->sub_window()->isVisible());
        EXPECT_EQ(h->sub_window()->mdiArea()->activeSubWindow(), h->sub_window());
        // Help_Mode follows the command: About for the credits page, Howto for the How-to page,
        // and Search for both the Search command and F1.
        EXPECT_EQ(help_state().Help_Mode, QString(c.page) == "Frame_Credits" ? "About"
                                          : QString(c.page) == "Frame_Howto" ? "Howto"
                                                                             : "Search");

        // Esc is sent to whichever widget has the focus, or to the form when nothing has it, as a
        // user's key would be.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : h,
                        Qt::Key_Escape);
        expect_closed();
    }
}

TEST_F(HelpWindow, SearchPutsTheKeysIntoTheKeywordBox) {
    Help& h = open(Help_Search_Open);
    // Search hands the focus to the keyword box so that typed keys go straight to it.
    EXPECT_TRUE(h.Help_Keyword->hasFocus());
    QTest::keyClicks(h.Help_Keyword, "ran");
    // "ran" selects the first topic that does not sort before it.
    EXPECT_EQ(h.Help_KeyList->currentItem()->text(), "Random Tone");
}

TEST_F(HelpWindow, ThePageButtonsSwitchPagesWithoutChangingTheMode) {
    Help& h = open(Help_About_Open);
    QTest::mouseClick(h.Cmd_Search, Qt::LeftButton);
    EXPECT_EQ(page(h), "Frame_Search");
    EXPECT_TRUE(h.Help_Keyword->hasFocus());

    QTest::mouseClick(h.Cmd_Howto, Qt::LeftButton);
    EXPECT_EQ(page(h), "Frame_Howto");
    // A page button keeps the focus after the click, except Search, which passes it to the keyword
    // box.
    EXPECT_TRUE(h.Cmd_Howto->hasFocus());
    EXPECT_EQ(h.Info->text(), "Select a control element on the left and read the corresponding "
                              "description here. With the keyboard, use TAB/SHIFT+TAB to jump "
                              "to the next/previous control.");
    // Showing the How-to page moves the panel's current-control mark to the lever.
    EXPECT_EQ(panel().Current_Control.data(), h.Pos_Sw);
    EXPECT_TRUE(form<Editor>().Timer1.isEnabled()) << "the demonstration controls blink";

    // Written before the page switch, to show that returning to About leaves this label alone
    // while the Credits list is rebuilt.
    h.Credits_Why->setText(" kept");
    QTest::mouseClick(h.Cmd_About, Qt::LeftButton);
    EXPECT_EQ(page(h), "Frame_Credits");
    EXPECT_TRUE(h.Cmd_About->hasFocus());
    EXPECT_EQ(h.Credits->count(), 11) << "rebuilt, not added twice";
    EXPECT_EQ(h.Credits_Why->text(), " kept");
    // Still About from the opening command; the page buttons never change the mode.
    EXPECT_EQ(help_state().Help_Mode, "About");

    // Only a click focuses the read-only About text; it hands the focus to its button at once.
    QTest::mouseClick(h.Cmd_Search, Qt::LeftButton);
    QTest::mouseClick(h.Cmd_About, Qt::LeftButton);
    QTest::mouseClick(h.About->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(h.Cmd_About->hasFocus());
}

TEST_F(HelpWindow, TheTopicListIsSortedIgnoringCase) {
    Help& h = open(Help_Search_Open);
    std::vector<std::string> shown;
    for (int i = 0; i < h.Help_KeyList->count(); ++i)
        shown.push_back(h.Help_KeyList->item(i)->text().toStdString());
    // Topic_List gives the same order as the window shows.
    EXPECT_EQ(shown, help::Topic_List());
    // Qt's own sorting would put every capital before the small letters.
    const auto at = [&](const char* title) {
        return std::find(shown.begin(), shown.end(), title) - shown.begin();
    };
    EXPECT_LT(at("Matrix"), at("MIDI Autoplay"));
    EXPECT_LT(at("MIDI keyboard (Sequencer)"), at("MIDI System Exclusive (Sysex)"));
    // Ignoring case, a small u sorts after every other first letter in the list, so this title is
    // last.
    EXPECT_EQ(shown.back(), "using mouse, keyboard");
}

TEST_F(HelpWindow, TypingAKeywordSelectsTheFirstTopicNotLessAndShowsItsText) {
    Help& h = open(Help_Search_Open);
    struct Case {
        const char* typed; // replaces the whole keyword
        const char* selected;
    };
    // The expected selections show a case-insensitive search: "zzz" is past every title and falls
    // to the last one, and the empty keyword selects the first one, Editor.
    const Case cases[] = {
        {"m", "Matrix"},
        {"midi k", "MIDI keyboard (Editor)"},
        {"MIDI KEYBOARD (S", "MIDI keyboard (Sequencer)"},
        {"se", "Sequencer"},
        {"zzz", "using mouse, keyboard"},
        {"", "Editor"},
        {"Keyboard", "Keyboard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Ctrl+A and Backspace empty the box, so each case's text replaces the keyword instead of
        // adding to it.
        QTest::keyClick(h.Help_Keyword, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(h.Help_Keyword, Qt::Key_Backspace);
        QTest::keyClicks(h.Help_Keyword, c.typed);
        ASSERT_NE(h.Help_KeyList->currentItem(), nullptr);
        EXPECT_EQ(h.Help_KeyList->currentItem()->text(), c.selected);
        // The description always shows the Topic_Text of whatever topic is selected.
        EXPECT_EQ(h.Help_Description->text().toStdString(),
                  help::Topic_Text(h.Help_KeyList->currentItem()->text().toStdString()));
    }
}

TEST_F(HelpWindow, ClickingATopicShowsItsTextAndKeyboardAndMouseShareOne) {
    Help& h = open(Help_Search_Open);
    const QString shared = "Please press the 'How to use Polvane' button for details.";
    for (const char* title : {"Keyboard", "Mouse", "using mouse, keyboard"}) {
        SCOPED_TRACE(title);
        QListWidgetItem* item = h.Help_KeyList->findItems(title, Qt::MatchExactly).front();
        // Scrolling first keeps the item's rectangle inside the viewport, so the click lands on
        // it.
        h.Help_KeyList->scrollToItem(item);
        QTest::mouseClick(h.Help_KeyList->viewport(), Qt::LeftButton, {},
                          h.Help_KeyList->visualItemRect(item).center());
        EXPECT_EQ(h.Help_Description->text(), shared);
    }
    // Home selects the first topic, Editor, which shows the main window's description.
    QTest::keyClick(h.Help_KeyList, Qt::Key_Home);
    EXPECT_EQ(h.Help_Description->text(), "This is the main window of Polvane. Here you can edit "
                                          "all the parameters of a tone and play notes or "
                                          "sequences.");
}

TEST_F(HelpWindow, F1OnAControlWhoseHelpNumberNamesNoTopicOpensSearchOnTheFirstEntry) {
    Editor& e = form<Editor>();
    // None of these numbers names a topic, including 0, a large value and a negative one.
    for (int help_number : {1, 4, 0, 500, -3}) {
        SCOPED_TRACE(help_number);
        e.DCO1_Range->HelpContextID = help_number;
        e.DCO1_Range->setFocus();
        ASSERT_EQ(panel().Current_Control.data(), e.DCO1_Range);
        // A blink-timer tick reads the focused control's help number into Help_Topic_Index, which
        // must stay within 0 to 100 even for 500 and -3.
        e.Timer1.fire();
        EXPECT_GE(editors().Help_Topic_Index, 0);
        EXPECT_LE(editors().Help_Topic_Index, 100);

        QTest::keyClick(e.DCO1_Range, Qt::Key_F1);
        Help* h = loaded_form<Help>();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(page(*h), "Frame_Search");
        // With no topic found, the keyword stays empty and the first entry is selected without any
        // message box.
        EXPECT_EQ(h->Help_Keyword->text(), "");
        ASSERT_NE(h->Help_KeyList->currentItem(), nullptr);
        EXPECT_EQ(h->Help_KeyList->currentItem()->text(), "Editor");
        EXPECT_TRUE(h->Help_Description->text().startsWith("This is the main window"));
        EXPECT_TRUE(boxes.calls.empty())
            << "no error: " << (boxes.calls.empty() ? "" : boxes.calls.front().text.toStdString());
        // Unloading lets the next number open a fresh window.
        h->unload();
    }
}

TEST_F(HelpWindow, TheKeptHelpNumberOfATopicRowOpensOnThatTopic) {
    // In the topic table, row 85 is Matrix, so opening Search puts that title into the keyword box
    // and selects it.
    editors().Help_Topic_Index = 85;
    Help& h = open(Help_Search_Open);
    EXPECT_EQ(h.Help_Keyword->text(), "Matrix");
    EXPECT_EQ(h.Help_KeyList->currentItem()->text(), "Matrix");
}

TEST_F(HelpWindow, TheAboutPageShowsItsTextLineByLineAndEachNamesReason) {
    Help& h = open(Help_About_Open);
    // The empty last element comes from the line break after the final line.
    const QStringList lines = h.About->toPlainText().split('\n');
    const QStringList expected = {
        "Polvane is an interactive editor for the Roland JX-8P synthesizer based on the design of "
        "the Roland Programmer PG-800. ",
        "Polvane has additional features:",
        QString::fromUtf8("\u00b0 TONE and PATCH parameters"),
        QString::fromUtf8("\u00b0 MIDI Sysex messages & files"),
        QString::fromUtf8("\u00b0 Random sound generation"),
        QString::fromUtf8("\u00b0 Built-in Sequencer"),
        "",
        "",
        "Very special thanks to:",
        "",
        QString::fromUtf8(" \u00b0 Roland"),
        "    for the JX-8P and the PG-800 programmer whose panel Polvane follows",
        "",
        QString::fromUtf8(" \u00b0 The Qt and RtMidi projects"),
        "    for the toolkit and the MIDI layer Polvane stands on",
        "",
        QString::fromUtf8(" \u00b0 All Polvane users"),
        "",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(h.About->isReadOnly());

    // ASSERT because the loop reads item i for each of the 11 rows.
    ASSERT_EQ(h.Credits->count(), 11);
    QStringList names;
    for (int i = 0; i < h.Credits->count(); ++i) {
        QListWidgetItem* item = h.Credits->item(i);
        names << item->text();
        h.Credits->scrollToItem(item);
        QTest::mouseClick(h.Credits->viewport(), Qt::LeftButton, {},
                          h.Credits->visualItemRect(item).center());
        EXPECT_EQ(h.Credits_Why->text().toStdString(),
                  help::Credits_Why(item->text().toStdString()));
        // Every reason starts with the blank that Credits_Why adds and has text after it.
        EXPECT_TRUE(h.Credits_Why->text().startsWith(' '));
        EXPECT_GT(h.Credits_Why->text().size(), 1) << item->text().toStdString();
    }
    EXPECT_EQ(names.front(), "Roland");
    // A set of 11 from 11 items means no name repeats.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 11) << "each name once";
}

TEST_F(HelpWindow, TabRunsThroughTheButtonsThenThePagesControls) {
    Help& h = open(Help_Howto_Open);
    const std::vector<QWidget*> howto = {h.Cmd_About,  h.Cmd_Search, h.Cmd_Howto, h.Pos_Sw,
                                         h.Tune_Knopf, h.Slider,     h.Switch,    &h.LED_SW(0)};
    h.Cmd_About->setFocus();
    for (std::size_t i = 1; i < howto.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), howto[i]) << i;
    }
    // On the Search page, Tab skips the hidden How-to controls and goes from the last button to
    // the keyword box, then to the list.
    QTest::mouseClick(h.Cmd_Search, Qt::LeftButton);
    h.Cmd_Howto->setFocus();
    QTest::keyClick(h.Cmd_Howto, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.Help_Keyword);
    QTest::keyClick(h.Help_Keyword, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), h.Help_KeyList);
}

// The demonstration controls -------------------------------------------------------------------

class HelpDemo : public HelpWindow {
  protected:
    void SetUp() override {
        HelpWindow::SetUp();
        // Every demonstration test starts with the How-to page shown.
        h = &open(Help_Howto_Open);
    }

    Pic_Box* control(const std::string& name) {
        if (name == "Pos_Sw")
            return h->Pos_Sw;
        if (name == "Tune")
            return h->Tune;
        if (name == "Tune_Knopf")
            return h->Tune_Knopf;
        if (name == "Slider")
            return h->Slider;
        if (name == "Switch")
            return h->Switch;
        // Any other name must end in a digit that gives the light's index; "LED_SW3" gives
        // LED_SW(3).
        return &h->LED_SW(name.back() - '0');
    }
    // A value and its control's place, as earlier steps would have left them.
    void put(int i, int v) {
        // Knob values arrive already converted by Tune_Value, so negative semitones are stored in
        // one byte.
        help_state().Help_Demo_Values[i] = static_cast<uint8_t>(v);
        if (i == help::Lever)
            h->Pos_Sw->setTop(help::Lever_Top_For(v));
        else if (i == help::Slider)
            h->Slider->setTop(help::Slider_Top_For(v));
        else if (i == help::Switch)
            h->Switch->setTop(v > 63 ? 5 : 15);
    }
    QString shown() const { return h->HName->text(); }
    int value(int i) const { return help_state().Help_Demo_Values[i]; }
    // Tune_Knopf's left and top are the knob pointer's position.
    QPoint pointer() const { return {h->Tune_Knopf->Left(), h->Tune_Knopf->Top()}; }
    static QPoint pointer_at(int semitones) {
        const PointerPos p = knob_pointer_pos(12, 10, 12, semitones);
        return {p.left, p.top};
    }

    Help* h = nullptr;
};

struct Key_Case {
    const char* control;
    int start; // the control's value, semitones for the knob
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* shown; // "" when the display is left as it was
    int value;         // semitones for the knob
    int top;           // the control's top; the knob's pointer is checked by its semitones
};

TEST_F(HelpDemo, EachControlsKeysStepItsValueShowItAndMoveIt) {
    // Qt sets the keypad modifier on keypad keys, so the cases keep the keypad plus and minus
    // apart from the main keys.
    const Qt::KeyboardModifiers none = Qt::NoModifier, pad = Qt::KeypadModifier;
    // Lever bands are 0–31, 32–63, 64–95 and 96–127, shown 4 down to 1 and placed at tops 35, 25,
    // 15 and 5. The slider numbers fit top = 85 − v·80/127 and shown = v·99/127, each truncated:
    // 84 gives 33 and 65. Up from 96 stops at 127, keypad minus from 31 stops at 0, and a key that
    // is not handled still shows the current value.
    const Key_Case cases[] = {
        // Lever: 4 at the bottom (35) to 1 at the top (5), 32 a step.
        {"Pos_Sw", 0, Qt::Key_Down, none, "4", 0, 35},
        {"Pos_Sw", 0, Qt::Key_Up, none, "3", 32, 25},
        {"Pos_Sw", 32, Qt::Key_Up, none, "2", 64, 15},
        {"Pos_Sw", 64, Qt::Key_PageUp, none, "1", 96, 5},
        {"Pos_Sw", 96, Qt::Key_Up, none, "1", 127, 5},
        {"Pos_Sw", 127, Qt::Key_Down, none, "2", 95, 15},
        {"Pos_Sw", 95, Qt::Key_PageDown, none, "3", 63, 25},
        {"Pos_Sw", 31, Qt::Key_Minus, pad, "4", 0, 35},
        {"Pos_Sw", 0, Qt::Key_Plus, pad, "3", 32, 25},
        {"Pos_Sw", 0, Qt::Key_Home, none, "1", 127, 5},
        {"Pos_Sw", 127, Qt::Key_End, none, "4", 0, 35},
        {"Pos_Sw", 50, Qt::Key_A, none, "3", 50, 25},
        // Slider: 0..127 over 85..5, shown 0..99.
        {"Slider", 0, Qt::Key_End, none, "0", 0, 85},
        {"Slider", 0, Qt::Key_Home, none, "99", 127, 5},
        {"Slider", 0, Qt::Key_PageUp, none, "12", 16, 75},
        {"Slider", 0, Qt::Key_Down, none, "0", 0, 85},
        {"Slider", 127, Qt::Key_Up, none, "99", 127, 5},
        {"Slider", 10, Qt::Key_Plus, pad, "8", 11, 79},
        {"Slider", 100, Qt::Key_PageDown, none, "65", 84, 33},
        {"Slider", 40, Qt::Key_X, none, "31", 40, 60},
        // Knob: semitones -12..12.
        {"Tune_Knopf", 0, Qt::Key_Home, none, "12", 12, 0},
        {"Tune_Knopf", 0, Qt::Key_End, none, "-12", -12, 0},
        {"Tune_Knopf", 5, Qt::Key_0, none, "0", 0, 0},
        {"Tune_Knopf", 5, Qt::Key_0, pad, "0", 0, 0},
        {"Tune_Knopf", 0, Qt::Key_Down, none, "-1", -1, 0},
        {"Tune_Knopf", -12, Qt::Key_Down, none, "-12", -12, 0},
        {"Tune_Knopf", 5, Qt::Key_Down, none, "4", 4, 0},
        {"Tune_Knopf", 0, Qt::Key_Right, none, "1", 1, 0},
        {"Tune_Knopf", 3, Qt::Key_Left, none, "2", 2, 0},
        {"Tune_Knopf", 0, Qt::Key_PageUp, none, "6", 6, 0},
        {"Tune_Knopf", 10, Qt::Key_PageUp, none, "12", 12, 0},
        {"Tune", 3, Qt::Key_Plus, pad, "4", 4, 0},
        {"Tune", 3, Qt::Key_Q, none, "3", 3, 0},
        // Switch: every key of its list flips it, whatever its direction.
        {"Switch", 0, Qt::Key_Up, none, "ON", 64, 5},
        {"Switch", 0, Qt::Key_Down, none, "ON", 64, 5},
        {"Switch", 64, Qt::Key_Up, none, "OFF", 0, 15},
        {"Switch", 64, Qt::Key_End, none, "OFF", 0, 15},
        {"Switch", 0, Qt::Key_Minus, pad, "ON", 64, 5},
        {"Switch", 0, Qt::Key_Left, none, "", 0, 15},
        {"Switch", 0, Qt::Key_Space, none, "", 0, 15},
    };
    for (const Key_Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " from " + std::to_string(c.start) + " key " +
                     QKeySequence(c.key).toString().toStdString());
        Pic_Box* box = control(c.control);
        const bool knob = box == h->Tune || box == h->Tune_Knopf;
        // Selects which slot of Help_Demo_Values the case checks; the two knob pictures share one
        // slot.
        const int i = knob               ? help::Knob
                      : box == h->Pos_Sw ? help::Lever
                      : box == h->Slider ? help::Slider
                                         : help::Switch;
        put(i, knob ? Tune_Value(c.start) : c.start);
        box->setFocus();
        // A known text and a stopped timer let the checks tell whether the key wrote the display
        // and restarted the timer.
        h->HName->setText("before");
        Timer_Display().setEnabled(false);
        QTest::keyClick(box, c.key, c.modifiers);

        EXPECT_EQ(shown(), *c.shown ? c.shown : "before");
        EXPECT_EQ(Timer_Display().isEnabled(), *c.shown != '\0')
            << "a shown value is taken back after two seconds";
        if (knob) {
            EXPECT_EQ(value(i), Tune_Value(c.value)) << "the lowest byte of the semitone";
            // The knob's pointer must sit where pointer_at puts it for the expected semitone.
            EXPECT_EQ(pointer(), pointer_at(c.value));
        } else {
            EXPECT_EQ(value(i), c.value);
            EXPECT_EQ(box->Top(), c.top);
        }
    }
}

TEST_F(HelpDemo, TheSelectorsKeysLightTheNextLightOrLeaveIt) {
    struct Case {
        int lit;
        Qt::Key key;
        const char* shown;
        int now_lit;
    };
    // Lights 0 to 3 show A to D. Down moves to the next higher light and Up or PageUp to the next
    // lower one, stopping at 3 and 0 but still showing the letter. Home and Right change nothing
    // and show nothing.
    const Case cases[] = {
        {3, Qt::Key_Down, "D", 3},   {0, Qt::Key_Up, "A", 0},       {0, Qt::Key_Down, "B", 1},
        {2, Qt::Key_PageUp, "B", 1}, {1, Qt::Key_PageDown, "C", 2}, {2, Qt::Key_Home, "x", 2},
        {1, Qt::Key_Right, "x", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lit) + " key " +
                     QKeySequence(c.key).toString().toStdString());
        // A click selects the light and gives it the focus, so the key below goes to it.
        QTest::mouseClick(&h->LED_SW(c.lit), Qt::LeftButton);
        h->HName->setText("x");
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(help_state().LED_SW_Index, c.now_lit);
        // The selector's demonstration value mirrors LED_SW_Index.
        EXPECT_EQ(value(help::Selector), c.now_lit);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(shows(&h->LED_SW(i), LED(i == c.now_lit ? 1 : 0))) << i;
        // The mark follows the lit light.
        EXPECT_EQ(panel().Current_Control.data(), &h->LED_SW(c.now_lit));
    }
}

TEST_F(HelpDemo, TabLeavesTheSelectorForTheLeverAndShiftTabForTheSwitch) {
    h->LED_SW(0).setFocus();
    QTest::keyClick(&h->LED_SW(0), Qt::Key_Tab);
    EXPECT_TRUE(h->Pos_Sw->hasFocus());
    EXPECT_EQ(panel().Current_Control.data(), h->Pos_Sw);
    EXPECT_TRUE(shows(&h->LED_SW(0), LED(1))) << "the lit light stays lit";

    // Lights 1 to 3 are not in the tab order, yet Shift+Tab from light 2 still leaves the selector
    // for the switch.
    QTest::mouseClick(&h->LED_SW(2), Qt::LeftButton);
    QTest::keyClick(&h->LED_SW(2), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(h->Switch->hasFocus());
    EXPECT_EQ(panel().Current_Control.data(), h->Switch);
    EXPECT_EQ(help_state().LED_SW_Index, 2);
}

TEST_F(HelpDemo, APressOnALightShowsItsLetterAndTheClickSelectsIt) {
    // A press alone shows the letter and the hint, but the selection and the mark wait for the
    // release.
    QTest::mousePress(&h->LED_SW(2), Qt::LeftButton);
    EXPECT_EQ(shown(), "C");
    EXPECT_EQ(help_state().LED_SW_Index, 0) << "not selected before the click";
    EXPECT_EQ(panel().Current_Control.data(), &h->LED_SW(0)) << "the lit light has the mark";
    EXPECT_EQ(h->Info->text().left(15), "Click to change");
    QTest::mouseRelease(&h->LED_SW(2), Qt::LeftButton);
    EXPECT_EQ(help_state().LED_SW_Index, 2);
    EXPECT_EQ(panel().Current_Control.data(), &h->LED_SW(2));
    EXPECT_TRUE(shows(&h->LED_SW(2), LED(1)));
    EXPECT_TRUE(shows(&h->LED_SW(0), LED(0)));
}

TEST_F(HelpDemo, AClickOrAPressOnTheSwitchFlipsItOnceEach) {
    QTest::mouseClick(h->Switch, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown(), "ON");
    EXPECT_EQ(h->Switch->Top(), 5);
    // The right button flips the switch as well.
    QTest::mouseClick(h->Switch, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown(), "OFF");
    EXPECT_EQ(h->Switch->Top(), 15);
    QTest::mouseDClick(h->Switch, Qt::LeftButton, {}, QPoint(5, 5));
    // After the two clicks the switch is back at 0, so ending at 0 again means the double click
    // flipped it an even number of times.
    EXPECT_EQ(value(help::Switch), 0) << "a double click is one press more than the click";
}

struct Drag_Case {
    const char* control;
    int start;
    // Inside the control's border: a press at the first point, then moves with the button held.
    std::vector<QPoint> moves;
    const char* shown;
    int value; // semitones for the knob
    int top;
};

TEST_F(HelpDemo, DraggingMovesEachControlByThePointersDistance) {
    // Each move, not each change of position, adds the pointer's height above the control's inside
    // top: two moves to −20 give 0+20+20 = 40, and a move to 0 after −10 keeps 60. Results stop at
    // 0 and 127. For the knob only the horizontal motion counts, since the move to (21, 5) keeps
    // 5.
    const Drag_Case cases[] = {
        // Lever and slider: the value falls by the pointer's distance below the top edge.
        {"Pos_Sw", 0, {{8, 8}, {8, -20}}, "4", 20, 35},
        {"Pos_Sw", 0, {{8, 8}, {8, -20}, {8, -20}}, "3", 40, 25},
        {"Pos_Sw", 100, {{8, 8}, {8, 30}}, "2", 70, 15},
        {"Pos_Sw", 100, {{8, 8}, {8, -400}}, "1", 127, 5},
        {"Pos_Sw", 100, {{8, 8}, {8, 400}}, "4", 0, 35},
        {"Slider", 50, {{8, 8}, {8, 3}}, "36", 47, 56},
        {"Slider", 50, {{8, 8}, {8, -10}, {8, 0}}, "46", 60, 48},
        {"Slider", 50, {{8, 8}, {8, -400}}, "99", 127, 5},
        // Knob: four pixels a semitone, counted from 0 after the press gave it the focus.
        {"Tune", 0, {{20, 13}, {14, 13}}, "4", 4, 0},
        {"Tune", 0, {{20, 13}, {14, 13}, {10, 13}}, "2", 2, 0},
        {"Tune", 0, {{20, 13}, {21, 13}, {21, 5}}, "5", 5, 0},
        {"Tune", 10, {{20, 13}, {40, 13}}, "12", 12, 0},
        {"Tune_Knopf", -3, {{1, 1}, {-7, 1}}, "-5", -5, 0},
    };
    for (const Drag_Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " from " + std::to_string(c.start));
        Pic_Box* box = control(c.control);
        const bool knob = box == h->Tune || box == h->Tune_Knopf;
        const int i = knob ? help::Knob : box == h->Pos_Sw ? help::Lever : help::Slider;
        put(i, knob ? Tune_Value(c.start) : c.start);
        if (knob) {
            h->Tune_Knopf->setLeft(pointer_at(c.start).x());
            h->Tune_Knopf->setTop(pointer_at(c.start).y());
        }
        h->Cmd_Howto->setFocus(); // the press gives the focus anew
        // Adding the border width makes the case points relative to the inside of the border.
        const QPoint border(box->border_width(), box->border_width());
        QTest::mousePress(box, Qt::LeftButton, {}, c.moves.front() + border);
        for (std::size_t m = 1; m < c.moves.size(); ++m)
            QTest::mouseMove(box, c.moves[m] + border);
        QTest::mouseRelease(box, Qt::LeftButton, {}, c.moves.back() + border);
        EXPECT_EQ(shown(), c.shown);
        if (knob) {
            EXPECT_EQ(value(i), Tune_Value(c.value));
            EXPECT_EQ(pointer(), pointer_at(c.value));
        } else {
            EXPECT_EQ(value(i), c.value);
            EXPECT_EQ(box->Top(), c.top);
        }
        // A lever drag also records parameter 0 and the final value in the editors' last-drag
        // state.
        if (box == h->Pos_Sw) {
            EXPECT_EQ(editors().Last_Drag_Param, 0);
            EXPECT_EQ(editors().Last_Drag_Value, c.value);
        }
        // Moving with no button held does nothing.
        h->HName->setText("x");
        QTest::mouseMove(box, QPoint(2, -50));
        EXPECT_EQ(shown(), "x");
    }
}

TEST_F(HelpDemo, APressOnTheKnobOrSliderShowsItsValueAgain) {
    put(help::Slider, 127);
    // A press on the slider shows its value again without changing it; 127 shows 99.
    QTest::mousePress(h->Slider, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(shown(), "99");
    QTest::mouseRelease(h->Slider, Qt::LeftButton, {}, QPoint(4, 4));
    put(help::Knob, Tune_Value(-7));
    QTest::mousePress(h->Tune, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(shown(), "-7");
    QTest::mouseRelease(h->Tune, Qt::LeftButton, {}, QPoint(4, 4));
    h->HName->setText("x");
    QTest::mouseClick(h->Pos_Sw, Qt::LeftButton, {}, QPoint(4, 4));
    // The lever's display comes only from moves and keys.
    EXPECT_EQ(shown(), "x") << "a press on the lever shows nothing";
}

TEST_F(HelpDemo, TwoSecondsAfterAValueTheDisplayReadsWaiting) {
    // The display starts with this text when the page opens.
    EXPECT_EQ(shown(), "Waiting for action...");
    h->Slider->setFocus();
    QTest::keyClick(h->Slider, Qt::Key_Home);
    EXPECT_EQ(shown(), "99");
    ASSERT_TRUE(Timer_Display().isEnabled());
    // The two seconds are 2000 ms.
    EXPECT_EQ(Timer_Display().interval(), 2000);
    // Both names are set so the check can show that the tick writes only the help display, not the
    // editor's name box.
    tones().Tone_Name_Text = "PIANO 1";
    form<Editor>().Tone_Name->setText("99");
    Timer_Display().fire();
    EXPECT_EQ(shown(), "Waiting...");
    EXPECT_EQ(form<Editor>().Tone_Name->text(), "99") << "the editors' name boxes are left alone";
}

TEST_F(HelpDemo, FocusGivesEachControlItsHintAndTheMarkMovesWithIt) {
    struct Case {
        const char* control;
        Pic_Box* marked;
        const char* hint_start;
    };
    // The hint starts are long enough to tell the lever's text from the slider's; focusing Tune
    // marks Tune_Knopf, and focusing light 3 marks the lit light 0.
    const Case cases[] = {
        {"Pos_Sw", h->Pos_Sw, "Click and hold down a mouse button, move up or down.\nKeyboard: up"},
        {"Tune", h->Tune_Knopf, "Click and hold down a mouse button and move left or right."},
        {"Slider", h->Slider, "Click and hold down a mouse button, move up or down.\nKeyboard: cu"},
        {"Switch", h->Switch, "Click to change. Applies to:\n Editor: VCA Mode"},
        {"LED_SW3", &h->LED_SW(0), "Click to change. Applies to:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Pic_Box* box = control(c.control);
        box->setFocus();
        EXPECT_EQ(panel().Current_Control.data(), c.marked);
        EXPECT_TRUE(h->Info->text().startsWith(c.hint_start)) << h->Info->text().toStdString();
    }
}

TEST_F(HelpDemo, TheBlinkerFlashesTheFocusedControlAndLeavingPutsItsPictureBack) {
    Editor& e = form<Editor>();
    ASSERT_TRUE(e.Timer1.isEnabled());
    struct Case {
        Pic_Box* focus;
        Pic_Box* blinking;
        QPixmap normal, flash;
    };
    const Case cases[] = {
        {h->Pos_Sw, h->Pos_Sw, Buttons(0), Buttons(1)},
        {h->Switch, h->Switch, Buttons(2), Buttons(3)},
        {h->Slider, h->Slider, Buttons(6), Buttons(7)},
        {h->Tune, h->Tune_Knopf, Buttons(4), Buttons(5)},
        // The marked light of the selector is its lit one, which flashes dark.
        {&h->LED_SW(2), &h->LED_SW(0), LED(1), LED(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blinking->Name().toStdString());
        c.focus->setFocus();
        bool normal = false, flash = false;
        // Two ticks cover both phases, whichever phase the blinker is in.
        for (int tick = 0; tick < 2; ++tick) {
            e.Timer1.fire();
            normal = normal || shows(c.blinking, c.normal);
            flash = flash || shows(c.blinking, c.flash);
        }
        EXPECT_TRUE(normal && flash);
        EXPECT_EQ(editors().Help_Topic_Index, 0) << "they carry help number 0";
        // Moving the focus away must leave the normal picture, not a flash caught in mid-blink.
        h->Cmd_Howto->setFocus();
        EXPECT_TRUE(shows(c.blinking, c.normal));
    }
}

TEST_F(HelpDemo, ReopeningPutsEveryControlAndValueBackToItsStart) {
    h->Pos_Sw->setFocus();
    QTest::keyClick(h->Pos_Sw, Qt::Key_Home);
    QTest::mouseClick(h->Switch, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(&h->LED_SW(2), Qt::LeftButton);
    h->Tune_Knopf->setFocus();
    QTest::keyClick(h->Tune_Knopf, Qt::Key_Home);
    h->Slider->setFocus();
    QTest::keyClick(h->Slider, Qt::Key_Home);
    // Esc from the slider closes the window with every control moved from its start.
    QTest::keyClick(h->Slider, Qt::Key_Escape);
    expect_closed();

    for (void (*command)() : {Help_Howto_Open, Help_About_Open}) {
        h = &open(command);
        // The About command opens the credits page, so the How-to page is shown with its button.
        QTest::mouseClick(h->Cmd_Howto, Qt::LeftButton);
        EXPECT_EQ(h->Pos_Sw->Top(), 35);
        EXPECT_EQ(h->Slider->Top(), 85);
        EXPECT_EQ(h->Switch->Top(), 15);
        EXPECT_EQ(pointer(), pointer_at(0));
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(shows(&h->LED_SW(i), LED(i == 0 ? 1 : 0))) << i;
        EXPECT_EQ(help_state().LED_SW_Index, 0);
        // The first step counts from what the controls show.
        h->Pos_Sw->setFocus();
        // Down from the reset lever value 0 stays at 0 and shows 4; the switch goes from off to
        // ON; the selector goes from A to B.
        QTest::keyClick(h->Pos_Sw, Qt::Key_Down);
        EXPECT_EQ(shown(), "4");
        QTest::mouseClick(h->Switch, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(shown(), "ON");
        EXPECT_EQ(h->Switch->Top(), 5);
        h->LED_SW(0).setFocus();
        QTest::keyClick(&h->LED_SW(0), Qt::Key_Down);
        EXPECT_EQ(shown(), "B");
        // Unloaded so that the next command loads a new form.
        h->unload();
    }
}

// The dialog scheme ----------------------------------------------------------------------------

TEST_F(HelpWindow, EscAndTheCloseBoxGiveTheMarkBackToTheControlFocusedBefore) {
    Editor& e = form<Editor>();
    // Round 0 closes with Esc and round 1 with the sub-window's close box.
    for (int close_box = 0; close_box < 2; ++close_box) {
        for (void (*command)() : {Help_About_Open, Help_Howto_Open, Help_Search_Open}) {
            e.VCF_Res->setFocus();
            ASSERT_EQ(panel().Current_Control.data(), e.VCF_Res);
            Help& h = open(command);
            if (close_box)
                ASSERT_TRUE(click_close_box(h.sub_window()));
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            expect_closed();
            // Closing puts the mark and the focus back on the control that had them before the
            // window opened.
            EXPECT_EQ(panel().Current_Control.data(), e.VCF_Res);
            EXPECT_TRUE(e.VCF_Res->hasFocus()) << "its keys work again";
        }
    }
}

TEST_F(HelpWindow, NoHelpCommandOpensASecondDialog) {
    // With the tone-name dialog open, the Help commands must not load a form or replace the
    // open-dialog name.
    TName_Open();
    ASSERT_EQ(app().Open_Dialog, "TName");
    for (void (*command)() : {Help_About_Open, Help_Howto_Open, Help_Search_Open}) {
        command();
        EXPECT_EQ(loaded_form<Help>(), nullptr);
        EXPECT_EQ(app().Open_Dialog, "TName");
    }
    // F1 in the tone-name box opens nothing while that dialog is up.
    QTest::keyClick(loaded_form<TName>()->Tone_Name, Qt::Key_F1);
    EXPECT_EQ(loaded_form<Help>(), nullptr) << "F1 is the disabled Help menu's";
    // Unloading the tone-name dialog alone must restore the closed state that expect_closed
    // checks.
    unload_form<TName>();
    expect_closed();

    // Nor a second help window, from the code or from F1 in the keyword box.
    Help& h = open(Help_Search_Open);
    // F1 in the keyword box and the About and How-to commands leave the same form on the Search
    // page.
    QTest::keyClick(h.Help_Keyword, Qt::Key_F1);
    Help_About_Open();
    Help_Howto_Open();
    // Comparing addresses shows that the first form is kept, not replaced.
    EXPECT_EQ(&h, loaded_form<Help>());
    EXPECT_EQ(page(h), "Frame_Search");
    h.unload();
    expect_closed();
}

} // namespace
