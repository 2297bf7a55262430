/*
 * Drives the file dialog the way a user does, inside the running program set up by App_Fixture.
 * The helpers send synthetic mouse and key events, answer modal input boxes from zero-delay
 * timers, and read MIDI back from platform::Midi_Recorder. The fixture points every kind's start
 * folder at one temporary folder and switches output on, and open() sets FD_Mode before showing
 * the dialog. Tests share global state through tones(), seq(), fd_state() and boxes, and they
 * flush deferred deletions after each close so the closed dialog's object is gone before the next
 * opening.
 */
#include "app/menu_commands.h"
#include "core/playback.h"
#include "core/value_display.h"
#include "dialogs/file_dialog.h"
#include "platform/vb_timer.h"

#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/file_dialog_state.h"
#include "core/midi_state.h"
#include "core/recent_files.h"
#include "core/sequence_state.h"
#include "core/settings.h"
#include "core/tone_commands.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "dialogs/input_dialog.h"
#include "panel/picture_store.h"
#include "platform/midi_recorder.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "sequencer/sequence_files.h"
#include "sequencer/sequencer_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/close_box.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The fixture folder comes from the POLVANE_FIXTURES macro. The bank file in it holds consecutive
// 78-byte tone records.
const QString Fixtures = QStringLiteral(POLVANE_FIXTURES);
// A JX-8P .SYX file as the program writes it: the tone dump and the patch message.
constexpr int Syx_File_Size = 89;

QByteArray fixture_tone() {
    QFile f(Fixtures + "/jx8p-factory-bank.syx");
    // If the bank cannot be opened, readAll gives an empty array, and the tests then fail on their
    // comparisons rather than here.
    f.open(QIODevice::ReadOnly);
    // One tone: its 67-byte dump and the 11-byte patch message after it.
    return f.readAll().left(78);
}

QByteArray second_fixture_tone() {
    QFile f(Fixtures + "/jx8p-factory-bank.syx");
    f.open(QIODevice::ReadOnly);
    // The second record covers bytes 78 to 155.
    return f.readAll().mid(78, 78);
}

// The first tones of the factory bank, each with its patch message.
QByteArray fixture_bank(int count) {
    QFile f(Fixtures + "/jx8p-factory-bank.syx");
    f.open(QIODevice::ReadOnly);
    return f.readAll().left(78 * count);
}

QByteArray tone_name(const QByteArray& file, int index) {
    // The name is the ten bytes after a record's 7-byte header. For index 2 that is offset 78 * 2
    // + 7 = 163.
    return file.mid(78 * index + 7, 10);
}

// The layout is "SEQ1", then 40 and 48, then 104 cells that are all 0 except loud_cell at 127: 4 +
// 2 + 104 = 110 bytes, the size a saved sequence has in the tests below. Byte 4 is read back as
// the tempo.
QByteArray sequence_file(int16_t loud_cell) {
    QByteArray b("SEQ1");
    b.append(char(40));
    b.append(char(48));
    for (int i = 0; i < 104; ++i)
        b.append(char(i == loud_cell ? 127 : 0));
    return b;
}

void send_mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    // The press reports its own button as held. The release reports no buttons held, as a real
    // release does.
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void click(QWidget* w, QPoint at = {3, 3}) {
    // The press may close and delete the dialog, so the release goes out only while the widget
    // still exists.
    const QPointer<QWidget> target(w);
    send_mouse(w, QEvent::MouseButtonPress, at);
    if (target)
        send_mouse(w, QEvent::MouseButtonRelease, at);
}

void key(QWidget* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    // The press may close the dialog: the release then goes nowhere.
    const QPointer<QWidget> target(w);
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &release);
}

void type(QLineEdit* box, const QString& text) {
    // Selecting everything first makes the typed text replace the old content. Each character goes
    // as a key event carrying its text, so the box's own key handling runs.
    box->setFocus();
    box->selectAll();
    for (QChar c : text)
        key(box, c.unicode(), Qt::NoModifier, QString(c));
}

// Answers the input box that is up with the text, or cancels it for an empty text; gives back
// the text the box offered.
QString answer_open_input(const QString& text) {
    // The input box is modal, so this runs inside its event loop, queued there by answer_inputs.
    auto* box = qobject_cast<Input_Dlg*>(QApplication::activeModalWidget());
    if (!box) {
        ADD_FAILURE() << "no input box is up";
        return {};
    }
    const QString offered = box->Input_Textbox->text();
    box->Input_Textbox->setText(text);
    (text.isEmpty() ? box->Input_Cancel : box->Input_OK)->click();
    return offered;
}

// Answers the input boxes to come, in order.
void answer_inputs(QStringList texts, QStringList* offered = nullptr) {
    // The zero-delay timer fires only once the box's modal loop is running, so the box exists when
    // the answer arrives.
    QTimer::singleShot(0, [texts, offered]() mutable {
        const QString text = texts.takeFirst();
        // The next answer is queued before this box is answered, because clicking OK can open the
        // next box at once. If it were queued later, it would be stuck behind that box's own loop.
        if (!texts.isEmpty())
            answer_inputs(texts, offered);
        const QString was = answer_open_input(text);
        if (offered)
            offered->append(was);
    });
}

class File_Dialog : public App_Fixture {
  protected:
    void SetUp() override {
        App_Fixture::SetUp();
        // The recorder is installed before start, so everything the program sends from then on is
        // captured.
        recorder = &platform::midi_use_recorder();
        start();
        boxes.calls.clear();
        // A fatal failure here skips the test body, so the tests can rely on both temporary
        // folders.
        ASSERT_TRUE(tones_dir.isValid() && other_dir.isValid());
        File_Dialog_State& s = fd_state();
        // All three kinds start in the same folder, which is why one mode's listing can be
        // compared with another's files.
        s.Tones_Dir = tones_dir.path();
        s.Sequences_Dir = tones_dir.path();
        s.Oscillators_Dir = tones_dir.path();
        midi().MIDI_Out_Enabled = 1;
    }

    File_Dlg& open(const QString& mode) {
        // The mode must be set before the show, because the dialog builds its caption, filters and
        // panels from it.
        fd_state().FD_Mode = mode;
        File_Dlg_Show();
        File_Dlg* d = loaded_form<File_Dlg>();
        EXPECT_NE(d, nullptr);
        return *d;
    }

    QString in_tones(const QString& name) const { return tones_dir.path() + "/" + name; }

    QListWidgetItem* file_item(File_Dlg& d, const QString& name) {
        // Only exact names are found, and a missing or doubled name is a test failure.
        const auto found = d.FD_List_Files->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.isEmpty() ? nullptr : found.front();
    }

    void press_file(File_Dlg& d, const QString& name) {
        QListWidgetItem* item = file_item(d, name);
        ASSERT_NE(item, nullptr);
        // Clicks go to the list's viewport at the item's centre, because the viewport is what
        // takes the mouse events.
        const QPoint at = d.FD_List_Files->visualItemRect(item).center();
        click(d.FD_List_Files->viewport(), at);
    }

    void double_click_file(File_Dlg& d, const QString& name) {
        QListWidgetItem* item = file_item(d, name);
        ASSERT_NE(item, nullptr);
        QWidget* v = d.FD_List_Files->viewport();
        const QPoint at = d.FD_List_Files->visualItemRect(item).center();
        click(v, at);
        // In open modes the first click can already open the file and close the dialog. The double
        // click is then skipped, and the release follows only while the dialog is still there.
        if (!loaded_form<File_Dlg>())
            return;
        send_mouse(v, QEvent::MouseButtonDblClick, at);
        if (loaded_form<File_Dlg>())
            send_mouse(v, QEvent::MouseButtonRelease, at);
    }

    QListWidgetItem* dir_item(File_Dlg& d, const QString& path) {
        // Each folder entry keeps its full path under Qt::UserRole, and entries are matched on
        // that path rather than on the text shown.
        for (int i = 0; i < d.FD_List_Dirs->count(); ++i)
            if (d.FD_List_Dirs->item(i)->data(Qt::UserRole).toString() == path)
                return d.FD_List_Dirs->item(i);
        ADD_FAILURE() << "no folder entry " << path.toStdString();
        return nullptr;
    }

    void press_dir(File_Dlg& d, const QString& path) {
        if (QListWidgetItem* item = dir_item(d, path))
            click(d.FD_List_Dirs->viewport(), d.FD_List_Dirs->visualItemRect(item).center());
    }

    // Opens a folder of the folder list as a double click on its entry does.
    void double_click_dir(File_Dlg& d, const QString& path) {
        QListWidgetItem* item = dir_item(d, path);
        if (!item)
            return;
        QWidget* v = d.FD_List_Dirs->viewport();
        const QPoint at = d.FD_List_Dirs->visualItemRect(item).center();
        click(v, at);
        send_mouse(v, QEvent::MouseButtonDblClick, at);
        send_mouse(v, QEvent::MouseButtonRelease, at);
    }

    QStringList file_names(File_Dlg& d) {
        QStringList names;
        for (int i = 0; i < d.FD_List_Files->count(); ++i)
            names << d.FD_List_Files->item(i)->text();
        return names;
    }

    // Runs the action once the sound check is waiting for the display timer.
    void during_sound_check(std::function<void()> action) {
        // The poll checks every millisecond and runs the action once, at the first tick that finds
        // the display timer enabled. It then stops itself and schedules its own deletion.
        auto* poll = new QTimer;
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, [poll, action] {
            if (!Timer_Display().isEnabled())
                return;
            poll->stop();
            poll->deleteLater();
            action();
        });
        poll->start();
    }

    // Note-ons that went out, as (note, velocity).
    std::vector<std::pair<int, int>> notes() const {
        std::vector<std::pair<int, int>> out;
        // A note-on is a three-byte message whose status has 0x9 in the high nibble. The channel
        // in the low nibble is ignored.
        for (const auto& m : recorder->sent())
            if (m.size() == 3 && (m[0] & 0xF0) == 0x90)
                out.push_back({m[1], m[2]});
        return out;
    }
    // Index in the sent messages of the last all-notes-off, -1 when none.
    int last_all_notes_off() const {
        const auto sent = recorder->sent();
        // Controller 123 on a control-change status (0xB in the high nibble) is the MIDI
        // all-notes-off. The search runs from the end, so it finds the latest one.
        for (int i = int(sent.size()) - 1; i >= 0; --i)
            if (sent[i].size() == 3 && (sent[i][0] & 0xF0) == 0xB0 && sent[i][1] == 123)
                return i;
        return -1;
    }

    // Both folders are removed when the fixture ends. other_dir is the second place for files of
    // the same name.
    QTemporaryDir tones_dir;
    QTemporaryDir other_dir;
    platform::Midi_Recorder* recorder = nullptr;
};

} // namespace

TEST_F(File_Dialog, EachModeSetsItselfUp) {
    // One file of each kind, so that each mode's list shows its own file only.
    write(in_tones("a.syx"), fixture_tone());
    write(in_tones("b.SEQ"), sequence_file(0));
    write(in_tones("c.osc"), "x");
    struct Row {
        const char* mode;
        const char* caption;
        const char* filter;
        const char* ext;
        const char* file;
        bool syx, seq, osc, backup;
    };
    const Row rows[] = {
        {"Open_SYX", "Open Tone File", "Sysex (*.SYX)", ".syx", "a.syx", true, false, false, false},
        {"SaveAs_SYX", "Save Tone File", "Sysex (*.SYX)", ".syx", "a.syx", true, false, false,
         true},
        {"Open_SEQ", "Open Sequencer File", "Sequence (*.SEQ)", ".seq", "b.SEQ", false, true, false,
         false},
        {"SaveAs_SEQ", "Save Sequencer File", "Sequence (*.SEQ)", ".seq", "b.SEQ", false, true,
         false, false},
        {"Open_OSC", "Open Oscillator File", "Oscillator (*.OSC)", ".osc", "c.osc", false, false,
         true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        Tone_Store& t = tones();
        // Both marks are set before opening, so the checks show that the dialog neither takes nor
        // touches the undo copy.
        t.Tone_Data[20] = 99;
        t.Tone_Undo[20] = 1;
        File_Dlg& d = open(r.mode);
        EXPECT_EQ(d.windowTitle(), r.caption);
        ASSERT_EQ(d.FD_List_Filter->count(), 2);
        EXPECT_EQ(d.FD_List_Filter->itemText(0), r.filter);
        EXPECT_EQ(d.FD_List_Filter->itemText(1), "All Files (*.*)");
        EXPECT_EQ(d.FD_List_Filter->currentIndex(), 0);
        EXPECT_EQ(fd_state().FD_Ext, r.ext);
        EXPECT_EQ(d.FD_SYX->isVisibleTo(&d), r.syx);
        EXPECT_EQ(d.FD_SEQ->isVisibleTo(&d), r.seq);
        EXPECT_EQ(d.FD_OSC->isVisibleTo(&d), r.osc);
        EXPECT_EQ(d.Dirs_Folder(), tones_dir.path());
        EXPECT_EQ(file_names(d), QStringList{r.file});
        // Only the tone Save As takes a backup of the tone.
        EXPECT_EQ(fd_state().Backup_Taken, r.backup);
        EXPECT_EQ(t.Tone_Undo[20], 1);
        EXPECT_EQ(app().Open_Dialog, "File_Dlg");
        EXPECT_TRUE(app().FD_Open);
        EXPECT_FALSE(main_menu("Menu_File")->isEnabled());

        // Esc closes the dialog, clears the open-dialog record and enables the File menu again.
        key(d.FD_List_Files, Qt::Key_Escape);
        EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
        EXPECT_EQ(app().Open_Dialog, "");
        EXPECT_FALSE(app().FD_Open);
        EXPECT_TRUE(main_menu("Menu_File")->isEnabled());
        // The dialog is flushed before the next round opens a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(File_Dialog, FilterEntriesAndTheFolderKeptAtClose) {
    QDir(tones_dir.path()).mkdir("Sub");
    File_Dlg& d = open("Open_SYX");
    // Choosing the kind's entry gives the upper-case ".SYX", where the opening had set ".syx".
    // Choosing it a second time is harmless.
    d.FD_List_Filter->setCurrentIndex(0);
    d.FD_List_Filter_Click();
    EXPECT_EQ(fd_state().FD_Ext, ".SYX");
    d.FD_List_Filter->setCurrentIndex(0);
    d.FD_List_Filter_Click();
    // The folder the dialog shows at Cancel becomes the next start folder.
    d.Set_Dirs_Folder(tones_dir.path() + "/Sub");
    d.FD_Button_Cancel_Click();
    EXPECT_EQ(fd_state().Tones_Dir, tones_dir.path() + "/Sub");
}

TEST_F(File_Dialog, AllFilesListsEveryFileAndTheOpenOrSaveStillFinishes) {
    write(in_tones("Brass.bin"), fixture_tone());
    write(in_tones("notes.txt"), "x");
    write(in_tones("piano.syx"), fixture_tone());
    auto all_files = [](File_Dlg& d) {
        d.FD_List_Filter->setCurrentIndex(1);
        d.FD_List_Filter_Click();
    };
    File_Dlg& d = open("Open_SYX");
    // The kind's filter hides the .bin and .txt files.
    EXPECT_EQ(file_names(d), QStringList{"piano.syx"});
    all_files(d);
    EXPECT_EQ(file_names(d), (QStringList{"Brass.bin", "notes.txt", "piano.syx"}));
    // The click's preview plays its sound check at the display timer's tick.
    during_sound_check([] { Timer_Display().fire(); });
    double_click_file(d, "Brass.bin");
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    EXPECT_EQ(tones().Tone_Path, in_tones("Brass.bin"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The typed name still takes the kind's extension.
    File_Dlg& save = open("SaveAs_SYX");
    all_files(save);
    type(save.FD_FileName, "Strings");
    click(save.FD_Button_Ok);
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    // A save under All Files still gets the .syx extension, so the file is Strings.syx.
    EXPECT_EQ(read(in_tones("Strings.syx")).size(), Syx_File_Size);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Back on the kind's entry the list is the kind's files again.
    File_Dlg& again = open("Open_SYX");
    all_files(again);
    again.FD_List_Filter->setCurrentIndex(0);
    again.FD_List_Filter_Click();
    // Sorting ignores case, so piano comes before Strings.
    EXPECT_EQ(file_names(again), (QStringList{"piano.syx", "Strings.syx"}));
}

TEST_F(File_Dialog, ItsCloseBoxClosesItAsCancelDoes) {
    QDir(tones_dir.path()).mkdir("Sub");
    File_Dlg& d = open("Open_SYX");
    d.Set_Dirs_Folder(tones_dir.path() + "/Sub");
    ASSERT_TRUE(click_close_box(d.sub_window())) << "the title bar shows no close box";
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    EXPECT_EQ(app().Open_Dialog, "");
    EXPECT_TRUE(main_menu("Menu_File")->isEnabled());
    EXPECT_EQ(fd_state().Tones_Dir, tones_dir.path() + "/Sub");
}

TEST_F(File_Dialog, OpenSequencerShowsTheSequenceAPreviewLeftHeld) {
    write(in_tones("held.seq"), sequence_file(0));
    QByteArray other = sequence_file(50);
    // Byte 4 is set to 100 so the tempo shown proves the other file was read.
    other[4] = char(100);
    write(in_tones("other.seq"), other);
    ASSERT_TRUE(SEQ_Load(in_tones("held.seq"), "Open"));
    Sequencer_Show();
    Sequencer& w = *loaded_form<Sequencer>();

    File_Dlg& d = open("Open_SEQ");
    // Pressing previews the file into the sequence state. Cancel keeps it loaded, and the
    // Sequencer shows its tempo and its name in upper case.
    press_file(d, "other.seq");
    ASSERT_EQ(seq().Seq_Data[50], 127);
    d.FD_Button_Cancel_Click();
    EXPECT_EQ(w.Seq_Tempo->value(), 100);
    EXPECT_EQ(w.windowTitle(), "Sequencer - OTHER.SEQ");
    // The matrix already shows the held cells: drawing them afresh changes nothing.
    const QImage shown = w.Seq_Matrix->Picture().toImage();
    w.Seq_Redraw();
    EXPECT_EQ(w.Seq_Matrix->Picture().toImage(), shown);
}

TEST_F(File_Dialog, TypedNameAndEnterOpensTheToneAndCloses) {
    write(in_tones("Brass.syx"), fixture_tone());
    File_Dlg& d = open("Open_SYX");
    // A name typed without an extension gets .syx, and Enter opens the first tone of the bank,
    // PIANO 1.
    type(d.FD_FileName, "Brass");
    key(d.FD_FileName, Qt::Key_Return);
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    EXPECT_EQ(tones().Tone_Path, in_tones("Brass.syx"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(tones().Tone_Data), 10).trimmed(),
              "PIANO 1");
}

// Opening a bank asks to save the old tone before the second one; the save runs in this same
// dialog and closes it while the OK that opened the bank is still running.
TEST_F(File_Dialog, SavingTheOldToneFromInsideOkEndsTheOpenWhole) {
    const QByteArray bank = fixture_bank(3);
    write(in_tones("three.syx"), bank);
    fd_state().Autoplay = 0;
    struct Gesture {
        const char* name;
        bool previews; // its first press loads the file for listening, which asks on its own
        std::function<void(File_Dlg&)> act;
    };
    const Gesture gestures[] = {
        {"Enter", false, [](File_Dlg& d) { key(d.FD_FileName, Qt::Key_Return); }},
        {"OK", false, [](File_Dlg& d) { click(d.FD_Button_Ok); }},
        {"double click", true, [this](File_Dlg& d) { double_click_file(d, "three.syx"); }},
    };
    int round = 0;
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        // Each gesture saves to its own file, old1.syx to old3.syx, so the size check reads a
        // fresh write.
        const QString saved = in_tones(QStringLiteral("old%1.syx").arg(++round));
        File_Dlg& d = open("Open_SYX");
        type(d.FD_FileName, "three.syx");
        // A double click's first press loads the bank for listening, and that load asks on its
        // own. Its answer is queued ahead of the two that the open asks.
        if (g.previews)
            boxes.answer(vbNo); // "Load it?": the preview keeps the first tone
        boxes.answer(vbYes);    // save the old tone before the second one
        boxes.answer(vbNo);     // and not again before the third
        // The save runs a nested file dialog, answered with the path to write.
        answer_file_dialog(saved);
        g.act(d);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
        EXPECT_TRUE(app().Open_Dialog.isEmpty());
        EXPECT_TRUE(main_menu("Menu_File")->isEnabled());
        EXPECT_EQ(read(saved).size(), Syx_File_Size);
        // The open still runs to the end after the nested save: the third tone of the bank is what
        // is loaded.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(tones().Tone_Data), 10),
                  tone_name(bank, 2));
        // The bank heads the recent list, with the saved file next.
        EXPECT_EQ(recent().Recent_Tone[0], in_tones("three.syx"));
        EXPECT_EQ(recent().Recent_Tone[1], saved);
        // Every queued answer was used, so no question was skipped and none was added.
        EXPECT_TRUE(boxes.answers.empty());
    }
}

// Typing a folder or a pattern moves the file list while in Open_SYX the folder list stays: OK
// opens the file the list shows and the preview loaded, not one of that name in the other folder.
TEST_F(File_Dialog, OkOpensTheFileTheListShows) {
    write(in_tones("a.syx"), fixture_tone());
    const QString other = other_dir.path();
    write(other + "/a.syx", second_fixture_tone());
    write(in_tones("a.seq"), sequence_file(1));
    write(other + "/a.seq", sequence_file(2));
    fd_state().Autoplay = 0;
    struct Case {
        const char* mode;
        QString typed;
        const char* gesture;
    };
    const Case cases[] = {
        {"Open_SYX", other + "/", "Enter"},   {"Open_SYX", other + "/", "OK"},
        {"Open_SYX", other + "/*.syx", "OK"}, {"Open_SYX", other + "/*.syx", "double click"},
        {"Open_SEQ", other + "/", "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.typed.toStdString() + " " + c.gesture);
        // Clearing both paths makes the check after the gesture show which file was opened.
        tones().Tone_Path.clear();
        seq().Seq_Path.clear();
        // Each close keeps the file list's folder as the next start folder.
        fd_state().Tones_Dir = fd_state().Sequences_Dir = tones_dir.path();
        File_Dlg& d = open(c.mode);
        ASSERT_EQ(d.Dirs_Folder(), tones_dir.path());
        // A typed folder followed by Enter moves the file list there, and the dialog stays open.
        type(d.FD_FileName, c.typed);
        key(d.FD_FileName, Qt::Key_Return);
        ASSERT_EQ(loaded_form<File_Dlg>(), &d);
        const bool tone = QString(c.mode) == "Open_SYX";
        const QString name = tone ? "a.syx" : "a.seq";
        if (QString(c.gesture) == "double click") {
            double_click_file(d, name);
        } else {
            press_file(d, name);
            if (QString(c.gesture) == "Enter")
                key(d.FD_FileName, Qt::Key_Return);
            else
                click(d.FD_Button_Ok);
        }
        EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
        if (tone) {
            EXPECT_EQ(tones().Tone_Path, other + "/a.syx");
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(tones().Tone_Data), 10),
                      second_fixture_tone().mid(7, 10));
        } else {
            EXPECT_EQ(seq().Seq_Path, other + "/a.seq");
            // Cell 2 is loud only in other_dir's a.seq, while the one in tones_dir has cell 1.
            EXPECT_EQ(seq().Seq_Data[2], 127);
        }
        // A case that failed may leave the dialog open, and cancelling it keeps the next case
        // independent.
        if (File_Dlg* left = loaded_form<File_Dlg>())
            left->FD_Button_Cancel_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// However the dialog's folder was moved (a typed folder, the folder list, the drive list, with a
// folder made there), a save writes into the folder both lists show, and the next opening of the
// kind starts where the file went. In Open_SYX a typed folder moves the file list alone; saving
// the old tone from inside the open of a bank there writes beside the bank too.
TEST_F(File_Dialog, SaveWritesIntoTheFolderTheDialogShows) {
    const QString here = tones_dir.path();
    const QString there = other_dir.path();
    write(there + "/bank.syx", fixture_bank(2));
    write(there + "/old.syx", "old");
    fd_state().Autoplay = 0;
    auto enter = [](File_Dlg& d, const QString& text) {
        type(d.FD_FileName, text);
        key(d.FD_FileName, Qt::Key_Return);
    };
    struct Case {
        const char* how;
        const char* mode;
        std::function<void(File_Dlg&)> move;
        std::function<void(File_Dlg&)> save;
        const char* written; // the file the save makes in `there`
    };
    const Case cases[] = {
        {"typed folder, then the old tone saved while opening a bank", "Open_SYX",
         [&](File_Dlg& d) { enter(d, there + "/*.syx"); },
         [&](File_Dlg& d) {
             boxes.answer(vbYes); // save the old tone before the bank's second one
             answer_file_dialog("first.syx");
             enter(d, "bank.syx");
         },
         "first.syx"},
        {"typed folder", "SaveAs_SYX", [&](File_Dlg& d) { enter(d, there + "/*.syx"); },
         [&](File_Dlg& d) { enter(d, "second"); }, "second.syx"},
        {"typed folder", "SaveAs_SEQ", [&](File_Dlg& d) { enter(d, there + "/*.seq"); },
         [&](File_Dlg& d) { enter(d, "third"); }, "third.seq"},
        {"typed folder, then a double click on a file there", "SaveAs_SYX",
         [&](File_Dlg& d) { enter(d, there + "/*.syx"); },
         [&](File_Dlg& d) {
             boxes.answer(vbYes); // overwrite
             double_click_file(d, "old.syx");
         },
         "old.syx"},
        {"folder typed with the name", "SaveAs_SYX", [](File_Dlg&) {},
         [&](File_Dlg& d) { enter(d, there + "/fifth"); }, "fifth.syx"},
        {"folder list", "SaveAs_SYX",
         [&](File_Dlg& d) {
             // The folder list goes up to the parent of `there` and then into `there`, as two
             // double clicks would.
             double_click_dir(d, QFileInfo(there).absolutePath());
             double_click_dir(d, there);
         },
         [&](File_Dlg& d) { enter(d, "sixth"); }, "sixth.syx"},
        {"drive list", "SaveAs_SEQ",
         [&](File_Dlg& d) {
             // A hand-made drive entry carries the folder as its data, and the change handler
             // opens it.
             d.FD_List_Drives->addItem("USB", there);
             d.FD_List_Drives->setCurrentIndex(d.FD_List_Drives->count() - 1);
             d.FD_List_Drives_Change();
         },
         [&](File_Dlg& d) { enter(d, "seventh"); }, "seventh.seq"},
        {"typed folder, then a new folder made there", "SaveAs_SYX",
         [&](File_Dlg& d) {
             enter(d, there + "/*.syx");
             // `there` is picked in the folder list as the parent of the new folder. The name
             // answer is queued before the click opens the prompt.
             press_dir(d, there);
             answer_inputs({"made"});
             click(d.FD_Button_Newdir);
         },
         [&](File_Dlg& d) { enter(d, "eighth"); }, "eighth.syx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + ", " + c.how);
        // Start folders are reset for each case, because every close stores the folder it ended
        // in.
        fd_state().Tones_Dir = fd_state().Sequences_Dir = here;
        boxes.calls.clear();
        boxes.answers.clear();
        File_Dlg& d = open(c.mode);
        ASSERT_EQ(d.Dirs_Folder(), here);
        c.move(d);
        ASSERT_EQ(loaded_form<File_Dlg>(), &d);
        c.save(d);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
        const QString written = there + "/" + c.written;
        const bool tone = written.endsWith(".syx");
        // A tone file is 89 bytes and a sequence 110.
        EXPECT_EQ(read(written).size(), tone ? Syx_File_Size : 110);
        // Nothing of that name is written in the folder the dialog started in.
        EXPECT_FALSE(QFile::exists(here + "/" + c.written));
        // The kind's start folder is now `there`, where the file went.
        EXPECT_EQ((tone ? fd_state().Tones_Dir : fd_state().Sequences_Dir).toStdString(),
                  there.toStdString());
        // No message box mentions the starting folder.
        for (const auto& call : boxes.calls)
            EXPECT_FALSE(call.text.contains(here)) << call.text.toStdString();
        EXPECT_TRUE(boxes.answers.empty());
        if (File_Dlg* left = loaded_form<File_Dlg>())
            left->FD_Button_Cancel_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The folder made in the eighth case stays behind in `there`.
    EXPECT_TRUE(QDir(there).exists("made"));
}

TEST_F(File_Dialog, WildcardNameBecomesThePatternAndStaysOpen) {
    write(in_tones("one.syx"), fixture_tone());
    write(in_tones("two.syx"), fixture_tone());
    File_Dlg& d = open("Open_SYX");
    // The wildcard name becomes the pattern, so t*.syx lists two.syx and not one.syx. The dialog
    // stays open with the text selected and shows no message.
    type(d.FD_FileName, "t*.syx");
    click(d.FD_Button_Ok);
    ASSERT_EQ(loaded_form<File_Dlg>(), &d);
    EXPECT_EQ(d.Files_Pattern(), "t*.syx");
    EXPECT_EQ(file_names(d), QStringList{"two.syx"});
    EXPECT_EQ(d.FD_FileName->selectedText(), "t*.syx");
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(File_Dialog, MissingFileInOpenStaysOpenWithoutMessage) {
    File_Dlg& d = open("Open_SYX");
    type(d.FD_FileName, "nothing");
    click(d.FD_Button_Ok);
    EXPECT_EQ(loaded_form<File_Dlg>(), &d);
    // The box now holds the name with the extension added, although no such file exists.
    EXPECT_EQ(d.FD_FileName->text(), "nothing.syx");
    EXPECT_TRUE(boxes.calls.empty());
    // A folder part that names no folder is reported with the name.
    type(d.FD_FileName, "nowhere/x.syx");
    click(d.FD_Button_Ok);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "nowhere/x.syx : Path not found");
    EXPECT_EQ(boxes.calls[0].style, 48);
}

// A save goes into the folder the dialog shows or nowhere: when that folder was removed after it
// was opened, the save names it, writes nothing (not into the folder above either) and stays
// open on the nearest folder that is there, where the next try writes.
TEST_F(File_Dialog, SaveIntoAFolderRemovedMeanwhileWritesNothingAndSaysSo) {
    const QString here = tones_dir.path();
    const QString sub = here + "/sub";
    for (const char* mode : {"SaveAs_SYX", "SaveAs_SEQ"}) {
        SCOPED_TRACE(mode);
        const bool tone = QString(mode) == "SaveAs_SYX";
        tones().Tone_Path = "/old/place.syx";
        tones().Tone_Saved = false;
        seq().Seq_Path = "/old/beat.seq";
        seq().Seq_Saved = 0;
        boxes.calls.clear();
        // The subfolder is made anew each round, because the round before removed it.
        ASSERT_TRUE(QDir(here).mkdir("sub"));
        File_Dlg& d = open(mode);
        // The dialog moves into the subfolder through the folder list, and the folder is then
        // removed behind the dialog's back.
        double_click_dir(d, sub);
        ASSERT_EQ(d.Dirs_Folder(), sub);
        ASSERT_TRUE(QDir(sub).removeRecursively());
        type(d.FD_FileName, "brass");
        key(d.FD_FileName, Qt::Key_Return);

        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, sub + " : Path not found");
        EXPECT_EQ(boxes.calls[0].style, 48);
        // The dialog stays open on `here`, the nearest folder that exists.
        ASSERT_EQ(loaded_form<File_Dlg>(), &d);
        EXPECT_EQ(d.Dirs_Folder(), here);
        EXPECT_TRUE(QDir(here).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(sub));
        // The tone and sequence paths and their saved flags stay as they were before the failed
        // save.
        EXPECT_EQ(tones().Tone_Path, "/old/place.syx");
        EXPECT_FALSE(tones().Tone_Saved);
        EXPECT_EQ(seq().Seq_Path, "/old/beat.seq");
        EXPECT_EQ(seq().Seq_Saved, 0);
        if (const Sequencer* w = loaded_form<Sequencer>())
            EXPECT_FALSE(w->windowTitle().contains("BRASS")) << "no caption took the name";

        // The same name, entered again, now writes into `here`.
        key(d.FD_FileName, Qt::Key_Return);
        EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
        const QString written = here + (tone ? "/brass.syx" : "/brass.seq");
        EXPECT_EQ(read(written).size(), tone ? Syx_File_Size : 110);
        EXPECT_EQ(tone ? tones().Tone_Path : seq().Seq_Path, written);
        // The file is removed so that the next mode's check for an empty folder starts clean.
        QFile::remove(written);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(File_Dialog, DoubleClickOpensInEachOpenMode) {
    write(in_tones("piano.syx"), fixture_tone());
    write(in_tones("beat.seq"), sequence_file(5));
    fd_state().Autoplay = 0;
    {
        File_Dlg& d = open("Open_SYX");
        double_click_file(d, "piano.syx");
        EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
        EXPECT_EQ(tones().Tone_Path, in_tones("piano.syx"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        File_Dlg& d = open("Open_SEQ");
        double_click_file(d, "beat.seq");
        EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
        EXPECT_EQ(seq().Seq_Path, in_tones("beat.seq"));
        EXPECT_EQ(seq().Seq_Data[5], 127);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        // Oscillator files have no format: the dialog stays open.
        write(in_tones("wave.osc"), "x");
        // The dialog stays open after both a double click and OK, since an oscillator file cannot
        // be opened.
        File_Dlg& d = open("Open_OSC");
        double_click_file(d, "wave.osc");
        EXPECT_EQ(loaded_form<File_Dlg>(), &d);
        click(d.FD_Button_Ok);
        EXPECT_EQ(loaded_form<File_Dlg>(), &d);
    }
}

TEST_F(File_Dialog, SaveWritesTheNameAsTypedAndAsksBeforeOverwriting) {
    File_Dlg& d = open("SaveAs_SYX");
    // The name keeps its blank and its case and gets .syx.
    type(d.FD_FileName, "My Brass");
    click(d.FD_Button_Ok);
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    const QString saved = in_tones("My Brass.syx");
    EXPECT_EQ(tones().Tone_Path, saved);
    EXPECT_EQ(read(saved).size(), Syx_File_Size);
    EXPECT_TRUE(boxes.calls.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Answered No: nothing written, the path as it was, the dialog open with the name selected.
    write(in_tones("Old.syx"), "keep");
    File_Dlg& again = open("SaveAs_SYX");
    type(again.FD_FileName, "Old.syx");
    // Answering No writes nothing, keeps the path, and selects the name so it can be retyped.
    boxes.answer(vbNo);
    click(again.FD_Button_Ok);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "File exists: " + in_tones("Old.syx") + " Overwrite?");
    EXPECT_EQ(boxes.calls[0].style, 4 + 16);
    EXPECT_EQ(boxes.calls[0].title, "Write TONE file");
    EXPECT_EQ(read(in_tones("Old.syx")), "keep");
    EXPECT_EQ(tones().Tone_Path, saved);
    EXPECT_EQ(loaded_form<File_Dlg>(), &again);
    EXPECT_EQ(again.FD_FileName->selectedText(), "Old.syx");

    // Yes, by a double click on the file.
    boxes.answer(vbYes);
    double_click_file(again, "Old.syx");
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    EXPECT_EQ(read(in_tones("Old.syx")).size(), Syx_File_Size);
    EXPECT_EQ(tones().Tone_Path, in_tones("Old.syx"));
}

TEST_F(File_Dialog, SaveWithoutANameWritesNothingAndStaysOpen) {
    tones().Tone_Path = "/old/place.syx";
    seq().Seq_Path = "/old/beat.seq";
    for (const char* mode : {"SaveAs_SYX", "SaveAs_SEQ"}) {
        SCOPED_TRACE(mode);
        File_Dlg& d = open(mode);
        // A single blank counts as no name.
        type(d.FD_FileName, " ");
        click(d.FD_Button_Ok);
        // The name box holds only the default extension: no file of that bare name is made.
        EXPECT_EQ(loaded_form<File_Dlg>(), &d);
        EXPECT_TRUE(QDir(tones_dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_EQ(tones().Tone_Path, "/old/place.syx");
        EXPECT_EQ(seq().Seq_Path, "/old/beat.seq");
        EXPECT_TRUE(boxes.calls.empty());
        d.FD_Button_Cancel_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(File_Dialog, FailedSaveKeepsTheDialogAndThePath) {
    tones().Tone_Path = "/old/place.syx";
    tones().Tone_Saved = true;
    // A folder where the file should go cannot be written as a file.
    QDir(tones_dir.path()).mkdir("taken.syx");
    File_Dlg& d = open("SaveAs_SYX");
    type(d.FD_FileName, "taken.syx");
    click(d.FD_Button_Ok);
    EXPECT_EQ(loaded_form<File_Dlg>(), &d);
    EXPECT_EQ(tones().Tone_Path, "/old/place.syx");
    // The failed save shows a message, and the dialog and the tone path stay as they were.
    EXPECT_FALSE(boxes.calls.empty());

    // The same for a sequence.
    d.FD_Button_Cancel_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    seq().Seq_Path = "/old/beat.seq";
    QDir(tones_dir.path()).mkdir("taken.seq");
    boxes.calls.clear();
    File_Dlg& s = open("SaveAs_SEQ");
    type(s.FD_FileName, "taken.seq");
    click(s.FD_Button_Ok);
    EXPECT_EQ(loaded_form<File_Dlg>(), &s);
    EXPECT_EQ(seq().Seq_Path, "/old/beat.seq");
    ASSERT_FALSE(boxes.calls.empty());
    // The sequence error message starts with the name followed by " : ".
    EXPECT_TRUE(boxes.calls.back().text.startsWith("taken.seq : "));
}

TEST_F(File_Dialog, SequenceSaveAsksWithItsOwnTitle) {
    write(in_tones("beat.seq"), "old");
    seq().Seq_Data[3] = 63;
    File_Dlg& d = open("SaveAs_SEQ");
    type(d.FD_FileName, "beat");
    boxes.answer(vbYes);
    click(d.FD_Button_Ok);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].title, "Write SEQUENCE file");
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    EXPECT_EQ(seq().Seq_Path, in_tones("beat.seq"));
    // The saved 110 bytes replace the 3-byte old file.
    EXPECT_EQ(read(in_tones("beat.seq")).size(), 110);
}

TEST_F(File_Dialog, PreviewThenCancelDetachesTheToneFromItsOldFile) {
    write(in_tones("other.syx"), second_fixture_tone());
    // The tone is made to look attached to mine.syx: a path, Save enabled and a title that names
    // it.
    tones().Tone_Path = in_tones("mine.syx");
    menu_item("Menu_File_SYX_Save")->setEnabled(true);
    polvane().setWindowTitle("Polvane - " + in_tones("mine.syx").toUpper());
    fd_state().Autoplay = 0;

    File_Dlg& d = open("Open_SYX");
    press_file(d, "other.syx");
    // Pressing a file in an open mode fills the name box with it and previews it.
    EXPECT_EQ(d.FD_FileName->text(), "other.syx");
    EXPECT_EQ(tones().Tone_Found, 255);
    // While the dialog is open the preview leaves the tone's file alone.
    EXPECT_EQ(tones().Tone_Path, in_tones("mine.syx"));
    key(d.FD_FileName, Qt::Key_Escape);

    // After Esc the previewed tone stays loaded but is detached: the path is empty, Save is
    // greyed, the title is plain and the display lock is released.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(tones().Tone_Data), 3),
              second_fixture_tone().mid(7, 3));
    EXPECT_EQ(tones().Tone_Path, "");
    EXPECT_FALSE(menu_item("Menu_File_SYX_Save")->isEnabled());
    EXPECT_EQ(polvane().windowTitle(), "Polvane");
    EXPECT_EQ(tones().Display_Lock, 0);
}

TEST_F(File_Dialog, PreviewOfASequenceThenCancelDetachesIt) {
    write(in_tones("beat.seq"), sequence_file(7));
    seq().Seq_Path = in_tones("old.seq");
    fd_state().Autoplay = 0;
    File_Dlg& d = open("Open_SEQ");
    press_file(d, "beat.seq");
    EXPECT_EQ(seq().Seq_Data[7], 127);
    EXPECT_EQ(seq().Seq_Path, in_tones("old.seq"));
    // The preview picture shows the pressed sequence.
    EXPECT_FALSE(d.FD_SEQ_Preview->Picture().isNull());
    d.FD_Button_Cancel_Click();
    // Cancel detaches the previewed sequence, and its Save is greyed.
    EXPECT_EQ(seq().Seq_Path, "");
    EXPECT_FALSE(menu_item("Menu_File_Seq_Save")->isEnabled());
}

TEST_F(File_Dialog, PressInSaveModesOnlyFillsTheName) {
    write(in_tones("x.syx"), second_fixture_tone());
    const uint8_t before = tones().Tone_Data[0];
    File_Dlg& d = open("SaveAs_SYX");
    press_file(d, "x.syx");
    // In a save mode a press fills in the name only and records a file pick, and the tone is not
    // loaded.
    EXPECT_EQ(d.FD_FileName->text(), "x.syx");
    EXPECT_EQ(fd_state().FD_Kind, Pick_Kind::File);
    EXPECT_EQ(tones().Tone_Data[0], before);
}

TEST_F(File_Dialog, SoundCheckPlaysOneNoteAfterTheDisplayTick) {
    write(in_tones("a.syx"), fixture_tone());
    File_Dialog_State& s = fd_state();
    s.Autoplay = 1;
    tones().Autosend = 0;
    s.Soundcheck = 0;
    s.Soundcheck_Note = 60;
    s.Soundcheck_Velocity = 90;
    File_Dlg& d = open("Open_SYX");
    // Note 60 shows as C3, and the velocity shows with a leading blank.
    EXPECT_EQ(d.FD_SYX_SoundCheck_Note_List->currentText(), "C3");
    EXPECT_EQ(d.FD_SYX_SoundCheck_Velocity_List->currentText(), " 90");
    bool ticked_during_wait = false;
    during_sound_check([&] {
        // No note may go out before the tick, so whether the list is still empty is recorded here
        // and then the tick is fired.
        ticked_during_wait = notes().empty();
        Timer_Display().fire();
    });
    press_file(d, "a.syx");
    EXPECT_TRUE(ticked_during_wait);
    // Exactly one note-on goes out: the stored note at the stored velocity.
    EXPECT_EQ(notes(), (std::vector<std::pair<int, int>>{{60, 90}}));
    EXPECT_FALSE(Timer_Display().isEnabled());

    // Closing stores the lists' choices back.
    d.FD_SYX_SoundCheck_Note_List->setCurrentIndex(4);
    d.FD_Button_Cancel_Click();
    EXPECT_EQ(s.Soundcheck_Note, 72);
}

TEST_F(File_Dialog, ClosingDuringTheSoundCheckLeavesNoNoteHanging) {
    write(in_tones("a.syx"), fixture_tone());
    File_Dialog_State& s = fd_state();
    s.Autoplay = 1;
    s.Soundcheck = 0;
    File_Dlg& d = open("Open_SYX");
    // The user presses Esc while the sound check waits.
    during_sound_check([&] { key(d.FD_FileName, Qt::Key_Escape); });
    press_file(d, "a.syx");
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    EXPECT_TRUE(notes().empty());
    EXPECT_GE(last_all_notes_off(), 0);
}

TEST_F(File_Dialog, DoubleClickDuringTheSoundCheckOpensAndSendsNoLateNote) {
    write(in_tones("a.syx"), fixture_tone());
    fd_state().Autoplay = 1;
    fd_state().Soundcheck = 0;
    File_Dlg& d = open("Open_SYX");
    QWidget* v = d.FD_List_Files->viewport();
    const QPoint at = d.FD_List_Files->visualItemRect(file_item(d, "a.syx")).center();
    // The double click arrives during the wait. It opens the file, and the pending note is not
    // sent afterwards.
    during_sound_check([&] { send_mouse(v, QEvent::MouseButtonDblClick, at); });
    click(v, at);
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    EXPECT_EQ(tones().Tone_Path, in_tones("a.syx"));
    EXPECT_TRUE(notes().empty());
}

TEST_F(File_Dialog, OddSettingsAndAVanishedFolderStillOpen) {
    File_Dialog_State& s = fd_state();
    // Out-of-range settings are pulled into the lists: note 250 shows as C4 and velocity 200 as
    // 127. The missing start folder falls back to the home folder.
    s.Soundcheck_Note = 250;
    s.Soundcheck_Velocity = 200;
    s.Soundcheck = 9;
    s.Tones_Dir = tones_dir.path() + "/gone/away";
    File_Dlg& d = open("Open_SYX");
    EXPECT_EQ(d.FD_SYX_SoundCheck_Note_List->currentText(), "C4");
    EXPECT_EQ(d.FD_SYX_SoundCheck_Velocity_List->currentText(), " 127");
    EXPECT_EQ(d.Dirs_Folder(), QDir::homePath());
    // Closing writes the clamped values back: note 72 and velocity 127.
    d.FD_Button_Cancel_Click();
    EXPECT_EQ(s.Soundcheck_Note, 72);
    EXPECT_EQ(s.Soundcheck_Velocity, 127);
}

// Without MIDI output the dialog greys its own Auto Send and Auto Play; the user's settings stay
// for the next run with a device.
TEST_F(File_Dialog, WithoutMidiAutoPlayAndAutoSendAreGreyedForThisOpeningOnly) {
    midi().MIDI_Out_Enabled = 0;
    fd_state().Autoplay = 1;
    tones().Autosend = 1;
    for (const char* mode : {"Open_SYX", "Open_SEQ"}) {
        SCOPED_TRACE(mode);
        File_Dlg& d = open(mode);
        for (Pic_Box* box : {d.FD_SYX_CB_Autoplay, d.FD_SYX_CB_Autosend, d.FD_SEQ_CB_Autoplay}) {
            SCOPED_TRACE(box->Name().toStdString());
            EXPECT_FALSE(box->isEnabled());
            // Every greyed box shows the same picture as LED(5).
            EXPECT_EQ(box->Picture().toImage(), LED(5).toImage());
        }
        EXPECT_FALSE(d.FD_SYX_OB_Soundcheck(0).isEnabled());
        EXPECT_FALSE(d.FD_SYX_SoundCheck_Note_List->isEnabled());
        // Neither a click nor an Alt key changes a greyed box, nor wakes the options behind it.
        click(d.FD_SYX_CB_Autoplay);
        click(d.FD_SEQ_CB_Autoplay);
        click(d.FD_SYX_CB_Autosend);
        key(d.FD_FileName, Qt::Key_P, Qt::AltModifier);
        key(d.FD_FileName, Qt::Key_S, Qt::AltModifier);
        EXPECT_FALSE(d.FD_SYX_OB_Soundcheck(0).isEnabled());
        EXPECT_EQ(fd_state().Autoplay, 1);
        EXPECT_EQ(tones().Autosend, 1);
        key(d.FD_FileName, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fd_state().Autoplay, 1);
        EXPECT_EQ(tones().Autosend, 1);
    }
    // The settings file still holds the user's 1 for both options.
    Settings_Save();
    EXPECT_EQ(INI_Read("MIDI", "Autoplay", ""), "1");
    EXPECT_EQ(INI_Read("MIDI", "Autosend", ""), "1");

    // With a device again, the next opening shows them ticked and working.
    midi().MIDI_Out_Enabled = 1;
    File_Dlg& d = open("Open_SYX");
    EXPECT_EQ(d.FD_SYX_CB_Autoplay->Tag, "3");
    EXPECT_EQ(d.FD_SYX_CB_Autosend->Tag, "3");
    EXPECT_TRUE(d.FD_SYX_OB_Soundcheck(0).isEnabled());
}

TEST_F(File_Dialog, AltKeysToggleTheToneOptions) {
    fd_state().Autoplay = 0;
    tones().Autosend = 0;
    File_Dlg& d = open("Open_SYX");
    // Alt+P toggles Auto Play from the name box, and Alt+S works with the file list focused too.
    key(d.FD_FileName, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(fd_state().Autoplay, 1);
    EXPECT_EQ(d.FD_SYX_CB_Autoplay->Tag, "3");
    key(d.FD_List_Files, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(tones().Autosend, 1);
    // Alt with Ctrl is not the dialog's.
    key(d.FD_FileName, Qt::Key_S, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(tones().Autosend, 1);
    // Alt+Q needs a sequence that was read from a file.
    key(d.FD_FileName, Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(fd_state().Soundcheck, 0);
}

// The labels show the dialog's own Alt keys: each marks at most one letter, none keeps the "&" that
// marks it in the design, and together they mark every Alt key the dialog handles.
TEST_F(File_Dialog, LabelsUnderlineTheLettersOfTheAltKeys) {
    File_Dlg& d = open("Open_SYX");
    // Each underlined letter is captured. Two labels mark P, which is why P appears twice in the
    // sorted list.
    const QRegularExpression underlined(QStringLiteral("<u>(.)</u>"));
    QStringList marked;
    for (QLabel* label : d.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_FALSE(label->text().contains('&'));
        QRegularExpressionMatchIterator it = underlined.globalMatch(label->text());
        if (it.hasNext())
            marked << it.next().captured(1).toUpper();
        EXPECT_FALSE(it.hasNext());
    }
    marked.sort();
    EXPECT_EQ(marked, QStringList({"C", "D", "N", "P", "P", "Q", "S", "T", "V"}));
}

TEST_F(File_Dialog, DeleteActsOnlyOnThePickInTheOpenFolder) {
    write(in_tones("doomed.syx"), fixture_tone());
    write(other_dir.path() + "/doomed.syx", fixture_tone());
    File_Dlg& d = open("SaveAs_SYX");
    // Delete with nothing picked only plays the click sound.
    const int beeps = click_sound_count();
    click(d.FD_Button_Delete);
    EXPECT_EQ(click_sound_count(), beeps + 1);

    // The pick, not the name box, decides what is deleted. The question names the file in upper
    // case, and only the copy in the open folder goes.
    press_file(d, "doomed.syx");
    type(d.FD_FileName, "something else");
    boxes.answer(vbYes);
    click(d.FD_Button_Delete);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Delete DOOMED.SYX ?");
    EXPECT_EQ(boxes.calls[0].style, 4);
    EXPECT_FALSE(QFile::exists(in_tones("doomed.syx")));
    EXPECT_TRUE(QFile::exists(other_dir.path() + "/doomed.syx"));
    EXPECT_TRUE(file_names(d).isEmpty());

    // A pick does not survive a move to another folder with a file of the same name.
    write(in_tones("again.syx"), "x");
    write(other_dir.path() + "/again.syx", "x");
    // Moving away and back before the press, then away again after it, shows that the pick is
    // dropped on a folder move. Delete then only plays the click sound, and both files stay.
    d.Set_Dirs_Folder(other_dir.path());
    d.Set_Dirs_Folder(tones_dir.path());
    press_file(d, "again.syx");
    d.Set_Dirs_Folder(other_dir.path());
    click(d.FD_Button_Delete);
    EXPECT_EQ(click_sound_count(), beeps + 2);
    EXPECT_TRUE(QFile::exists(other_dir.path() + "/again.syx"));
    EXPECT_TRUE(QFile::exists(in_tones("again.syx")));
}

TEST_F(File_Dialog, APickDoesNotFollowTheFileListToAnotherFolder) {
    write(in_tones("twin.syx"), fixture_tone());
    write(other_dir.path() + "/twin.syx", fixture_tone());
    File_Dlg& d = open("Open_SYX");
    fd_state().Autoplay = 0;
    press_file(d, "twin.syx");
    // A typed folder moves the file list alone; it now shows the other folder's twin.
    type(d.FD_FileName, other_dir.path() + "/*.syx");
    click(d.FD_Button_Ok);
    ASSERT_EQ(file_names(d), QStringList{"twin.syx"});
    boxes.calls.clear();
    const int beeps = click_sound_count();
    boxes.answer(vbYes);
    click(d.FD_Button_Delete);
    EXPECT_EQ(click_sound_count(), beeps + 1);
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_TRUE(QFile::exists(in_tones("twin.syx")));
    EXPECT_TRUE(QFile::exists(other_dir.path() + "/twin.syx"));
}

TEST_F(File_Dialog, DeleteAnsweredNoKeepsTheFile) {
    write(in_tones("stay.syx"), "x");
    File_Dlg& d = open("Open_SYX");
    fd_state().Autoplay = 0;
    press_file(d, "stay.syx");
    boxes.answer(vbNo);
    click(d.FD_Button_Delete);
    EXPECT_TRUE(QFile::exists(in_tones("stay.syx")));
    EXPECT_EQ(boxes.calls.size(), 1u);
}

TEST_F(File_Dialog, DeleteFoldersEmptyOrNot) {
    QDir root(tones_dir.path());
    root.mkdir("empty");
    root.mkdir("full");
    write(in_tones("full/x.syx"), "x");
    File_Dlg& d = open("Open_SYX");

    // A folder press records a folder pick. Deleting a folder that is not empty asks first and
    // then reports that it is not empty.
    press_dir(d, in_tones("full"));
    EXPECT_EQ(fd_state().FD_Kind, Pick_Kind::Dir);
    boxes.answer(vbYes);
    click(d.FD_Button_Delete);
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[0].text, "Delete " + in_tones("full").toUpper() + " ?");
    EXPECT_EQ(boxes.calls[1].text,
              in_tones("full").toUpper() + " could not be removed. The directory is not empty.");
    EXPECT_TRUE(root.exists("full"));

    press_dir(d, in_tones("empty"));
    boxes.answer(vbYes);
    click(d.FD_Button_Delete);
    EXPECT_FALSE(root.exists("empty"));
    // After the empty folder is deleted, the dialog's path is its parent.
    EXPECT_EQ(fd_state().FD_Path, tones_dir.path());
}

TEST_F(File_Dialog, NewFolderKeepsTheTypedCaseAndAsksAgainForATakenName) {
    QDir root(tones_dir.path());
    root.mkdir("Taken");
    File_Dlg& d = open("Open_SYX");
    // The folder pressed is where the new folder is made.
    press_dir(d, tones_dir.path());
    QStringList offered;
    // The first answer names a folder that exists. The second prompt offers that rejected name,
    // where the first offered "folder".
    answer_inputs({"Taken", "My Tones"}, &offered);
    click(d.FD_Button_Newdir);
    // The second prompt offers the rejected name.
    EXPECT_EQ(offered, (QStringList{"folder", "Taken"}));
    EXPECT_TRUE(root.exists("My Tones"));
    EXPECT_FALSE(d.FD_List_Dirs->findItems("My Tones", Qt::MatchEndsWith).isEmpty());
}

TEST_F(File_Dialog, NewFolderCancelledMakesNothing) {
    File_Dlg& d = open("Open_SYX");
    press_dir(d, tones_dir.path());
    answer_inputs({""});
    click(d.FD_Button_Newdir);
    EXPECT_TRUE(QDir(tones_dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(File_Dialog, NewFolderShowsTheFolderOnALineOfItsOwn) {
    File_Dlg& d = open("Open_SYX");
    press_dir(d, tones_dir.path());
    QString prompt, shown;
    // The box's prompt and shown text are read, and the box is then cancelled so the click
    // returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<Input_Dlg*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        prompt = box->Prompt();
        shown = box->Input_Msg->text();
        box->Input_Cancel->click();
    });
    click(d.FD_Button_Newdir);
    // The prompt keeps its lone carriage return; the box breaks the line there.
    EXPECT_EQ(prompt, "Please enter a name for the new folder in:\r" + tones_dir.path());
    EXPECT_EQ(shown, "Please enter a name for the new folder in:\n" + tones_dir.path());
}

TEST_F(File_Dialog, UpGoesToTheParentAndStopsAtTheRoot) {
    // The start folder is set two levels down, so one click on Up reaches a.
    QDir(tones_dir.path()).mkpath("a/b");
    fd_state().Tones_Dir = in_tones("a/b");
    File_Dlg& d = open("Open_SYX");
    press_dir(d, in_tones("a/b"));
    click(d.FD_Button_Updir);
    EXPECT_EQ(d.Dirs_Folder(), in_tones("a"));
    EXPECT_EQ(fd_state().FD_Path, in_tones("a"));
    // At the root, Up stays on "/".
    d.Set_Dirs_Folder("/");
    press_dir(d, "/");
    click(d.FD_Button_Updir);
    EXPECT_EQ(d.Dirs_Folder(), "/");
}

TEST_F(File_Dialog, BackupIsPutBackOnlyWhenThisOpeningTookIt) {
    Tone_Store& t = tones();
    t.Tone_Data[30] = 11;
    File_Dlg& d = open("Open_SYX");
    // A stale copy from earlier work must not come back through a later switch to saving.
    fd_state().Backup_Tone[30] = 77;
    fd_state().FD_Mode = "SaveAs_SYX";
    type(d.FD_FileName, "kept");
    click(d.FD_Button_Ok);
    EXPECT_EQ(t.Tone_Data[30], 11);
    EXPECT_TRUE(QFile::exists(in_tones("kept.syx")));
}

TEST_F(File_Dialog, SaveAsPutsTheBackupBackAfterWriting) {
    Tone_Store& t = tones();
    t.Tone_Data[30] = 11;
    // Opening Save As takes the backup while byte 30 is 11. The change to 50 made while the dialog
    // is open is undone once the file is written.
    File_Dlg& d = open("SaveAs_SYX");
    t.Tone_Data[30] = 50; // changed while the dialog is open
    type(d.FD_FileName, "x");
    click(d.FD_Button_Ok);
    EXPECT_EQ(t.Tone_Data[30], 11);
    EXPECT_EQ(read(in_tones("x.syx")).size(), Syx_File_Size);
}

// The Save As dialog keeps its own copy of the tone: the one-level undo survives it.
TEST_F(File_Dialog, UndoAfterACancelledSaveAsBringsBackTheToneBeforeRandom) {
    Polvane& w = polvane();
    for (const char* synth : {"JX-8P", "Alpha Juno"}) {
        SCOPED_TRACE(synth);
        Tone_Store& t = tones();
        t.Synth_Name = synth;
        Synth_Select();
        // Both arrays are zeroed and one byte of each is marked, so the undo can be checked
        // against a known image.
        std::fill(std::begin(t.Tone_Data), std::end(t.Tone_Data), 0);
        std::fill(std::begin(t.Juno_Data), std::end(t.Juno_Data), 0);
        t.Tone_Data[30] = 11;
        t.Juno_Data[20] = 12;
        const std::vector<uint8_t> tone(std::begin(t.Tone_Data), std::end(t.Tone_Data));
        const std::vector<uint8_t> juno(std::begin(t.Juno_Data), std::end(t.Juno_Data));
        menu_item("Menu_Tone_Random")->trigger();
        // An empty answer cancels the Save As.
        answer_file_dialog("");
        menu_item("Menu_File_SYX_SaveAs")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(loaded_form<File_Dlg>(), nullptr);
        ASSERT_TRUE(menu_item("Menu_Edit_Undo")->isEnabled());
        menu_item("Menu_Edit_Undo")->trigger();
        if (QString(synth) == "Alpha Juno")
            EXPECT_EQ(std::vector<uint8_t>(std::begin(t.Juno_Data), std::end(t.Juno_Data)), juno);
        else
            EXPECT_EQ(std::vector<uint8_t>(std::begin(t.Tone_Data), std::end(t.Tone_Data)), tone);
    }
}

// On a screen of 120 pixels per inch the designed controls grow with the twips; OK and Cancel
// must move with them, not sit over the folder list at their 96-ppi places.
TEST_F(File_Dialog, OkAndCancelStayClearOfTheListsAt120Ppi) {
    // The window is rebuilt at 120 pixels per inch before the dialog opens.
    destroy_window();
    start(120);
    File_Dlg& d = open("Open_SYX");
    const auto rect = [](QWidget* w) { return w->geometry(); };
    const QRect ok = rect(d.FD_Button_Ok), cancel = rect(d.FD_Button_Cancel);
    // At both resolutions OK and Cancel are 65 by 34 pixels, the same sizes the next test checks
    // at the default resolution.
    EXPECT_EQ(ok.size(), QSize(65, 34)) << "the artwork keeps its pixel size";
    EXPECT_EQ(cancel.size(), QSize(65, 34));
    for (QWidget* w : {static_cast<QWidget*>(d.FD_List_Dirs), static_cast<QWidget*>(d.FD_Label_Dir),
                       static_cast<QWidget*>(d.FD_SYX), static_cast<QWidget*>(d.FD_FileName)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(ok.intersects(rect(w)));
        EXPECT_FALSE(cancel.intersects(rect(w)));
    }
    EXPECT_FALSE(ok.intersects(cancel));
    EXPECT_TRUE(d.rect().contains(cancel));
}

TEST_F(File_Dialog, ArtworkGeometryAfterLoad) {
    File_Dlg& d = open("Open_SEQ");
    EXPECT_EQ(d.size(), QSize(416, 273));
    EXPECT_EQ(QRect(d.FD_Button_Ok->Left(), d.FD_Button_Ok->Top(), d.FD_Button_Ok->Width(),
                    d.FD_Button_Ok->Height()),
              QRect(266, 16, 65, 34));
    EXPECT_EQ(QRect(d.FD_Button_Cancel->Left(), d.FD_Button_Cancel->Top(), 65, 34),
              QRect(342, 16, d.FD_Button_Cancel->Width(), d.FD_Button_Cancel->Height()));
    // At rest the OK face sits at 6, 5. Pressed it moves one pixel down and right, to 7, 6.
    EXPECT_EQ(QPoint(d.FD_Button_Ok_Pic->Left(), d.FD_Button_Ok_Pic->Top()), QPoint(6, 5));
    EXPECT_EQ(QRect(d.FD_SEQ_Preview->Left(), d.FD_SEQ_Preview->Top(), d.FD_SEQ_Preview->Width(),
                    d.FD_SEQ_Preview->Height()),
              QRect(7, 51, 67, 107));
    // In Open_SEQ the sequence Start shows its enabled picture and the tone Start its disabled
    // one.
    EXPECT_EQ(d.FD_SEQ_Button_Start_Pic->Picture().toImage(), Start_Enabled().toImage());
    EXPECT_EQ(d.FD_SYX_Button_Start_Pic->Picture().toImage(), Start_Disabled().toImage());
    // The OK face shows pressed while the button is held.
    send_mouse(d.FD_Button_Ok, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(QPoint(d.FD_Button_Ok_Pic->Left(), d.FD_Button_Ok_Pic->Top()), QPoint(7, 6));
    // Cancel while OK is held, then a fresh opening shows the face at rest again.
    d.FD_Button_Cancel_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A second opening looks the same.
    File_Dlg& again = open("Open_SEQ");
    EXPECT_EQ(QPoint(again.FD_Button_Ok_Pic->Left(), again.FD_Button_Ok_Pic->Top()), QPoint(6, 5));
}

TEST_F(File_Dialog, SequencePreviewPlaysAndTheStopButtonStopsIt) {
    write(in_tones("beat.seq"), sequence_file(0));
    fd_state().Autoplay = 1;
    File_Dlg& d = open("Open_SEQ");
    press_file(d, "beat.seq");
    Polvane& w = polvane();
    // Seq_Running reads 255 while playing and 0 when stopped, and Seq_Tmr runs only while it
    // plays.
    EXPECT_EQ(seq().Seq_Running, 255);
    EXPECT_TRUE(Seq_Tmr().isEnabled());
    // A started sequence keeps its Start button pressed.
    EXPECT_EQ(QPoint(d.FD_SEQ_Button_Start_Pic->Left(), d.FD_SEQ_Button_Start_Pic->Top()),
              QPoint(4, 4));

    click(d.FD_SEQ_Button_Stop);
    EXPECT_EQ(seq().Seq_Running, 0);
    EXPECT_FALSE(Seq_Tmr().isEnabled());
    EXPECT_EQ(QPoint(d.FD_SEQ_Button_Start_Pic->Left(), d.FD_SEQ_Button_Start_Pic->Top()),
              QPoint(3, 3));

    // Closing the dialog lets a started sequence play on.
    click(d.FD_SEQ_Button_Start);
    EXPECT_EQ(seq().Seq_Running, 255);
    d.FD_Button_Cancel_Click();
    EXPECT_TRUE(Seq_Tmr().isEnabled());
}

// A preview of a sequence stops the playing one first, and closing the output lets events run:
// an Esc waiting there closes the dialog, and the preview must not start playback behind it.
TEST_F(File_Dialog, EscDuringThePreviewsStopStartsNothingAfterTheClose) {
    write(in_tones("beat.seq"), sequence_file(0));
    write(in_tones("other.seq"), sequence_file(9));
    fd_state().Autoplay = 1;
    File_Dlg& d = open("Open_SEQ");
    press_file(d, "beat.seq");
    ASSERT_EQ(seq().Seq_Running, 255);
    // The Esc is posted, so it waits in the queue until the second preview's stop lets events run,
    // and it closes the dialog there.
    QCoreApplication::postEvent(d.FD_FileName,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    press_file(d, "other.seq");
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    // The second file is still loaded, with cell 9 loud, but nothing plays.
    EXPECT_EQ(seq().Seq_Data[9], 127);
    EXPECT_EQ(seq().Seq_Running, 0);
    EXPECT_FALSE(Seq_Tmr().isEnabled());
}

// A press that no click follows starts nothing: the Start face comes back up, as the editors' and
// the Sequencer's do.
TEST_F(File_Dialog, StartComesBackUpWhenNoClickFollowsThePress) {
    write(in_tones("beat.seq"), sequence_file(0));
    ASSERT_TRUE(SEQ_Load(in_tones("beat.seq"), "Open"));
    struct Case {
        const char* mode;
        Qt::MouseButton button;
        QPoint release_at;
    };
    // A right-button press, or a left press let go outside the button, is not a click.
    const Case cases[] = {
        {"Open_SYX", Qt::RightButton, {5, 5}},
        {"Open_SEQ", Qt::RightButton, {5, 5}},
        {"Open_SEQ", Qt::LeftButton, {60, 5}}, // let go away from the button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.button == Qt::RightButton ? " right" : " left"));
        File_Dlg& d = open(c.mode);
        const bool tone = QString(c.mode) == "Open_SYX";
        Pic_Box* start = tone ? d.FD_SYX_Button_Start : d.FD_SEQ_Button_Start;
        Pic_Box* label = tone ? d.FD_SYX_Button_Start_Pic : d.FD_SEQ_Button_Start_Pic;
        send_mouse(start, QEvent::MouseButtonPress, {5, 5}, c.button);
        EXPECT_EQ(QPoint(label->Left(), label->Top()), QPoint(4, 4)) << "pressed while held";
        send_mouse(start, QEvent::MouseButtonRelease, c.release_at, c.button);
        EXPECT_EQ(QPoint(label->Left(), label->Top()), QPoint(3, 3));
        EXPECT_EQ(seq().Seq_Running, 0);
        d.FD_Button_Cancel_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The dialog's Start stays down while what it started plays, and comes up whenever that playback
// stops, also when something other than the dialog's own Stop stops it.
TEST_F(File_Dialog, StartComesBackUpWhenPlaybackStopsElsewhere) {
    write(in_tones("beat.seq"), sequence_file(0));
    const std::pair<const char*, std::function<void()>> stops[] = {
        {"the Tone menu", [] { Menu_File_SYX_Click(); }},
        {"a new sequence", [] { Seq_Clear(); }},
    };
    for (const auto& [where, stop] : stops) {
        SCOPED_TRACE(where);
        // The sequence is loaded again each round, because the round before cleared it.
        ASSERT_TRUE(SEQ_Load(in_tones("beat.seq"), "Open"));
        File_Dlg& d = open("Open_SYX");
        click(d.FD_SYX_Button_Start);
        ASSERT_EQ(seq().Seq_Running, 255);
        Pic_Box* label = d.FD_SYX_Button_Start_Pic;
        EXPECT_EQ(QPoint(label->Left(), label->Top()), QPoint(4, 4));
        stop();
        EXPECT_EQ(seq().Seq_Running, 0);
        EXPECT_EQ(QPoint(label->Left(), label->Top()), QPoint(3, 3));
        d.FD_Button_Cancel_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// No sequence is loaded at start, so Start has nothing to play and its face comes back up.
TEST_F(File_Dialog, StartWithoutALoadedSequenceShowsReleasedAndPlaysNothing) {
    File_Dlg& d = open("Open_SYX");
    click(d.FD_SYX_Button_Start);
    EXPECT_EQ(seq().Seq_Running, 0);
    EXPECT_EQ(QPoint(d.FD_SYX_Button_Start_Pic->Left(), d.FD_SYX_Button_Start_Pic->Top()),
              QPoint(3, 3));
}

TEST_F(File_Dialog, PositionIsKeptOnlyWithSavePositions) {
    Polvane& w = polvane();
    const int t = twips_per_pixel();
    // The stored place is in twips: 20 by 10 pixels is 20 * t by 10 * t.
    fd_state().FD_Left = static_cast<int16_t>(20 * t);
    fd_state().FD_Top = static_cast<int16_t>(10 * t);
    // With Save Positions off, the dialog opens at 0, 0, and a move does not change the stored
    // place.
    menu_item("Menu_Windows_SavePos")->setChecked(false);
    File_Dlg& d = open("Open_SYX");
    EXPECT_EQ(d.frame()->pos(), QPoint(0, 0));
    d.frame()->move(5, 6);
    d.FD_Button_Cancel_Click();
    EXPECT_EQ(fd_state().FD_Left, 20 * t);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // With Save Positions on, it opens at the stored 20, 10, and the close stores the place it was
    // moved to.
    menu_item("Menu_Windows_SavePos")->setChecked(true);
    File_Dlg& again = open("Open_SYX");
    EXPECT_EQ(again.frame()->pos(), QPoint(20, 10));
    again.frame()->move(30, 40);
    again.FD_Button_Cancel_Click();
    EXPECT_EQ(fd_state().FD_Left, 30 * t);
    EXPECT_EQ(fd_state().FD_Top, 40 * t);
}

// A remembered place out of sight (a larger main window before, a hand-edited settings file)
// would hide the dialog while it holds the menus, and the close would write it back.
TEST_F(File_Dialog, ARememberedPlaceOutOfSightOpensAtTheDefaultPlace) {
    Polvane& w = polvane();
    // The main window is shown, so the dialog's place is judged against an area that is visible.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    menu_item("Menu_Windows_SavePos")->setChecked(true);
    const int t = twips_per_pixel();
    const struct {
        QPoint remembered, opens;
    } cases[] = {
        {{30, 20}, {30, 20}},  {{-100, 20}, {-100, 20}}, // its title bar can still be taken
        {{-2184, 40}, {0, 0}}, {{30, -50}, {0, 0}},      {{2000, 20}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered.x());
        fd_state().FD_Left = static_cast<int16_t>(c.remembered.x() * t);
        fd_state().FD_Top = static_cast<int16_t>(c.remembered.y() * t);
        File_Dlg& d = open("Open_SYX");
        EXPECT_EQ(d.frame()->pos(), c.opens);
        key(d.FD_FileName, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The close stores the place the dialog actually opened at, in twips.
        EXPECT_EQ(QPoint(fd_state().FD_Left, fd_state().FD_Top), c.opens * t);
    }
}

TEST_F(File_Dialog, FileMenuCommandsOpenTheDialogInTheirModes) {
    Polvane& w = polvane();
    const std::pair<QAction*, const char*> opens[] = {
        {menu_item("Menu_File_SYX_Open"), "Open Tone File"},
        {menu_item("Menu_File_Seq_Open"), "Open Sequencer File"},
        {menu_item("Menu_File_Osc_Open"), "Open Oscillator File"},
    };
    for (const auto& [action, caption] : opens) {
        SCOPED_TRACE(caption);
        action->trigger();
        File_Dlg* d = loaded_form<File_Dlg>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), caption);
        EXPECT_FALSE(d->frame()->isHidden());
        d->FD_Button_Cancel_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Save As waits for the dialog and finds the file written when it returns.
    answer_file_dialog(in_tones("Saved Tone.syx"));
    menu_item("Menu_File_SYX_SaveAs")->trigger();
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    EXPECT_EQ(tones().Tone_Path, in_tones("Saved Tone.syx"));
    EXPECT_TRUE(tones().Tone_Saved);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    answer_file_dialog(in_tones("Saved.seq"));
    menu_item("Menu_File_Seq_SaveAs")->trigger();
    EXPECT_EQ(seq().Seq_Path, in_tones("Saved.seq"));
    EXPECT_EQ(read(in_tones("Saved.seq")).size(), 110);
}

TEST_F(File_Dialog, ADriveThatIsGoneIsReportedAndTheOldOneComesBack) {
    File_Dlg& d = open("Open_SYX");
    const QString before = d.FD_List_Drives->currentData().toString();
    EXPECT_EQ(fd_state().FD_Drive, before);
    const QString folder = d.Dirs_Folder();
    // The new entry points at a folder that does not exist. Retry asks again, and Cancel puts back
    // the previous drive and folder.
    d.FD_List_Drives->addItem("USB", tones_dir.path() + "/unplugged");
    d.FD_List_Drives->setCurrentIndex(d.FD_List_Drives->count() - 1);
    boxes.answer(vbRetry);
    boxes.answer(vbCancel);
    d.FD_List_Drives_Change();
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[0].text, "Drive not ready or unavailable.");
    EXPECT_EQ(boxes.calls[0].style, 5 + 16);
    EXPECT_EQ(d.FD_List_Drives->currentData().toString(), before);
    EXPECT_EQ(d.Dirs_Folder(), folder);

    // A drive that is there opens its folder.
    d.FD_List_Drives->setCurrentIndex(0);
    d.FD_List_Drives_Change();
    EXPECT_EQ(d.Dirs_Folder(), "/");
    EXPECT_EQ(fd_state().FD_Drive, "/");
}
