// The file dialog's preview panels: a click on a file loads it for a listen, the sound check
// plays a note after it, and the panels' settings and Start and Stop buttons.
#include "dialogs/file_dialog.h"

#include "core/app_state.h"
#include "core/file_dialog_state.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/playback.h"
#include "core/sequence_state.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "dialogs/file_dialog_art.h"
#include "dialogs/file_dialog_rules.h"
#include "dialogs/file_dialog_strings.h"
#include "panel/picture_buttons.h"
#include "panel/picture_store.h"
#include "platform/system.h"
#include "platform/vb_timer.h"
#include "sequencer/sequence_files.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

using fd::q;
using fd::s;

// A click copies the item's text into the name box; a null item or a blank name stops there,
// before anything is picked. The pick is then recorded in the shared state as a file path, which
// later actions read.
void File_Dlg::FD_List_Files_MouseDown(QListWidgetItem* item) {
    File_Dialog_State& st = fd_state();
    FD_FileName->setText(item ? item->text() : QString());
    const QString name = FD_FileName->text().trimmed();
    if (name.isEmpty())
        return;
    // The clicked file lies in the file list's folder, whatever the folder list shows.
    const QString path = q(fd::Chosen_Path(s(files_folder_), s(name)));
    st.FD_Path = path;
    st.FD_Kind = Pick_Kind::File;
    const File_Dialog_State& cfg = fd_state();
    // The senders and loaders below may report and run events: the dialog may close meanwhile.
    const int serial = opening_serial_;
    const QPointer<File_Dlg> self(this);
    const fd::Mode mode = Current_Mode();
    if (mode == fd::Mode::Open_SYX) {
        // With sending on, all notes are silenced before the new tone is loaded over the current
        // one.
        if (tones().Autosend == 1)
            Seq_SendAllNotesOff();
        SYX_Load(path, "Soundcheck");
        // The loader lets events run: the dialog may have closed meanwhile.
        if (!self || serial != opening_serial_ || tones().Tone_Found != Flag_On)
            return;
        previewed_tone_ = true;
        if (Opening_Autoplay() != 1)
            return;
        // Choice 0 plays one note after a display tick; choice 1 presses the tone panel's Start,
        // which plays the loaded sequence only while MIDI out is enabled and a sequence file is
        // loaded. Any other stored value plays nothing.
        if (cfg.Soundcheck == 0)
            Sound_Check();
        else if (cfg.Soundcheck == 1)
            FD_Start_Click(FD_SYX_Button_Start);
    } else if (mode == fd::Mode::Open_SEQ) {
        const bool loaded = SEQ_Load(path, "Soundcheck");
        if (!self || serial != opening_serial_ || !loaded)
            return;
        previewed_seq_ = true;
        Draw_Seq_Preview();
        // Running playback is stopped and both buttons are released before Start, so the new
        // sequence plays from its beginning. The dialog is checked again after the stop because
        // stopping may also let events run.
        if (Opening_Autoplay() == 1 && seq().Seq_File_Loaded == Flag_On &&
            midi().MIDI_Out_Enabled == 1) {
            FD_Stop_Click();
            if (!self || serial != opening_serial_)
                return;
            FD_Stop_MouseUp(FD_SEQ_Button_Stop, FD_SEQ_Button_Start);
            FD_Start_Click(FD_SEQ_Button_Start);
        }
    }
}

void File_Dlg::Sound_Check() {
    const int serial = opening_serial_;
    // The tick is cleared and the display timer started, so the wait below ends at the timer's
    // next tick or when the dialog is closed or reopened.
    app().Display_Tick = 0;
    Timer_Display().setEnabled(true);
    QPointer<File_Dlg> self(this);
    Wait_Until([serial] { return app().Display_Tick != 0 || serial != opening_serial_; });
    if (!self || serial != opening_serial_) {
        // The dialog closed during the wait: its all-notes-off has gone out, and a note now
        // would hang.
        return;
    }
    // The timer only served the wait and is turned off again before the note goes out.
    Timer_Display().setEnabled(false);
    const File_Dialog_State& cfg = fd_state();
    MIDI_SendNote(cfg.Soundcheck_Note, cfg.Soundcheck_Velocity);
}

// ---- Settings controls ----

void File_Dlg::FD_SYX_CB_Autoplay_Click() {
    // A disabled box takes no clicks, also through its Alt key.
    if (!FD_SYX_CB_Autoplay->isEnabled())
        return;
    CB_Click(*FD_SYX_CB_Autoplay);
    // CB_Click keeps the box's state in its Tag, so a positive Tag means checked.
    const bool on = FD_SYX_CB_Autoplay->Tag.toInt() > 0;
    File_Dialog_State& cfg = fd_state();
    if (on) {
        CB_Enable(FD_SYX_OB_Soundcheck(0));
        const Sequence_State& sq = seq();
        // The second choice plays a sequence, so it is offered only when it is already chosen, a
        // sequence file is loaded, or the current sequence is unsaved.
        if (cfg.Soundcheck == 1 || sq.Seq_File_Loaded == Flag_On || sq.Seq_Saved == 0)
            CB_Enable(FD_SYX_OB_Soundcheck(1));
    } else {
        OB_Disable(FD_SYX_OB_Soundcheck(0));
        OB_Disable(FD_SYX_OB_Soundcheck(1));
    }
    cfg.Autoplay = on ? 1 : 0;
    FD_Autoplay_Refresh();
}

void File_Dlg::FD_SEQ_CB_Autoplay_Click() {
    if (!FD_SEQ_CB_Autoplay->isEnabled())
        return;
    CB_Click(*FD_SEQ_CB_Autoplay);
    fd_state().Autoplay = FD_SEQ_CB_Autoplay->Tag.toInt() > 0 ? 1 : 0;
}

void File_Dlg::FD_SYX_CB_Autosend_Click() {
    if (!FD_SYX_CB_Autosend->isEnabled())
        return;
    CB_Click(*FD_SYX_CB_Autosend);
    tones().Autosend = FD_SYX_CB_Autosend->Tag.toInt() > 0 ? 1 : 0;
}

void File_Dlg::FD_SYX_OB_Soundcheck_Click(int index) {
    OB_Click(FD_SYX_OB_Soundcheck, index);
    // Only choices 0 and 1 are stored, and only while their button is enabled; a click on a
    // disabled button changes nothing in the settings.
    if ((index == 0 || index == 1) && FD_SYX_OB_Soundcheck(index).isEnabled())
        fd_state().Soundcheck = static_cast<uint8_t>(index);
}

void File_Dlg::FD_SYX_SoundCheck_Note_List_Click() {
    // Each list entry is an octave: entry 0 gives note 24, entry 2 gives 48, entry 4 gives 72.
    fd_state().Soundcheck_Note =
        static_cast<uint8_t>(FD_SYX_SoundCheck_Note_List->currentIndex() * 12 + 24);
}

void File_Dlg::FD_SYX_SoundCheck_Velocity_List_Click() {
    // The velocity list's entries are the velocities themselves, from 0 upward.
    fd_state().Soundcheck_Velocity =
        static_cast<uint8_t>(FD_SYX_SoundCheck_Velocity_List->currentIndex());
}

// With MIDI off the dialog behaves as if autoplay were off, whatever the setting holds.
uint8_t File_Dlg::Opening_Autoplay() const {
    return midi_off_ ? 0 : fd_state().Autoplay;
}

// The panels are brought into line with the effective autoplay: on enables the sound-check
// controls and the second choice only if it is the stored one; off disables them all and shows the
// sequence buttons' disabled pictures.
void File_Dlg::FD_Autoplay_Refresh() {
    const File_Dialog_State& cfg = fd_state();
    if (Opening_Autoplay() != 0) {
        CB_Set(*FD_SEQ_CB_Autoplay);
        CB_Enable(FD_SYX_OB_Soundcheck(0));
        if (cfg.Soundcheck == 1)
            CB_Enable(FD_SYX_OB_Soundcheck(1));
        FD_SYX_SoundCheck_Note_List->setEnabled(true);
        FD_SYX_SoundCheck_Velocity_List->setEnabled(true);
    } else {
        OB_Disable(FD_SYX_OB_Soundcheck(0));
        OB_Disable(FD_SYX_OB_Soundcheck(1));
        FD_SYX_SoundCheck_Note_List->setEnabled(false);
        FD_SYX_SoundCheck_Velocity_List->setEnabled(false);
        FD_SEQ_Button_Start_Pic->setPicture(Start_Disabled());
        FD_SEQ_Button_Stop_Pic->setPicture(Stop_Disabled());
    }
}

// ---- Start and Stop ----

void File_Dlg::FD_Start_Click(Pic_Box* start) {
    // The button is shown down first; when nothing can play it is raised again at once so it never
    // stays pressed with no playback behind it.
    Button_Down(*start);
    if (midi().MIDI_Out_Enabled == 1 && seq().Seq_File_Loaded == Flag_On)
        FD_Seq_Start();
    else
        Button_Up(*start);
}

void File_Dlg::FD_Start_MouseUp(Pic_Box& start, bool click_follows) {
    // Without a click no playback follows, so the button must not stay down.
    if (!click_follows)
        Button_Up(start);
}

void File_Dlg::FD_Stop_Click() {
    FD_Seq_Stop();
}

void File_Dlg::FD_Stop_MouseUp(Pic_Box* stop, Pic_Box* start) {
    Button_Up(*stop);
    Button_Up(*start);
}

void FD_Seq_Start() {
    Seq_Playback_Start(0);
}

void FD_Seq_Stop() {
    Seq_Playback_Stop(Seq_Output::Close);
}

// The preview picture is drawn from the sequence data currently loaded.
void File_Dlg::Draw_Seq_Preview() {
    FD_SEQ_Preview->setPicture(Seq_Preview_Picture(seq().Seq_Data));
}
