/*
 * Tests the help tables: the alphabetical topic list, the row table that maps help numbers to a
 * title and text, the keyword search that picks a list entry, and the lookup from a picked title
 * back to its text. The tests follow the same path the help window takes: a help number gives a
 * row, the row gives a keyword, the keyword selects an entry in Topic_List, and Topic_Text turns
 * that entry into the shown text. Add_Sorted is tested apart for its order among entries that
 * differ only in case.
 */
#include "core/help_topics.h"

#include <gtest/gtest.h>

using namespace help;

namespace {

// The 23 titles of rows 78..100, in the order Topic_List must give them: case is ignored when
// comparing, so "MIDI setup" comes before "MIDI System..." and "using mouse, keyboard" comes last.
const std::vector<std::string> Sorted_Titles = {"Editor",
                                                "File Dialog",
                                                "INI file",
                                                "JX-8P and Sysex",
                                                "Keyboard",
                                                "Matrix",
                                                "MIDI Autoplay",
                                                "MIDI Autosend",
                                                "MIDI keyboard (Editor)",
                                                "MIDI keyboard (Sequencer)",
                                                "MIDI setup",
                                                "MIDI System Exclusive (Sysex)",
                                                "Mouse",
                                                "Patch",
                                                "Preload Sequence",
                                                "Preview setting",
                                                "Random Tone",
                                                "Range (Sequencer)",
                                                "Receive",
                                                "Save Positions",
                                                "Sequencer",
                                                "Transpose (Sequencer)",
                                                "using mouse, keyboard"};

// The one text shared by the rows titled "Keyboard", "Mouse" and "using mouse, keyboard".
const std::string Using_Text = "Please press the 'How to use Polvane' button for details.";

} // namespace

TEST(HelpTopics, TheListHoldsEveryTitleSortedWithoutRegardToCase) {
    // Character-code order would put "MIDI System..." before "MIDI keyboard" and "MIDI setup".
    EXPECT_EQ(Topic_List(), Sorted_Titles);
}

// Rows 0..77 exist but are empty: both title and text must be empty strings, not null pointers,
// because EXPECT_STREQ compares contents.
TEST(HelpTopics, RowsBelow78HoldNoTopicAndRowsFrom78OnAllDo) {
    for (int row = 0; row < 78; ++row) {
        EXPECT_STREQ(Help_Topic(row).title, "") << row;
        EXPECT_STREQ(Help_Topic(row).text, "") << row;
    }
    for (int row = 78; row <= 100; ++row) {
        EXPECT_STRNE(Help_Topic(row).title, "") << row;
        EXPECT_STRNE(Help_Topic(row).text, "") << row;
    }
}

// Spot checks on the first row (78), two middle rows and the last row (100), with their wording,
// spelling included, exactly as the strings hold it.
TEST(HelpTopics, TextsAreTheSystemsOwnWordForWord) {
    EXPECT_STREQ(Help_Topic(78).title, "Transpose (Sequencer)");
    EXPECT_STREQ(Help_Topic(78).text,
                 "Selection of the base note of the Matrix and the MIDI Keyboard.");
    EXPECT_STREQ(Help_Topic(88).text,
                 "Select the MIDI output where your JX-8P is connected, it's MIDI channel, if MIDI "
                 "is enabled and if Polvane should automatically send the data to the JX-8P");
    EXPECT_STREQ(Help_Topic(95).text,
                 "(Windows menu) If checked, Polvane saves size and postition settings of File "
                 "Dialog, Polvane (main window), Patch and Sequencer Windows.");
    EXPECT_STREQ(Help_Topic(100).title, "JX-8P and Sysex");
    EXPECT_STREQ(Help_Topic(100).text,
                 "The JX-8P must be set in Sysex mode to send and recognize Sysex messages. Press "
                 "the buttons 'MIDI' and then '2' and '6' on the JX-8P, then change to 'EXCLUSIVE "
                 "ON', unprotect memory and press 'WRITE' to save this setting. Now the JX-8P "
                 "automatically sends Sysex data when pressing a Tone button.");
}

// Rows on either side of 0..100 and at both int16 limits must come back as the empty topic, not as
// a read past the table.
TEST(HelpTopics, RowsOutsideTheTableNameNoTopic) {
    for (int row : {-1, 101, 32767, -32768}) {
        EXPECT_STREQ(Help_Topic(row).title, "") << row;
        EXPECT_STREQ(Help_Topic(row).text, "") << row;
    }
}

// The search ignores case and picks the first entry that is not less than the keyword. If every
// entry is less, it picks the last one. For example, "editorz" sorts after "Editor", so "File
// Dialog" is picked; "r" already lies before "random tone", so "Random Tone" is picked, while
// "rang" lies after "ran..." and picks "Range (Sequencer)". "!" sorts before every letter, so it
// picks the first entry.
TEST(KeywordSearch, SelectsTheFirstEntryNotLessThanTheKeyword) {
    const struct {
        const char* keyword;
        const char* selected;
    } cases[] = {
        {"m", "Matrix"},
        {"midi k", "MIDI keyboard (Editor)"},
        {"se", "Sequencer"},
        {"zzz", "using mouse, keyboard"}, // every entry is less: the last one
        {"", "Editor"},                   // the keyword deleted
        {"MIDI S", "MIDI setup"},
        {"mIdI sY", "MIDI System Exclusive (Sysex)"},
        {"editor", "Editor"},
        {"editorz", "File Dialog"},
        {"r", "Random Tone"},
        {"ran", "Random Tone"},
        {"rang", "Range (Sequencer)"},
        {"!", "Editor"},
    };
    const std::vector<std::string> list = Topic_List();
    for (const auto& c : cases) {
        const auto i = Keyword_Search(list, c.keyword);
        ASSERT_TRUE(i.has_value()) << c.keyword;
        EXPECT_EQ(list[*i], c.selected) << "keyword \"" << c.keyword << "\"";
    }
}

// nullopt comes back only for an empty list. A one-entry list falls back to index 0 even when the
// keyword sorts after it.
TEST(KeywordSearch, AnEmptyListSelectsNothing) {
    EXPECT_EQ(Keyword_Search({}, "m"), std::nullopt);
    EXPECT_EQ(Keyword_Search({}, ""), std::nullopt);
    EXPECT_EQ(Keyword_Search({"Only"}, "zzz"), 0u);
}

TEST(TopicText, ASelectedTitleShowsItsOwnRowsText) {
    // Each titled row's own title must lead back to that row's text. This also shows that the
    // three rows checked next really hold Using_Text.
    for (int row = 78; row <= 100; ++row)
        EXPECT_EQ(Topic_Text(Help_Topic(row).title), Help_Topic(row).text) << row;
    EXPECT_EQ(Topic_Text("Keyboard"), Using_Text);
    EXPECT_EQ(Topic_Text("Mouse"), Using_Text);
    EXPECT_EQ(Topic_Text("using mouse, keyboard"), Using_Text);
    // The title is matched exactly: a list entry always is a title of the table.
    EXPECT_EQ(Topic_Text("editor"), "");
}

// Add_Sorted puts a new entry after every entry it equals when case is ignored. Traced: "b" gives
// [b]; "A" gives [A,b]; "a" goes after "A", giving [A,a,b]; "B" goes after "b", giving [A,a,b,B];
// "c" goes last.
TEST(AddSorted, KeepsEntriesThatDifferOnlyInCaseInTheOrderTheyCame) {
    std::vector<std::string> list;
    for (const char* e : {"b", "A", "a", "B", "c"})
        Add_Sorted(list, e);
    EXPECT_EQ(list, (std::vector<std::string>{"A", "a", "b", "B", "c"}));
}

TEST(HelpNumber, ThePanelsHelpNumbersOpenTheSearchOnTheFirstEntry) {
    // The panels carry help numbers 0..4, which name untitled rows: F1 opens the Search page
    // with an empty keyword, which selects the list's first entry and shows its text.
    const std::vector<std::string> list = Topic_List();
    for (int n = 0; n <= 4; ++n) {
        // Numbers 0..4 map to rows of their own number, and those rows have an empty title, so the
        // keyword is empty. An empty keyword selects "Editor", whose text is row 87's.
        const std::string keyword = Help_Keyword_For(Help_Topic_Index_For(n));
        EXPECT_EQ(keyword, "") << n;
        const auto i = Keyword_Search(list, keyword);
        ASSERT_TRUE(i.has_value());
        EXPECT_EQ(list[*i], "Editor");
        EXPECT_EQ(Topic_Text(list[*i]), Help_Topic(87).text);
    }
}

// Help_Topic_Index_For returns the number unchanged when it lies in 0..100 and 0 otherwise. That
// keeps Help_Keyword_For inside the table, so 101, -1 and 40000 all give row 0's empty title.
TEST(HelpNumber, ATitledRowGivesItsTitleAndNoNumberReachesOutsideTheTable) {
    EXPECT_EQ(Help_Keyword_For(85), "Matrix");
    EXPECT_EQ(Help_Keyword_For(100), "JX-8P and Sysex");
    const struct {
        int help_context_id;
        int16_t index;
    } cases[] = {{0, 0}, {4, 4}, {78, 78}, {100, 100}, {101, 0}, {-1, 0}, {40000, 0}, {-32768, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Help_Topic_Index_For(c.help_context_id), c.index) << c.help_context_id;
        EXPECT_EQ(Help_Keyword_For(c.help_context_id), Help_Topic(c.index).title);
    }
}
