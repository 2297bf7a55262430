/*
 * Drives the tone-name dialog in a started program whose MIDI backend is a recorder. The tone
 * store is loaded with the first tone of a factory bank fixture. type_name opens the dialog from
 * the menu and replaces its text with key events. Tests close the dialog in various ways and then
 * check several places: the name bytes in Tone_Data (first 10), the name bytes in Juno_Data (36 to
 * 45), both editors' name boxes, Tone_Saved, the SysEx messages recorded, the menus' enabled
 * state, and where the keyboard focus lands. Each row or case ends with destroy_window(), so the
 * next one starts the program again.
 */
#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "dialogs/input_dialog.h"
#include "dialogs/tone_name_dialog.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "platform/midi_recorder.h"
#include "platform/pic_box.h"
#include "tests/support/app_fixture.h"
#include "tests/support/main_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The recorder pointer is set in SetUp, before any test starts the program, so every send is
// captured.
class Tone_Name_Dialog : public App_Fixture {
  protected:
    void SetUp() override {
        App_Fixture::SetUp();
        recorder = &platform::midi_use_recorder();
    }

    // A started program with the first factory tone in the JX-8P store.
    void start_with_factory_tone() {
        start();
        QFile bank(QString(POLVANE_FIXTURES) + "/jx8p-factory-bank.syx");
        ASSERT_TRUE(bank.open(QIODevice::ReadOnly));
        // Only the first 67 bytes of the bank are read. The 59 bytes at positions 7 through 65
        // become Tone_Data, the span the tests compare as the whole tone.
        const QByteArray tone = bank.read(67);
        ASSERT_EQ(tone.size(), 67);
        std::copy(tone.begin() + 7, tone.begin() + 66, tones().Tone_Data);
        tones().Tone_Name_Text = "PIANO 1";
        Polvane& w = polvane();
        w.show();
        w.activateWindow();
        // The main window must be active, or the key clicks sent to its boxes would not reach
        // them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    void select(const char* synth, int channel) {
        tones().Synth_Name = synth;
        midi().MIDI_Channel = channel;
        // Synth_Select applies the type and channel set just before it; the name and channel only
        // take effect through this call.
        Synth_Select();
    }

    TName* dialog() { return loaded_form<TName>(); }

    // Tone > Name..., then the name typed over the whole box.
    void type_name(const QString& typed) {
        menu_item("Menu_Tone_Name")->trigger();
        ASSERT_NE(dialog(), nullptr);
        QLineEdit* box = dialog()->Tone_Name;
        // Ctrl+A then Delete empties the box, so the typed text replaces the old name entirely.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        for (QChar c : typed) {
            // keyClick takes a Latin-1 char, so letters beyond ASCII are sent as a key event that
            // carries their text explicitly.
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else // a key of a keyboard with letters beyond ASCII
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        }
    }

    bool menus_enabled() {
        Polvane& p = polvane();
        return main_menu("Menu_File")->isEnabled() && main_menu("Menu_Tone")->isEnabled() &&
               main_menu("Menu_MIDI")->isEnabled();
    }

    platform::Midi_Recorder* recorder = nullptr;
};

// Each int is narrowed to one byte, so the expected messages can be written as plain literals.
Bytes bytes_of(std::initializer_list<int> values) {
    return Bytes(values.begin(), values.end());
}

} // namespace

TEST_F(Tone_Name_Dialog, OkStoresTheNameInBothTonesAndSendsOneMessage) {
    struct Row {
        const char* synth;
        int channel;
        Bytes message;
    };
    // One expected message for each synthesizer type and channel. OK must send exactly this one
    // message and nothing else.
    const Row rows[] = {
        {"JX-8P", 1, bytes_of({0xF0, 0x41, 0x36, 0x00, 0x21, 0x20, 0x01, 0x00, 0x4D, 0x01,
                               0x59, 0x02, 0x20, 0x03, 0x54, 0x04, 0x4F, 0x05, 0x4E, 0x06,
                               0x45, 0x07, 0x20, 0x08, 0x20, 0x09, 0x20, 0xF7})},
        {"MKS-70", 5, bytes_of({0xF0, 0x41, 0x36, 0x04, 0x24, 0x20, 0x01, 0x00, 0x4D, 0x01,
                                0x59, 0x02, 0x20, 0x03, 0x54, 0x04, 0x4F, 0x05, 0x4E, 0x06,
                                0x45, 0x07, 0x20, 0x08, 0x20, 0x09, 0x20, 0xF7})},
        {"Alpha Juno", 16,
         bytes_of({0xF0, 0x41, 0x36, 0x0F, 0x23, 0x20, 0x01, 0x24, 12, 0x25, 24, 0x26, 62, 0x27,
                   19,   0x28, 14,   0x29, 13,   0x2A, 4,    0x2B, 62, 0x2C, 62, 0x2D, 62, 0xF7})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.synth);
        start_with_factory_tone();
        select(row.synth, row.channel);
        // Autosend is on here so OK sends. Tone_Saved starts false, so the test can show that
        // renaming does not mark the tone as saved.
        tones().Autosend = 1;
        tones().Tone_Saved = false;
        // The bytes after the name are kept, to show that the rename touches only the first 10.
        const Bytes parameters(tones().Tone_Data + 10, tones().Tone_Data + 59);
        recorder->events.clear();

        // Surrounding spaces and lower case are typed on purpose: the stored name is trimmed and
        // upper-cased to "MY TONE", then padded with spaces to 10 bytes.
        type_name("  my tone ");
        QTest::keyClick(dialog()->Tone_Name, Qt::Key_Return);

        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(app().Open_Dialog, "");
        EXPECT_TRUE(menus_enabled());
        EXPECT_EQ(tones().Tone_Name_Text, "MY TONE");
        EXPECT_EQ(Bytes(tones().Tone_Data, tones().Tone_Data + 10),
                  bytes_of({0x4D, 0x59, 0x20, 0x54, 0x4F, 0x4E, 0x45, 0x20, 0x20, 0x20}));
        EXPECT_EQ(Bytes(tones().Juno_Data + 36, tones().Juno_Data + 46),
                  bytes_of({12, 24, 62, 19, 14, 13, 4, 62, 62, 62}));
        EXPECT_EQ(Bytes(tones().Tone_Data + 10, tones().Tone_Data + 59), parameters);
        EXPECT_EQ(form<Editor>().Tone_Name->text(), "MY TONE");
        EXPECT_EQ(form<Editor_Juno>().Tone_Name->text(), "MY TONE");
        EXPECT_FALSE(tones().Tone_Saved) << "renaming is no save";
        EXPECT_EQ(recorder->sent(), std::vector<Bytes>{row.message});
        destroy_window();
    }
}

// The new name is part of the tone: closing the program or opening another tone asks first, so
// the name is not lost without a question.
TEST_F(Tone_Name_Dialog, ARenamedToneCountsAsUnsaved) {
    const std::pair<const char*, std::function<void()>> next_steps[] = {
        {"File > Exit", [] { menu_item("Menu_File_Exit")->trigger(); }},
        {"Tone > Open", [] { menu_item("Menu_File_SYX_Open")->trigger(); }},
    };
    for (const auto& [name, next] : next_steps) {
        SCOPED_TRACE(name);
        start_with_factory_tone();
        ASSERT_TRUE(tones().Tone_Saved);
        type_name("lead");
        QTest::keyClick(dialog()->Tone_Name, Qt::Key_Return);
        ASSERT_EQ(dialog(), nullptr);
        EXPECT_FALSE(tones().Tone_Saved);

        boxes.calls.clear();
        // Cancel keeps the program open and the tone unchanged, so the question can be counted and
        // the name checked afterwards.
        boxes.answer(vbCancel);
        next();
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, "Save actual TONE first?");
        EXPECT_FALSE(polvane().is_unloaded());
        EXPECT_EQ(tones().Tone_Name_Text, "LEAD");
        destroy_window();
    }
}

TEST_F(Tone_Name_Dialog, TypedNamesKeepToTenPrintableAsciiCharacters) {
    struct Row {
        QString typed;
        const char* stored;
        Bytes juno;
    };
    // An empty name gives 62 in all ten Juno positions. The maximum length of 10 cuts "strings and
    // pads" to "STRINGS AN". In "straße ñ", the refused ß and ñ leave "strae " plus a trailing
    // space, which is then trimmed to "STRAE".
    const Row rows[] = {
        {"", "", bytes_of({62, 62, 62, 62, 62, 62, 62, 62, 62, 62})},
        {"A-1", "A-1", bytes_of({0, 63, 53, 62, 62, 62, 62, 62, 62, 62})},
        {"hi!", "HI!", bytes_of({7, 8, 62, 62, 62, 62, 62, 62, 62, 62})},
        // Only ten fit, however many are typed.
        {"strings and pads", "STRINGS AN", bytes_of({18, 19, 17, 8, 13, 6, 18, 62, 0, 13})},
        // Letters outside ASCII are refused as typed; none can widen the name when upper-cased.
        {QString::fromUtf8("straße ñ"), "STRAE", bytes_of({18, 19, 17, 0, 4, 62, 62, 62, 62, 62})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        start_with_factory_tone();
        type_name(row.typed);
        QTest::mouseClick(dialog()->Cmd_OK, Qt::LeftButton);
        ASSERT_EQ(dialog(), nullptr);
        const std::string stored = row.stored;
        EXPECT_EQ(tones().Tone_Name_Text.toStdString(), stored);
        // The expected Tone_Data name is the stored ASCII text padded with spaces to 10 bytes.
        Bytes name(stored.begin(), stored.end());
        name.resize(10, 0x20);
        EXPECT_EQ(Bytes(tones().Tone_Data, tones().Tone_Data + 10), name);
        EXPECT_EQ(Bytes(tones().Juno_Data + 36, tones().Juno_Data + 46), row.juno);
        destroy_window();
    }
}

TEST_F(Tone_Name_Dialog, NothingIsSentWithoutAutosendOrWithOutputOff) {
    // First case: Autosend off with output on. Second case: Autosend on with output off. Either
    // alone must block the send.
    for (const auto& [autosend, output] : {std::pair{0, 1}, std::pair{1, 0}}) {
        SCOPED_TRACE(autosend);
        start_with_factory_tone();
        tones().Autosend = std::uint8_t(autosend);
        midi().MIDI_Out_Enabled = output;
        recorder->events.clear();
        type_name("bass");
        // Enter on the keypad accepts the name just as Return does.
        QTest::keyClick(dialog()->Tone_Name, Qt::Key_Enter);
        EXPECT_EQ(tones().Tone_Name_Text, "BASS");
        EXPECT_EQ(tones().Tone_Data[0], 'B');
        EXPECT_EQ(form<Editor>().Tone_Name->text(), "BASS");
        EXPECT_TRUE(recorder->sent().empty());
        destroy_window();
    }
}

TEST_F(Tone_Name_Dialog, CancelEscAndTheCloseBoxChangeNothing) {
    const std::pair<const char*, std::function<void(TName&)>> ways[] = {
        {"Cancel", [](TName& d) { QTest::mouseClick(d.Cmd_Cancel, Qt::LeftButton); }},
        {"Esc", [](TName& d) { QTest::keyClick(d.Tone_Name, Qt::Key_Escape); }},
        {"Enter on Cancel",
         [](TName& d) {
             d.Cmd_Cancel->setFocus();
             QTest::keyClick(d.Cmd_Cancel, Qt::Key_Return);
         }},
        {"close box", [](TName& d) { d.sub_window()->close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        start_with_factory_tone();
        // The editor box is set to the current name, so "unchanged" below means it still shows
        // this text.
        form<Editor>().Tone_Name->setText("PIANO 1");
        const Bytes before(tones().Tone_Data, tones().Tone_Data + 59);
        const Bytes juno_before(tones().Juno_Data, tones().Juno_Data + 49);
        recorder->events.clear();
        type_name("organ");
        close(*dialog());
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(app().Open_Dialog, "");
        EXPECT_TRUE(menus_enabled());
        EXPECT_TRUE(form<Editor>().isEnabled());
        EXPECT_EQ(tones().Tone_Name_Text, "PIANO 1");
        EXPECT_EQ(Bytes(tones().Tone_Data, tones().Tone_Data + 59), before);
        EXPECT_EQ(Bytes(tones().Juno_Data, tones().Juno_Data + 49), juno_before);
        EXPECT_EQ(form<Editor>().Tone_Name->text(), "PIANO 1");
        EXPECT_TRUE(tones().Tone_Saved);
        EXPECT_TRUE(recorder->sent().empty());
        destroy_window();
    }
}

TEST_F(Tone_Name_Dialog, OpensFromTheMenuAndBothNameBoxesOnlyWhileNoDialogIsOpen) {
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"Tone > Name...", [] { menu_item("Menu_Tone_Name")->trigger(); }},
        {"click on the JX-8P name box",
         [] { QTest::mouseClick(form<Editor>().Tone_Name, Qt::LeftButton); }},
        {"key in the Alpha Juno name box",
         [] { QTest::keyClick(form<Editor_Juno>().Tone_Name, Qt::Key_A); }},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        start_with_factory_tone();
        // While another dialog is marked open, each opener must do nothing. Once the mark is
        // cleared, the same opener must work.
        app().Open_Dialog = "MIDI_Setup";
        open();
        EXPECT_EQ(dialog(), nullptr);
        app().Open_Dialog.clear();

        open();
        TName* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(app().Open_Dialog, "TName");
        EXPECT_FALSE(menus_enabled());
        EXPECT_FALSE(form<Editor>().isEnabled());
        EXPECT_EQ(d->windowTitle(), "Tone Name");
        EXPECT_EQ(d->Label1->text(), "Please enter a name for the Tone:");
        EXPECT_EQ(d->Cmd_OK->text(), "&OK");
        EXPECT_EQ(d->Cmd_Cancel->text(), "&Cancel");
        EXPECT_EQ(d->Tone_Name->text(), "PIANO 1");
        EXPECT_EQ(d->Tone_Name->maxLength(), 10);
        // The dialog's window always appears at (150, 150), wherever the main window is.
        EXPECT_EQ(d->sub_window()->pos(), QPoint(150, 150));
        EXPECT_EQ(d->size(), QSize(169, 78));
        EXPECT_TRUE(d->Tone_Name->hasFocus());
        // A click on the background gives the focus back to the name.
        d->Cmd_Cancel->setFocus();
        // The click lands at (2, 2) on the background picture, away from every control.
        QTest::mouseClick(d->Picture1, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(d->Tone_Name->hasFocus());
        destroy_window();
    }
}

// Only a key that types a character opens the dialog: a keyboard user tabbing through the panel
// who lands on the name box and presses an arrow or Page Down goes on editing.
TEST_F(Tone_Name_Dialog, OnlyKeysThatTypeACharacterOpenTheDialogFromTheEditorNameBox) {
    // Navigation, modifier, editing and function keys leave the box alone. Keys that type, plus
    // Return, Backspace and Escape, open the dialog.
    const std::pair<Qt::Key, bool> keys[] = {
        {Qt::Key_Tab, false},    {Qt::Key_Shift, false},    {Qt::Key_Up, false},
        {Qt::Key_Down, false},   {Qt::Key_Left, false},     {Qt::Key_Right, false},
        {Qt::Key_PageUp, false}, {Qt::Key_PageDown, false}, {Qt::Key_Home, false},
        {Qt::Key_End, false},    {Qt::Key_Insert, false},   {Qt::Key_Delete, false},
        {Qt::Key_F5, false},     {Qt::Key_A, true},         {Qt::Key_0, true},
        {Qt::Key_Space, true},   {Qt::Key_Return, true},    {Qt::Key_Backspace, true},
        {Qt::Key_Escape, true},
    };
    for (const auto& [key, opens] : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        start_with_factory_tone();
        QLineEdit* box = form<Editor>().Tone_Name;
        box->setFocus();
        QTest::keyClick(box, key);
        EXPECT_EQ(dialog() != nullptr, opens);
        EXPECT_EQ(app().Open_Dialog.toStdString(), opens ? "TName" : "");
        destroy_window();
    }
}

// Ctrl+X is Exit and Ctrl+C is Close MIDI Output, but in a box the user types into they cut and
// copy: the program stays and its output stays open.
TEST_F(Tone_Name_Dialog, CtrlXAndCtrlCInATextBoxCutAndCopyInsteadOfTheMenuCommands) {
    start_with_factory_tone();
    // An open output makes a wrongly fired Close MIDI Output command visible, as the handle
    // returning to -1.
    MIDI_Out_Open();
    ASSERT_NE(midi().MIDI_Out_Handle, -1);
    type_name("pad");
    QLineEdit* box = dialog()->Tone_Name;
    // Even with the menus enabled, the box keeps its keys.
    Menus_Enable();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "pad");
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(polvane().is_unloaded());
    EXPECT_TRUE(polvane().isVisible());
    EXPECT_NE(midi().MIDI_Out_Handle, -1);
    EXPECT_EQ(recorder->count(platform::Midi_Event::Close), 0);
    QTest::keyClick(box, Qt::Key_Escape);

    // The text-input dialog over the main window keeps them as well.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<Input_Dlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QTest::keyClick(d->Input_Textbox, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(d->Input_Textbox, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(d->Input_Textbox, Qt::Key_Return);
    });
    // Ctrl+X emptied the text box before Return, so the dialog returns an empty string.
    EXPECT_EQ(Input_Box("Name of the new folder:", "New folder", "folder"), "");
    EXPECT_FALSE(polvane().is_unloaded());
    EXPECT_NE(midi().MIDI_Out_Handle, -1);

    // The editor's name box only shows the name: there Ctrl+C is the menu command.
    QLineEdit* shown = form<Editor>().Tone_Name;
    // Focus returns to the main window before the editor box is used, or the shortcut would go to
    // another window.
    polvane().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&polvane()));
    shown->setFocus();
    // In this box the shortcut closes the output, and no dialog opens.
    QTest::keyClick(shown, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(midi().MIDI_Out_Handle, -1);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(Tone_Name_Dialog, PromptShowsItsWholeText) {
    start_with_factory_tone();
    menu_item("Menu_Tone_Name")->trigger();
    ASSERT_NE(dialog(), nullptr);
    QLabel* prompt = dialog()->Label1;
    // The text's pixel width must fit inside the label, so no part is cut off.
    EXPECT_LE(prompt->fontMetrics().horizontalAdvance(prompt->text()), prompt->width());
    unload_form<TName>();
}

// The keyboard goes back to the control that had it: a keyboard user renames the tone and goes
// on editing the marked control, instead of typing into the name box, which would open the dialog
// again at the next character.
TEST_F(Tone_Name_Dialog, TheFocusedControlHasTheKeyboardAgainAfterTheDialogCloses) {
    const std::pair<const char*, std::function<void(TName&)>> closers[] = {
        {"Esc", [](TName& d) { QTest::keyClick(d.Tone_Name, Qt::Key_Escape); }},
        {"Enter", [](TName& d) { QTest::keyClick(d.Tone_Name, Qt::Key_Return); }},
    };
    for (const auto& [name, close_dialog] : closers) {
        SCOPED_TRACE(name);
        start_with_factory_tone();
        Editor& e = form<Editor>();
        e.VCF_Res->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(e.VCF_Res));
        menu_item("Menu_Tone_Name")->trigger();
        ASSERT_NE(dialog(), nullptr);
        close_dialog(*dialog());
        // Flushing deferred deletes and then pending events lets the dialog finish closing and the
        // focus be restored before it is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ASSERT_EQ(dialog(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(e.VCF_Res));
        // Down on the focused control lowers Tone_Data[35] by one, stopping at 0. This shows the
        // key reached the control and did not open the dialog.
        const uint8_t before = tones().Tone_Data[35];
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(tones().Tone_Data[35], before > 0 ? before - 1 : 0);
        EXPECT_EQ(dialog(), nullptr);
        destroy_window();
    }
}
