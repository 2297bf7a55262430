/*
 * Runs the whole program through App_Fixture and checks how tones are made, named, randomised,
 * undone, sent and how a synth is selected. Tone_Store_Test::start_with_midi brings the program up
 * with a chosen synth and a fresh tone, and switches MIDI output on into a recorder. The free
 * helpers copy the store's fixed-size arrays into vectors so they can be compared whole, and
 * last_sent_tone pulls the tone data out of the recorded messages. The tests share global state
 * through tones(), midi(), boxes and the menus.
 */
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "platform/midi_recorder.h"
#include "tests/support/app_fixture.h"
#include "tests/support/file_dialog_driver.h"
#include "tests/support/main_menu.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <vector>

using Bytes = std::vector<uint8_t>;

namespace {

class Tone_Store_Test : public App_Fixture {
  protected:
    // A started program whose MIDI output is on, recording what goes out.
    platform::Midi_Recorder& start_with_midi(const QString& synth = QStringLiteral("JX-8P")) {
        // start() must run before the synth name is set, and Synth_Select must run before
        // Tone_New, so that the new tone is built for the synth just chosen.
        start();
        tones().Synth_Name = synth;
        Synth_Select();
        Tone_New();
        auto& rec = platform::midi_use_recorder();
        // Output is switched on last. The tests that expect an empty recording rely on nothing
        // being sent while this setup runs.
        midi().MIDI_Out_Enabled = 1;
        // Message-box calls made during setup are dropped, so each test counts only the boxes its
        // own actions raise.
        boxes.calls.clear();
        return rec;
    }
};

// The lengths are 59 JX-8P tone bytes, 9 patch bytes and 49 Alpha Juno bytes, the sizes the
// expected images below are laid out in.
Bytes tone_bytes() {
    return Bytes(tones().Tone_Data, tones().Tone_Data + 59);
}
Bytes patch_bytes() {
    return Bytes(tones().Patch_Data, tones().Patch_Data + 9);
}
Bytes juno_bytes() {
    return Bytes(tones().Juno_Data, tones().Juno_Data + 49);
}

// The 59 data bytes of the last tone message that went out.
Bytes last_sent_tone(const platform::Midi_Recorder& rec) {
    // The search runs from the newest message back, so after several sends it finds the latest
    // tone.
    const auto sent = rec.sent();
    // A tone message is recognised as 67 bytes with 0x35 at byte 2. Bytes 7 to 65 are its data: 67
    // = 7 header bytes + 59 data bytes + 1 final byte.
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        if (it->size() == 67 && (*it)[2] == 0x35)
            return Bytes(it->begin() + 7, it->begin() + 66);
    // The result is empty when no tone message went out, so a comparison with real tone bytes then
    // fails.
    return {};
}

} // namespace

TEST_F(Tone_Store_Test, NewJx8pToneImage) {
    start_with_midi();
    // Filling with 99 makes every byte that Tone_New resets visible, the zeros included.
    std::fill(tones().Tone_Data, tones().Tone_Data + 59, 99);
    std::fill(tones().Patch_Data, tones().Patch_Data + 9, 99);
    tones().Tone_Path = "/somewhere/tone.syx";
    // The title and path pretend a file is attached, so the test can check that a new tone
    // detaches it.
    polvane().setWindowTitle("Polvane - /SOMEWHERE/TONE.SYX");

    Tone_New();

    // The expected image is ten blanks (32) for the name, 56 at bytes 13 and 19, 64 at byte 20,
    // and zero everywhere else.
    Bytes tone(59, 0);
    std::fill(tone.begin(), tone.begin() + 10, 32);
    tone[13] = 56;
    tone[19] = 56;
    tone[20] = 64;
    EXPECT_EQ(tone_bytes(), tone);
    EXPECT_EQ(patch_bytes(), (Bytes{0, 0, 0, 0, 0, 0, 64, 0, 0}));
    EXPECT_EQ(form<Editor>().Tone_Name->text(), "");
    EXPECT_EQ(polvane().windowTitle(), "Polvane");
    EXPECT_EQ(tones().Tone_Path, "");
    EXPECT_TRUE(tones().Tone_Saved);
    EXPECT_FALSE(menu_item("Menu_File_SYX_Save")->isEnabled());
}

TEST_F(Tone_Store_Test, NewAlphaJunoToneImage) {
    start_with_midi("Alpha Juno");
    std::fill(tones().Juno_Data, tones().Juno_Data + 49, 7);
    // The JX-8P image is taken first to show that a new Alpha Juno tone leaves Tone_Data alone.
    const Bytes jx_before = tone_bytes();

    Tone_New();

    Bytes juno(49, 0);
    // The ten name codes sit at Juno bytes 36 to 45, and the editor's name box shows them as NEW.
    const Bytes name = {39, 30, 48, 62, 62, 62, 62, 62, 62, 62};
    std::copy(name.begin(), name.end(), juno.begin() + 36);
    EXPECT_EQ(juno_bytes(), juno);
    EXPECT_EQ(form<Editor_Juno>().Tone_Name->text(), "NEW");
    EXPECT_EQ(tone_bytes(), jx_before);
}

TEST_F(Tone_Store_Test, NameStoreLeavesTheParameterAfterTheName) {
    start();
    // Byte 10 lies just past the ten name bytes, and byte 9 holds a stale letter, so the store
    // must overwrite exactly positions 0 to 9.
    tones().Tone_Data[10] = 77;
    tones().Tone_Data[9] = 'X';
    tones().Tone_Name_Text = QString::fromUtf8("BR\u00C4SS");
    Tone_Name_Store();
    // The character after BR becomes a blank instead of being dropped, so the letters after it
    // keep their places. Padding then blanks the stale X at byte 9.
    EXPECT_EQ(Bytes(tones().Tone_Data, tones().Tone_Data + 11),
              (Bytes{'B', 'R', ' ', 'S', 'S', ' ', ' ', ' ', ' ', ' ', 77}));
}

TEST_F(Tone_Store_Test, RandomRandomUndoBringsBackTheFirstRandomTone) {
    auto& rec = start_with_midi();
    // The tone starts out unsaved. The saved case is covered by the next test.
    tones().Tone_Saved = false;

    Menu_Tone_Random_Click();
    const Bytes first = tone_bytes();
    const Bytes first_patch = patch_bytes();
    Menu_Tone_Random_Click();
    // The two random tones must differ, or undoing to the first one would prove nothing.
    ASSERT_NE(tone_bytes(), first);
    EXPECT_TRUE(menu_item("Menu_Edit_Undo")->isEnabled());

    menu_item("Menu_Edit_Undo")->trigger();

    EXPECT_EQ(tone_bytes(), first);
    EXPECT_EQ(patch_bytes(), first_patch);
    // Undo also sends the restored tone, so the synth matches the store again.
    EXPECT_EQ(last_sent_tone(rec), first);
    // Undo holds one level only, and using it greys the menu item.
    EXPECT_FALSE(menu_item("Menu_Edit_Undo")->isEnabled());
    // Bringing back an earlier tone does not count as saving it.
    EXPECT_FALSE(tones().Tone_Saved);
}

TEST_F(Tone_Store_Test, RandomOnASavedToneCanBeUndone) {
    auto& rec = start_with_midi();
    tones().Tone_Data[30] = 42;
    const Bytes saved = tone_bytes();
    ASSERT_TRUE(tones().Tone_Saved);

    Menu_Tone_Random_Click();
    Menu_Edit_Undo_Click();

    EXPECT_EQ(tone_bytes(), saved);
    EXPECT_EQ(last_sent_tone(rec), saved);
}

TEST_F(Tone_Store_Test, UndoWithoutACopySendsNothing) {
    auto& rec = start_with_midi();
    // Changing a byte directly takes no undo copy, so the undo that follows has nothing to restore
    // and sends nothing.
    tones().Tone_Data[30] = 42;
    const Bytes current = tone_bytes();
    Menu_Edit_Undo_Click();
    EXPECT_EQ(tone_bytes(), current);
    EXPECT_TRUE(rec.sent().empty());

    // Once undone, a second undo has nothing left to bring back.
    Menu_Tone_Random_Click();
    // This undo uses the copy taken by the random. The byte is then changed to 43 to show that a
    // second undo leaves the byte and the recording as they are.
    Menu_Edit_Undo_Click();
    const size_t sent = rec.sent().size();
    tones().Tone_Data[30] = 43;
    Menu_Edit_Undo_Click();
    EXPECT_EQ(tones().Tone_Data[30], 43);
    EXPECT_EQ(rec.sent().size(), sent);
}

TEST_F(Tone_Store_Test, RandomJx8pToneStaysInRange) {
    auto& rec = start_with_midi();
    tones().Tone_Name_Text = "OLD NAME";
    // An old name is stored first, so each round shows the random replacing it with RANDOM.
    Tone_Name_Store();
    for (int round = 0; round < 20; ++round) {
        Menu_Tone_Random_Click();
        const Bytes t = tone_bytes();
        EXPECT_EQ(Bytes(t.begin(), t.begin() + 10),
                  (Bytes{'R', 'A', 'N', 'D', 'O', 'M', ' ', ' ', ' ', ' '}));
        // Byte 10 is a parameter like the others, not part of the name.
        EXPECT_TRUE(std::all_of(t.begin() + 10, t.end(), [](uint8_t b) { return b < 127; }));
        // Only the tone is randomised; the patch keeps the new-tone values.
        EXPECT_EQ(patch_bytes(), (Bytes{0, 0, 0, 0, 0, 0, 64, 0, 0}));
    }
    EXPECT_EQ(tones().Tone_Name_Text, "RANDOM");
    EXPECT_FALSE(tones().Tone_Saved);
    // The tone last sent is the final random tone, so every random is also sent.
    EXPECT_EQ(last_sent_tone(rec), tone_bytes());
}

// The name box shows the new name as soon as the random tone is there, not only when a value
// display happens to end.
TEST_F(Tone_Store_Test, RandomShowsItsNameAtOnce) {
    start_with_midi();
    tones().Tone_Name_Text = "OLD NAME";
    Tone_Name_Store();
    form<Editor>().Tone_Name->setText("OLD NAME");
    menu_item("Menu_Tone_Random")->trigger();
    EXPECT_EQ(form<Editor>().Tone_Name->text().toStdString(), "RANDOM");
    EXPECT_EQ(tones().Tone_Name_Text.toStdString(), "RANDOM");
}

TEST_F(Tone_Store_Test, RandomAlphaJunoToneKeepsEachParameterInItsRange) {
    auto& rec = start_with_midi("Alpha Juno");
    // Bytes 46 and 48 lie past the name, and their marked values show that a random leaves them
    // alone.
    tones().Juno_Data[46] = 5;
    tones().Juno_Data[48] = 9;
    // These are upper bounds for bytes 0 to 35. Bytes 4 and 5 may reach 5, the other bytes below
    // 10 may reach 3, byte 10 may reach 1, byte 35 may reach 11, and all the rest may reach 126.
    int top[36];
    for (int i = 0; i < 36; ++i)
        top[i] = (i == 4 || i == 5) ? 5 : i < 10 ? 3 : i == 10 ? 1 : i == 35 ? 11 : 126;
    for (int round = 0; round < 50; ++round) {
        Menu_Tone_Random_Click();
        for (int i = 0; i < 36; ++i)
            ASSERT_LE(tones().Juno_Data[i], top[i]) << i;
    }
    // Bytes 36 to 45 hold the RANDOM name codes. Bytes 46 and 48 keep 5 and 9, and byte 47 is 0.
    EXPECT_EQ(Bytes(tones().Juno_Data + 36, tones().Juno_Data + 49),
              (Bytes{43, 26, 39, 29, 40, 38, 62, 62, 62, 62, 5, 0, 9}));
    EXPECT_EQ(form<Editor_Juno>().Tone_Name->text(), "RANDOM");
    // The JX-8P name bytes take the name as well.
    EXPECT_EQ(Bytes(tones().Tone_Data, tones().Tone_Data + 6),
              (Bytes{'R', 'A', 'N', 'D', 'O', 'M'}));
    ASSERT_FALSE(rec.sent().empty());
    // The last message is checked by length only: 57 bytes.
    EXPECT_EQ(rec.sent().back().size(), 57u);
}

TEST_F(Tone_Store_Test, NewOnAnUnsavedToneWithSaveAsCancelledKeepsTheTone) {
    auto& rec = start_with_midi();
    tones().Tone_Data[30] = 42;
    tones().Tone_Saved = false;
    // "Save first?" is answered Yes, then the file dialog is answered with nothing, which cancels.
    // The new tone must therefore not replace the old one.
    boxes.answer(vbYes);
    answer_file_dialog({});

    menu_item("Menu_File_SYX_New")->trigger();

    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Save actual TONE first?");
    EXPECT_EQ(boxes.calls[0].style, 36);
    EXPECT_EQ(tones().Tone_Data[30], 42);
    EXPECT_FALSE(tones().Tone_Saved);
    // Only the file dialog's closing all-notes-off went out.
    ASSERT_EQ(rec.sent().size(), 1u);
    EXPECT_EQ(rec.sent()[0][1], 123);

    // Answering No discards the unsaved tone without asking for a file.
    boxes.answer(vbNo);
    menu_item("Menu_File_SYX_New")->trigger();
    EXPECT_EQ(tones().Tone_Data[30], 0);
    EXPECT_EQ(tones().Display_Lock, 0);
    // Three messages in all: the earlier all-notes-off, then the new tone's tone message and patch
    // message.
    EXPECT_EQ(rec.sent().size(), 3u); // then the new tone, as its tone and patch messages
}

TEST_F(Tone_Store_Test, SynthSelectSwitchesHeadersEditorsAndPatchCommand) {
    start();
    midi().MIDI_Channel = 16;
    // The lower-case name still selects the Alpha Juno, and channel 16 appears as F in the header.
    tones().Synth_Name = "alpha juno";
    Synth_Select();
    EXPECT_EQ(tones().Hdr_Tone_A, "F0 41 35 F 23 20 01 ");
    EXPECT_EQ(tones().Hdr_Patch_IPR, "");
    EXPECT_FALSE(menu_item("Menu_Tone_Patch")->isEnabled());
    EXPECT_FALSE(form<Editor>().frame()->isVisible());
    EXPECT_TRUE(form<Editor_Juno>().frame()->isVisibleTo(mdi_host()));

    // An unknown name leaves the last valid selection in place, so the Alpha Juno header stays.
    tones().Synth_Name = "Unknown synth";
    Synth_Select();
    EXPECT_EQ(tones().Hdr_Tone_A, "F0 41 35 F 23 20 01 ");

    tones().Synth_Name = "MKS-70";
    Synth_Select();
    // The MKS-70 fills the IPR header and enables the Patch command that the Alpha Juno disabled.
    EXPECT_EQ(tones().Hdr_Tone_A_IPR, "F0 41 36 F 24 20 01 ");
    EXPECT_TRUE(menu_item("Menu_Tone_Patch")->isEnabled());
    EXPECT_FALSE(form<Editor_Juno>().frame()->isVisibleTo(mdi_host()));
}

TEST_F(Tone_Store_Test, SendWithTheMks70SelectedUsesItsModelByte) {
    auto& rec = start_with_midi("MKS-70");
    // Channel 3 appears as 0x02 at byte 3 of both messages, one less than the channel number.
    midi().MIDI_Channel = 3;
    Menu_Tone_Send_Click();
    const auto sent = rec.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 7),
              (Bytes{0xF0, 0x41, 0x35, 0x02, 0x24, 0x20, 0x01}));
    EXPECT_EQ(Bytes(sent[1].begin(), sent[1].begin() + 7),
              (Bytes{0xF0, 0x41, 0x36, 0x02, 0x24, 0x30, 0x01}));

    // With output off the send adds nothing, and the recording stays at the two earlier messages.
    midi().MIDI_Out_Enabled = 0;
    Menu_Tone_Send_Click();
    EXPECT_EQ(rec.sent().size(), 2u);
}
