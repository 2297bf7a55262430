/*
 * Rules of the file dialog that need no window: it maps mode names to their set-up, trims and
 * joins paths with "/" or "\" as separators, and matches "*" and "?" patterns without regard to
 * ASCII case. File, folder and drive listings come from std::filesystem with error codes, so a
 * folder that cannot be read gives a short or empty list instead of an exception. Give_Name splits
 * a typed name into a folder that moves the file list and a file or pattern, and List_Folders
 * builds its chain of parents by calling Path_Up until a root gives itself.
 */
#include "dialogs/file_dialog_rules.h"

#include "core/ascii_case.h"
#include "core/blanks.h"
#include "panel/knob_rules.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace fd {

const char* const All_Files_Filter = "All Files (*.*)";

// The name must match exactly, case included; any other name gives Unknown.
Mode Mode_From_Name(const std::string& name) {
    const std::pair<const char*, Mode> names[] = {
        {"Open_SYX", Mode::Open_SYX}, {"SaveAs_SYX", Mode::SaveAs_SYX},
        {"Open_SEQ", Mode::Open_SEQ}, {"SaveAs_SEQ", Mode::SaveAs_SEQ},
        {"Open_OSC", Mode::Open_OSC},
    };
    for (const auto& [text, mode] : names)
        if (name == text)
            return mode;
    return Mode::Unknown;
}

Mode_Setup Setup_For_Mode(Mode mode) {
    switch (mode) {
    case Mode::Open_SYX:
        // Of all the modes, only SaveAs_SYX sets the seventh field, the backup of the tone;
        // Unknown gives a default set-up whose known flag is false.
        return {true, "Open Tone File", "Sysex (*.SYX)", Panel::Syx, ".syx", Kind_Dir::Tones};
    case Mode::Open_SEQ:
        return {true,   "Open Sequencer File", "Sequence (*.SEQ)", Panel::Seq,
                ".seq", Kind_Dir::Sequences};
    case Mode::Open_OSC:
        return {true,   "Open Oscillator File", "Oscillator (*.OSC)", Panel::Osc,
                ".osc", Kind_Dir::Oscillators};
    case Mode::SaveAs_SYX:
        return {true, "Save Tone File", "Sysex (*.SYX)", Panel::Syx, ".syx", Kind_Dir::Tones, true};
    case Mode::SaveAs_SEQ:
        return {true,   "Save Sequencer File", "Sequence (*.SEQ)", Panel::Seq,
                ".seq", Kind_Dir::Sequences};
    case Mode::Unknown:
        break;
    }
    return {};
}

Mode_Setup Setup_For_Mode(const std::string& mode) {
    return Setup_For_Mode(Mode_From_Name(mode));
}

std::string Ext_For_Filter(const std::string& entry) {
    // Only the three exact kind entries give an extension; "All Files (*.*)" gives "".
    if (entry == "Sysex (*.SYX)")
        return ".SYX";
    if (entry == "Sequence (*.SEQ)")
        return ".SEQ";
    if (entry == "Oscillator (*.OSC)")
        return ".OSC";
    return {};
}

Kind_Dir Kind_For_Pattern(const std::string& pattern) {
    // Upper-casing first makes "*.syx" and "*.SYX" both give Tones.
    const std::string p = Ascii_Upper(pattern);
    if (p == "*.SYX")
        return Kind_Dir::Tones;
    if (p == "*.SEQ")
        return Kind_Dir::Sequences;
    if (p == "*.OSC")
        return Kind_Dir::Oscillators;
    return Kind_Dir::None;
}

std::string Trim(const std::string& s) {
    return std::string(Trim_Blanks(s));
}

static bool Is_Separator(char c) {
    return c == '/' || c == '\\';
}

// Trailing separators are dropped before the last one is searched: "/home/a/b/" gives "/home/a/",
// "/home" gives "/", and an empty or all-blank path gives "/".
std::string Path_Up(const std::string& path) {
    std::string p = Trim(path);
    while (p.size() > 1 && Is_Separator(p.back()))
        p.pop_back();
    if (p == "/" || p.empty())
        return "/";
    const auto last = p.find_last_of("/\\");
    if (last == std::string::npos) // a drive such as "C:" is its own root
        return p + "/";
    return p.substr(0, last + 1);
}

std::string Default_Ext(const std::string& name, const std::string& ext) {
    // Only the last four characters are searched for a dot: "song.syx" is kept, "my.song" becomes
    // "my.song.syx", and a name of four or fewer characters is searched whole. An empty name gives
    // the bare extension.
    const std::size_t from = name.size() > 4 ? name.size() - 4 : 0;
    if (name.find('.', from) != std::string::npos)
        return name;
    if (!name.empty() && Is_Separator(name.back()))
        return name;
    return name + ext;
}

std::string Chosen_Path(const std::string& dir, const std::string& name) {
    const std::string d = Trim(dir);
    const std::string n = Trim(name);
    // An absolute name ignores the folder. A folder already ending in a separator gets no second
    // one, and an empty folder gives "/" + name, so "b" alone becomes "/b".
    if (!n.empty() && n.front() == '/')
        return n;
    if (!d.empty() && Is_Separator(d.back()))
        return d + n;
    return d + "/" + n;
}

bool Has_Wildcard(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

// On a mismatch after a star the pattern restarts just past that star and the name one character
// past the last restart: "*.SYX" against "a.syx" first fails '.' against 'a', then matches from
// the name's second character.
static bool Match_From(const std::string& p, std::size_t pi, const std::string& n, std::size_t ni) {
    // Iterative match with one backtrack point, so long names cannot blow up.
    std::size_t star = std::string::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || Ascii_Lower(p[pi]) == Ascii_Lower(n[ni]))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    // Stars left at the pattern's end match an empty rest of the name.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

bool Pattern_Match(const std::string& pattern, const std::string& name) {
    // "*.*" is taken as every name, including names without a dot, which the general match would
    // reject.
    if (pattern == "*.*")
        return true;
    return Match_From(pattern, 0, name, 0);
}

static std::string Clean_Folder(const std::string& folder) {
    std::string f = folder;
    // A lone "/" is kept, so the root never becomes an empty path.
    while (f.size() > 1 && Is_Separator(f.back()))
        f.pop_back();
    return f;
}

File_List_Target Give_Name(const std::string& folder, const std::string& pattern,
                           const std::string& name) {
    // Folder and pattern start as given, so a name without a folder part leaves them unchanged
    // unless it holds a wildcard.
    File_List_Target t{true, {}, folder, pattern, {}};
    const std::string n = Trim(name);
    const auto sep = n.find_last_of('/');
    std::string file = n;
    if (sep != std::string::npos) {
        const std::string part = n.substr(0, sep + 1);
        const std::string target =
            Clean_Folder(part.front() == '/' ? part : Chosen_Path(folder, part));
        // A folder part naming no folder fails with a fixed text and leaves the folder and pattern
        // as given.
        if (!Folder_Exists(target)) {
            t.ok = false;
            t.error = "Path not found";
            return t;
        }
        t.folder = target;
        file = n.substr(sep + 1);
    }
    if (Has_Wildcard(file))
        t.pattern = file;
    t.file = file;
    return t;
}

static bool Less_Ignoring_Case(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return Ascii_Lower(x) < Ascii_Lower(y);
    });
}

std::vector<std::string> List_Files(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    // Any error while reading ends the listing, keeping the names already found.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code ec2;
        // Names starting with a dot are hidden, and an entry whose type cannot be read counts as
        // no plain file.
        if (name.empty() || name.front() == '.' || !it->is_regular_file(ec2))
            continue;
        if (Pattern_Match(pattern, name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), Less_Ignoring_Case);
    return names;
}

std::vector<Folder_Entry> List_Folders(const std::string& folder) {
    std::vector<Folder_Entry> entries;
    const std::string open = Clean_Folder(folder);
    // The folders above, root first.
    std::vector<std::string> chain;
    // The loop ends at a root, where Path_Up gives the same folder back: "/home/u" gives
    // "/home/u", "/home", "/", reversed to levels 0, 1 and 2 with "u" the open one.
    for (std::string p = open;;) {
        chain.push_back(p);
        const std::string up = Clean_Folder(Path_Up(p));
        if (up == p)
            break;
        p = up;
    }
    std::reverse(chain.begin(), chain.end());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const std::string& p = chain[i];
        const auto sep = p.find_last_of('/');
        // The root, or a path without "/", is shown whole; others show their last part.
        std::string name = (p == "/" || sep == std::string::npos) ? p : p.substr(sep + 1);
        entries.push_back({p, name, static_cast<int>(i), i + 1 == chain.size()});
    }
    std::vector<std::string> children;
    std::error_code ec;
    for (fs::directory_iterator it(open, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code ec2;
        if (!name.empty() && name.front() != '.' && it->is_directory(ec2))
            children.push_back(name);
    }
    std::sort(children.begin(), children.end(), Less_Ignoring_Case);
    for (const auto& c : children)
        entries.push_back({Chosen_Path(open, c), c, static_cast<int>(chain.size()), false});
    return entries;
}

bool Folder_Exists(const std::string& folder) {
    std::error_code ec;
    // An empty folder is refused without asking the file system; a folder that cannot be checked
    // counts as missing.
    return !folder.empty() && fs::is_directory(folder, ec);
}

bool Is_File(const std::string& path) {
    std::error_code ec;
    // Trailing separators are dropped first, so "a.syx/" is checked as "a.syx".
    return !path.empty() && fs::is_regular_file(Clean_Folder(path), ec);
}

std::vector<Drive> List_Drives(const std::string& home, const std::string& mounts_text) {
    std::vector<Drive> drives{{"/", "/"}};
    // The home folder is listed after the root unless it is the root itself.
    if (!home.empty() && Clean_Folder(home) != "/")
        drives.push_back({"~ " + Clean_Folder(home), Clean_Folder(home)});
    std::istringstream in(mounts_text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device, point;
        // Lines with fewer than two fields are skipped; the second field is the mount point.
        if (!(fields >> device >> point))
            continue;
        // /proc/mounts writes a blank in a mount point as \040.
        for (std::size_t at; (at = point.find("\\040")) != std::string::npos;)
            point.replace(at, 4, " ");
        // Only mount points below /media/, /run/media/ or /mnt/ are offered; "/mnt" itself is not,
        // and a point already listed is skipped.
        const bool removable = point.rfind("/media/", 0) == 0 ||
                               point.rfind("/run/media/", 0) == 0 || point.rfind("/mnt/", 0) == 0;
        if (!removable)
            continue;
        const bool seen = std::any_of(drives.begin(), drives.end(),
                                      [&](const Drive& d) { return d.path == point; });
        if (!seen)
            drives.push_back({point, point});
    }
    return drives;
}

int Drive_Index(const std::vector<Drive>& drives, const std::string& folder) {
    const std::string f = Clean_Folder(folder);
    int best = -1;
    std::size_t best_len = 0;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const std::string& d = drives[i].path;
        // A drive contains the folder only at a separator boundary: "/media/ab" is not inside
        // "/media/a", while "/" contains every absolute folder. With "/" and "/media/usb", folder
        // "/media/usb/x" picks the longer "/media/usb"; no match gives -1.
        const bool inside = f == d || (f.rfind(d, 0) == 0 &&
                                       (d == "/" || (f.size() > d.size() && f[d.size()] == '/')));
        if (inside && (best < 0 || d.size() > best_len)) {
            best = static_cast<int>(i);
            best_len = d.size();
        }
    }
    return best;
}

int Note_Index(int note) {
    // Halves go to the even entry, as the lists have always shown a stored note.
    return std::clamp(round_half_even((note - 24) / 12.0), 0, 4);
}

int Velocity_Index(int velocity) {
    // Velocity is the list entry itself, held to MIDI's 0 to 127.
    return std::clamp(velocity, 0, 127);
}

int Soundcheck_Choice(int soundcheck) {
    // Any stored value but 1 shows as the first choice.
    return soundcheck == 1 ? 1 : 0;
}

} // namespace fd
