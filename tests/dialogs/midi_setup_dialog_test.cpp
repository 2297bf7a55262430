/*
 * Drives the MIDI setup dialog through a started program whose MIDI backend is a recorder holding
 * lists of device names. The fixture's open_with fills those lists before start(), so the program
 * enumerates them. It then closes the dialog that start-up opens, brings the MIDI state to a known
 * point (first output and input chosen, channel 3) and reopens the dialog. The tests then click,
 * type or call handlers, and check four things: the MIDI state, what the INI file holds after
 * settings_reset(), the message boxes logged in boxes.calls, and the open/send events the recorder
 * logged. Later tests change the recorder's lists between opening the dialog and sending, to check
 * that chosen devices are tracked by name.
 */
#include "core/app_state.h"
#include "core/midi_devices.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/settings.h"
#include "core/tone_store.h"
#include "dialogs/midi_setup_dialog.h"
#include "platform/midi_recorder.h"
#include "tests/support/app_fixture.h"
#include "tests/support/main_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

// Each test must call open_with, or start() directly, before dlg() is used, because dlg()
// dereferences the loaded form without checking it.
class Midi_Setup_Dialog : public App_Fixture {
  protected:
    // The names are stored in the recorder before start(), so the program's own device enumeration
    // sees exactly these outputs and inputs.
    void open_with(std::vector<std::string> outs, std::vector<std::string> ins) {
        auto& rec = platform::midi_use_recorder();
        rec.outputs = std::move(outs);
        rec.inputs = std::move(ins);
        start();
        // The start-up asks for the dialog when no device is configured yet.
        unload_form<MIDI_Setup>();
        // The caps lists are rebuilt from the recorder so that index i in the state names the same
        // device as index i in the recorder, as after a fresh enumeration.
        auto& m = midi();
        m.MIDI_Out_Caps.clear();
        for (auto& n : rec.outputs)
            m.MIDI_Out_Caps << QString::fromStdString(n);
        m.MIDI_In_Caps.clear();
        for (auto& n : rec.inputs)
            m.MIDI_In_Caps << QString::fromStdString(n);
        // -1 marks a machine without inputs, which the dialog shows as a disabled placeholder
        // entry.
        m.No_MIDI_In = rec.inputs.empty() ? -1 : 0;
        m.MIDI_Out_Enabled = 1;
        // Choosing index 0 for both lists makes the dialog open with "Out A" and "In A" selected.
        // Channel 3 is the value the rows below expect to find unchanged after Esc.
        MIDI_Choose_Out(0);
        MIDI_Choose_In(0);
        m.MIDI_Channel = 3;
        // Boxes shown during start-up are dropped, so each test counts only the boxes its own
        // steps cause.
        boxes.calls.clear();
        MIDI_Setup_Open();
    }
    MIDI_Setup& dlg() { return *loaded_form<MIDI_Setup>(); }
    // The dynamic_cast throws std::bad_cast if the backend is not the recorder, which fails the
    // test instead of reading the wrong object.
    platform::Midi_Recorder& recorder() {
        return dynamic_cast<platform::Midi_Recorder&>(platform::midi_backend());
    }
    // Chooses these devices in the open dialog and takes them with OK.
    void choose(const QString& output, const QString& input) {
        MIDI_Setup& d = dlg();
        d.Output_Devices->setCurrentIndex(d.Output_Devices->findText(output));
        d.Input_Devices->setCurrentIndex(d.Input_Devices->findText(input));
        QTest::mouseClick(d.Cmd_OK, Qt::LeftButton);
        // OK shows the SysEx reminder box. Clearing it here lets callers count only the boxes that
        // come later.
        boxes.calls.clear();
    }
    // Closes the open dialog by Esc or by OK, with the lists as they are.
    void close_dialog(bool ok) {
        if (ok)
            QTest::mouseClick(dlg().Cmd_OK, Qt::LeftButton);
        else
            QTest::keyClick(dlg().Output_Devices, Qt::Key_Escape);
        // A failed ASSERT in this void helper returns only from the helper, so the caller's
        // following steps still run.
        ASSERT_EQ(loaded_form<MIDI_Setup>(), nullptr);
        boxes.calls.clear();
    }
};

// The full text of the box the output shows when its chosen device has left. The tests compare it
// whole.
const char* const GONE_BOX = "MIDI_Out_Open*: (6) The MIDI device is no longer present.";

} // namespace

TEST_F(Midi_Setup_Dialog, ShowsTheDesignedControlsAndMakesItselfTheOpenDialog) {
    open_with({"Out A", "Out B"}, {"In A"});
    MIDI_Setup& d = dlg();
    EXPECT_EQ(app().Open_Dialog, "MIDI_Setup");
    EXPECT_EQ(d.windowTitle(), "MIDI Setup");
    EXPECT_EQ(d.size(), QSize(269, 213));
    EXPECT_EQ(d.Label2->text(), "&Input Device");
    EXPECT_EQ(d.Label4->text(), "&Output Device");
    EXPECT_EQ(d.LabelSynth->text(), "&Synthesizer");
    EXPECT_EQ(d.Label_Channel->text(), "MIDI &Channel");
    EXPECT_EQ(d.Enable->text(), "MIDI &Enabled:");
    EXPECT_EQ(d.AutoSend->text(), "&Automatic Send SysEx Data");
    EXPECT_EQ(d.AutoPlay->text(), "Automatic Preview &Play");
    EXPECT_EQ(d.Cmd_OK->text(), "&OK");
    // Each caption shows whole, left of the lists.
    for (QLabel* l : {d.Label2, d.Label4, d.LabelSynth, d.Label_Channel}) {
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
        EXPECT_LE(l->geometry().right(), d.Output_Devices->x()) << l->objectName().toStdString();
    }
    EXPECT_EQ(d.Channel->count(), 16);
    EXPECT_EQ(d.Channel->currentText(), "3");
    EXPECT_EQ(d.Output_Devices->currentText(), "Out A");
    EXPECT_EQ(d.SynthesizerType->currentText(), "JX-8P");
    EXPECT_TRUE(d.Enable->isChecked());
    EXPECT_TRUE(d.Input_Devices->isEnabled());
    // Tab order of the design, from the first control.
    QStringList chain;
    QWidget* w = d.AutoPlay;
    // The loop walks the focus chain from AutoPlay. The inner while skips widgets that take no Tab
    // focus or that sit outside the dialog's direct children, so eight steps collect the eight
    // designed controls in order.
    for (int i = 0; i < 8; ++i, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus) || w->parentWidget() != &d)
            w = w->nextInFocusChain();
        chain << w->objectName();
    }
    EXPECT_EQ(chain, QStringList({"AutoPlay", "AutoSend", "Enable", "Channel", "Input_Devices",
                                  "Cmd_OK", "Output_Devices", "SynthesizerType"}));
    d.unload();
}

TEST_F(Midi_Setup_Dialog, OkPutsTheChoicesInForceAndEscKeepsTheOldOnes) {
    struct Row {
        bool ok;
        int out_index;
        int channel;
        const char* output_setting;
        int status;
    };
    // First row: OK with output index 1 and channel 16 gives status 0x9F, and both choices are
    // written to the file. Second row: Esc keeps index 0 and channel 3 (status 0x92), and no
    // Output entry is written, so the default is read back.
    const Row rows[] = {{true, 1, 16, "Out B", 0x9F}, {false, 0, 3, "Not configured", 0x92}};
    for (const Row& r : rows) {
        open_with({"Out A", "Out B"}, {"In A"});
        MIDI_Setup& d = dlg();
        d.Output_Devices->setCurrentIndex(1);
        d.Channel->setCurrentIndex(15);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's
        // pick from the list would.
        emit d.Channel->activated(15);
        if (r.ok)
            QTest::mouseClick(d.Cmd_OK, Qt::LeftButton);
        else
            QTest::keyClick(d.Output_Devices, Qt::Key_Escape);
        EXPECT_EQ(loaded_form<MIDI_Setup>(), nullptr);
        EXPECT_EQ(app().Open_Dialog, "");
        EXPECT_EQ(midi().MIDI_Out_Index, r.out_index);
        EXPECT_EQ(midi().MIDI_Channel, r.channel);
        EXPECT_EQ(midi().Seq_Msg.status, r.status);
        settings_reset(); // what the file holds
        EXPECT_EQ(INI_Read("MIDI", "Output", "Not configured"), r.output_setting);
        EXPECT_EQ(INI_Read("MIDI", "Channel", ""), QString::number(r.channel));
        EXPECT_EQ(INI_Read("MIDI", "Control Channel", ""), "[Not used]");
        // OK shows exactly one reminder box; Esc shows none.
        EXPECT_EQ(boxes.calls.size(), r.ok ? 1u : 0u);
        // The window and the INI file are removed and the settings reset, so the next row starts
        // like a first run.
        destroy_window();
        QFile::remove(app().INI_Path);
        settings_reset();
    }
}

// OK closes the MIDI output, which lets events run: a click on the close box arriving then closes
// the dialog as Esc does, and OK stops there instead of going on in a window that is gone.
TEST_F(Midi_Setup_Dialog, OkStopsWhenTheCloseBoxClosedTheDialogMeanwhile) {
    open_with({"Out A", "Out B"}, {"In A"});
    MIDI_Setup& d = dlg();
    // The stored output name is read before OK, so the end can show it was left as it was.
    const QString configured = INI_Read("MIDI", "Output", "Not configured");
    d.Output_Devices->setCurrentIndex(1);
    // Playback may have opened the output again while the dialog is open.
    MIDI_Out_Open();
    ASSERT_NE(midi().MIDI_Out_Handle, -1);
    // With this set, showing a box processes pending events, so the queued close can arrive in the
    // middle of OK's work.
    boxes.runs_events = true;
    // Queued, the close is delivered only when events run during OK, not before the click.
    QMetaObject::invokeMethod(d.sub_window(), &QWidget::close, Qt::QueuedConnection);
    QTest::mouseClick(d.Cmd_OK, Qt::LeftButton);
    EXPECT_EQ(loaded_form<MIDI_Setup>(), nullptr);
    EXPECT_EQ(app().Open_Dialog, "");
    // OK stopped before its reminder box, before taking index 1, and before writing the file.
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(midi().MIDI_Out_Index, 0);
    EXPECT_EQ(INI_Read("MIDI", "Output", "Not configured"), configured);
}

TEST_F(Midi_Setup_Dialog, ReminderNamesTheSynthesizer) {
    struct Row {
        const char* synth;
        const char* second_line;
        int lines;
    };
    // Two of the synthesizer types get a nine-line reminder whose second line ends with a colon;
    // the third gets three lines ending with "!".
    const Row rows[] = {{"JX-8P", "setting on your JX-8P:", 9},
                        {"MKS-70", "setting on your MKS-70:", 9},
                        {"Alpha Juno", "setting on your Alpha Juno!", 3}};
    for (const Row& r : rows) {
        open_with({"Out A"}, {"In A"});
        tones().Synth_Name = r.synth;
        dlg().Cmd_OK_Click();
        ASSERT_EQ(boxes.calls.size(), 1u);
        const auto& box = boxes.calls[0];
        EXPECT_EQ(box.style, 64);
        EXPECT_EQ(box.title, "MIDI System Exclusive enabled?");
        // Every line ends in '\r', so a text of N lines splits into N+1 parts, the last one empty.
        const QStringList lines = box.text.split('\r');
        ASSERT_EQ(lines.size(), r.lines + 1) << "each line ends with a carriage return";
        EXPECT_EQ(lines[0], "Please don't forget to enable the MIDI System Exclusive (SysEx)");
        EXPECT_EQ(lines[1], r.second_line);
        EXPECT_EQ(lines[2], "");
        destroy_window();
    }
}

TEST_F(Midi_Setup_Dialog, ClearingEnabledSwitchesTheDeviceControlsOffAndOkShowsNoReminder) {
    open_with({"Out A"}, {"In A"});
    MIDI_Setup& d = dlg();
    // The click lands at x = 5, on the check indicator at the left of the check box, so it toggles
    // the box.
    QTest::mouseClick(d.Enable, Qt::LeftButton, {}, QPoint(5, d.Enable->height() / 2));
    EXPECT_EQ(midi().MIDI_Out_Enabled, 0);
    for (QWidget* w :
         {static_cast<QWidget*>(d.Input_Devices), static_cast<QWidget*>(d.Output_Devices),
          static_cast<QWidget*>(d.AutoSend), static_cast<QWidget*>(d.AutoPlay)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // With MIDI off, the menu commands that send and receive tones are disabled too.
    EXPECT_FALSE(menu_item("Menu_Tone_Send")->isEnabled());
    EXPECT_FALSE(menu_item("Menu_Tone_Receive")->isEnabled());
    d.Cmd_OK_Click();
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(Midi_Setup_Dialog, PlaceholderOfAMachineWithoutInputsIsNeverWrittenAsADevice) {
    open_with({"Out A"}, {});
    MIDI_Setup& d = dlg();
    EXPECT_EQ(d.Input_Devices->currentText(), "[no inputs available]");
    EXPECT_FALSE(d.Input_Devices->isEnabled());
    d.Cmd_OK_Click();
    settings_reset(); // what the file holds
    // Any value is accepted except the placeholder text, so the label shown in the list never
    // becomes a device name in the file.
    EXPECT_NE(INI_Read("MIDI", "Input", "Not configured"), "[no inputs available]");
    EXPECT_EQ(INI_Read("MIDI", "Output", "Not configured"), "Out A");
}

TEST_F(Midi_Setup_Dialog, TypedChannelWithoutChoosingAnEntryGivesChannelOne) {
    open_with({"Out A"}, {"In A"});
    MIDI_Setup& d = dlg();
    d.Channel->lineEdit()->selectAll();
    // The typed "7" replaces the text without activating a list entry. OK then falls back to
    // channel 1.
    QTest::keyClicks(d.Channel->lineEdit(), "7");
    d.Cmd_OK_Click();
    EXPECT_EQ(midi().MIDI_Channel, 1);
}

TEST_F(Midi_Setup_Dialog, ADeviceThatAppearedSinceStartUpDoesNotShiftTheChosenOne) {
    open_with({"Out A", "Out B"}, {"In A"});
    // The dialog from open_with is closed, so it can be reopened over the changed lists.
    dlg().unload();
    auto& rec = dynamic_cast<platform::Midi_Recorder&>(platform::midi_backend());
    // Inserting at the front moves every device down one place: "Out B" goes from index 1 to index
    // 2.
    rec.outputs.insert(rec.outputs.begin(), "Newcomer");
    rec.inputs.insert(rec.inputs.begin(), "Newcomer");
    MIDI_Setup_Open();
    MIDI_Setup& d = dlg();
    d.Output_Devices->setCurrentIndex(d.Output_Devices->findText("Out B"));
    d.Cmd_OK_Click();
    boxes.calls.clear();
    // The note makes the output open. The first recorded event carries the device the program
    // resolved, which must still be "Out B".
    MIDI_SendNote(60, 100);
    ASSERT_EQ(rec.count(platform::Midi_Event::Open), 1);
    EXPECT_EQ(platform::midiOutGetDevCaps(rec.events[0].device), "Out B");
    EXPECT_EQ(rec.sent(), (std::vector<std::vector<std::uint8_t>>{{0x92, 60, 100}}));
}

// Ports that came and went since the start, as after a restarted JACK server: the dialog shows
// them as they are now, the chosen output stays chosen where it moved to, and a chosen input that
// is gone shows no entry chosen.
TEST_F(Midi_Setup_Dialog, ListsTheDevicesAsTheyAreNowAndFollowsTheChosenOnesByName) {
    open_with({"Out A", "Out B"}, {"In A", "In B"});
    dlg().unload();
    MIDI_Choose_Out(1);
    MIDI_Choose_In(0);
    auto& rec = dynamic_cast<platform::Midi_Recorder&>(platform::midi_backend());
    // "Out B" moves from index 1 to index 2. "In A", the chosen input, disappears.
    rec.outputs = {"Out C", "Out A", "Out B"};
    rec.inputs = {"In B"};
    MIDI_Setup_Open();
    MIDI_Setup& d = dlg();
    const auto items = [](QComboBox* list) {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        return names;
    };
    EXPECT_EQ(items(d.Output_Devices), QStringList({"Out C", "Out A", "Out B"}));
    EXPECT_EQ(d.Output_Devices->currentText(), "Out B");
    EXPECT_EQ(items(d.Input_Devices), QStringList({"In B"}));
    EXPECT_EQ(d.Input_Devices->currentIndex(), -1);
    d.Cmd_OK_Click();
    boxes.calls.clear();
    MIDI_SendNote(60, 100);
    ASSERT_EQ(rec.count(platform::Midi_Event::Open), 1);
    EXPECT_EQ(platform::midiOutGetDevCaps(rec.events[0].device), "Out B");
    // The input chosen before is not in the new list, so its index becomes MIDI_NOT_LISTED rather
    // than any listed position.
    EXPECT_EQ(midi().MIDI_In_Index, MIDI_NOT_LISTED);
}

// The chosen devices leave while the program runs: the dialog, opened and closed by Esc or by OK
// without a choice, never hands the output to a device that is still listed. The output reports
// the chosen one gone, once, and stays off; the settings keep its name.
TEST_F(Midi_Setup_Dialog, AChosenOutputThatLeftIsReportedGoneAndNeverReplaced) {
    // The same scenario is run once closing by Esc and once by OK.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Esc");
        open_with({"Out A", "Out B"}, {"In A", "In B"});
        choose("Out B", "In B");
        auto& rec = recorder();
        // Both chosen devices leave; only the other one of each kind stays listed.
        rec.outputs = {"Out A"};
        rec.inputs = {"In A"};
        MIDI_Setup_Open();
        EXPECT_EQ(dlg().Output_Devices->count(), 1);
        EXPECT_EQ(dlg().Output_Devices->currentIndex(), -1);
        EXPECT_EQ(dlg().Input_Devices->currentIndex(), -1);
        close_dialog(ok);
        // Two sends follow, a note and a SysEx message. Neither may open "Out A", and together
        // they produce only one box.
        MIDI_SendNote(60, 100);
        MIDI_Send_SysEx({0xF0, 0x01, 0xF7});
        EXPECT_EQ(rec.count(platform::Midi_Event::Open), 0) << "nothing goes to Out A";
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, GONE_BOX);
        EXPECT_EQ(midi().MIDI_Out_Enabled, 0);
        settings_reset(); // what the file holds
        // The file keeps the names of the devices that left, so a later enumeration can find them
        // again.
        EXPECT_EQ(INI_Read("MIDI", "Output", ""), "Out B");
        EXPECT_EQ(INI_Read("MIDI", "Input", ""), "In B");
        destroy_window();
        QFile::remove(app().INI_Path);
        settings_reset();
    }
}

// The port reported gone while in use comes back under its name, elsewhere in the list: the next
// dialog shows it chosen, and once output is on again the messages go to it.
TEST_F(Midi_Setup_Dialog, AChosenDeviceThatComesBackIsFoundByItsName) {
    open_with({"Out A", "Out B"}, {"In A", "In B"});
    choose("Out B", "In B");
    auto& rec = recorder();
    // The first note opens "Out B". The recorder then answers the next send with the "device gone"
    // result, and the lists lose both chosen devices.
    MIDI_SendNote(60, 100);
    rec.send_results = {platform::MIDI_ERR_DEVICE_GONE};
    rec.outputs = {"Out A"};
    rec.inputs = {"In A"};
    // This send fails, shows the box once and switches output off.
    MIDI_SendNote(61, 100);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(midi().MIDI_Out_Enabled, 0);
    boxes.calls.clear();
    // A dialog closed by Esc while the devices are absent must not lose their names.
    MIDI_Setup_Open();
    close_dialog(false);
    // Both devices return, at new positions: "Out B" at index 2 and "In B" at index 0.
    rec.outputs = {"Out C", "Out A", "Out B"};
    rec.inputs = {"In B", "In A"};
    MIDI_Setup_Open();
    MIDI_Setup& d = dlg();
    EXPECT_EQ(d.Output_Devices->currentText(), "Out B");
    EXPECT_EQ(d.Input_Devices->currentText(), "In B");
    // Ticking Enabled turns output on again before OK.
    QTest::mouseClick(d.Enable, Qt::LeftButton, {}, QPoint(5, d.Enable->height() / 2));
    ASSERT_EQ(midi().MIDI_Out_Enabled, 1);
    close_dialog(true);
    // Old events are cleared, so the single Open counted below comes from this note.
    rec.events.clear();
    MIDI_SendNote(62, 100);
    ASSERT_EQ(rec.count(platform::Midi_Event::Open), 1);
    EXPECT_EQ(platform::midiOutGetDevCaps(rec.events[0].device), "Out B");
    EXPECT_EQ(rec.sent(), (std::vector<std::vector<std::uint8_t>>{{0x92, 62, 100}}));
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(Midi_Setup_Dialog, AtStartUpTheDialogSitsInTheMiddleOfTheMainWindow) {
    // No device configured yet: the start-up opens the dialog before the main window shows.
    QFile::remove(folder.filePath("Polvane.INI"));
    start();
    ASSERT_NE(loaded_form<MIDI_Setup>(), nullptr);
    const QWidget* f = dlg().frame();
    const QSize main = polvane().size();
    // Centred with integer halves: in a 600×400 main window, a 270×250 frame sits at (165, 75).
    EXPECT_EQ(f->pos(),
              QPoint(main.width() / 2 - f->width() / 2, main.height() / 2 - f->height() / 2));
    dlg().unload();
}
