// The file dialog's OK and double-click: the chosen tone or sequence file is opened, or the
// current one written to it, and the tone put back that a tone save kept aside.
#include "dialogs/file_dialog.h"

#include "core/file_dialog_state.h"
#include "core/sequence_state.h"
#include "core/tone_commands.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "dialogs/file_dialog_rules.h"
#include "dialogs/file_dialog_strings.h"
#include "platform/msgbox.h"
#include "sequencer/sequence_files.h"

#include <QLineEdit>
#include <QPointer>

using fd::q;
using fd::s;

namespace {

// Whether a name given to the file list, without its folder part, is one a save may write. A
// pattern only lists files. An empty name box becomes the bare default extension: that names no
// file the user chose, and written it would be a hidden file the list never shows.
bool Names_A_File(const QString& file) {
    return !file.isEmpty() && !fd::Has_Wildcard(file.toStdString()) &&
           file.compare(fd_state().FD_Ext, Qt::CaseInsensitive) != 0;
}

} // namespace

void File_Dlg::Report_Error(const QString& text) {
    MsgBox(FD_FileName->text().trimmed() + " : " + text, vbExclamation);
}

void File_Dlg::FD_Button_Ok_Click() {
    // Loading and saving ask questions and run events: the dialog may be closed and deleted
    // before they return, by a save from this very dialog inside the load among others.
    const QPointer<File_Dlg> self(this);
    File_Dialog_State& st = fd_state();
    st.File_OK = 0;
    FD_FileName->setText(q(fd::Default_Ext(s(FD_FileName->text()), s(st.FD_Ext))));
    const QString name = FD_FileName->text();
    const fd::Mode mode = Current_Mode();
    if (mode == fd::Mode::Open_SYX || mode == fd::Mode::Open_SEQ || mode == fd::Mode::Open_OSC) {
        if (const std::optional<QString> file = Give_Name(name)) {
            if (mode != fd::Mode::Open_SYX)
                Set_Dirs_Folder(files_folder_);
            if (mode != fd::Mode::Open_OSC)
                Open_Chosen(mode, name, In_File_List(*file));
        }
    } else if (mode == fd::Mode::SaveAs_SYX || mode == fd::Mode::SaveAs_SEQ) {
        Save_Chosen(mode, name);
    }
    if (!self || !is_loaded())
        return;
    if (st.File_OK == Flag_On)
        unload();
    else
        Select_Name();
}

void File_Dlg::FD_List_Files_DblClick() {
    // As OK: what it opens or saves may close the dialog before it returns.
    const QPointer<File_Dlg> self(this);
    File_Dialog_State& st = fd_state();
    st.File_OK = 0;
    const fd::Mode mode = Current_Mode();
    const QString name = FD_FileName->text();
    if (mode == fd::Mode::Open_SYX || mode == fd::Mode::Open_SEQ) {
        if (const std::optional<QString> file = Give_Name(name)) {
            Set_Dirs_Folder(files_folder_);
            Open_Chosen(mode, name, In_File_List(*file));
        }
    } else if (mode == fd::Mode::SaveAs_SYX) {
        FD_FileName->setText(q(fd::Default_Ext(s(name), s(st.FD_Ext))));
        Save_Chosen(mode, FD_FileName->text());
    }
    if (!self || !is_loaded())
        return;
    if (st.File_OK == Flag_On) {
        unload();
        return;
    }
    FD_FileName->setText(q(fd::Default_Ext(s(FD_FileName->text()), s(st.FD_Ext))));
    Select_Name();
}

std::optional<QString> File_Dlg::Give_Name(const QString& name) {
    const fd::File_List_Target t = fd::Give_Name(s(files_folder_), s(files_pattern_), s(name));
    if (!t.ok) {
        Report_Error(q(t.error));
        return std::nullopt;
    }
    files_pattern_ = q(t.pattern);
    Set_Files_Folder(q(t.folder));
    return q(t.file);
}

QString File_Dlg::In_File_List(const QString& file) const {
    return q(fd::Chosen_Path(s(files_folder_), s(file)));
}

void File_Dlg::Open_Chosen(fd::Mode mode, const QString& name, const QString& path) {
    if (fd::Has_Wildcard(s(name)) || !fd::Is_File(s(path)))
        return;
    const bool tone = mode == fd::Mode::Open_SYX;
    const QPointer<File_Dlg> self(this);
    if (tone)
        SYX_Load(path, "Open");
    else
        SEQ_Load(path, "Open");
    if (!self)
        return;
    // What was opened is the current file now: nothing previewed is left to detach.
    if (fd_state().File_OK == Flag_On)
        (tone ? previewed_tone_ : previewed_seq_) = false;
}

void File_Dlg::Save_Chosen(fd::Mode mode, const QString& name) {
    const std::optional<QString> file = Give_Name(name);
    if (!file)
        return;
    // A save goes into the folder the dialog shows or nowhere: one removed since it was opened
    // is reported, and the lists move to the nearest folder that is there, for another try.
    if (!fd::Folder_Exists(s(files_folder_))) {
        const QString gone = files_folder_;
        Set_Dirs_Folder(gone);
        MsgBox(gone + " : Path not found", vbExclamation);
        return;
    }
    Set_Dirs_Folder(files_folder_);
    if (!Names_A_File(*file))
        return;
    // The path keeps the case the user gave it.
    const QString target = In_File_List(*file);
    if (mode == fd::Mode::SaveAs_SYX)
        Tone_Save(target);
    else
        Seq_Save(target);
}

void File_Dlg::Tone_Save(const QString& target) {
    File_Dialog_State& st = fd_state();
    bool write = true;
    if (fd::Is_File(s(target)))
        write = MsgBox("File exists: " + target + " Overwrite?", vbYesNo + vbCritical,
                       "Write TONE file") == vbYes;
    if (write) {
        Tone_Store& t = tones();
        const QString old_path = t.Tone_Path;
        const bool old_saved = t.Tone_Saved;
        t.Tone_Path = target;
        if (SYX_Save()) {
            st.File_OK = Flag_On;
        } else {
            // A failed write leaves the tone where it was: its old file and its saved flag.
            t.Tone_Path = old_path;
            t.Tone_Saved = old_saved;
        }
    }
    if (st.Backup_Taken)
        Tone_Restore();
}

void File_Dlg::Seq_Save(const QString& target) {
    File_Dialog_State& st = fd_state();
    const QPointer<File_Dlg> self(this);
    if (fd::Is_File(s(target)) && MsgBox("File exists: " + target + " Overwrite?",
                                         vbYesNo + vbCritical, "Write SEQUENCE file") != vbYes)
        return;
    if (!self || !is_loaded())
        return;
    Sequence_State& sq = seq();
    const QString old_path = sq.Seq_Path;
    sq.Seq_Path = target;
    QString error;
    if (!SEQ_Save(&error)) {
        sq.Seq_Path = old_path;
        Report_Error(error);
        return;
    }
    st.File_OK = Flag_On;
}

void Tone_Backup() {
    File_Dialog_State& st = fd_state();
    Tone_Copy_Take(st.Backup_Tone, st.Backup_Patch, st.Backup_Juno);
    st.Backup_Taken = true;
}

void Tone_Restore() {
    const File_Dialog_State& st = fd_state();
    if (!st.Backup_Taken)
        return;
    Tone_Store& t = tones();
    Tone_Copy_Put_Back(st.Backup_Tone, st.Backup_Patch, st.Backup_Juno);
    Tone_Replaced();
    t.Display_Lock = 0;
    if (tones().Autosend == 1)
        Tone_Send();
}
