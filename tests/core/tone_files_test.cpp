/*
 * Drives the tone file reader, the writer and the file commands through the running application,
 * then checks what each one leaves behind. That covers tone and patch data, the Tone_Found,
 * File_OK and Display_Lock flags, the tone path, the window title, the recent list, menu states,
 * message boxes and MIDI sends. Each test writes its bytes into the fixture's folder and calls
 * SYX_Load, a save command or a menu item. It then reads the results from the shared tone, file
 * dialog, MIDI and sequence state. Message boxes are recorded in boxes.calls and answered from
 * queued answers, and file dialogs are answered through answer_file_dialog, so the queued answers
 * must come in the order the code asks.
 */
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "core/file_dialog_state.h"
#include "core/midi_state.h"
#include "core/playback.h"
#include "core/recent_files.h"
#include "core/sequence_state.h"
#include "core/tone_commands.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "dialogs/file_dialog.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "platform/midi_recorder.h"
#include "platform/pic_box.h"
#include "platform/vb_timer.h"
#include "tests/support/app_fixture.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/main_menu.h"
#include "tests/support/midi_bytes.h"
#include "tests/support/pipe_rescue.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A tone message named "TEST".
Bytes tone_message(uint8_t device = 0, uint8_t model = 0x21, uint8_t fill = 10) {
    // The ten name bytes start at offset 7, right after the header. copy_n takes ten characters of
    // the literal and leaves out its terminating zero.
    Bytes m = jx8p_tone_message(device, model, fill);
    std::copy_n("TEST      ", 10, m.begin() + 7);
    return m;
}

Bytes patch_message(uint8_t first = 1) {
    return jx8p_patch_message(0, first);
}

// Builds an Alpha Juno file: seven header bytes, 49 data bytes counting 0 to 48, then last. resize
// cuts or pads with zeros, so size 56 drops the final byte and size 58 adds a zero after the F7.
Bytes juno_file(uint8_t last = 0xF7, size_t size = 57) {
    Bytes f = {0xF0, 0x41, 0x35, 0x00, 0x23, 0x20, 0x01};
    for (int i = 0; i < 49; ++i)
        f.push_back(static_cast<uint8_t>(i));
    f.push_back(last);
    f.resize(size, 0);
    return f;
}

// A file of an Alpha Juno file's length that begins "ABCDEFG" and ends in F7.
Bytes juno_letters(size_t size = 57) {
    // The last byte is set again because resize may have cut the F7 off. For size 54, byte 53 was
    // still data until this line.
    Bytes f = juno_file(0xF7, size);
    f[size - 1] = 0xF7;
    std::copy_n("ABCDEFG", 7, f.begin());
    return f;
}

// Gives an empty vector when the file cannot be opened, so a missing file never equals any content
// that was written.
Bytes read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return Bytes(b.begin(), b.end());
}

// The 59 tone data bytes, the same span a tone message carries from offset 7 up to its closing
// byte at 66.
Bytes tone_bytes() {
    return Bytes(tones().Tone_Data, tones().Tone_Data + 59);
}

class Tone_Files : public App_Fixture {
  protected:
    // Clears the boxes raised while the application started, so each test sees only the boxes it
    // raised itself.
    void SetUp() override {
        App_Fixture::SetUp();
        start();
        boxes.calls.clear();
    }
    // The open is checked with EXPECT rather than ASSERT, so a failed open marks the test failed
    // but still hands back the path.
    QString write(const QString& name, const Bytes& bytes) {
        const QString path = folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return path;
    }
    // Message box texts in the order they were raised, for whole-list comparisons.
    std::vector<QString> texts() const {
        std::vector<QString> t;
        for (const auto& c : boxes.calls)
            t.push_back(c.text);
        return t;
    }
    // Synth_Select acts on Synth_Name, so the name is set first.
    void select(const char* synth) {
        tones().Synth_Name = synth;
        Synth_Select();
    }
};

} // namespace

TEST_F(Tone_Files, OpenTakesToneAndPatchFromSmallFiles) {
    Bytes high = join({tone_message(), patch_message()});
    // Offset 7 + 20 feeds Tone_Data[20]. The patch message begins at 67, straight after the
    // 67-byte tone message. Its offset 8 + 2 * 6 feeds Patch_Data[6], which the checks at the end
    // read back.
    high[7 + 20] = 0x80;
    high[67 + 8 + 2 * 6] = 0xFF;
    // A message whose end came early, followed by another one: its F7, the next F0 and that
    // message's bytes would otherwise be taken as the last values.
    const Bytes other = {0xF0, 0x41, 0x10, 0x00, 0x11, 0x22, 0x33, 0x44, 0xF7};
    const Bytes tone_cut_short = join({cut(tone_message(), 57), {0xF7}, other});
    const Bytes patch_cut_short = join({tone_message(), cut(patch_message(), 13), {0xF7}, other});
    const QString bad = "Wrong MIDI system exclusive data!";
    const struct {
        const char* what;
        Bytes file;
        bool found;
        uint8_t patch0; // Patch_Data[0] afterwards; 99 = untouched
    } cases[] = {
        {"written on channel 5", join({tone_message(4), patch_message(20)}), true, 20},
        {"MKS-70 model byte", join({tone_message(0, 0x24), patch_message()}), false, 99},
        {"patch message alone", patch_message(), false, 99},
        {"patch before tone", join({patch_message(), tone_message()}), true, 99},
        {"foreign message first",
         join({{0xF0, 0x43, 0x10, 0x4C, 0, 0, 0, 0, 0xF7}, tone_message(), patch_message()}), true,
         99},
        {"tone cut short", cut(tone_message(), 50), false, 99},
        {"tone one data byte short", join({jx8p_tone_message_of(58), patch_message()}), false, 99},
        {"tone one data byte long", join({jx8p_tone_message_of(60), patch_message()}), false, 99},
        {"tone cut short, then another message", tone_cut_short, false, 99},
        {"patch cut short, then another message", patch_cut_short, true, 99},
        {"empty", {}, false, 99},
        {"data bytes of 128 and more", high, true, 1},
    };
    // Every case reuses case.syx, and the state it inspects is reset first so that one case cannot
    // pass on the leftovers of another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.calls.clear();
        // Patch_Data is filled with 99 so a case that leaves the patch alone can be told apart
        // from one that takes it. Channel 5 with patch_message(20) gives 20, while a patch placed
        // before the tone or cut short gives 99.
        std::fill(tones().Patch_Data, tones().Patch_Data + 9, 99);
        tones().Tone_Path.clear();
        const QString path = write("case.syx", c.file);
        SYX_Load(path, "Open");
        // Tone_Found and File_OK are both 255 on success and 0 otherwise, and Display_Lock is back
        // at 0 either way.
        EXPECT_EQ(tones().Tone_Found, c.found ? 255 : 0);
        EXPECT_EQ(fd_state().File_OK, c.found ? 255 : 0);
        EXPECT_EQ(tones().Display_Lock, 0);
        EXPECT_EQ(tones().Patch_Data[0], c.patch0);
        if (c.found) {
            EXPECT_TRUE(boxes.calls.empty());
            EXPECT_EQ(tones().Tone_Path, path);
            EXPECT_EQ(polvane().windowTitle(), "Polvane - " + path.toUpper());
            EXPECT_EQ(form<Editor>().Tone_Name->text(), "TEST");
            EXPECT_TRUE(menu_item("Menu_File_SYX_Save")->isEnabled());
        } else {
            // A failed open raises exactly one box, with style 16 and the title Polvane, and
            // leaves Tone_Path empty.
            ASSERT_EQ(texts(), std::vector<QString>{bad});
            EXPECT_EQ(boxes.calls[0].style, 16);
            EXPECT_EQ(boxes.calls[0].title, "Polvane");
            EXPECT_EQ(tones().Tone_Path, "");
        }
    }
    // No byte of 128 or more gets into the tone.
    SYX_Load(write("high.syx", high), "Open");
    // Both the 0x80 tone byte and the 0xFF patch byte read back as 127.
    EXPECT_EQ(tones().Tone_Data[20], 127);
    EXPECT_EQ(tones().Patch_Data[6], 127);
}

TEST_F(Tone_Files, MissingFilesAndFoldersLoadNothingSilently) {
    // A marker in the tone data shows that no load happened from a missing file, a folder or an
    // empty path.
    tones().Tone_Data[30] = 42;
    for (const QString& path : {folder.filePath("nothing.syx"), folder.path(), QString()}) {
        SYX_Load(path, "Open");
        EXPECT_EQ(tones().Tone_Found, 0);
        EXPECT_EQ(tones().Display_Lock, 0);
    }
    // None of the three raises a box.
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(tones().Tone_Data[30], 42);
}

TEST_F(Tone_Files, OversizedFileHoldsNoTone) {
    Bytes big = join({tone_message(), patch_message()});
    // A valid dump padded with zeros to 2 MiB. The JX-8P reader reports wrong data and finds no
    // tone.
    big.resize(2 * 1024 * 1024, 0);
    const QString path = write("big.syx", big);
    SYX_Load(path, "Open");
    EXPECT_EQ(texts(), std::vector<QString>{"Wrong MIDI system exclusive data!"});
    EXPECT_EQ(tones().Tone_Found, 0);

    // The Alpha Juno reader rejects the same file on its length instead.
    select("Alpha Juno");
    boxes.calls.clear();
    SYX_Load(path, "Open");
    EXPECT_EQ(texts(), std::vector<QString>{"Wrong file length!"});
    EXPECT_EQ(tones().Display_Lock, 0);
}

TEST_F(Tone_Files, AnEndlessDeviceIsNoToneFile) {
    if (!QFile::exists("/dev/zero"))
        GTEST_SKIP() << "no endless device here";
    // It reports a size of 0 and never ends: it is left alone, like a file that is not there.
    SYX_Load("/dev/zero", "Open");
    // No box is raised, the same as for a missing file.
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(tones().Tone_Found, 0);
}

TEST_F(Tone_Files, AlphaJunoReaderNeedsAToneMessageOfItsLength) {
    select("Alpha Juno");
    const QString title = "Load Alpha Juno SYX file";
    Bytes channel_16 = juno_file();
    // Byte 3 set to 15, the sixteenth channel. The reader still takes the file.
    channel_16[3] = 0x0F;
    // The 57-byte file with no F7 fails on its header. The 57-byte file whose first message closes
    // after 48 bytes fails on its length, so length is not judged by file size alone.
    const struct {
        const char* what;
        Bytes file;
        const char* message; // nullptr: loads
    } cases[] = {
        {"56 bytes", juno_file(0xF7, 56), "Wrong file length!"},
        {"58 bytes", juno_file(0xF7, 58), "Wrong file length!"},
        {"JX-8P file", join({tone_message(), patch_message()}), "Wrong file length!"},
        {"no F7", juno_file(0x00), "Wrong file header!"},
        {"letters", juno_letters(), "Wrong file header!"},
        {"tone cut short, then another message",
         join({cut(juno_file(), 47), {0xF7, 0xF0, 0x41, 0x10, 0x00, 0x11, 0x22, 0x33, 0x44, 0xF7}}),
         "Wrong file length!"},
        {"54 bytes, letters", juno_letters(54), "Wrong file header!"},
        {"channel 16", channel_16, nullptr},
        {"good", juno_file(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.calls.clear();
        std::fill(tones().Juno_Data, tones().Juno_Data + 49, 0);
        const QString path = write("juno.syx", c.file);
        // Each file is loaded in both modes, so a rejected file raises its box twice, with the
        // same text, style and title each time.
        for (const char* mode : {"Open", "Soundcheck"}) {
            SYX_Load(path, mode);
            EXPECT_EQ(tones().Display_Lock, 0);
        }
        if (c.message) {
            ASSERT_EQ(boxes.calls.size(), 2u);
            for (const auto& b : boxes.calls) {
                EXPECT_EQ(b.text, c.message);
                EXPECT_EQ(b.style, 16);
                EXPECT_EQ(b.title, title);
            }
            // Juno_Data was zeroed before the load, and byte 20 becomes 20 only when the counting
            // data from juno_file was taken.
            EXPECT_EQ(tones().Juno_Data[20], 0);
        } else {
            EXPECT_TRUE(boxes.calls.empty());
            EXPECT_EQ(tones().Juno_Data[20], 20);
            EXPECT_EQ(tones().Tone_Path, path);
        }
    }
}

TEST_F(Tone_Files, AlphaJunoTakesTheInstrumentsOwnFiftyFourBytesAndSavesFiftySeven) {
    select("Alpha Juno");
    // Filled with 99 so the load must also zero the three bytes that the 54-byte file lacks.
    std::fill(tones().Juno_Data, tones().Juno_Data + 49, 99);
    // The instrument's own dump: seven header bytes, 46 data bytes and F7, 54 bytes in all.
    Bytes own = {0xF0, 0x41, 0x35, 0x00, 0x23, 0x20, 0x01};
    for (int i = 0; i < 46; ++i)
        own.push_back(static_cast<uint8_t>(i));
    own.push_back(0xF7);
    const QString path = write("own.syx", own);

    SYX_Load(path, "Open");
    EXPECT_TRUE(boxes.calls.empty());
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(tones().Juno_Data[i], i < 46 ? i : 0) << i;
    EXPECT_EQ(tones().Tone_Path, path);

    // Save writes 57 bytes: the 53 bytes read unchanged, Juno_Data[46..48] as zeros, then F7.
    Menu_File_SYX_Save_Click();
    const Bytes saved = read_bytes(path);
    ASSERT_EQ(saved.size(), 57u);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 53), Bytes(own.begin(), own.begin() + 53));
    EXPECT_EQ(Bytes(saved.begin() + 53, saved.end()), (Bytes{0, 0, 0, 0xF7}));
}

TEST_F(Tone_Files, AutosendSendsAfterEachMessageTaken) {
    // Routes MIDI output to a recorder, whose sent() lists the messages sent.
    auto& rec = platform::midi_use_recorder();
    midi().MIDI_Out_Enabled = 1;
    tones().Autosend = 1;
    // One tone and one patch message, each taken in turn, and each take sends the whole dump.
    SYX_Load(write("tone.syx", join({tone_message(), patch_message()})), "Open");
    // Twice the whole dump, each as its tone and patch messages.
    EXPECT_EQ(rec.sent().size(), 4u);

    // Messages the reader skips change nothing on the instrument: the real MKS-70 bulk dump (114
    // of them, no tone) sends nothing, and a foreign message before a tone adds no send.
    const QString mks70 = folder.filePath("mks70.syx");
    // The fixture is copied into the test folder so it can be loaded like any user file.
    ASSERT_TRUE(QFile::copy(QString(POLVANE_FIXTURES) + "/mks70-bank-dump.syx", mks70));
    for (const char* mode : {"Open", "Soundcheck"}) {
        rec.events.clear();
        SYX_Load(mks70, mode);
        EXPECT_TRUE(rec.sent().empty()) << mode;
    }
    rec.events.clear();
    const Bytes foreign = {0xF0, 0x41, 0x24, 0x00, 0x3A, 0x00, 0x00, 0x00, 0xF7};
    SYX_Load(write("mixed.syx", join({foreign, foreign, tone_message()})), "Open");
    EXPECT_EQ(rec.sent().size(), 2u) << "one dump after the tone, as its two messages";

    // A tone message a data byte short or long, once sent as a tone, sends nothing.
    rec.events.clear();
    // Both broken lengths go through the same file path, one after the other.
    for (int data_bytes : {58, 60})
        SYX_Load(write("broken.syx", jx8p_tone_message_of(data_bytes)), "Open");
    EXPECT_TRUE(rec.sent().empty());

    select("Alpha Juno");
    rec.events.clear();
    // A file of the wrong form, once sent as a tone, sends nothing.
    SYX_Load(write("letters.syx", juno_letters()), "Open");
    EXPECT_TRUE(rec.sent().empty());
    // A good Alpha Juno file is sent as a single message, byte for byte the file.
    SYX_Load(write("juno.syx", juno_file()), "Open");
    ASSERT_EQ(rec.sent().size(), 1u);
    EXPECT_EQ(rec.sent()[0], juno_file());
}

TEST_F(Tone_Files, WholeFactoryBankAsksForEachFurtherToneAndEndsWithTheLast) {
    const QString bank = folder.filePath("bank.syx");
    // The factory bank is 2496 bytes, 32 dumps of 78 bytes each, so 31 tones after the first each
    // raise a question.
    ASSERT_TRUE(QFile::copy(QString(POLVANE_FIXTURES) + "/jx8p-factory-bank.syx", bank));
    const Bytes whole = read_bytes(bank);
    // Answering No to each question keeps loading without saving. The queued count must match the
    // 31 questions.
    for (int i = 0; i < 31; ++i)
        boxes.answer(vbNo);
    SYX_Load(bank, "Open");
    ASSERT_EQ(boxes.calls.size(), 31u);
    for (const auto& b : boxes.calls) {
        EXPECT_EQ(b.text, "File contains another TONE. Save old TONE first?");
        // Style 36, a question with Yes and No buttons.
        EXPECT_EQ(b.style, 36);
    }
    EXPECT_EQ(form<Editor>().Tone_Name->text(), "PSYCHMELLO");
    EXPECT_EQ(recent().Recent_Tone[0], bank);
    // The last tone is kept without the bank's name: a Save cannot put one tone in its place.
    EXPECT_EQ(tones().Tone_Path, "");
    EXPECT_EQ(polvane().windowTitle(), "Polvane");
    EXPECT_FALSE(menu_item("Menu_File_SYX_Save")->isEnabled());
    // With Tone_Path empty, Save goes to the dialog, as SaveWithoutAFileRunsSaveAs shows. An empty
    // dialog answer then leaves the bank exactly as it was.
    tones().Tone_Saved = false;
    answer_file_dialog("");
    Menu_File_SYX_Save_Click();
    EXPECT_EQ(read_bytes(bank), whole);
}

TEST_F(Tone_Files, SecondToneInOpenModeCanBeSavedFirst) {
    const QString two =
        write("two.syx", join({tone_message(0, 0x21, 10), tone_message(0, 0x21, 40)}));
    const QString saved = folder.filePath("first.syx");
    // Yes to the question about the second tone saves the first tone through the queued dialog
    // answer before the second replaces it.
    boxes.answer(vbYes);
    answer_file_dialog(saved);
    SYX_Load(two, "Open");
    const Bytes written = read_bytes(saved);
    ASSERT_EQ(written.size(), 89u);
    // Data byte 30 holds fill + 30. So the saved file carries the first tone (fill 10) and the
    // editor holds the second (fill 40).
    EXPECT_EQ(written[7 + 30], 10 + 30);
    EXPECT_EQ(tones().Tone_Data[30], 40 + 30);
    // A file of two tones counts as a bank, so its path is not kept.
    EXPECT_EQ(tones().Tone_Path, "");
}

TEST_F(Tone_Files, PreviewLeavesTheFileAloneAndMayStopAtASecondTone) {
    const QString two =
        write("two.syx", join({tone_message(0, 0x21, 10), tone_message(0, 0x21, 40)}));
    // The title is set to plain Polvane to show that Soundcheck does not rename the window.
    polvane().setWindowTitle("Polvane");
    // No keeps the first tone and Yes takes the second. Either way the tone counts as found, while
    // File_OK stays 0 in this mode.
    for (int answer : {vbNo, vbYes}) {
        boxes.calls.clear();
        boxes.answer(answer);
        SYX_Load(two, "Soundcheck");
        ASSERT_EQ(texts(), std::vector<QString>{"File contains another TONE. Load it?"});
        EXPECT_EQ(tones().Tone_Data[30], (answer == vbNo ? 10 : 40) + 30);
        EXPECT_EQ(tones().Tone_Found, 255);
        EXPECT_EQ(fd_state().File_OK, 0);
        EXPECT_EQ(tones().Display_Lock, 0);
    }
    boxes.calls.clear();
    // In Soundcheck a file without a tone raises no box, unlike Open. Path, title and recent list
    // stay as they were.
    SYX_Load(write("none.syx", patch_message()), "Soundcheck");
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(tones().Tone_Path, "");
    EXPECT_EQ(polvane().windowTitle(), "Polvane");
    EXPECT_EQ(recent().Recent_Tone[0], "");
}

TEST_F(Tone_Files, EveryFactoryToneOpensAndSavesBackByteExact) {
    const Bytes bank = read_bytes(QString(POLVANE_FIXTURES) + "/jx8p-factory-bank.syx");
    ASSERT_EQ(bank.size(), 2496u);
    // Channel 1 is set before the saves, whose first 67 bytes are compared byte for byte with the
    // bank's messages.
    midi().MIDI_Channel = 1;
    // Each 78-byte dump starts with a 67-byte tone message. Only that message is written and
    // loaded, so no patch comes with it.
    for (size_t at = 0; at < bank.size(); at += 78) {
        const Bytes message(bank.begin() + long(at), bank.begin() + long(at) + 67);
        SCOPED_TRACE(at / 78);
        SYX_Load(write("single.syx", message), "Open");
        ASSERT_EQ(tone_bytes(), Bytes(message.begin() + 7, message.begin() + 66));
        const QString name =
            QString::fromLatin1(reinterpret_cast<const char*>(message.data()) + 7, 10);
        EXPECT_EQ(form<Editor>().Tone_Name->text(), name.trimmed());

        // With Tone_Path set, SYX_Save writes there directly, and no box or dialog is expected.
        tones().Tone_Path = folder.filePath("saved.syx");
        ASSERT_TRUE(SYX_Save());
        const Bytes saved = read_bytes(tones().Tone_Path);
        ASSERT_EQ(saved.size(), 89u);
        EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 67), message);
    }
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(Tone_Files, Mks70BulkDumpHoldsNoTone) {
    // A real bulk dump that holds no tone raises the same error as any other file without one.
    SYX_Load(QString(POLVANE_FIXTURES) + "/mks70-bank-dump.syx", "Open");
    EXPECT_EQ(texts(), std::vector<QString>{"Wrong MIDI system exclusive data!"});
}

TEST_F(Tone_Files, SaveWritesTheWholeFileAndMarksTheToneSaved) {
    // An 89-byte file of 0x11 shows that the save replaces the whole file and does not only
    // overwrite its start.
    const QString path = write("old.syx", Bytes(89, 0x11));
    select("Alpha Juno");
    Tone_New();
    // The random edit enables Undo, which a successful save must disable again.
    Menu_Tone_Random_Click();
    ASSERT_TRUE(menu_item("Menu_Edit_Undo")->isEnabled());
    tones().Tone_Path = path;

    Menu_File_SYX_Save_Click();

    const Bytes saved = read_bytes(path);
    ASSERT_EQ(saved.size(), 57u);
    EXPECT_EQ(Bytes(saved.begin() + 7, saved.begin() + 56),
              Bytes(tones().Juno_Data, tones().Juno_Data + 49));
    EXPECT_TRUE(tones().Tone_Saved);
    EXPECT_FALSE(menu_item("Menu_Edit_Undo")->isEnabled());
    EXPECT_EQ(recent().Recent_Tone[0], path);
}

TEST_F(Tone_Files, SaveWithoutAFileRunsSaveAs) {
    // An empty path and a path that is only the extension both count as having no file.
    for (const QString p : {QString(), QString(".syx")}) {
        tones().Tone_Path = p;
        tones().Tone_Saved = false;
        const QString chosen = folder.filePath("chosen.syx");
        answer_file_dialog(chosen);
        Menu_File_SYX_Save_Click();
        EXPECT_EQ(read_bytes(chosen).size(), 89u);
        EXPECT_EQ(tones().Tone_Path, chosen);
        EXPECT_TRUE(tones().Tone_Saved);
        // Removed so the second round writes a fresh file.
        QFile::remove(chosen);
    }
}

TEST_F(Tone_Files, FailedSaveReportsAndChangesNothing) {
    const Bytes original = join({tone_message(), patch_message()});
    const QString old = write("kept.syx", original);
    SYX_Load(old, "Open");
    Menu_Tone_Random_Click();
    ASSERT_FALSE(tones().Tone_Saved);
    ASSERT_TRUE(menu_item("Menu_Edit_Undo")->isEnabled());
    // After each failed save, the old file, the path, the unsaved flag, Undo and the recent list
    // must all be as they were before.
    const auto check_unchanged = [&] {
        EXPECT_EQ(read_bytes(old), original);
        EXPECT_EQ(tones().Tone_Path, old);
        EXPECT_FALSE(tones().Tone_Saved);
        EXPECT_TRUE(menu_item("Menu_Edit_Undo")->isEnabled());
        EXPECT_EQ(recent().Recent_Tone[0], old);
        EXPECT_EQ(recent().Recent_Tone[1], "");
    };

    {
        // Limits writes to 40 bytes inside this block, so an 89-byte save fails with EFBIG. The
        // limit ends with the block.
        File_Size_Limit full_disk(40);
        boxes.calls.clear();
        Menu_File_SYX_Save_Click();
    }
    ASSERT_EQ(boxes.calls.size(), 1u);
    // The box shows Error 61 followed by the system text for EFBIG.
    EXPECT_EQ(boxes.calls[0].text.toStdString(), std::string("Error 61: ") + std::strerror(EFBIG));
    EXPECT_EQ(boxes.calls[0].style, 16);
    check_unchanged();

    // Save As into a folder that is not there: the dialog reports the name it cannot follow, as
    // when opening, and stays for another try.
    boxes.calls.clear();
    // The second answer is empty, which ends the dialog after the error box.
    answer_file_dialog_each({folder.filePath("gone/tone.syx"), QString()});
    Menu_File_SYX_SaveAs_Click();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text.toStdString(),
              folder.filePath("gone/tone.syx").toStdString() + " : Path not found");
    check_unchanged();
}

// Only a plain file counts: a named pipe would keep the open waiting for a writer, and a device
// or a folder holds no tone. Each answer comes at once.
TEST_F(Tone_Files, FileExists) {
    const QString file = write("here.syx", {1, 2, 3});
    const QString pipe = folder.filePath("pipe.syx");
    // A named pipe: opening it for reading would block until a writer comes.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // An empty path counts as existing. Folders written with either slash, the pipe and /dev/null
    // do not.
    const struct {
        QString path;
        bool exists;
    } cases[] = {
        {file, true},
        {folder.filePath("not-here.syx"), false},
        {"", true},
        {folder.path(), false},
        {folder.path() + "/", false},
        {folder.path() + "\\", false},
        {pipe, false},
        {"/dev/null", false},
    };
    for (const auto& c : cases) {
        // A fresh guard for each case. rescued() turns true if the check waited on the pipe for a
        // writer.
        const Pipe_Rescue rescue(pipe);
        EXPECT_EQ(File_Exists(c.path), c.exists) << c.path.toStdString();
        EXPECT_FALSE(rescue.rescued()) << c.path.toStdString() << " waited for a writer";
    }
}

TEST_F(Tone_Files, RecentEntryAsksBeforeUnsavedEditsAreLost) {
    const QString a = write("a.syx", join({tone_message(0, 0x21, 10), patch_message()}));
    const QString b = write("b.syx", join({tone_message(0, 0x21, 40), patch_message()}));
    SYX_Load(a, "Open");
    SYX_Load(b, "Open");
    // Loading b after a pushes a into the second recent slot, shown as menu entry 2.
    ASSERT_EQ(recent().Recent_Tone[1], a);
    EXPECT_EQ(menu_item("Menu_File_SYX_2")->text(), "&2 " + a);
    EXPECT_TRUE(menu_item("Menu_File_SYX_2")->isVisible());

    tones().Tone_Data[30] = 1;
    tones().Tone_Saved = false;
    boxes.calls.clear();
    // Cancel to the save question keeps the edits and the current path.
    boxes.answer(vbCancel);
    menu_item("Menu_File_SYX_2")->trigger();
    ASSERT_EQ(texts(), std::vector<QString>{"Save actual TONE first?"});
    EXPECT_EQ(boxes.calls[0].style, 35);
    EXPECT_EQ(tones().Tone_Data[30], 1);
    EXPECT_EQ(tones().Tone_Path, b);

    // No discards the edits and loads a, which moves back to the top of the list.
    boxes.answer(vbNo);
    menu_item("Menu_File_SYX_2")->trigger();
    EXPECT_EQ(tones().Tone_Data[30], 10 + 30);
    EXPECT_EQ(tones().Tone_Path, a);
    EXPECT_EQ(recent().Recent_Tone[0], a);
}

TEST_F(Tone_Files, RecentEntryOfAFileThatIsGoneSaysSoAndLeavesTheList) {
    const QString a = write("a.syx", join({tone_message(0, 0x21, 10), patch_message()}));
    const QString b = write("b.syx", join({tone_message(0, 0x21, 40), patch_message()}));
    SYX_Load(a, "Open");
    SYX_Load(b, "Open");
    // a is removed after both loads, so its recent entry points at nothing.
    ASSERT_TRUE(QFile::remove(a));
    tones().Tone_Data[30] = 1;
    tones().Tone_Saved = false;
    boxes.calls.clear();
    menu_item("Menu_File_SYX_2")->trigger();
    // Told before any save question: there is nothing to open in place of the edits.
    ASSERT_EQ(texts(), std::vector<QString>{"File not found: " + a});
    EXPECT_EQ(boxes.calls[0].style, 16);
    EXPECT_EQ(tones().Tone_Data[30], 1);
    EXPECT_FALSE(tones().Tone_Saved);
    EXPECT_EQ(tones().Tone_Path, b);
    // The gone entry is cleared from slot 2 and its menu item hidden.
    EXPECT_EQ(recent().Recent_Tone[1], "");
    EXPECT_FALSE(menu_item("Menu_File_SYX_2")->isVisible());
}

TEST_F(Tone_Files, OpenCommandAsksThenShowsTheDialog) {
    const QString a = write("a.syx", join({tone_message(), patch_message()}));
    tones().Tone_Saved = false;
    // With unsaved edits the command asks first, and Cancel stops it before any dialog opens.
    boxes.answer(vbCancel);
    Menu_File_SYX_Open_Click();
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);

    boxes.answer(vbNo);
    // No lets the dialog open in Open_SYX mode. OK with a file name loads that file and closes the
    // dialog.
    Menu_File_SYX_Open_Click();
    File_Dlg* dialog = loaded_form<File_Dlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(fd_state().FD_Mode, "Open_SYX");
    dialog->FD_FileName->setText(a);
    dialog->FD_Button_Ok_Click();
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    EXPECT_EQ(tones().Tone_Path, a);
}

TEST_F(Tone_Files, OpeningTheToneMenuStopsAPlayingSequence) {
    auto& s = seq();
    s.Seq_Step = 5;
    Seq_Tmr().setEnabled(true);
    // With the sequence not running, the menu click leaves both the step and the timer alone, even
    // though the timer is on.
    s.Seq_Running = 0;
    Menu_File_SYX_Click();
    EXPECT_EQ(s.Seq_Step, 5);
    EXPECT_TRUE(Seq_Tmr().isEnabled());

    // With the sequence running, showing the menu stops the timer, rewinds the step to 0, clears
    // the running flag and moves the start picture back to 3,3.
    s.Seq_Running = 255;
    form<Editor>().ED_Seq_Start_Pic->move(4, 4);
    // aboutToShow is emitted directly, the same signal that opening the menu sends.
    emit main_menu("Menu_File_SYX")->aboutToShow();
    EXPECT_FALSE(Seq_Tmr().isEnabled());
    EXPECT_EQ(s.Seq_Step, 0);
    EXPECT_EQ(s.Seq_Running, 0);
    EXPECT_EQ(form<Editor>().ED_Seq_Start_Pic->pos(), QPoint(3, 3));
}

TEST_F(Tone_Files, SaveOldToneFromInsideTheOpenDialog) {
    const QString two =
        write("two.syx", join({tone_message(0, 0x21, 10), tone_message(0, 0x21, 40)}));
    const QString saved = folder.filePath("old.syx");
    Menu_File_SYX_Open_Click();
    File_Dlg* dialog = loaded_form<File_Dlg>();
    ASSERT_NE(dialog, nullptr);
    dialog->FD_FileName->setText(two);
    // The Yes answer and the saved path serve the question about the second tone, which is raised
    // during the dialog's OK.
    boxes.answer(vbYes);
    answer_file_dialog(saved);
    dialog->FD_Button_Ok_Click();
    // Runs pending deferred deletions, so a dialog scheduled for deletion is gone before
    // loaded_form is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    EXPECT_EQ(read_bytes(saved).size(), 89u);
    EXPECT_EQ(tones().Tone_Data[30], 40 + 30);
    EXPECT_EQ(tones().Tone_Path, ""); // a file of two tones is a bank: no Save over it
    // In Open mode a found tone sets File_OK to 255.
    EXPECT_EQ(fd_state().File_OK, 255);
}
