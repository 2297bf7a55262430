/*
 * Checks the four-slot recent-file lists, where an empty string in a slot is a gap. recent_add and
 * recent_compact work on plain four-string arrays, and a File_Test lambda decides which paths
 * still exist. The fixture tests start the main window to see Recent_Menu_Update and
 * Recent_Seq_Add reflect the lists in the menus. They also check that lists read from the settings
 * file are closed up at start-up and saved back that way.
 */
#include "app/main_window.h"
#include "core/recent_files.h"
#include "core/settings.h"
#include "tests/support/app_fixture.h"
#include "tests/support/main_menu.h"

#include <QAction>
#include <QFile>
#include <QSet>
#include <vector>

namespace {

using List = std::vector<QString>;

// Copies the four slots into a vector so EXPECT_EQ can compare a whole list at once and print it
// on failure.
List as_list(const QString (&list)[4]) {
    return List(list, list + 4);
}

// Every named file exists except the ones listed as gone.
File_Test all_but(QSet<QString> gone) {
    // Empty paths count as existing, so a gap is never treated as a gone file; the set is captured
    // by value, so the returned test keeps its own copy.
    return [gone](const QString& p) { return p.isEmpty() || !gone.contains(p); };
}

} // namespace

// Each case starts from `before`, adds `path` and expects `after`. For example, adding C to E, D,
// C, B takes C out of slot 3 and puts it first, and the two entries above it move down one slot.
TEST(RecentFiles, AddMovesThePathToTheTop) {
    const struct {
        const char* what;
        List before;
        QString path;
        QSet<QString> gone;
        List after;
    } cases[] = {
        {"new file pushes the last out", {"E", "D", "C", "B"}, "F", {}, {"F", "E", "D", "C"}},
        {"slot 3 moves up", {"E", "D", "C", "B"}, "C", {}, {"C", "E", "D", "B"}},
        {"slot 1 stays", {"C", "E", "D", "B"}, "C", {}, {"C", "E", "D", "B"}},
        {"slot 4 counts as new", {"E", "D", "C", "B"}, "B", {}, {"B", "E", "D", "C"}},
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
        {"case does not count where the file system ignores it",
         {"/a/One.syx", "B", "", ""},
         "/A/ONE.SYX",
         {},
         {"/a/One.syx", "B", "", ""}},
#else
        {"a name in other case is another file",
         {"/a/One.syx", "B", "", ""},
         "/a/ONE.syx",
         {},
         {"/a/ONE.syx", "/a/One.syx", "B", ""}},
#endif
        {"a gap moves down", {"A", "", "C", "D"}, "X", {}, {"X", "A", "", "C"}},
        {"gone files leave gaps", {"A", "B", "C", "D"}, "A", {"B"}, {"A", "", "C", "D"}},
        {"blank path only clears", {"A", "B", "C", "D"}, "  ", {"C"}, {"A", "B", "", "D"}},
        {"path is trimmed", {"A", "", "", ""}, " X ", {}, {"X", "A", "", ""}},
    };
    for (const auto& c : cases) {
        QString list[4];
        // Every `before` holds four entries, so the copy fills each slot of the fresh array.
        std::copy(c.before.begin(), c.before.end(), list);
        recent_add(list, c.path, all_but(c.gone));
        EXPECT_EQ(as_list(list), c.after) << c.what;
    }
}

// Each add pushes the earlier entries down one slot, so after A to E only the newest four remain
// and A has dropped off the end.
TEST(RecentFiles, FiveOpensInTurnLeaveTheLastFour) {
    QString list[4];
    for (const char* p : {"A", "B", "C", "D", "E"})
        recent_add(list, p, all_but({}));
    EXPECT_EQ(as_list(list), (List{"E", "D", "C", "B"}));
}

TEST(RecentFiles, StartUpClosesUpTheFilesThatExist) {
    QString list[4] = {"A", "", "C", ""};
    // Gaps close up with the order kept; when every file is gone the whole list becomes empty.
    recent_compact(list, all_but({}));
    EXPECT_EQ(as_list(list), (List{"A", "C", "", ""}));
    QString gone[4] = {"A", "B", "C", "D"};
    recent_compact(gone, all_but({"A", "B", "C", "D"}));
    EXPECT_EQ(as_list(gone), (List{"", "", "", ""}));
}

class Recent_Menu : public App_Fixture {};

TEST_F(Recent_Menu, EntriesKeepTheirSlotNumbers) {
    start();
    Polvane& w = polvane();
    QString list[4] = {"/t/a.syx", "", "/t/R&B.syx", "/t/d.syx"};
    // Slot 2 is empty, so its item is hidden while slots 3 and 4 keep their own numbers instead of
    // moving up. The separator shows because at least one slot is filled. The & in a path is
    // doubled so Qt shows it literally rather than as a shortcut marker.
    Recent_Menu_Update(list, menu_item("Menu_File_SYX_Trenn_1"), recent_items("SYX"));
    EXPECT_TRUE(menu_item("Menu_File_SYX_Trenn_1")->isVisible());
    EXPECT_EQ(menu_item("Menu_File_SYX_1")->text(), "&1 /t/a.syx");
    EXPECT_FALSE(menu_item("Menu_File_SYX_2")->isVisible());
    EXPECT_EQ(menu_item("Menu_File_SYX_3")->text(), "&3 /t/R&&B.syx");
    EXPECT_EQ(menu_item("Menu_File_SYX_4")->text(), "&4 /t/d.syx");
    EXPECT_TRUE(menu_item("Menu_File_SYX_4")->isVisible());

    QString none[4];
    // With no entries, the separator and every item of that list are hidden.
    Recent_Menu_Update(none, menu_item("Menu_File_Seq_Trenn_1"), recent_items("Seq"));
    EXPECT_FALSE(menu_item("Menu_File_Seq_Trenn_1")->isVisible());
    for (QAction* a : recent_items("Seq"))
        EXPECT_FALSE(a->isVisible());
}

TEST_F(Recent_Menu, SequenceListFollowsItsOwnFiles) {
    start();
    const QString seq_file = folder.filePath("one.seq");
    QFile f(seq_file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Adding to the sequence list also updates its menu, as the checks below show, and leaves the
    // tone list untouched.
    Recent_Seq_Add(seq_file);
    EXPECT_EQ(recent().Recent_Seq[0], seq_file);
    EXPECT_EQ(recent().Recent_Tone[0], "");
    EXPECT_EQ(menu_item("Menu_File_Seq_1")->text(), "&1 " + seq_file);
    EXPECT_TRUE(menu_item("Menu_File_Seq_1")->isVisible());
}

TEST_F(Recent_Menu, ListsComeFromTheSettingsFileAndGoBackToIt) {
    const QString a = folder.filePath("Mixed Case.syx"), c = folder.filePath("c.syx");
    const QString s = folder.filePath("one.seq");
    for (const QString& p : {a, c, s}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile ini(folder.filePath("Polvane.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Tone2 names a file that was never created and the sequence sits only in slot 4, so start-up
    // has both a gone file and gaps to deal with.
    ini.write(("[Recent Files]\nTone1=" + a + "\nTone2=" + folder.filePath("gone.syx") +
               "\nTone3=" + c + "\nSequence4=" + s + "\n")
                  .toUtf8());
    ini.close();

    start();
    // gone.syx is dropped and c moves up into slot 2; the lone sequence moves from slot 4 to slot
    // 1.
    EXPECT_EQ(as_list(recent().Recent_Tone), (List{a, c, "", ""}));
    EXPECT_EQ(as_list(recent().Recent_Seq), (List{s, "", "", ""}));
    Polvane& w = polvane();
    EXPECT_EQ(menu_item("Menu_File_SYX_2")->text(), "&2 " + c);
    EXPECT_FALSE(menu_item("Menu_File_SYX_3")->isVisible());
    EXPECT_TRUE(menu_item("Menu_File_Seq_Trenn_1")->isVisible());

    // Saving writes the closed-up lists, with the empty slots written as empty keys.
    Settings_Save();
    // The "?" default tells a key written as empty apart from a key that is missing from the file.
    const auto stored = [](const char* key) { return INI_Read_Whole("Recent Files", key, "?"); };
    EXPECT_EQ(stored("Tone1"), a);
    EXPECT_EQ(stored("Tone2"), c);
    EXPECT_EQ(stored("Tone3"), "");
    EXPECT_EQ(stored("Tone4"), "");
    EXPECT_EQ(stored("Sequence1"), s);
    EXPECT_EQ(stored("Sequence4"), "");
}
