#pragma once

// Rules of the program's own file dialog that need no window: the mode table, path and name
// rules, and the folder, file and drive listings read from the file system. Paths use "/" as
// separator on every platform and keep their case.

#include <string>
#include <vector>

namespace fd {

enum class Panel { None, Syx, Seq, Osc };
enum class Kind_Dir { None, Tones, Sequences, Oscillators };

// What the set-up does for one mode.
struct Mode_Setup {
    bool known = false;
    std::string caption;
    std::string filter; // the kind's filter entry; "All Files (*.*)" always follows it
    Panel panel = Panel::None;
    std::string ext;
    Kind_Dir dir = Kind_Dir::None;
    bool backup = false; // keeps a copy of the tone to put back after the save
};

extern const char* const All_Files_Filter;

// The dialog's tasks. FD_Mode holds a task's name ("Open_SYX", "SaveAs_SEQ", ...), the value the
// callers store; the dialog reads it once as it opens.
enum class Mode { Unknown, Open_SYX, SaveAs_SYX, Open_SEQ, SaveAs_SEQ, Open_OSC };
Mode Mode_From_Name(const std::string& name);

Mode_Setup Setup_For_Mode(Mode mode);
Mode_Setup Setup_For_Mode(const std::string& mode);

// "Sysex (*.SYX)" gives ".SYX"; any other entry gives "" (the extension stays as it was).
std::string Ext_For_Filter(const std::string& entry);

// The start folder and the folder stored at close follow the file list's pattern.
Kind_Dir Kind_For_Pattern(const std::string& pattern);

std::string Trim(const std::string& s);

// The parent folder of a folder path, ending in "/"; a root gives itself.
std::string Path_Up(const std::string& path);

// Appends the default extension to a name without one among its last four characters.
std::string Default_Ext(const std::string& name, const std::string& ext);

// The folder and the name, each trimmed, joined by one separator; an absolute name stands alone.
std::string Chosen_Path(const std::string& dir, const std::string& name);

bool Has_Wildcard(const std::string& name);

// Wildcard match of "*" and "?", ignoring ASCII case; "*.*" matches every name.
bool Pattern_Match(const std::string& pattern, const std::string& name);

// What giving the file list a name does: a folder part moves it, a wildcard becomes its pattern.
struct File_List_Target {
    bool ok = true;
    std::string error; // the platform's text when the folder part names no folder
    std::string folder;
    std::string pattern;
    std::string file; // the name without its folder part
};
File_List_Target Give_Name(const std::string& folder, const std::string& pattern,
                           const std::string& name);

// Files of a folder that match the pattern, sorted ignoring case; hidden files are left out.
std::vector<std::string> List_Files(const std::string& folder, const std::string& pattern);

// One entry of the folder list: the folders above the open one, the open one, then its children.
struct Folder_Entry {
    std::string path;
    std::string name;
    int level = 0;
    bool open = false;
};
std::vector<Folder_Entry> List_Folders(const std::string& folder);

bool Folder_Exists(const std::string& folder);
// Whether a plain file is at the path (an empty path names none). Unlike the tone store's
// File_Exists, it does not ask whether the file can be read: the dialog asks before overwriting
// any file that is there.
bool Is_File(const std::string& path);

// The places the drive list offers on this system: the file system root, the home folder and the
// mounted volumes.
struct Drive {
    std::string label;
    std::string path;
};
std::vector<Drive> List_Drives(const std::string& home, const std::string& mounts_text);

// The drive whose path is the longest prefix of the folder.
int Drive_Index(const std::vector<Drive>& drives, const std::string& folder);

// Sound-check settings as the lists can show them, whatever the settings file held.
int Note_Index(int note);
int Velocity_Index(int velocity);
int Soundcheck_Choice(int soundcheck);

} // namespace fd
