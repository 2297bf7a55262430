#pragma once
#include "core/flags.h"

#include <QString>
#include <cstdint>

// What the last pick in the file dialog's folder or file list was: Delete removes a folder or
// deletes a file by it.
enum class Pick_Kind { None, Dir, File };

// The file dialog's program-wide values: they outlive the window and keep their values from one
// opening to the next.
struct File_Dialog_State {
    QString FD_Mode;
    QString FD_Ext;
    int File_OK = 0; // Flag_On once the chosen file was loaded or written
    // The last pick in the folder or file list, as a full path; cleared whenever the list it was
    // picked in shows another folder and at every opening, so Delete never acts on a stale pick.
    QString FD_Path;
    Pick_Kind FD_Kind = Pick_Kind::None;
    QString FD_Drive;
    // The tone as it was when the dialog opened to save it, put back after OK. Kept apart from the
    // undo copies, so a cancelled save leaves Edit > Undo as it was.
    uint8_t Backup_Tone[59] = {};
    uint8_t Backup_Patch[9] = {};
    uint8_t Backup_Juno[49] = {};
    // Set when this opening took a copy of the tone; only then may the copy be put back.
    bool Backup_Taken = false;

    // Kept in the settings file between runs.
    int16_t FD_Left = 0; // twips, where the dialog opens inside the main window
    int16_t FD_Top = 0;
    uint8_t Autoplay = 0;   // 1: a previewed tone is played
    uint8_t Soundcheck = 0; // 0: the preview plays a note, 1: the sequence
    uint8_t Soundcheck_Note = 0;
    uint8_t Soundcheck_Velocity = 0;
    QString Tones_Dir; // start folders, each ending in a separator when read from the settings
    QString Sequences_Dir;
    QString Oscillators_Dir;
};

File_Dialog_State& fd_state();
void fd_reset();
