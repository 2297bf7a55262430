/*
 * Builds the MIDI Setup form and the functions that switch its controls. Form_Load closes the MIDI
 * ports, refreshes the device lists and fills every control from the shared state in midi(),
 * tones() and fd_state(). The check boxes and the synthesizer list write to that state as soon as
 * they are clicked, while device and channel choices take effect only in Cmd_OK_Click.
 * Form_QueryUnload saves the settings to the INI file, rebuilds the sequencer's status byte and
 * calls Dialog_End, pairing the Dialog_Begin in Form_Load. MIDI_Enable_Controls and
 * MIDI_Disable_Controls adjust the dialog when it is loaded and always send the notifier's signal.
 */
#include "dialogs/midi_setup_dialog.h"

#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/file_dialog_state.h"
#include "core/midi_devices.h"
#include "core/midi_input.h"
#include "core/midi_output.h"
#include "core/midi_setup_rules.h"
#include "core/notifier.h"
#include "core/settings.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "panel/panel_style.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/system.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// Black with green text, for the closed box and its drop-down list alike.
void style_list(QComboBox* list) {
    list->setStyleSheet(
        "QComboBox, QComboBox QAbstractItemView { background: black; color: rgb(0, 255, 0); }");
}

// The design's font is not on every machine, and a wider one would cut a caption short: the
// label takes the room left of the lists and, if that is not enough, a smaller size.
QLabel* label(QWidget* parent, const char* name, const char* caption, const QRect& design) {
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet("background: transparent; color: black;");
    // The room runs from the label's left edge to the lists at 1260 twips; Label2 at 60 twips gets
    // 1200 twips' worth of pixels.
    const int room = twips_to_pixels(1260) - design.left();
    QFont f = l->font();
    // Shrinks by 0.25 point a step and stops at 6 points even if the caption still does not fit.
    while (l->sizeHint().width() > room && f.pointSizeF() > 6) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        l->setFont(f);
    }
    QRect r = design;
    // At least the design width, widened to the caption's needs, but never past the room, so the
    // label never covers its list.
    r.setWidth(std::min(room, std::max(r.width(), l->sizeHint().width())));
    l->setGeometry(r);
    return l;
}

QComboBox* list(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    style_list(c);
    return c;
}

QCheckBox* check(QWidget* parent, const char* name, const char* caption) {
    auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

MIDI_Setup::MIDI_Setup() {
    setObjectName("MIDI_Setup");
    setWindowTitle("MIDI Setup");
    setFixedSize(twips_to_pixels(4035), twips_to_pixels(3195));
    panel_style::Use_Dialog_Look(*this);

    Frame1 = new QGroupBox(" ", this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(twips_rect(60, 1560, 3915, 1095));
    Label2 = label(this, "Label2", "&Input Device", twips_rect(60, 120, 1140, 195));
    Input_Devices = list(this, "Input_Devices");
    Input_Devices->setGeometry(twips_rect(1260, 60, 2700, 315));
    // Stays disabled until MIDI_Enable_Controls finds inputs to offer.
    Input_Devices->setEnabled(false);
    Label4 = label(this, "Label4", "&Output Device", twips_rect(60, 480, 1155, 195));
    Output_Devices = list(this, "Output_Devices");
    Output_Devices->setGeometry(twips_rect(1260, 420, 2700, 315));
    LabelSynth = label(this, "LabelSynth", "&Synthesizer", twips_rect(60, 840, 810, 195));
    SynthesizerType = list(this, "SynthesizerType");
    SynthesizerType->setGeometry(twips_rect(1260, 780, 2700, 315));
    SynthesizerType->addItems({"JX-8P", "MKS-70", "Alpha Juno"});
    Label_Channel = label(this, "Label_Channel", "MIDI &Channel", twips_rect(60, 1200, 1140, 195));
    Channel = list(this, "Channel");
    // Typing is allowed but never adds an entry; Cmd_OK_Click treats typed text by channel_typed_.
    Channel->setEditable(true);
    Channel->setInsertPolicy(QComboBox::NoInsert);
    Channel->setGeometry(twips_rect(1260, 1140, 1005, 315));
    Enable = check(this, "Enable", "MIDI &Enabled:");
    Enable->setGeometry(twips_rect(240, 1560, 1425, 240));
    AutoSend = check(this, "AutoSend", "&Automatic Send SysEx Data");
    AutoSend->setGeometry(twips_rect(300, 1920, 2775, 240));
    AutoSend->setChecked(true);
    AutoPlay = check(this, "AutoPlay", "Automatic Preview &Play");
    AutoPlay->setGeometry(twips_rect(300, 2280, 2895, 240));
    AutoPlay->setChecked(true);
    Cmd_OK = new QPushButton("&OK", this);
    Cmd_OK->setObjectName("Cmd_OK");
    Cmd_OK->setGeometry(twips_rect(60, 2760, 3915, 375));
    Cmd_OK->setDefault(true);

    // Tab order by the design's numbers: AutoPlay, AutoSend, Enable, Channel, Input_Devices,
    // Cmd_OK, Output_Devices, SynthesizerType. A label's access key goes to the next control
    // after it in that order that can take the focus.
    setTabOrder(AutoPlay, AutoSend);
    setTabOrder(AutoSend, Enable);
    setTabOrder(Enable, Channel);
    setTabOrder(Channel, Input_Devices);
    setTabOrder(Input_Devices, Cmd_OK);
    setTabOrder(Cmd_OK, Output_Devices);
    setTabOrder(Output_Devices, SynthesizerType);
    Label_Channel->setBuddy(Output_Devices);
    Label2->setBuddy(Output_Devices);
    Label4->setBuddy(SynthesizerType);
    LabelSynth->setBuddy(AutoPlay);

    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(Enable, &QCheckBox::clicked, this, [this] { Enable_Click(); });
    connect(AutoSend, &QCheckBox::clicked, this, [this] { AutoSend_Click(); });
    connect(AutoPlay, &QCheckBox::clicked, this, [this] { AutoPlay_Click(); });
    // activated fires only on a user's choice, so the setCurrentIndex in Form_Load does not switch
    // the synthesizer.
    connect(SynthesizerType, &QComboBox::activated, this, [this] { SynthesizerType_Click(); });
    // An edit marks the channel as typed and a pick from the list unmarks it; Cmd_OK_Click reads
    // the mark.
    connect(Channel->lineEdit(), &QLineEdit::textEdited, this, [this] { channel_typed_ = true; });
    connect(Channel, &QComboBox::activated, this, [this] { channel_typed_ = false; });

    // Key preview: the window sees Esc and Enter before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // The form itself is filtered too, for keys that arrive while no child has the focus.
    installEventFilter(this);
}

void MIDI_Setup::Form_Load() {
    auto& m = midi();
    // By the main window's own size: at start-up its inner area is not laid out yet.
    if (QWidget* p = app().Main_Window) {
        // Centred on the main window: an 800×600 window and a 300×250 frame give the position
        // (250, 175).
        QWidget* frame_widget = frame();
        frame_widget->adjustSize();
        frame_widget->move(p->width() / 2 - frame_widget->width() / 2,
                           p->height() / 2 - frame_widget->height() / 2);
    }
    if (sub_window())
        sub_window()->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Paired with the Dialog_End in Form_QueryUnload.
    Dialog_Begin(this, "MIDI_Setup");
    MIDI_Out_Close_Until_Closed();
    // Ports come and go, and a JACK server that restarted needs a new client to list its own.
    MIDI_Refresh_Devices();

    Channel->clear();
    for (int ch = 1; ch <= 16; ++ch)
        Channel->addItem(QString::number(ch));
    // Channel 1 to 16 maps to entries 0 to 15.
    Channel->setCurrentIndex(m.MIDI_Channel - 1);
    channel_typed_ = false;

    Enable->setChecked(m.MIDI_Out_Enabled != 0);
    if (Enable->isChecked())
        Enable_Click();

    Input_Devices->clear();
    if (m.No_MIDI_In == 0) {
        MIDI_In_Close();
        Input_Devices->addItems(m.MIDI_In_Caps);
        // std::max turns any index below -1 into -1, so no entry is current.
        Input_Devices->setCurrentIndex(std::max(m.MIDI_In_Index, -1));
    } else {
        // The placeholder is never chosen or saved, since both places test No_MIDI_In.
        Input_Devices->addItem(No_Inputs_Entry);
        Input_Devices->setCurrentIndex(0);
        Input_Devices->setEnabled(false);
    }
    Output_Devices->clear();
    Output_Devices->addItems(m.MIDI_Out_Caps);
    // No entry is chosen while the chosen device is not listed (MIDI_NOT_LISTED).
    Output_Devices->setCurrentIndex(std::max(m.MIDI_Out_Index, -1));

    AutoPlay->setChecked(fd_state().Autoplay != 0);
    AutoSend->setChecked(tones().Autosend != 0);
    // An unknown Synth_Name makes findText return -1, leaving no synthesizer shown.
    SynthesizerType->setCurrentIndex(SynthesizerType->findText(tones().Synth_Name));
}

void MIDI_Setup::Cmd_OK_Click() {
    auto& m = midi();
    // Closing the output runs events: a close box clicked meanwhile has closed the dialog.
    const QPointer<MIDI_Setup> self(this);
    MIDI_In_Close();
    MIDI_Out_Close_Until_Closed();
    if (!self || !is_loaded())
        return;
    // Needs a real selection and real inputs, so the placeholder's index 0 never reaches
    // MIDI_Choose_In.
    if (Input_Devices->currentIndex() >= 0 && m.No_MIDI_In == 0)
        MIDI_Choose_In(Input_Devices->currentIndex());
    if (Output_Devices->currentIndex() >= 0)
        MIDI_Choose_Out(Output_Devices->currentIndex());
    // Only a pick from the list counts. A picked "7" is entry 6 and gives channel 7, while any
    // typed text, even "7", gives channel 1.
    const int entry = Channel->findText(Channel->currentText(), Qt::MatchExactly);
    m.MIDI_Channel = (channel_typed_ || entry < 0) ? 1 : entry + 1;
    // Cleared only here, so closing with Esc or the close box leaves the flag set.
    app().MIDI_Setup_Needed = 0;
    if (m.MIDI_Out_Enabled != 0)
        MsgBox(QString::fromStdString(MIDI_Reminder_Text(tones().Synth_Name.toStdString())),
               vbInformation, MIDI_Reminder_Title);
    // Set before unload(), which runs Form_QueryUnload, where this flag decides whether the
    // devices are saved.
    closed_by_ok_ = true;
    unload();
}

void MIDI_Setup::Enable_Click() {
    // Takes effect at once; closing without OK does not undo it.
    midi().MIDI_Out_Enabled = Enable->isChecked() ? 1 : 0;
    if (midi().MIDI_Out_Enabled != 0)
        MIDI_Enable_Controls();
    else
        MIDI_Disable_Controls();
}

void MIDI_Setup::AutoSend_Click() {
    tones().Autosend = AutoSend->isChecked() ? 1 : 0;
}

void MIDI_Setup::AutoPlay_Click() {
    fd_state().Autoplay = AutoPlay->isChecked() ? 1 : 0;
}

void MIDI_Setup::SynthesizerType_Click() {
    tones().Synth_Name = SynthesizerType->currentText();
    Synth_Select();
    // Raised again after Synth_Select so the dialog stays the front window.
    frame()->raise();
}

void MIDI_Setup::Form_QueryUnload(int&) {
    auto& m = midi();
    {
        // The batch lives until the closing brace, spanning all the INI writes.
        INI_Write_Batch batch;
        INI_Write("MIDI", "Autosend", QString::number(tones().Autosend));
        INI_Write("MIDI", "Channel", QString::number(m.MIDI_Channel));
        INI_Write("MIDI", "Control Channel", "[Not used]");
        // Only OK puts a device in force, so only OK names it in the file; the placeholder of
        // a machine without inputs is no device name.
        if (closed_by_ok_) {
            if (m.No_MIDI_In == 0 && Input_Devices->currentIndex() >= 0)
                INI_Write("MIDI", "Input", Input_Devices->currentText());
            if (Output_Devices->currentIndex() >= 0)
                INI_Write("MIDI", "Output", Output_Devices->currentText());
        }
    }
    // Note On for the channel: channel 1 gives 0x90, channel 16 gives 0x9F.
    m.Seq_Msg.status = std::int16_t(0x90 + m.MIDI_Channel - 1);
    // Runs on every close, whether by OK or not.
    Synth_Select();
    Dialog_End();
}

bool MIDI_Setup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            // Closes without Cmd_OK_Click, so the device and channel choices made here are
            // dropped.
            unload();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter anywhere, the channel's edit field included, confirms, so a channel typed
            // there and confirmed gives 1.
            Cmd_OK_Click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void MIDI_Setup_Open() {
    MIDI_Setup& dlg = form<MIDI_Setup>();
    dlg.frame()->show();
    dlg.frame()->raise();
    dlg.activateWindow();
}

void MIDI_Disable_Controls() {
    // loaded_form gives null when the dialog is not open; then only the signal is sent.
    if (MIDI_Setup* d = loaded_form<MIDI_Setup>()) {
        d->Input_Devices->setEnabled(false);
        d->Output_Devices->setEnabled(false);
        d->AutoSend->setEnabled(false);
        d->AutoPlay->setEnabled(false);
    }
    emit notifier().midi_output_switched(false);
}

void MIDI_Enable_Controls() {
    // The lists the dialog shows, not a fresh count: asking the platform again would renumber
    // its devices under the names shown.
    if (MIDI_Setup* d = loaded_form<MIDI_Setup>()) {
        // The input list stays disabled without listed inputs or when the placeholder is shown.
        d->Input_Devices->setEnabled(!midi().MIDI_In_Caps.isEmpty() && midi().No_MIDI_In == 0);
        d->Output_Devices->setEnabled(!midi().MIDI_Out_Caps.isEmpty());
        d->AutoSend->setEnabled(true);
        d->AutoPlay->setEnabled(true);
    }
    emit notifier().midi_output_switched(true);
}
