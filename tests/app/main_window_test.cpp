/*
 * Drives the program's main window through App_Fixture: each test calls start(), sometimes with a
 * screen resolution, and then reads the program state through accessors such as app(), tones(),
 * seq() and loaded_form<>. Message boxes are recorded in boxes.calls and can be answered ahead of
 * time with boxes.answer, which lets the close questions be scripted in order. The loops call
 * destroy_window() at the end of each row so the next start() begins fresh. The display timer is
 * driven by hand with fire(), except in the last test, where Running_Timers lets it run in real
 * time.
 */
#include "core/app_state.h"
#include "core/midi_state.h"
#include "core/sequence_state.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "dialogs/midi_setup_dialog.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "platform/system.h"
#include "platform/vb_timer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/event_loop.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/main_menu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using Main_Window = App_Fixture;

TEST_F(Main_Window, StartsToAShownWindowHoldingTheEditor) {
    start();
    Polvane& w = polvane();
    w.show();
    EXPECT_FALSE(w.is_unloaded());
    EXPECT_EQ(w.windowTitle(), "Polvane");
    Editor* editor = loaded_form<Editor>();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->sub_window(), nullptr);
    EXPECT_TRUE(mdi_host()->subWindowList().contains(editor->sub_window()));
    EXPECT_EQ(editor->size(), QSize(528, 456));
    EXPECT_TRUE(editor->Timer1.isEnabled());
    EXPECT_NE(loaded_form<Editor_Juno>(), nullptr);
    EXPECT_FALSE(menu_item("Menu_Edit_Undo")->isEnabled());
    EXPECT_TRUE(tones().Tone_Saved);
    // The settings file is expected in the fixture's folder, written with the platform's native
    // separators.
    EXPECT_EQ(app().INI_Path, QDir::toNativeSeparators(folder.path() + "/Polvane.INI"));
    // Its MIDI devices are set up: no setup dialog.
    EXPECT_EQ(loaded_form<MIDI_Setup>(), nullptr);
    EXPECT_EQ(app().Open_Dialog, "");
}

TEST_F(Main_Window, StartUpWithoutConfiguredDevicesShowsTheSetupDialogAndGoesOn) {
    // Without the settings file the devices count as not configured, and that is what makes
    // start-up open the setup dialog.
    QFile::remove(folder.filePath("Polvane.INI"));
    start();
    Polvane& w = polvane();
    w.show();
    MIDI_Setup* setup = loaded_form<MIDI_Setup>();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(app().Open_Dialog, "MIDI_Setup");
    // While the setup dialog is open the File menu is disabled, and it comes back once the dialog
    // closes.
    EXPECT_FALSE(main_menu("Menu_File")->isEnabled());
    // The start-up did not wait for the dialog: the new tone is made and the blinker runs.
    EXPECT_FALSE(tones().Hdr_Tone_A_IPR.empty());
    // One byte of the new tone is checked to show that the tone was built before the dialog was
    // answered.
    EXPECT_EQ(tones().Tone_Data[13], 56);
    EXPECT_TRUE(form<Editor>().Timer1.isEnabled());
    // Escape pressed on the OK button closes the dialog without OK's effect, so MIDI_Setup_Needed
    // stays 1.
    QTest::keyClick(setup->Cmd_OK, Qt::Key_Escape);
    EXPECT_EQ(loaded_form<MIDI_Setup>(), nullptr);
    EXPECT_EQ(app().Open_Dialog, "");
    EXPECT_TRUE(main_menu("Menu_File")->isEnabled());
    EXPECT_EQ(app().MIDI_Setup_Needed, 1) << "only OK settles the devices";
}

TEST_F(Main_Window, MissingFontIsReportedAndStartUpGoesOn) {
    start();
    // The fixture's folder holds no JX8P.FNT, so the first box is the font error, shown before any
    // other start-up message.
    ASSERT_FALSE(boxes.calls.empty());
    const auto& box = boxes.calls.front();
    EXPECT_EQ(box.text, "Error: Could not load font " +
                            QDir::toNativeSeparators(folder.path() + "/JX8P.FNT") +
                            "\nUsing default font.");
    EXPECT_EQ(box.style, 16);
    EXPECT_EQ(box.title, "Polvane");
    EXPECT_FALSE(polvane().is_unloaded());
}

TEST_F(Main_Window, ScreenResolutions) {
    struct Row {
        int ppi;
        bool runs;
        float scale;
    };
    // The expected scales in the table equal ppi divided by 96, so 120 gives 1.25; 144 ppi stops
    // the start-up.
    for (const Row& row : {Row{96, true, 1.0f}, Row{120, true, 1.25f}, Row{144, false, 0}}) {
        SCOPED_TRACE(row.ppi);
        // The previous row's exit wrote the file; a new program knows no settings path yet.
        QFile::remove(folder.filePath("Polvane.INI"));
        app().INI_Path.clear();
        boxes.calls.clear();
        tones().Tone_Saved = false; // a stopped start-up must ask nothing even so
        seq().Seq_Saved = 0;
        start(row.ppi);
        Polvane& w = polvane();
        EXPECT_EQ(w.is_unloaded(), !row.runs);
        if (row.runs) {
            EXPECT_EQ(app().Screen_Scale, row.scale);
            // Without settings the devices are not set up yet: the start-up asked for them.
            ASSERT_NE(loaded_form<MIDI_Setup>(), nullptr);
            unload_form<MIDI_Setup>();
        } else {
            ASSERT_EQ(boxes.calls.size(), 2u); // the font message, then this one
            EXPECT_EQ(boxes.calls[1].text,
                      "Unsupported system font size: 144 ppi (pixel per inch).\r"
                      "Please set the font size to 'small fonts' (96 ppi) or 'large fonts "
                      "(120 ppi).\r\rFor additional informations, see the README.TXT file.");
            EXPECT_EQ(boxes.calls[1].style, 16);
            EXPECT_EQ(boxes.calls[1].title, "Polvane");
            // A start-up stopped by the resolution check writes no settings file on its way out.
            EXPECT_FALSE(QFile::exists(folder.filePath("Polvane.INI")));
        }
        destroy_window();
    }
}

TEST_F(Main_Window, CloseQuestions) {
    const QString tone_q = "Save actual TONE first?", seq_q = "Save actual SEQUENCE first?";
    struct Row {
        bool tone_saved;
        bool seq_saved;
        std::vector<int> answers;
        std::vector<QString> asked;
        bool closes;
        bool tone_saved_after;
    };
    // Yes runs a save that, with no file chosen, leaves the tone or sequence unsaved.
    const std::vector<Row> rows = {
        {true, true, {}, {}, true, true},
        {false, true, {vbNo}, {tone_q}, true, true},
        {false, true, {vbCancel}, {tone_q}, false, false},
        {false, true, {vbYes}, {tone_q}, false, false},
        {true, false, {vbNo}, {seq_q}, true, true},
        {true, false, {vbCancel}, {seq_q}, false, true},
        {false, false, {vbCancel, vbNo}, {tone_q, seq_q}, false, false},
        {false, false, {vbNo, vbCancel}, {tone_q, seq_q}, false, true},
        {false, false, {vbNo, vbNo}, {tone_q, seq_q}, true, true},
        {false, false, {vbCancel, vbCancel}, {tone_q, seq_q}, false, false},
    };
    // Across the rows, No marks the tone saved while Cancel leaves it unsaved. When both are
    // unsaved, both questions are asked whatever the first answer was. The window closes only when
    // neither answer is Cancel or a Yes whose save fails.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(i);
        start();
        Polvane& w = polvane();
        w.show();
        tones().Tone_Saved = row.tone_saved;
        // Seq_Saved is numeric here: 255 stands for saved and 0 for unsaved.
        seq().Seq_Saved = row.seq_saved ? 255 : 0;
        boxes.calls.clear();
        // Answers are consumed in the order the questions come, tone first and sequence second.
        for (int a : row.answers)
            boxes.answer(a);
        // Yes starts a save through the file dialog; answering it with no file makes the save
        // fail, so the tone stays unsaved and the close stops.
        if (!row.tone_saved && row.answers.front() == vbYes)
            answer_file_dialog({});
        w.close();
        std::vector<QString> asked;
        for (const auto& c : boxes.calls) {
            asked.push_back(c.text);
            // Every close question uses the same box style.
            EXPECT_EQ(c.style, 35);
        }
        EXPECT_EQ(asked, row.asked);
        EXPECT_EQ(w.is_unloaded(), row.closes);
        EXPECT_EQ(tones().Tone_Saved, row.tone_saved_after);
        destroy_window();
    }
}

TEST_F(Main_Window, CloseIsRefusedWhileAProgramDialogIsOpen) {
    start();
    Polvane& w = polvane();
    w.show();
    tones().Tone_Saved = false;
    app().Open_Dialog = "File_Dlg";
    boxes.calls.clear();
    // With a dialog open, the refused close gives one click sound in place of any question.
    const int clicks = click_sound_count();
    w.close();
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_FALSE(w.is_unloaded());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(click_sound_count(), clicks + 1);
}

TEST_F(Main_Window, EmptyAreaClickSoundsOnlyWhileADialogIsOpen) {
    start();
    const int clicks = click_sound_count();
    // The handler is called directly, without a real mouse click, so only the Open_Dialog check
    // decides the sound.
    polvane().MDIForm_Click();
    EXPECT_EQ(click_sound_count(), clicks);
    app().Open_Dialog = "TName";
    polvane().MDIForm_Click();
    EXPECT_EQ(click_sound_count(), clicks + 1);
}

TEST_F(Main_Window, DisplayTimerTickBranches) {
    start();
    Polvane& w = polvane();
    Editor& editor = form<Editor>();
    Editor_Juno& juno = form<Editor_Juno>();
    tones().Tone_Name_Text = "PIANO 1";

    // The file dialog's wait: only the tick flag flips.
    app().FD_Open = true;
    editor.Tone_Name->setText("64");
    Timer_Display().setEnabled(true);
    Timer_Display().fire();
    EXPECT_EQ(app().Display_Tick, 1);
    EXPECT_FALSE(Timer_Display().isEnabled());
    // The timer is disabled by now and fire() still runs the handler, which flips the tick back to
    // 0.
    Timer_Display().fire();
    EXPECT_EQ(app().Display_Tick, 0);
    EXPECT_EQ(editor.Tone_Name->text(), "64");

    // The help window open: the name boxes stay as they are.
    app().FD_Open = false;
    app().Open_Dialog = "Help";
    Timer_Display().fire();
    EXPECT_EQ(editor.Tone_Name->text(), "64");

    // Otherwise both name boxes get the name back and the envelope graph goes.
    app().Open_Dialog.clear();
    juno.PictureEnv->show();
    // With no dialog open, the tick restores both name boxes from Tone_Name_Text.
    Timer_Display().fire();
    EXPECT_EQ(editor.Tone_Name->text(), "PIANO 1");
    EXPECT_EQ(juno.Tone_Name->text(), "PIANO 1");
    EXPECT_TRUE(juno.PictureEnv->isHidden());
}

TEST_F(Main_Window, DisplayTimerRestartDelaysTheNameRestore) {
    Running_Timers running;
    start();
    Polvane& w = polvane();
    Editor& editor = form<Editor>();
    tones().Tone_Name_Text = "BRASS";
    // The interval is 200 ms, and the restart comes 150 ms in, so a restore counted from the first
    // start would come about 50 ms after the restart.
    Timer_Display().setInterval(200);
    editor.Tone_Name->setText("10");
    QElapsedTimer clock;
    clock.start();
    Timer_Display().setEnabled(true);
    run_for(150);
    editor.Tone_Name->setText("11");
    Timer_Display().setEnabled(false);
    Timer_Display().setEnabled(true);
    const qint64 restarted = clock.elapsed();
    EXPECT_TRUE(run_until([&] { return editor.Tone_Name->text() == "BRASS"; }));
    // The restore must come at least 195 ms (200 minus 5 ms of slack) after the restart, which
    // shows that disable and enable began a new full interval.
    EXPECT_GE(clock.elapsed(), restarted + 195);
}
