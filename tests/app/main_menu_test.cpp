/*
 * Checks the main window's menu bar against its design: the whole entry tree with captions,
 * shortcuts and visibility, the two check marks, Reset Settings, New Sequence, the generated list
 * of child windows, and the MIDI commands that stop playback. Each test builds the window with
 * start(), fires menu actions directly with trigger(), and reads the message boxes the code raised
 * from boxes.calls. Table-driven tests rebuild the window for each row and call destroy_window at
 * the end of the row, so no row sees another row's state.
 */
#include "app/menu_commands.h"
#include "core/app_state.h"
#include "core/editor_state.h"
#include "core/file_dialog_state.h"
#include "core/midi_output.h"
#include "core/playback.h"
#include "core/sequence_state.h"
#include "dialogs/midi_setup_dialog.h"
#include "editors/editor_window.h"
#include "platform/midi_recorder.h"
#include "platform/vb_timer.h"
#include "sequencer/sequencer_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/main_menu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// One flattened menu entry as the tree walk sees it; its strings point into bytes owned by a
// separate store vector, which must outlive the entries.
struct Entry {
    const char* path; // menu path of the entry, by captions without access keys
    const char* name;
    const char* caption;
    const char* shortcut;
    bool visible;
};

// Removes every '&', so "Se&quence" becomes "Sequence"; the paths in the expected table are built
// from these plain captions.
QString plain(QString caption) {
    return caption.remove('&');
}

// Walks the menu depth-first: each action is appended before the entries of its own submenu, so
// the expected table must list parents right before their children.
void collect(QMenu* menu, const QString& path, std::vector<Entry>& out,
             std::vector<QByteArray>& store) {
    for (QAction* a : menu->actions()) {
        // Copies a string's UTF-8 bytes into store and returns a pointer into that copy, because
        // the temporary QString and QByteArray would otherwise be gone when Entry is read.
        auto keep = [&store](const QString& s) {
            store.push_back(s.toUtf8());
            return store.back().constData();
        };
        // A separator has no text of its own; "-" stands for it so the tables can show it.
        const QString caption = a->isSeparator() ? QStringLiteral("-") : a->text();
        // A submenu entry is named by its QMenu's objectName, not by the action's objectName.
        const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
        out.push_back({keep(path), keep(name), keep(caption),
                       keep(a->shortcut().toString(QKeySequence::PortableText)), a->isVisible()});
        // The child path extends the parent's, e.g. "File" + " > " + "Tone" gives "File > Tone".
        if (a->menu())
            collect(a->menu(), path + " > " + plain(a->text()), out, store);
    }
}

} // namespace

using Main_Menu = App_Fixture;

TEST_F(Main_Menu, TreeHasTheDesignedCaptionsShortcutsAndHiddenEntries) {
    start();
    // The hidden entries are the separators and the empty slots under File > Tone and File >
    // Sequence, plus Receive; Receive's caption keeps its trailing space, and it must match
    // exactly.
    const Entry expected[] = {
        {"File", "Menu_File_SYX", "&Tone", "", true},
        {"File > Tone", "Menu_File_SYX_New", "&New", "Ctrl+N", true},
        {"File > Tone", "Menu_File_SYX_Open", "&Open...", "Ctrl+O", true},
        {"File > Tone", "Menu_File_SYX_Save", "&Save", "Ctrl+S", true},
        {"File > Tone", "Menu_File_SYX_SaveAs", "Save &as...", "", true},
        {"File > Tone", "Menu_File_SYX_Trenn_1", "-", "", false},
        {"File > Tone", "Menu_File_SYX_1", "", "", false},
        {"File > Tone", "Menu_File_SYX_2", "", "", false},
        {"File > Tone", "Menu_File_SYX_3", "", "", false},
        {"File > Tone", "Menu_File_SYX_4", "", "", false},
        {"File", "Menu_File_Seq", "Se&quence", "", true},
        {"File > Sequence", "Menu_File_Seq_New", "&New", "", true},
        {"File > Sequence", "Menu_File_Seq_Open", "&Open...", "", true},
        {"File > Sequence", "Menu_File_Seq_Save", "&Save", "", true},
        {"File > Sequence", "Menu_File_Seq_SaveAs", "Save &as...", "", true},
        {"File > Sequence", "Menu_File_Seq_Trenn_1", "-", "", false},
        {"File > Sequence", "Menu_File_Seq_1", "", "", false},
        {"File > Sequence", "Menu_File_Seq_2", "", "", false},
        {"File > Sequence", "Menu_File_Seq_3", "", "", false},
        {"File > Sequence", "Menu_File_Seq_4", "", "", false},
        {"File", "Menu_File_Osc", "&Oscillator", "", true},
        {"File > Oscillator", "Menu_File_Osc_Open", "&Open...", "", true},
        {"File > Oscillator", "Menu_File_Osc_SaveAs", "Save &as...", "", true},
        {"File", "Menu_File_Trenn_2", "-", "", true},
        {"File", "Menu_File_Exit", "E&xit", "Ctrl+X", true},
        {"Edit", "Menu_Edit_Undo", "&Undo", "Ctrl+Z", true},
        {"MIDI", "Menu_MIDI_CloseOutput", "&Close MIDI Output", "Ctrl+C", true},
        {"MIDI", "Menu_MIDI_Setup", "&Setup...", "", true},
        {"MIDI", "Menu_MIDI_Trenn", "-", "", true},
        {"MIDI", "Menu_MIDI_Osc", "Osc&illator...", "Ctrl+I", true},
        {"MIDI", "Menu_MIDI_Seq", "Seq&uencer...", "Ctrl+U", true},
        {"MIDI", "Menu_MIDI_Seq_Load", "Preload Sequence", "", true},
        {"Tone", "Menu_Tone_Name", "&Name...", "", true},
        {"Tone", "Menu_Tone_Patch", "&Patch...", "Ctrl+P", true},
        {"Tone", "Menu_Tone_Trenn1", "-", "", true},
        {"Tone", "Menu_Tone_Random", "&Random", "Ctrl+R", true},
        {"Tone", "Menu_Tone_Trenn2", "-", "", true},
        {"Tone", "Menu_Tone_Receive", "Recei&ve ", "Ctrl+V", false},
        {"Tone", "Menu_Tone_Send", "Sen&d", "Ctrl+T", true},
        {"Windows", "Menu_Windows_SavePos", "&Save Positions", "", true},
        {"Windows", "Menu_Windows_Reset", "&Reset Settings...", "", true},
        {"Help", "Menu_Help_Howto", "&How to use Polvane...", "", true},
        {"Help", "Menu_Help_Search", "&Search...", "F1", true},
        {"Help", "Menu_Help_Trenn", "-", "", true},
        {"Help", "Menu_Help_About", "&About...", "", true},
    };
    // The six titles in menu bar order, matched against bar[i] by index.
    const char* top[][2] = {{"Menu_File", "&File"},       {"Menu_Edit", "&Edit"},
                            {"Menu_MIDI", "&MIDI"},       {"Menu_Tone", "&Tone"},
                            {"Menu_Windows", "&Windows"}, {"Menu_Help", "&Help"}};

    std::vector<Entry> actual;
    std::vector<QByteArray> store;
    const auto bar = polvane().menuBar()->actions();
    ASSERT_EQ(bar.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QMenu* m = bar[i]->menu();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->objectName(), top[i][0]);
        EXPECT_EQ(m->title(), top[i][1]);
        collect(m, plain(m->title()), actual, store);
    }
    // The counts are compared first so the loop below cannot index past the end of expected.
    ASSERT_EQ(actual.size(), std::size(expected));
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_STREQ(actual[i].path, expected[i].path) << i;
        EXPECT_STREQ(actual[i].name, expected[i].name) << i;
        // From here on, failures are tagged with the expected name rather than the index, which
        // makes a wrong entry easy to find.
        EXPECT_STREQ(actual[i].caption, expected[i].caption) << expected[i].name;
        EXPECT_STREQ(actual[i].shortcut, expected[i].shortcut) << expected[i].name;
        EXPECT_EQ(actual[i].visible, expected[i].visible) << expected[i].name;
    }
    EXPECT_TRUE(menu_item("Menu_MIDI_Seq_Load")->isCheckable());
    EXPECT_TRUE(menu_item("Menu_Windows_SavePos")->isCheckable());
}

TEST_F(Main_Menu, CheckMarksOfPreloadAndSavePositionsToggle) {
    start();
    Polvane& w = polvane();
    // Both entries start unchecked, and two triggers must bring each one back to unchecked.
    for (QAction* a : {menu_item("Menu_MIDI_Seq_Load"), menu_item("Menu_Windows_SavePos")}) {
        EXPECT_FALSE(a->isChecked());
        a->trigger();
        EXPECT_TRUE(a->isChecked());
        a->trigger();
        EXPECT_FALSE(a->isChecked());
    }
}

TEST_F(Main_Menu, ResetSettingsRestoresTheDefaultGeometryOnYesOnly) {
    struct Row {
        int answer;
        int ppi;
        QSize size;
        int remembered;
    };
    // No leaves the 700 x 600 client size and the remembered positions at 200. Yes sets the outer
    // frame to 540 x 506 at 96 ppi or 540 x 516 at 120 ppi, and sets every remembered position to
    // 1.
    const Row rows[] = {{vbNo, 96, QSize(700, 600), 200},
                        {vbYes, 96, QSize(540, 506), 1},
                        {vbYes, 120, QSize(540, 516), 1}};
    for (const Row& r : rows) {
        start(r.ppi);
        Polvane& w = polvane();
        w.show();
        // setGeometry sets the client area, which is why the No row compares geometry() while the
        // Yes rows compare frameGeometry().
        w.setGeometry(100, 80, 700, 600);
        // Sets the remembered positions of the file dialog, patch window and sequencer window, so
        // the test can see whether Reset overwrote them.
        fd_state().FD_Left = fd_state().FD_Top = 200;
        editors().Patch_Left = editors().Patch_Top = 200;
        seq().Seq_Left = seq().Seq_Top = 200;
        boxes.calls.clear();
        boxes.answer(r.answer);
        menu_item("Menu_Windows_Reset")->trigger();
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, "Do you really want to RESET the window settings?");
        EXPECT_EQ(boxes.calls[0].style, 36);
        EXPECT_EQ(r.answer == vbYes ? w.frameGeometry().size() : w.geometry().size(), r.size)
            << r.ppi;
        if (r.answer == vbYes)
            EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(0, 0));
        for (int v : {int(fd_state().FD_Left), int(fd_state().FD_Top), int(editors().Patch_Left),
                      int(editors().Patch_Top), int(seq().Seq_Left), int(seq().Seq_Top)})
            EXPECT_EQ(v, r.remembered);
        destroy_window();
    }
}

TEST_F(Main_Menu, NewSequenceAsksFirstWhenTheSequenceChanged) {
    struct Row {
        int answer;
        bool cleared;
        const char* second_box;
    };
    // The save dialog of Yes is cancelled here: the sequence stays unsaved.
    const Row rows[] = {
        {vbNo, true, nullptr}, {vbCancel, false, nullptr}, {vbYes, false, "Sequence not saved."}};
    for (const Row& r : rows) {
        start();
        // Marks the sequence as changed: one step holds a non-zero value and Seq_Saved is 0.
        seq().Seq_Data[5] = 127;
        seq().Seq_Saved = 0;
        boxes.calls.clear();
        boxes.answer(r.answer);
        // The dialog's answer is queued before the trigger because the save dialog runs inside the
        // command.
        if (r.answer == vbYes)
            answer_file_dialog({});
        menu_item("Menu_File_Seq_New")->trigger();
        ASSERT_GE(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, "Save actual SEQUENCE first?");
        EXPECT_EQ(boxes.calls[0].style, 35);
        EXPECT_EQ(seq().Seq_Data[5] == 0, r.cleared) << r.answer;
        if (r.second_box) {
            ASSERT_EQ(boxes.calls.size(), 2u);
            EXPECT_EQ(boxes.calls[1].text, r.second_box);
            EXPECT_EQ(boxes.calls[1].style, 48);
        } else {
            EXPECT_EQ(boxes.calls.size(), 1u);
        }
        destroy_window();
    }
}

TEST_F(Main_Menu, WindowsMenuListsTheChildWindowsWithPathsShownAsTheyAre) {
    start();
    Polvane& w = polvane();
    w.show();
    Sequencer_Show();
    Sequencer& sequencer = *loaded_form<Sequencer>();
    // A path containing '&' checks that the window list does not turn the ampersand into an access
    // key.
    seq().Seq_File = "/songs/R&B.seq";
    sequencer.Set_Caption();
    auto listed = [&w] {
        // Emitting aboutToShow rebuilds the list the way opening the menu would, so every call to
        // listed() sees a freshly built list.
        emit main_menu("Menu_Windows")->aboutToShow();
        std::vector<QAction*> out;
        for (QAction* a : main_menu("Menu_Windows")->actions())
            if (a->objectName() == "Menu_Windows_List" && !a->isSeparator())
                out.push_back(a);
        return out;
    };
    auto texts = [&listed] {
        QStringList out;
        for (QAction* a : listed())
            out << a->text();
        return out;
    };
    // A first rebuild with nothing checked, so the next call proves that rebuilding again does not
    // list any window twice.
    listed();
    // Shown again: each window is listed once, in the order the windows were made.
    EXPECT_EQ(texts(), QStringList({"&1 Editor", "&2 Sequencer - /SONGS/R&&B.SEQ"}));
    QAction* entry = listed()[1];
    EXPECT_EQ(entry->iconText(), "2 Sequencer - /SONGS/R&B.SEQ");
    // The sequencer was shown last, so it is the active window and only its entry is checked.
    EXPECT_TRUE(entry->isChecked());
    EXPECT_FALSE(listed()[0]->isChecked());

    // The editor is made active first so that triggering the sequencer's entry has to bring the
    // sequencer back to the front.
    mdi_host()->setActiveSubWindow(form<Editor>().sub_window());
    ASSERT_FALSE(listed()[1]->isChecked());
    listed()[1]->trigger();
    EXPECT_EQ(mdi_host()->activeSubWindow(), sequencer.sub_window());
    // The design's own two entries stay first.
    EXPECT_EQ(main_menu("Menu_Windows")->actions().at(0), menu_item("Menu_Windows_SavePos"));
    EXPECT_EQ(main_menu("Menu_Windows")->actions().at(1), menu_item("Menu_Windows_Reset"));
}

TEST_F(Main_Menu, MidiCommandsStopAPlayingSequenceAndLeaveTheOutputClosed) {
    using Bytes = std::vector<std::uint8_t>;
    struct Row {
        const char* command;
        bool playing;
        bool sequencer_loaded;
    };
    // Close is checked both idle and while playing; Setup is checked while playing, with and
    // without the sequencer window loaded.
    const Row rows[] = {{"close", false, false},
                        {"close", true, false},
                        {"setup", true, false},
                        {"setup", true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.command) + (r.playing ? " playing" : "") +
                     (r.sequencer_loaded ? " with the sequencer" : ""));
        start();
        Polvane& w = polvane();
        auto& rec = dynamic_cast<platform::Midi_Recorder&>(platform::midi_backend());
        if (r.sequencer_loaded)
            Sequencer_Show();
        Editor& e = form<Editor>();
        if (r.playing) {
            // Builds a playing state: open output, a running flag, a step part way through the
            // sequence, the step timer on, and the editor's Start picture moved to its pressed
            // position.
            MIDI_Out_Open();
            seq().Seq_Running = 255;
            seq().Seq_Step = 5;
            Seq_Tmr().setEnabled(true);
            e.ED_Seq_Start_Pic->move(4, 4);
        }
        // Events are cleared after the setup, so only what the command itself sends is counted.
        rec.events.clear();
        boxes.calls.clear();
        (std::string(r.command) == "close" ? menu_item("Menu_MIDI_CloseOutput")
                                           : menu_item("Menu_MIDI_Setup"))
            ->trigger();
        EXPECT_EQ(seq().Seq_Running, 0);
        EXPECT_FALSE(Seq_Tmr().isEnabled());
        if (r.playing)
            EXPECT_EQ(seq().Seq_Step, 0);
        EXPECT_EQ(midi().MIDI_Out_Handle, -1);
        ASSERT_FALSE(rec.sent().empty());
        // Control change 123 on channel 1 (All Notes Off) has to come before the output closes.
        EXPECT_EQ(rec.sent().front(), (Bytes{0xB0, 0x7B, 0x00})) << "the notes end first";
        EXPECT_EQ(rec.count(platform::Midi_Event::Close), 1);
        if (std::string(r.command) == "close") {
            EXPECT_EQ(rec.count(platform::Midi_Event::Open), r.playing ? 0 : 1);
            // Stopping moves the editor's Start picture back from 4,4 to its released place at
            // 3,3.
            if (r.playing)
                EXPECT_EQ(e.ED_Seq_Start_Pic->pos(), QPoint(3, 3)) << "drawn released";
            EXPECT_EQ(app().Open_Dialog, "");
        } else {
            EXPECT_EQ(app().Open_Dialog, "MIDI_Setup");
            // The Setup dialog stays open after the command, so it is unloaded here before the
            // window is destroyed.
            unload_form<MIDI_Setup>();
        }
        EXPECT_TRUE(boxes.calls.empty());
        destroy_window();
    }
}
