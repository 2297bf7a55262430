/*
 * Exercises the rules behind the file dialog in namespace fd, apart from the dialog itself. These
 * cover the setup of each mode, filters, extensions and patterns, path handling, wildcard
 * matching, folder and drive listing, the parsing of typed names and the sound-check list indexes.
 * Temp_Folder gives the listing tests a real folder on disk that is removed when the test ends.
 */
#include "dialogs/file_dialog_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using namespace fd;

namespace {

struct Temp_Folder {
    fs::path root;
    Temp_Folder() {
        std::random_device rd;
        // The random_device suffix gives each run its own folder under the system temp folder.
        root = fs::temp_directory_path() / ("polvane-fd-" + std::to_string(rd()));
        fs::create_directories(root);
    }
    ~Temp_Folder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string str() const { return root.string(); }
    // Each file gets one byte of content, so it exists and is not empty.
    void file(const std::string& name) { std::ofstream(root / name) << "x"; }
    void folder(const std::string& name) { fs::create_directories(root / name); }
};

} // namespace

TEST(FileDialogRules, ModeTable) {
    struct Row {
        const char* mode;
        const char* caption;
        const char* filter;
        Panel panel;
        const char* ext;
        Kind_Dir dir;
        bool backup;
    };
    const Row rows[] = {
        {"Open_SYX", "Open Tone File", "Sysex (*.SYX)", Panel::Syx, ".syx", Kind_Dir::Tones, false},
        {"SaveAs_SYX", "Save Tone File", "Sysex (*.SYX)", Panel::Syx, ".syx", Kind_Dir::Tones,
         true},
        {"Open_SEQ", "Open Sequencer File", "Sequence (*.SEQ)", Panel::Seq, ".seq",
         Kind_Dir::Sequences, false},
        {"SaveAs_SEQ", "Save Sequencer File", "Sequence (*.SEQ)", Panel::Seq, ".seq",
         Kind_Dir::Sequences, false},
        {"Open_OSC", "Open Oscillator File", "Oscillator (*.OSC)", Panel::Osc, ".osc",
         Kind_Dir::Oscillators, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        const Mode_Setup s = Setup_For_Mode(r.mode);
        EXPECT_TRUE(s.known);
        EXPECT_EQ(s.caption, r.caption);
        EXPECT_EQ(s.filter, r.filter);
        EXPECT_EQ(s.panel, r.panel);
        EXPECT_EQ(s.ext, r.ext);
        EXPECT_EQ(s.dir, r.dir);
        EXPECT_EQ(s.backup, r.backup);
        // Picking the kind's entry gives the upper-case extension, the folder follows the pattern.
        EXPECT_EQ(Kind_For_Pattern("*" + Ext_For_Filter(r.filter)), r.dir);
    }
    // Modes are compared exactly.
    for (const char* other : {"open_syx", "Open_ALL", "", "SaveAs_SYX "})
        EXPECT_FALSE(Setup_For_Mode(other).known) << other;
    // The All Files entry has no extension. A lower-case pattern still finds its kind, and "*.*"
    // belongs to no kind.
    EXPECT_EQ(Ext_For_Filter(All_Files_Filter), "");
    EXPECT_EQ(Kind_For_Pattern("*.syx"), Kind_Dir::Tones);
    EXPECT_EQ(Kind_For_Pattern("*.*"), Kind_Dir::None);
}

TEST(FileDialogRules, PathUp) {
    // Path_Up trims blanks, ignores a trailing slash, drops the last part and ends on a slash. A
    // root, "/" or "C:/", stays where it is.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/a/b", "/home/a/"}, {"/home/a/b/", "/home/a/"}, {"/home", "/"},  {"/", "/"},
        {"  /x/y  ", "/x/"},       {"C:/A/B", "C:/A/"},        {"C:/A", "C:/"}, {"C:/", "C:/"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Path_Up(in), out) << in;
}

TEST(FileDialogRules, DefaultExtension) {
    // A name whose part after the last dot is short, such as .s or .syx, is kept as typed.
    // "a.b.tone" gets the extension, "sub/" is left alone, and an empty name becomes the bare
    // extension.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"tone", ".syx", "tone.syx"},   {"tone.s", ".syx", "tone.s"},
        {"old.syx", ".syx", "old.syx"}, {"", ".syx", ".syx"},
        {"sub/", ".syx", "sub/"},       {"a.b.tone", ".SEQ", "a.b.tone.SEQ"},
        {"Brass", ".SYX", "Brass.SYX"}, {"*.syx", ".syx", "*.syx"},
    };
    for (const auto& [name, ext, out] : cases)
        EXPECT_EQ(Default_Ext(name, ext), out) << name;
}

TEST(FileDialogRules, ChosenPathKeepsCaseAndJoinsOnce) {
    // Both parts are trimmed, keep their case and are joined by one slash, with none doubled after
    // "/". An absolute name replaces the folder.
    EXPECT_EQ(Chosen_Path(" /Tones/Set ", " Brass.SYX "), "/Tones/Set/Brass.SYX");
    EXPECT_EQ(Chosen_Path("/", "a.syx"), "/a.syx");
    EXPECT_EQ(Chosen_Path("/x", "/abs/B.syx"), "/abs/B.syx");
}

TEST(FileDialogRules, PatternMatch) {
    // Matching ignores case, "?" takes one character and "*" takes any run. "*.*" matches a name
    // without a dot, while "*.syx" does not match "syx".
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"*.SYX", "brass.syx", true}, {"*.SYX", "Brass.SyX", true}, {"*.SYX", "brass.seq", false},
        {"*.syx", "syx", false},      {"*.*", "README", true},      {"b?ass*", "BRASS 2.syx", true},
        {"*a*b*c", "xaybzc", true},   {"*a*b*c", "xaybz", false},   {"*", "", true},
    };
    for (const auto& [p, n, want] : cases)
        EXPECT_EQ(Pattern_Match(p, n), want) << p << " vs " << n;
    // A long name against many stars stays fast and correct.
    EXPECT_FALSE(Pattern_Match("*a*a*a*a*a*a*b", std::string(2000, 'a')));
}

TEST(FileDialogRules, ListsRealFolders) {
    Temp_Folder t;
    t.file("b.syx");
    t.file("A.SYX");
    t.file("c.seq");
    t.file(".hidden.syx");
    t.folder("Zeta");
    t.folder("alpha");
    t.folder("alpha/inner");
    t.file("plain.syx.bak");

    // Only the two matches are listed: case is ignored, order is by name ignoring case, and the
    // hidden file, the folders and "plain.syx.bak" are left out.
    EXPECT_EQ(List_Files(t.str(), "*.SYX"), (std::vector<std::string>{"A.SYX", "b.syx"}));
    // "*.*" gives four: b.syx, A.SYX, c.seq and plain.syx.bak. The hidden file and the folders are
    // not counted.
    EXPECT_EQ(List_Files(t.str(), "*.*").size(), 4u);
    // A folder that does not exist lists nothing, without an error.
    EXPECT_TRUE(List_Files(t.str() + "/gone", "*.*").empty());

    // The root comes first, then the path down to the open folder, which is marked open, then its
    // subfolders one level deeper, sorted ignoring case so that alpha comes before Zeta. Alpha's
    // own subfolder does not follow it.
    const auto entries = List_Folders(t.str());
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries.front().path, "/");
    const auto open = std::find_if(entries.begin(), entries.end(), [](auto& e) { return e.open; });
    ASSERT_NE(open, entries.end());
    EXPECT_EQ(open->path, t.str());
    EXPECT_EQ(entries[entries.size() - 2].path, t.str() + "/alpha");
    EXPECT_EQ(entries.back().path, t.str() + "/Zeta");
    EXPECT_EQ(entries.back().level, open->level + 1);
}

TEST(FileDialogRules, GiveNameMovesFolderOrSetsPattern) {
    Temp_Folder t;
    t.folder("Sub");
    const std::string f = t.str();

    // A plain file name changes neither the folder nor the pattern.
    auto r = Give_Name(f, "*.SYX", "tone.syx");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.folder, f);
    EXPECT_EQ(r.pattern, "*.SYX");

    // A name with a wildcard replaces the pattern.
    r = Give_Name(f, "*.SYX", "*.syx");
    EXPECT_EQ(r.pattern, "*.syx");

    // A relative folder part moves into that folder, and the wildcard rest becomes the pattern.
    r = Give_Name(f, "*.SYX", "Sub/x?.syx");
    EXPECT_EQ(r.folder, f + "/Sub");
    EXPECT_EQ(r.pattern, "x?.syx");

    // An absolute path splits into its folder and its file name.
    r = Give_Name(f, "*.SYX", f + "/Sub/a.syx");
    EXPECT_EQ(r.folder, f + "/Sub");
    EXPECT_EQ(r.file, "a.syx");

    // A folder part that does not exist fails and leaves the folder unchanged.
    r = Give_Name(f, "*.SYX", "Missing/a.syx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.folder, f);
}

TEST(FileDialogRules, DrivesFromMounts) {
    // The mounts text follows the usual mount table layout, with \040 as the escaped blank. The
    // proc line and the garbage line must not become drives.
    const std::string mounts = "/dev/sda1 / ext4 rw 0 0\n"
                               "proc /proc proc rw 0 0\n"
                               "/dev/sdb1 /media/ann/USB\\040STICK vfat rw 0 0\n"
                               "/dev/sdc1 /mnt/data ext4 rw 0 0\n"
                               "garbage\n";
    // The home folder is added right after the root, ahead of the mounted drives.
    const auto drives = List_Drives("/home/ann", mounts);
    ASSERT_EQ(drives.size(), 4u);
    EXPECT_EQ(drives[0].path, "/");
    EXPECT_EQ(drives[1].path, "/home/ann");
    EXPECT_EQ(drives[2].path, "/media/ann/USB STICK");
    EXPECT_EQ(drives[3].path, "/mnt/data");

    // The drive chosen is the longest drive path that is a whole-folder prefix, so "/home/anna"
    // does not match "/home/ann" and falls back to the root at 0.
    EXPECT_EQ(Drive_Index(drives, "/home/ann/tones"), 1);
    EXPECT_EQ(Drive_Index(drives, "/home/anna"), 0);
    EXPECT_EQ(Drive_Index(drives, "/media/ann/USB STICK/x"), 2);
    EXPECT_EQ(Drive_Index(drives, "/etc"), 0);
}

TEST(FileDialogRules, SoundcheckValuesFitTheLists) {
    // The list notes 24, 36, 48, 60 and 72 map to 0 to 4. The in-between notes land on the
    // neighbours listed, and notes outside that range clamp to the ends.
    const std::pair<int, int> notes[] = {{24, 0}, {36, 1}, {48, 2}, {60, 3}, {72, 4},  {30, 0},
                                         {42, 2}, {18, 0}, {78, 4}, {-5, 0}, {200, 4}, {66, 4}};
    for (const auto& [note, index] : notes)
        EXPECT_EQ(Note_Index(note), index) << note;
    // Velocity clamps to 0 to 127, and a sound-check choice of 7 falls back to 0.
    EXPECT_EQ(Velocity_Index(-1), 0);
    EXPECT_EQ(Velocity_Index(80), 80);
    EXPECT_EQ(Velocity_Index(300), 127);
    EXPECT_EQ(Soundcheck_Choice(1), 1);
    EXPECT_EQ(Soundcheck_Choice(7), 0);
}
