#pragma once
#include <QString>
#include <cstdint>

// The file dialog's program-wide values: they outlive the window and keep their values from one
// opening to the next.
struct File_Dialog_State {
    QString FD_Mode;
    QString FD_Ext;
    int File_OK = 0; // 255 once the chosen file was loaded or written
    // The last pick in the folder or file list, as a full path; cleared whenever the folder list
    // opens another folder and at every opening, so Delete never acts on a stale pick.
    QString FD_Path;
    QString FD_Kind; // "Dir" or "File"
    QString FD_Dir;
    QString FD_Drive;
    // Set when this opening took a copy of the tone; only then may the copy be put back.
    bool Backup_Taken = false;
    // Where the dialog opens, in twips inside the main window.
    int16_t FD_Left = 0;
    int16_t FD_Top = 0;
};

File_Dialog_State& fd_state();
void fd_reset();
