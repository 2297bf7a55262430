/*
 * Drives the sequencer's file handling through the whole application fixture: SEQ_Load in Open or
 * preview (Soundcheck) mode, SEQ_Save, SEQ_SaveAs, Seq_Clear and the recent-files menu. State
 * lives in shared objects reached through seq(), recent(), midi() and the forms, and message boxes
 * are recorded in boxes.calls. Each test therefore checks both the stored sequence and what the
 * user would have seen. Seq_Saved and Seq_File_Loaded hold 255 for yes and 0 for no.
 */
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "core/file_dialog_state.h"
#include "core/midi_output.h"
#include "core/playback.h"
#include "core/recent_files.h"
#include "core/sequence_state.h"
#include "editors/editor_window.h"
#include "panel/picture_store.h"
#include "platform/vb_timer.h"
#include "sequencer/sequence_files.h"
#include "sequencer/sequencer_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/main_menu.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QScrollBar>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// Bytes the file takes on the disk, which holes in a sparse file do not.
qint64 disk_use(const QString& path) {
    // st_blocks counts allocated 512-byte units, so the holes of a sparse file add nothing.
    // Returns -1 when stat fails.
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_blocks) * 512 : -1;
}

// The most memory the process has held so far.
long peak_memory_kib() {
    // ru_maxrss never falls, so the difference of two readings is how far the peak rose between
    // them.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class SequenceFiles : public App_Fixture {
  protected:
    // Points the file dialog's folder at the test's own folder and clears the boxes raised during
    // start-up, so each test counts only its own.
    void SetUp() override {
        App_Fixture::SetUp();
        start();
        fd_state().Sequences_Dir = folder.path() + "/";
        boxes.calls.clear();
    }
    QString path(const QString& name) const { return folder.path() + "/" + name; }
    // Returns 110 bytes: four header bytes, the tempo, the base note, then 104 cells all set to
    // fill.
    QByteArray seq_bytes(int tempo, int base, int fill = 0, const char* magic = "SEQ1") {
        QByteArray b(magic, 4);
        b.append(char(tempo));
        b.append(char(base));
        b.append(QByteArray(104, char(fill)));
        return b;
    }
};

TEST_F(SequenceFiles, WrittenSequenceReopensAsItWas) {
    auto& s = seq();
    s.Seq_Tempo_Value = 97;
    s.Seq_Base_Note = 50;
    s.Seq_Data[0] = 127;
    s.Seq_Data[14] = 63;
    s.Seq_Data[103] = 127;
    s.Seq_Saved = 0;
    s.Seq_Path = path("Song.seq");
    ASSERT_TRUE(SEQ_Save());
    EXPECT_EQ(s.Seq_Saved, 255);
    EXPECT_EQ(s.Seq_File, "Song.seq");
    EXPECT_TRUE(menu_item("Menu_File_Seq_Save")->isEnabled());

    const QByteArray file = read(s.Seq_Path);
    ASSERT_EQ(file.size(), 110);
    // After the header come the tempo 97 and the base note 50 as raw bytes. Cell 14 sits at byte 6
    // + 14.
    EXPECT_EQ(file.left(6), QByteArray("SEQ1\x61\x32", 6));
    EXPECT_EQ(uint8_t(file[6 + 14]), 63);

    Seq_Clear();
    ASSERT_EQ(s.Seq_Data[0], 0);
    Editor& editor = form<Editor>();
    // Clearing disables the editor's sequence Start picture, and loading a file enables both Start
    // and Stop again.
    EXPECT_EQ(editor.ED_Seq_Start_Pic->Picture().cacheKey(), Start_Disabled().cacheKey());
    ASSERT_TRUE(SEQ_Load(path("Song.seq"), "open"));
    EXPECT_EQ(editor.ED_Seq_Start_Pic->Picture().cacheKey(), Start_Enabled().cacheKey());
    EXPECT_EQ(editor.ED_Seq_Stop_Pic->Picture().cacheKey(), Stop_Enabled().cacheKey());
    EXPECT_EQ(s.Seq_Tempo_Value, 97);
    EXPECT_EQ(s.Seq_Base_Note, 50);
    EXPECT_EQ(s.Seq_Range_Index, 2);
    EXPECT_EQ(s.Seq_Data[0], 127);
    EXPECT_EQ(s.Seq_Data[14], 63);
    EXPECT_EQ(s.Seq_Data[103], 127);
    EXPECT_EQ(s.Seq_Path, path("Song.seq"));
    EXPECT_EQ(s.Seq_File_Loaded, 255);
    EXPECT_EQ(recent().Recent_Seq[0], path("Song.seq"));
    // A tempo of 97 gives a step of 7500 / 97 = 77.3, which rounds to 77 ms.
    EXPECT_EQ(Seq_Tmr().interval(), 77);
    EXPECT_TRUE(boxes.calls.empty());
}

// Files no one here wrote: every byte that fits no control is kept inside what the window can
// show, and the file's transposition comes back from its base note.
TEST_F(SequenceFiles, ForeignValuesOpenSafelyWithTheWindowOpen) {
    // Each interval is 7500 divided by the shown tempo, with halves going to the even number: 7500
    // / 120 = 62.5 gives 62, and 7500 / 8 = 937.5 gives 938. A tempo of 0 shows as 1, a tempo over
    // 120 shows as 120, and a base below 24 is stored as 24.
    const struct {
        int tempo, base;
        int shown_tempo, interval, range, trans, base_after;
    } cases[] = {
        {30, 50, 30, 250, 2, 2, 50},    // "C2..C3" with "D"
        {120, 84, 120, 62, 4, 12, 84},  // "C4..C5" with "C+"
        {0, 60, 1, 7500, 3, 0, 60},     // tempo 0
        {200, 79, 120, 62, 4, 7, 79},   // tempo over 120
        {8, 10, 8, 938, 0, 0, 24},      // base below the lowest range
        {255, 255, 120, 62, 4, 12, 84}, // every byte at its top
    };
    Sequencer& w = form<Sequencer>();
    for (const auto& c : cases) {
        write(path("f.seq"), seq_bytes(c.tempo, c.base));
        ASSERT_TRUE(SEQ_Load(path("f.seq"), "Open")) << c.tempo << "/" << c.base;
        EXPECT_EQ(seq().Seq_Tempo_Value, c.shown_tempo) << c.tempo;
        EXPECT_EQ(w.Seq_Tempo->value(), c.shown_tempo) << c.tempo;
        EXPECT_EQ(Seq_Tmr().interval(), c.interval) << c.tempo;
        EXPECT_EQ(w.Seq_Range->currentIndex(), c.range) << c.base;
        EXPECT_EQ(w.Seq_Trans->currentIndex(), c.trans) << c.base;
        EXPECT_EQ(seq().Seq_Base_Note, c.base_after) << c.base;
    }
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(SequenceFiles, TranspositionOfAFileOpenedBeforeTheWindowSurvives) {
    write(path("d.seq"), seq_bytes(30, 50)); // "C2..C3" with "D"
    // The window is not loaded yet, so when it first opens its lists must take range and
    // transposition from the stored base note.
    ASSERT_EQ(loaded_form<Sequencer>(), nullptr);
    ASSERT_TRUE(SEQ_Load(path("d.seq"), "Open"));
    Sequencer& w = form<Sequencer>();
    EXPECT_EQ(w.Seq_Range->currentText(), "C2..C3");
    EXPECT_EQ(w.Seq_Trans->currentText(), "D");
    EXPECT_EQ(seq().Seq_Base_Note, 50);
}

// A base note no range and transposition can show plays the same whether the window was open
// at the opening or is loaded later: the nearest the lists can show.
TEST_F(SequenceFiles, ForeignBaseNoteOpenedBeforeTheWindowPlaysAsWithTheWindowOpen) {
    const struct {
        int base, base_after;
        const char *range, *trans;
    } cases[] = {{255, 84, "C4..C5", "C+"}, {97, 84, "C4..C5", "C+"}, {10, 24, "C0..C1", "C"}};
    for (const auto& c : cases) {
        // Unloading first makes each case open the file before the window exists. The base note is
        // clamped at load, and loading the window leaves it as it is.
        Sequencer_Unload();
        write(path("f.seq"), seq_bytes(30, c.base));
        ASSERT_TRUE(SEQ_Load(path("f.seq"), "Open"));
        EXPECT_EQ(seq().Seq_Base_Note, c.base_after) << c.base;
        Sequencer& w = form<Sequencer>();
        EXPECT_EQ(w.Seq_Range->currentText(), c.range) << c.base;
        EXPECT_EQ(w.Seq_Trans->currentText(), c.trans) << c.base;
        EXPECT_EQ(seq().Seq_Base_Note, c.base_after) << c.base;
    }
}

TEST_F(SequenceFiles, CellsAreStoredAsReadWhateverTheirValue) {
    // A fill of 200, above anything a click sets, is stored unchanged.
    write(path("loud.seq"), seq_bytes(30, 48, 200));
    ASSERT_TRUE(SEQ_Load(path("loud.seq"), "Open"));
    EXPECT_EQ(seq().Seq_Data[0], 200);
    EXPECT_EQ(seq().Seq_Data[103], 200);
}

TEST_F(SequenceFiles, HeaderAndLengthDecideValidity) {
    const struct {
        QByteArray bytes;
        bool valid;
    } cases[] = {
        {seq_bytes(30, 48, 0, "seq7"), true},
        {seq_bytes(30, 48).left(100), false},
        {seq_bytes(30, 48) + QByteArray(90, 'x'), true},
        {seq_bytes(30, 48, 0, "SYX1"), false},
        {QByteArray(), false},
    };
    for (const auto& c : cases) {
        write(path("v.seq"), c.bytes);
        boxes.calls.clear();
        // In preview mode a bad or short file only returns false, with no box. A longer file
        // passes and its tail is ignored.
        EXPECT_EQ(SEQ_Load(path("v.seq"), "Soundcheck"), c.valid) << c.bytes.left(4).constData();
        EXPECT_TRUE(boxes.calls.empty()) << "a preview passes over a bad file silently";
    }
}

TEST_F(SequenceFiles, BadFileInOpenModeKeepsTheGoodSequence) {
    write(path("good.seq"), seq_bytes(40, 48, 127));
    write(path("bad.seq"), seq_bytes(40, 48, 0, "XYZ1"));
    ASSERT_TRUE(SEQ_Load(path("good.seq"), "Open"));
    seq().Seq_Saved = 0;
    // A bad header in Open mode raises one box with style 16 and leaves the loaded cells, path and
    // unsaved flag as they were.
    EXPECT_FALSE(SEQ_Load(path("bad.seq"), "Open"));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Wrong SEQUENCE format!");
    EXPECT_EQ(boxes.calls[0].style, 16);
    EXPECT_EQ(seq().Seq_Data[5], 127);
    EXPECT_EQ(seq().Seq_Path, path("good.seq"));
    EXPECT_EQ(seq().Seq_Saved, 0);
}

TEST_F(SequenceFiles, FileThatFailsToOpenDoesNotNameTheHeldSequence) {
    write(path("good.seq"), seq_bytes(40, 48, 127));
    write(path("bad.seq"), seq_bytes(40, 48, 0, "XYZ1"));
    for (const char* mode : {"Open", "Soundcheck"})
        for (const QString& failing : {path("bad.seq"), path("none.seq")}) {
            // Each round starts from a loaded good file, then tries a bad header and a missing
            // file in both modes.
            ASSERT_TRUE(SEQ_Load(path("good.seq"), "Open"));
            EXPECT_FALSE(SEQ_Load(failing, mode)) << mode;
            // The window opened afterwards names the file whose sequence it shows and Save writes.
            EXPECT_EQ(form<Sequencer>().windowTitle(), "Sequencer - GOOD.SEQ")
                << mode << " " << failing.toStdString();
            ASSERT_TRUE(unload_form<Sequencer>());
        }
}

TEST_F(SequenceFiles, MissingFileIsReported) {
    EXPECT_FALSE(SEQ_Load(path("none.seq"), "Open"));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "File not found: " + path("none.seq"));
    EXPECT_EQ(boxes.calls[0].style, 0);
}

TEST_F(SequenceFiles, SavingOverALongerFileKeepsItsTail) {
    write(path("long.seq"), QByteArray(300, '\x55'));
    seq().Seq_Path = path("long.seq");
    // Saves twice, so the second save writes over a head that is already a sequence. The 190 bytes
    // past 110 must stay 0x55.
    ASSERT_TRUE(SEQ_Save());
    ASSERT_TRUE(SEQ_Save());
    const QByteArray file = read(path("long.seq"));
    ASSERT_EQ(file.size(), 300);
    EXPECT_EQ(file.left(4), "SEQ1");
    EXPECT_EQ(file.mid(110), QByteArray(190, '\x55'));
}

// A sequence at the head of a gigabyte of nothing, as a sparse file holds it: saving over it
// keeps the whole tail, and costs neither memory nor disk space of the file's size.
TEST_F(SequenceFiles, SavingOverAHugeSparseFileKeepsItsTailWithoutHoldingIt) {
    const QString huge = path("huge.seq");
    // Writing with seeks leaves holes in a 1 GiB file. The test is skipped where the file system
    // allocates more than 16 MiB for it.
    constexpr qint64 size = qint64(1) << 30;
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(seq_bytes(30, 48, 63));
        ASSERT_TRUE(f.seek(size / 2));
        f.write("middle");
        ASSERT_TRUE(f.seek(size - 3));
        f.write("end");
    }
    if (disk_use(huge) > 16 * 1024 * 1024)
        GTEST_SKIP() << "this file system does not keep files sparse";
    seq().Seq_Path = huge;
    seq().Seq_Tempo_Value = 97;
    seq().Seq_Base_Note = 48;
    const long peak_before = peak_memory_kib();
    ASSERT_TRUE(SEQ_Save());
    // The save must not hold the tail in memory or fill the holes: the peak may rise by less than
    // 64 MiB, and disk use must stay under 16 MiB.
    EXPECT_LT(peak_memory_kib() - peak_before, 64 * 1024);
    EXPECT_LT(disk_use(huge), 16 * 1024 * 1024);

    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), size);
    // The head now holds tempo 97 and base 48. Zeros follow it, and the middle and end markers
    // keep their offsets with zeros on both sides.
    EXPECT_EQ(f.read(6), QByteArray("SEQ1\x61\x30", 6));
    ASSERT_TRUE(f.seek(110));
    EXPECT_EQ(f.read(64), QByteArray(64, '\0'));
    ASSERT_TRUE(f.seek(size / 2 - 1));
    EXPECT_EQ(f.read(8), QByteArray("\0middle\0", 8));
    ASSERT_TRUE(f.seek(size - 4));
    EXPECT_EQ(f.read(8), QByteArray("\0end", 4));
}

TEST_F(SequenceFiles, FailedSaveChangesNothingAndKeepsTheOldFile) {
    Sequencer& w = form<Sequencer>();
    write(path("kept.seq"), seq_bytes(30, 48, 63));
    ASSERT_TRUE(SEQ_Load(path("kept.seq"), "Open"));
    const QString caption = w.windowTitle();
    seq().Seq_Data[0] = 127;
    seq().Seq_Saved = 0;
    // Tries a path in a folder that does not exist and a bare folder path. Given an error string,
    // the save hands the caller the text and shows no box; without one it shows a single box. The
    // saved flag, recent list and caption never change.
    for (const QString& target : {path("gone/new.seq"), path("")}) {
        boxes.calls.clear();
        seq().Seq_Path = target;
        QString error;
        EXPECT_FALSE(SEQ_Save(&error)) << target.toStdString();
        EXPECT_FALSE(error.isEmpty()) << target.toStdString();
        EXPECT_TRUE(boxes.calls.empty()) << "the caller reports it";
        EXPECT_FALSE(SEQ_Save()) << target.toStdString();
        ASSERT_EQ(boxes.calls.size(), 1u) << target.toStdString();
        EXPECT_EQ(boxes.calls[0].style, 16);
        EXPECT_EQ(seq().Seq_Saved, 0);
        EXPECT_EQ(recent().Recent_Seq[0], path("kept.seq"));
        EXPECT_EQ(w.windowTitle(), caption);
    }
    EXPECT_EQ(read(path("kept.seq")), seq_bytes(30, 48, 63));
}

TEST_F(SequenceFiles, AFullDiskIsReportedAndTheOldFileStaysWhole) {
    write(path("kept.seq"), seq_bytes(30, 48, 63));
    ASSERT_TRUE(SEQ_Load(path("kept.seq"), "Open"));
    seq().Seq_Data[0] = 127;
    seq().Seq_Saved = 0;
    QString error;
    {
        // The 40-byte limit stops the 110-byte write part way, and the old file must stay exactly
        // as loaded.
        File_Size_Limit full_disk(40);
        EXPECT_FALSE(SEQ_Save(&error));
    }
    EXPECT_FALSE(error.isEmpty());
    // Named as a full disk, as a tone save names it, not as a refused access, and in the
    // system's words for the write that did not fit (the limit's, standing in for the disk's).
    EXPECT_EQ(error.toStdString(), std::string("Error 61: ") + std::strerror(EFBIG));
    EXPECT_EQ(seq().Seq_Saved, 0);
    EXPECT_EQ(read(path("kept.seq")), seq_bytes(30, 48, 63));
}

TEST_F(SequenceFiles, SaveAsWritesTheFileChosenInTheDialog) {
    Sequencer& w = form<Sequencer>();
    seq().Seq_Data[7] = 63;
    seq().Seq_Saved = 0;
    // An empty file name from the dialog saves nothing.
    answer_file_dialog({QString()});
    SEQ_SaveAs();
    EXPECT_EQ(seq().Seq_Saved, 0) << "cancelled";

    answer_file_dialog({path("chosen.seq")});
    SEQ_SaveAs();
    EXPECT_EQ(seq().Seq_Saved, 255);
    EXPECT_EQ(seq().Seq_Path, path("chosen.seq"));
    EXPECT_EQ(read(path("chosen.seq")).size(), 110);
    EXPECT_EQ(w.windowTitle(), "Sequencer - CHOSEN.SEQ");
    EXPECT_EQ(recent().Recent_Seq[0], path("chosen.seq"));
}

TEST_F(SequenceFiles, RecentEntryOpensItsFileWithoutLosingEdits) {
    write(path("recent.seq"), seq_bytes(60, 48, 127));
    recent().Recent_Seq[0] = path("recent.seq");
    seq().Seq_Data[0] = 63;
    seq().Seq_Saved = 0;
    // vbCancel at the save question keeps the edits and loads nothing, while vbNo below loads
    // without saving.
    boxes.answer(vbCancel);
    Menu_File_Seq_Recent_Click(1);
    EXPECT_EQ(seq().Seq_Data[0], 63);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Save actual SEQUENCE first?");

    boxes.answer(vbNo);
    Menu_File_Seq_Recent_Click(1);
    EXPECT_EQ(seq().Seq_Data[0], 127);
    EXPECT_EQ(seq().Seq_Path, path("recent.seq"));
    EXPECT_EQ(seq().Seq_Saved, 255);

    boxes.calls.clear();
    // Entry 2 is empty, so clicking it asks nothing.
    Menu_File_Seq_Recent_Click(2); // an empty entry
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(SequenceFiles, RecentEntryOfAGoneFileSaysSoBeforeAnyQuestion) {
    write(path("kept.seq"), seq_bytes(60, 48, 127));
    recent().Recent_Seq[0] = path("gone.seq");
    recent().Recent_Seq[1] = path("kept.seq");
    seq().Seq_Data[0] = 63;
    seq().Seq_Saved = 0;
    // The missing file is reported before any save question. The edits stay, and the entry is
    // blanked without moving the later one up.
    Menu_File_Seq_Recent_Click(1);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "File not found: " + path("gone.seq"));
    EXPECT_EQ(seq().Seq_Data[0], 63);
    EXPECT_EQ(seq().Seq_Saved, 0);
    EXPECT_TRUE(recent().Recent_Seq[0].isEmpty()) << "the gone file leaves the list";
    EXPECT_EQ(recent().Recent_Seq[1], path("kept.seq"));
}

TEST_F(SequenceFiles, ClearingAPlayingSequenceStopsIt) {
    seq().Seq_Data[3] = 127;
    seq().Seq_Running = 255;
    // Clearing while the sequence plays must stop the timer and reset the running flag along with
    // the cells.
    Seq_Tmr().setEnabled(true);
    Seq_Clear();
    EXPECT_FALSE(Seq_Tmr().isEnabled());
    EXPECT_EQ(seq().Seq_Running, 0);
    EXPECT_EQ(seq().Seq_Data[3], 0);
    EXPECT_EQ(seq().Seq_Saved, 255);
    EXPECT_EQ(seq().Seq_File_Loaded, 0);
    EXPECT_FALSE(menu_item("Menu_File_Seq_Save")->isEnabled());
}

// A preview may have left another tempo's interval behind the window's back: a new sequence
// plays at its own tempo, and the window's Start no longer shows a playback that has stopped.
TEST_F(SequenceFiles, ClearingWithTheWindowOpenShowsANewSequence) {
    // With MIDI output enabled, the Start click runs the timer, as the two asserts after it
    // confirm.
    midi().MIDI_Out_Enabled = 1;
    Sequencer& w = form<Sequencer>();
    ASSERT_EQ(w.Seq_Tempo->value(), 30);
    write(path("fast.seq"), seq_bytes(60, 48, 127));
    ASSERT_TRUE(SEQ_Load(path("fast.seq"), "Soundcheck"));
    seq().Seq_Saved = 0;
    QTest::mouseClick(w.Seq_Start, Qt::LeftButton, Qt::NoModifier, {5, 5});
    ASSERT_TRUE(Seq_Tmr().isEnabled());
    ASSERT_EQ(w.Seq_Start->Picture().cacheKey(), Button_Dn3D().cacheKey());

    Seq_Clear();
    EXPECT_FALSE(Seq_Tmr().isEnabled());
    EXPECT_EQ(w.Seq_Start->Picture().cacheKey(), Button_Up3D().cacheKey());
    EXPECT_EQ(form<Editor>().ED_Seq_Start->Picture().cacheKey(), Button_Up3D().cacheKey());
    EXPECT_EQ(seq().Seq_Tempo_Value, 30);
    EXPECT_EQ(w.Seq_Tempo->value(), 30);
    // Clearing restores the window's tempo of 30 and its 250 ms interval, 7500 / 30, and raises
    // both Start buttons.
    EXPECT_EQ(Seq_Tmr().interval(), 250);
}

} // namespace
