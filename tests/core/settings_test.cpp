/*
 * Checks how the settings file is read at start-up and written at exit. The Settings fixture
 * writes a chosen INI text into the test folder and clears the cached settings. It then either
 * calls Settings_Load alone or starts the main window, and the tests inspect the state objects,
 * the window geometry or the file Settings_Save leaves behind. The file is read once and kept in
 * memory, so a save rewrites it from that copy plus the current state. Dialog and editor positions
 * are stored as numbers fifteen times smaller than the values held in memory.
 */
#include "core/app_state.h"
#include "core/editor_state.h"
#include "core/file_dialog_state.h"
#include "core/midi_state.h"
#include "core/recent_files.h"
#include "core/sequence_state.h"
#include "core/settings.h"
#include "core/tone_store.h"
#include "tests/support/app_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/main_menu.h"
#include "tests/support/pipe_rescue.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <functional>

namespace {

class Settings : public App_Fixture {
  protected:
    QString ini() const { return folder.filePath("Polvane.INI"); }
    void write_ini(const QByteArray& text) {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Dropping the copy read earlier makes the next load or start read this new text.
        settings_reset();
    }
    QByteArray read_ini() const {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Settings read without a main window, as far as they go.
    void load(const QByteArray& text) {
        write_ini(text);
        // Settings_Load reads from INI_Path, which is set here because no main window is started.
        app().INI_Path = ini();
        Settings_Load();
    }
    // Native separators, to match the folder values the settings store.
    QString current() const { return QDir::toNativeSeparators(QDir::currentPath()); }
};

TEST_F(Settings, WithoutAFileTheProgramStartsFromItsDefaults) {
    // With no file before the start, every value checked below must come from the defaults.
    QFile::remove(ini());
    start();
    const Polvane& w = polvane();
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w.frameGeometry().size(), QSize(541, 508));
    EXPECT_FALSE(menu_item("Menu_Windows_SavePos")->isChecked());
    EXPECT_FALSE(menu_item("Menu_MIDI_Seq_Load")->isChecked());
    EXPECT_EQ(tones().Synth_Name, "JX-8P");
    const auto& fd = fd_state();
    EXPECT_EQ(fd.Autoplay, 1);
    EXPECT_EQ(tones().Autosend, 1);
    EXPECT_EQ(fd.Soundcheck, 0);
    EXPECT_EQ(fd.Soundcheck_Note, 24);
    EXPECT_EQ(fd.Soundcheck_Velocity, 80);
    EXPECT_EQ(midi().MIDI_Channel, 1);
    for (const QString& dir : {fd.Tones_Dir, fd.Sequences_Dir, fd.Oscillators_Dir}) {
        const bool has_file = !QDir(current()).entryList(QDir::Files).isEmpty();
        // A folder key that falls back to the current folder gets a trailing separator only when
        // that folder holds files; the folder-without-files case below relies on the same rule.
        EXPECT_EQ(dir, has_file ? current() + QDir::separator() : current());
    }
}

TEST_F(Settings, ExitWritesEveryKeyInItsOrder) {
    QFile::remove(ini());
    start();
    Polvane& w = polvane();
    w.move(12, 34);
    menu_item("Menu_Windows_SavePos")->setChecked(true);
    // This is stored divided by 15: 100 gives 6.666666667, and Patch_Top 150 gives 10.
    fd_state().FD_Left = 100; // not a whole number of pixels
    editors().Patch_Top = 150;
    fd_state().Tones_Dir = fd_state().Sequences_Dir = fd_state().Oscillators_Dir = folder.path();
    midi().MIDI_Channel = 16;
    Settings_Save();
    const std::string f = QDir::toNativeSeparators(folder.path() + "/").toStdString();
    // Every key is written in this fixed order, even those still at their defaults, and the three
    // folders get a trailing separator.
    EXPECT_EQ(read_ini().toStdString(),
              "[Main Window]\n"
              "Left=12\nTop=34\nWidth=541\nHeight=508\nState=0\n"
              "[MIDI]\n"
              "Autoplay=1\nAutosend=1\nSequence Preload=0\nSoundcheck=0\n"
              "Soundcheck Note=24\nSoundcheck Velocity=80\nChannel=16\n"
              "Control Channel=[Not used]\nSynthesizer=JX-8P\n"
              "[Windows]\n"
              "File Dialog Left=6.666666667\nFile Dialog Top=0\nPatch Left=0\n"
              "Patch Top=10\nSave Positions=1\nSequencer Left=0\nSequencer Top=0\n"
              "[Recent Files]\n"
              "Tones=" +
                  f + "\nSequences=" + f + "\nOscillators=" + f +
                  "\nTone1=\nTone2=\nTone3=\nTone4=\n"
                  "Sequence1=\nSequence2=\nSequence3=\nSequence4=\n");
}

TEST_F(Settings, PositionsComeBackToTheSameTwips) {
    start();
    menu_item("Menu_Windows_SavePos")->setChecked(true);
    fd_state().FD_Left = 100;
    fd_state().FD_Top = -7;
    seq().Seq_Left = 32767;
    Settings_Save();
    // Both states are reset in between, so the values checked after Settings_Load can only come
    // from the file. -7 and 32767 show that negative and large positions survive the division by
    // 15 and back.
    fd_reset();
    seq_reset();
    Settings_Load();
    EXPECT_EQ(fd_state().FD_Left, 100);
    EXPECT_EQ(fd_state().FD_Top, -7);
    EXPECT_EQ(seq().Seq_Left, 32767);
}

TEST_F(Settings, AMaximizedWindowKeepsItsEarlierSize) {
    // The stored normal size differs from the default 541 by 508, so it shows which size a
    // maximized save writes.
    write_ini("[Main Window]\nWidth=600\nHeight=400\n");
    start();
    polvane().setWindowState(Qt::WindowMaximized);
    Settings_Save();
    // The normal size read at start is written instead of the maximized one, and State=2 brings
    // the maximized state back at the next start.
    const QByteArray text = read_ini();
    EXPECT_TRUE(text.contains("Width=600\n")) << text.constData();
    EXPECT_TRUE(text.contains("Height=400\n"));
    EXPECT_TRUE(text.contains("State=2\n"));
    destroy_window();
    start();
    EXPECT_TRUE(polvane().windowState() & Qt::WindowMaximized);
}

struct Key_Case {
    const char* what;
    QByteArray file;
    std::function<bool()> holds;
};

TEST_F(Settings, EachKeyIsReadByItsOwnRule) {
    // A folder name of 70 characters that holds one file, to check that a long value is kept
    // whole.
    const QString long_folder = folder.filePath(QString(70, 'l'));
    QDir().mkpath(long_folder);
    QFile(long_folder + "/tone.syx").open(QIODevice::WriteOnly);
    // This folder holds only a subfolder, so it counts as a folder without files.
    QDir().mkpath(folder.filePath("only_subfolders/sub"));
    const QByteArray only_subfolders = folder.filePath("only_subfolders").toUtf8();
    // Notes of 300 and -1 become 0, 200 and velocity 255 become 127, and 24.5 is cut to 24. Any
    // nonzero Soundcheck means on, but Autoplay takes only 1. Synthesizer names match without
    // regard to case, and an unknown name keeps JX-8P.
    const Key_Case cases[] = {
        {"note too big for a byte", "[MIDI]\nSoundcheck Note=300\n",
         [] { return fd_state().Soundcheck_Note == 0; }},
        {"negative note", "[MIDI]\nSoundcheck Note=-1\n",
         [] { return fd_state().Soundcheck_Note == 0; }},
        {"fractional note", "[MIDI]\nSoundcheck Note=24.5\n",
         [] { return fd_state().Soundcheck_Note == 24; }},
        {"note above the data range", "[MIDI]\nSoundcheck Note=200\nSoundcheck Velocity=255\n",
         [] { return fd_state().Soundcheck_Note == 127 && fd_state().Soundcheck_Velocity == 127; }},
        {"only 0 means no sound check", "[MIDI]\nSoundcheck=2\n",
         [] { return fd_state().Soundcheck == 1; }},
        {"only 1 means on", "[MIDI]\nAutoplay=yes\nAutosend=1\n",
         [] { return fd_state().Autoplay == 0 && tones().Autosend == 1; }},
        {"synthesizer spelled otherwise", "[MIDI]\nSynthesizer=alpha JUNO\n",
         [] { return tones().Synth_Name == "Alpha Juno"; }},
        {"unknown synthesizer", "[MIDI]\nSynthesizer=Jupiter-8\n",
         [] { return tones().Synth_Name == "JX-8P"; }},
        {"positions ignored unless saved",
         "[Windows]\nSave Positions=0\nPatch Left=10\nSequencer Top=20\n",
         [] { return editors().Patch_Left == 0 && seq().Seq_Top == 0; }},
        {"positions taken when saved",
         "[Windows]\nSave Positions=1\nPatch Left=10\nSequencer Top=20\nFile Dialog Top=5000\n",
         [] {
             // With positions saved, Patch Left 10 and Sequencer Top 20 are multiplied by 15 to
             // give 150 and 300. File Dialog Top 5000, which would be 75000, is read as 0.
             return editors().Patch_Left == 150 && seq().Seq_Top == 300 && fd_state().FD_Top == 0;
         }},
        {"long folder kept whole", "[Recent Files]\nTones=" + long_folder.toUtf8() + "\n",
         [long_folder] { return fd_state().Tones_Dir == long_folder + QDir::separator(); }},
        {"folder without files", "[Recent Files]\nSequences=" + only_subfolders + "\n",
         [this] { return fd_state().Sequences_Dir == current(); }},
        {"vanished folder", "[Recent Files]\nOscillators=/no/such/folder/\n",
         [this] { return fd_state().Oscillators_Dir == current(); }},
    };
    for (const auto& c : cases) {
        // Each case starts from reset state, so a value left by the previous case cannot pass the
        // check.
        fd_reset();
        tones_reset();
        editors_reset();
        seq_reset();
        load(c.file);
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST_F(Settings, PreloadOpensTheMostRecentSequenceThatStillExists) {
    const QString gone = folder.filePath("gone.seq");
    const QString kept = folder.filePath("kept.seq");
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The data bytes are all 127, so Seq_Data[0] shows whether the preload read this file.
    f.write(QByteArray("SEQ1") + char(30) + char(48) + QByteArray(104, char(127)));
    f.close();
    for (const bool preload : {true, false}) {
        SCOPED_TRACE(preload);
        destroy_window();
        seq_reset();
        // The window is destroyed and the state reset for each pass, so the second start cannot
        // see the sequence loaded by the first.
        write_ini("[MIDI]\nOutput=Recorder Out\nInput=Recorder In\nSequence Preload=" +
                  QByteArray(preload ? "1" : "0") + "\n[Recent Files]\nSequence1=" + gone.toUtf8() +
                  "\nSequence2=" + kept.toUtf8() + "\n");
        start();
        EXPECT_EQ(menu_item("Menu_MIDI_Seq_Load")->isChecked(), preload);
        // gone.seq is dropped at start-up, so kept.seq moves into the first slot. The preload
        // opens that file only when Sequence Preload is 1.
        EXPECT_EQ(recent().Recent_Seq[0], kept);
        EXPECT_EQ(seq().Seq_Path, preload ? kept : QString());
        EXPECT_EQ(seq().Seq_Data[0], preload ? 127 : 0);
    }
}

// A recent entry that names a named pipe (or a device) is no file: start-up drops it at once
// instead of waiting for a writer that never comes.
TEST_F(Settings, RecentEntriesNamingAPipeNeverHoldUpTheStart) {
    const QString pipe = folder.filePath("pipe.seq");
    // A FIFO opened for reading waits for a writer, so a start that opened this path would hang
    // there.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    write_ini("[MIDI]\nOutput=Recorder Out\nInput=Recorder In\nSequence Preload=1\n"
              "[Recent Files]\nTone1=" +
              pipe.toUtf8() + "\nTone2=/dev/zero\nSequence1=" + pipe.toUtf8() + "\n");
    // If the start did block on the pipe, rescued() reports it afterwards.
    const Pipe_Rescue rescue(pipe);
    start();
    EXPECT_FALSE(rescue.rescued()) << "the start waited on the pipe";
    // The pipe and /dev/zero are both cleared from their slots, so the sequence preload finds
    // nothing to open and the window still loads.
    EXPECT_EQ(recent().Recent_Tone[0].toStdString(), "");
    EXPECT_EQ(recent().Recent_Tone[1].toStdString(), "");
    EXPECT_EQ(recent().Recent_Seq[0].toStdString(), "");
    EXPECT_FALSE(polvane().is_unloaded());
}

TEST_F(Settings, ANegativeMainWindowPlaceStartsAtZero) {
    write_ini("[Main Window]\nLeft=-20\nTop=15\nWidth=700\nHeight=500\n");
    start();
    // Left -20 becomes 0, while Top and the size are taken as stored.
    EXPECT_EQ(polvane().frameGeometry(), QRect(0, 15, 700, 500));
}

// A place on a screen that is no longer there would open the program out of sight, and the exit
// would write it back.
TEST_F(Settings, AMainWindowPlaceOffEveryScreenStartsAtZero) {
    // The cases place the window just past the right or bottom edge of the primary screen's
    // available area.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QPoint stored, opens;
    } cases[] = {
        {{100, 50}, {100, 50}},
        {{screen.right() + 100, 50}, {0, 0}},
        {{100, screen.bottom() + 100}, {0, 0}},
        {{-2184, 50}, {0, 50}}, // a negative place is taken as 0 first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.x());
        destroy_window();
        write_ini(QStringLiteral("[Main Window]\nLeft=%1\nTop=%2\nWidth=300\nHeight=200\n")
                      .arg(c.stored.x())
                      .arg(c.stored.y())
                      .toUtf8());
        start();
        // A place off the screen resets both coordinates to 0. The negative x is first taken as 0,
        // which lands on the screen, so its y of 50 is kept.
        EXPECT_EQ(polvane().frameGeometry(), QRect(c.opens, QSize(300, 200)));
    }
}

TEST_F(Settings, GarbageFilesGiveTheDefaultsOrTheValidKeys) {
    QByteArray binary;
    // 7919 is odd, so each run of 256 bytes holds every byte value once.
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 7919) & 0xFF);
    const std::pair<const char*, QByteArray> cases[] = {
        {"binary", binary},
        {"binary around a valid key", binary + "\n[MIDI]\nSoundcheck Note=60\n" + binary},
        {"huge numbers", "[Main Window]\nLeft=1e308\nWidth=99999999999999999999\nState=1e9\n"
                         "[MIDI]\nSoundcheck Note=60\nSoundcheck Velocity=1e400\nChannel=1e999\n"
                         "[Windows]\nSave Positions=1\nPatch Left=-1e30\n"},
        {"duplicates, first wins", "[MIDI]\nSoundcheck Note=60\nSoundcheck Note=61\n[MIDI]\n"
                                   "Soundcheck Note=62\n"},
        {"CRLF", "[MIDI]\r\nSoundcheck Note=60\r\n"},
        {"lone CR line ends", "[MIDI]\rSoundcheck Note=60\r"},
        {"keys outside sections", "Soundcheck Note=61\n[MIDI]\nSoundcheck Note=60"},
        {"empty", ""},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        destroy_window();
        fd_reset();
        editors_reset();
        // Each case writes its text and starts a fresh window with the file dialog and editor
        // states reset, so only that text decides the values.
        write_ini(text);
        start();
        const QByteArray t(text);
        // A valid Note=60 key survives garbage around it, a duplicate after it, CR line ends and a
        // key before the first section; without it the default 24 stays.
        const int note = t.contains("Note=60") ? 60 : 24;
        EXPECT_EQ(fd_state().Soundcheck_Note, note);
        // Velocity 1e400 reads as 0, the huge channel leaves channel 1, and Patch Left -1e30
        // leaves 0.
        EXPECT_EQ(fd_state().Soundcheck_Velocity, t.contains("Velocity=1e400") ? 0 : 80);
        EXPECT_EQ(midi().MIDI_Channel, 1);
        EXPECT_EQ(editors().Patch_Left, 0);
        // No garbage text may place the window at a negative x.
        EXPECT_GE(polvane().frameGeometry().x(), 0);
        // A width that does not fit is skipped and the window keeps the size it had.
        if (!t.contains("Width="))
            EXPECT_EQ(polvane().frameGeometry().size(), QSize(541, 508));
        EXPECT_FALSE(polvane().is_unloaded());
    }
}

TEST_F(Settings, AKeyWrittenAfterALastLineEndingInALoneCRIsReadAtTheNextStart) {
    // The file ends in a lone CR, so the key Settings_Save adds must start on its own line to be
    // read back.
    write_ini("[MIDI]\r\nOutput=Recorder Out\r\nInput=Recorder In\r\nChannel=5\r");
    start();
    tones().Synth_Name = "MKS-70";
    Settings_Save();
    destroy_window();
    // Clearing the settings and tones means the second start reads both values from the file
    // written at exit.
    settings_reset();
    tones_reset();
    start();
    EXPECT_EQ(tones().Synth_Name, "MKS-70") << read_ini().constData();
    EXPECT_EQ(midi().MIDI_Channel, 5);
}

TEST_F(Settings, TheFileIsReadOnceAndAChangeMadeMeanwhileIsOverwrittenAtExit) {
    write_ini("[MIDI]\nOutput=Recorder Out\nInput=Recorder In\nChannel=7\n; kept\n");
    start();
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[MIDI]\nChannel=9\n[By Hand]\nKey=1\n");
    f.close();
    // The load after the change still gives 7, because the file was read only once at start.
    Settings_Load();
    EXPECT_EQ(INI_Read("MIDI", "Channel", ""), "7");
    Settings_Save();
    const QByteArray text = read_ini();
    // Saving rewrites the text read at start, comment line included, and the section added by hand
    // is lost.
    EXPECT_TRUE(
        text.startsWith("[MIDI]\nOutput=Recorder Out\nInput=Recorder In\nChannel=7\n; kept\n"))
        << text.constData();
    EXPECT_FALSE(text.contains("By Hand"));
}

TEST_F(Settings, AValueWithALineBreakIsNeverWritten) {
    start();
    // Written as it is, this value would add keys of its own; the save writes it as empty instead.
    fd_state().Tones_Dir = "/music\n[MIDI]\nChannel=9\n";
    midi().MIDI_Channel = 3;
    Settings_Save();
    const QByteArray text = read_ini();
    EXPECT_FALSE(text.contains("Channel=9")) << text.constData();
    EXPECT_TRUE(text.contains("\nTones=\n"));
}

TEST_F(Settings, AFileThatCannotBeWrittenIsReportedOnce) {
    start();
    QFile::remove(ini());
    // A folder at the file's path makes the write fail.
    QDir().mkpath(ini()); // a folder where the file should be
    boxes.calls.clear();
    Settings_Save();
    // One failed save gives exactly one message box, and its text names the path.
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith("The settings could not be saved to " + ini()))
        << boxes.calls[0].text.toStdString();
    EXPECT_EQ(boxes.calls[0].style, 48);
}

TEST_F(Settings, AFullDiskIsReportedAndTheOldFileStaysWhole) {
    const QByteArray old = "[MIDI]\nChannel=5\nSynthesizer=MKS-70\n";
    write_ini(old);
    start();
    boxes.calls.clear();
    {
        // While in scope, writes beyond the old file's size fail, so the longer new text cannot be
        // written.
        File_Size_Limit full_disk(old.size());
        Settings_Save();
    }
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith("The settings could not be saved to " + ini()))
        << boxes.calls[0].text.toStdString();
    // The old bytes must still be there after the failed save.
    EXPECT_EQ(read_ini(), old);
}

struct Backslash_Case {
    QString in, out;
};

TEST(SettingsText, AddBackslashAndTrimNull) {
    const QChar sep = QDir::separator();
    // Add_Backslash trims the path and appends the native separator unless it already ends in a
    // separator or '/'. It changes its argument too. When the trimmed text already ends in a
    // separator, the argument comes back untrimmed, as the third case shows.
    const Backslash_Case cases[] = {
        {"/music", "/music" + QString(sep)},
        {"  /music  ", "/music" + QString(sep)},
        {"/music" + QString(sep) + "  ", "/music" + QString(sep) + "  "},
        {"/music/", "/music/"},
        {"", QString(sep)},
    };
    for (const auto& c : cases) {
        QString path = c.in;
        EXPECT_EQ(Add_Backslash(path), c.out) << c.in.toStdString();
        EXPECT_EQ(path, c.out);
    }
    // Trim_Null cuts at the first NUL and then trims spaces, so "ab \0cd" gives "ab" and a leading
    // NUL gives an empty string.
    EXPECT_EQ(Trim_Null(QString::fromLatin1(QByteArray("\0abc", 4))), "");
    EXPECT_EQ(Trim_Null("  X  "), "X");
    EXPECT_EQ(Trim_Null(QString::fromLatin1(QByteArray("ab \0cd", 6))), "ab");
    EXPECT_GE(Windows_Version(), 3.95);
}

} // namespace
