// The file dialog's three chained lists, drives, folders and files, and the Up, Delete and New
// folder buttons that act on the last pick in them.
#include "dialogs/file_dialog.h"

#include "core/file_dialog_state.h"
#include "dialogs/file_dialog_rules.h"
#include "dialogs/file_dialog_strings.h"
#include "dialogs/input_dialog.h"
#include "panel/picture_buttons.h"
#include "platform/msgbox.h"
#include "platform/system.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>

using fd::q;
using fd::s;

void File_Dlg::Files_Refresh() {
    FD_List_Files->clear();
    for (const std::string& name : fd::List_Files(s(files_folder_), s(files_pattern_)))
        FD_List_Files->addItem(q(name));
}

void File_Dlg::Dirs_Refresh() {
    FD_List_Dirs->clear();
    for (const fd::Folder_Entry& e : fd::List_Folders(s(dirs_folder_))) {
        auto* item = new QListWidgetItem(QString(e.level * 2, ' ') + q(e.name));
        item->setData(Qt::UserRole, q(e.path));
        FD_List_Dirs->addItem(item);
        if (e.open)
            FD_List_Dirs->setCurrentItem(item);
    }
}

void File_Dlg::Set_Files_Folder(const QString& folder) {
    // A file picked in the list no longer shown must not be what Delete acts on.
    if (folder != files_folder_ && fd_state().FD_Kind == Pick_Kind::File) {
        fd_state().FD_Path.clear();
        fd_state().FD_Kind = Pick_Kind::None;
    }
    files_folder_ = folder;
    Files_Refresh();
}

void File_Dlg::Set_Dirs_Folder(const QString& folder) {
    QString f = QDir::cleanPath(folder);
    if (!fd::Folder_Exists(s(f))) {
        // A folder that has vanished gives way to the nearest one above it that exists.
        while (!fd::Folder_Exists(s(f)) && f != "/")
            f = QDir::cleanPath(q(fd::Path_Up(s(f))));
    }
    const bool changed = f != dirs_folder_;
    dirs_folder_ = f;
    if (changed) {
        fd_state().FD_Path.clear();
        fd_state().FD_Kind = Pick_Kind::None;
    }
    Dirs_Refresh();
    Set_Files_Folder(dirs_folder_);
}

void File_Dlg::Drive_To(const QString& folder) {
    const int index = fd::Drive_Index(
        [this] {
            std::vector<fd::Drive> d;
            for (int i = 0; i < FD_List_Drives->count(); ++i)
                d.push_back(
                    {s(FD_List_Drives->itemText(i)), s(FD_List_Drives->itemData(i).toString())});
            return d;
        }(),
        s(folder));
    if (index >= 0)
        FD_List_Drives->setCurrentIndex(index);
    fd_state().FD_Drive = FD_List_Drives->currentData().toString();
}

void File_Dlg::FD_List_Drives_Change() {
    // The drive list offers places that exist now; a vanished one says so and goes back.
    const QString drive = FD_List_Drives->currentData().toString();
    const QPointer<File_Dlg> self(this);
    while (!fd::Folder_Exists(s(drive))) {
        const int answer = MsgBox("Drive not ready or unavailable.", vbRetryCancel + vbCritical);
        if (!self || !is_loaded())
            return;
        if (answer != vbRetry) {
            const int back = FD_List_Drives->findData(fd_state().FD_Drive);
            if (back >= 0)
                FD_List_Drives->setCurrentIndex(back);
            return;
        }
    }
    Set_Dirs_Folder(drive);
    fd_state().FD_Drive = drive;
}

void File_Dlg::FD_List_Dirs_MouseDown(QListWidgetItem* item) {
    fd_state().FD_Path = item->data(Qt::UserRole).toString();
    fd_state().FD_Kind = Pick_Kind::Dir;
}

void File_Dlg::FD_Button_Updir_MouseDown() {
    Button_Down(*FD_Button_Updir);
    if (fd_state().FD_Path.isEmpty()) {
        click_sound();
        return;
    }
    QListWidgetItem* item = FD_List_Dirs->currentItem();
    const QString from = item ? item->data(Qt::UserRole).toString() : dirs_folder_;
    const Pick_Kind kind = fd_state().FD_Kind;
    Set_Dirs_Folder(q(fd::Path_Up(s(from))));
    fd_state().FD_Path = dirs_folder_;
    fd_state().FD_Kind = kind;
}

void File_Dlg::FD_Button_Delete_MouseDown() {
    const QPointer<File_Dlg> self(this);
    Button_Down(*FD_Button_Delete);
    if (fd_state().FD_Path.isEmpty())
        click_sound();
    else
        FD_Delete();
    if (self)
        Button_Up(*FD_Button_Delete);
}

void File_Dlg::FD_Button_Newdir_MouseDown() {
    const QPointer<File_Dlg> self(this);
    Button_Down(*FD_Button_Newdir);
    if (fd_state().FD_Path.isEmpty())
        click_sound();
    else
        FD_NewDir();
    if (self)
        Button_Up(*FD_Button_Newdir);
}

void File_Dlg::FD_Delete() {
    File_Dialog_State& st = fd_state();
    // The question shows the name as picked; the path acted on is the kept full path.
    const QString shown = st.FD_Kind == Pick_Kind::File ? QFileInfo(st.FD_Path).fileName().toUpper()
                                                        : st.FD_Path.toUpper();
    const QPointer<File_Dlg> self(this);
    const int answer = MsgBox("Delete " + shown + " ?", vbYesNo);
    if (!self || !is_loaded())
        return;
    if (st.FD_Kind == Pick_Kind::File) {
        bool failed = false;
        if (answer == vbYes)
            failed = !QFileInfo(st.FD_Path).isFile() || !QFile::remove(st.FD_Path);
        if (failed)
            MsgBox(shown + " could not be deleted.", vbOKOnly);
        else
            Files_Refresh();
    } else if (st.FD_Kind == Pick_Kind::Dir && answer == vbYes) {
        const QString path = st.FD_Path;
        if (!QDir().rmdir(path)) {
            MsgBox(shown + " could not be removed. The directory is not empty.", vbOKOnly);
        } else {
            // Removing the open folder itself moves the lists to the folder above it.
            Set_Dirs_Folder(dirs_folder_);
            st.FD_Path = dirs_folder_;
            st.FD_Kind = Pick_Kind::Dir;
        }
    }
}

void File_Dlg::FD_NewDir() {
    File_Dialog_State& st = fd_state();
    // A folder pick is where the new folder goes; after a file pick, the open folder.
    const QString parent = st.FD_Kind == Pick_Kind::Dir ? st.FD_Path : dirs_folder_;
    auto create = [&](const QString& name) {
        if (name.contains('/') || name == "." || name == "..")
            return false;
        return QDir(parent).mkdir(name);
    };
    // The input box runs events while it waits: the dialog may be closed meanwhile.
    const QPointer<File_Dlg> self(this);
    QString name = Input_Box("Please enter a name for the new folder in:\r" + parent,
                             "Create new folder", "folder")
                       .trimmed();
    bool made = !name.isEmpty() && create(name);
    while (self && !name.isEmpty() && !made) {
        name = Input_Box("A folder or file of the given name already exists!!\n\nPlease enter "
                         "another name:",
                         "Create new directory", name)
                   .trimmed();
        made = !name.isEmpty() && create(name);
    }
    if (self && is_loaded())
        Dirs_Refresh();
}
