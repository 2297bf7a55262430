/*
 * Checks the help window's fixed data without creating any widgets. It covers the two-way mapping
 * between mode texts and pages, the About lines and their joined text, and the sixteen-row credits
 * table with the name list and reasons built from it. It also checks each designed control's
 * rectangle in twips, its container and its tab place. The design checks convert twips to 96-ppi
 * pixels through the local Px helper, and the containment check measures page controls against the
 * How-to frame.
 */
#include "dialogs/help_pages.h"

#include <gtest/gtest.h>

#include <set>

using namespace help;

// Only the three exact texts choose a page; a change of case, an added blank or an empty string
// yields nullopt.
TEST(HelpPages, EachModeTextChoosesItsPageAndOnlyExactly) {
    EXPECT_EQ(Page_For_Mode("About"), Page::About);
    EXPECT_EQ(Page_For_Mode("Search"), Page::Search);
    EXPECT_EQ(Page_For_Mode("Howto"), Page::Howto);
    // The mode the program starts with, and near misses, change no page.
    for (const char* mode : {"", "about", "HowTo", "Search ", "How to"})
        EXPECT_EQ(Page_For_Mode(mode), std::nullopt) << mode;
    // The round trip requires Mode_For_Page to give, for every page, a text that Page_For_Mode
    // maps back to that same page.
    for (Page p : {Page::About, Page::Search, Page::Howto})
        EXPECT_EQ(Page_For_Mode(Mode_For_Page(p)), p);
}

TEST(AboutText, LinesAsGivenEachEndedByCarriageReturnAndLineFeed) {
    const std::vector<std::string> lines = About_Lines();
    // ASSERT rather than EXPECT, because the indexed reads below would run past the end of a
    // shorter vector.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "Polvane is an interactive editor for the Roland JX-8P synthesizer based "
                        "on the design of the Roland Programmer PG-800. ");
    EXPECT_EQ(lines[1], "Polvane has additional features:");
    EXPECT_EQ(lines[2], "\xC2\xB0 TONE and PATCH parameters");
    EXPECT_EQ(lines[3], "\xC2\xB0 MIDI Sysex messages & files");
    EXPECT_EQ(lines[4], "\xC2\xB0 Random sound generation");
    EXPECT_EQ(lines[5], "\xC2\xB0 Built-in Sequencer");
    EXPECT_EQ(lines[8], "Very special thanks to:");
    EXPECT_EQ(lines[16], " \xC2\xB0 All Polvane users");
    // Indexes 6, 7, 9, 12 and 15 are the blank separators; the failure message counts lines from
    // 1.
    for (std::size_t empty : {6u, 7u, 9u, 12u, 15u})
        EXPECT_EQ(lines[empty], "") << "line " << empty + 1;
    // Each thanks entry: a blank, the degree sign, a blank and a name, then the reason indented
    // by four blanks.
    for (std::size_t name : {10u, 13u}) {
        // rfind with start position 0 can match only at the front, so a result of 0 is a prefix
        // test: blank, degree sign, blank.
        EXPECT_EQ(lines[name].rfind(" \xC2\xB0 ", 0), 0u) << "line " << name + 1;
        // The prefix is four bytes, because the degree sign takes two bytes in UTF-8, so a longer
        // line holds a name.
        EXPECT_GT(lines[name].size(), 4u);
        EXPECT_EQ(lines[name + 1].rfind("    ", 0), 0u) << "line " << name + 2;
        // A non-blank at byte 4 means the reason is indented by exactly four blanks, not more.
        EXPECT_NE(lines[name + 1][4], ' ');
    }

    // Every line, the last included, is followed by CR LF, so About_Text ends with a line break.
    std::string joined;
    for (const std::string& l : lines)
        joined += l + "\r\n";
    EXPECT_EQ(About_Text(), joined);
}

TEST(Credits, SixteenRowsWithRows6And12To15Empty) {
    for (int row = 0; row < Credit_Rows; ++row) {
        // Rows 6 and 12 to 15 are empty, which leaves 11 filled rows; the name and the reason must
        // be empty together.
        const bool empty = row == 6 || row >= 12;
        EXPECT_EQ(*Credits_Table(row).name == '\0', empty) << row;
        EXPECT_EQ(*Credits_Table(row).reason == '\0', empty) << row;
    }
}

TEST(Credits, TheListHoldsTheElevenNamesInTableOrderAndEachShowsItsOwnReason) {
    const std::vector<std::string> list = Credits_List();
    ASSERT_EQ(list.size(), 11u);
    // next advances only on filled rows, so the list must follow table order exactly; a dropped or
    // reordered row fails.
    std::size_t next = 0;
    for (int row = 0; row < Credit_Rows; ++row) {
        if (*Credits_Table(row).name == '\0')
            continue;
        EXPECT_EQ(list[next++], Credits_Table(row).name);
        // Credits_Why gives the row's reason with one blank in front, looked up by name.
        EXPECT_EQ(Credits_Why(Credits_Table(row).name),
                  std::string(" ") + Credits_Table(row).reason);
    }
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size())
        << "a repeated name would show the first one's reason";
}

namespace {

// Pixel rectangle with a field-by-field equality, so expected and converted rectangles can be
// compared in one check.
struct Px {
    int left, top, width, height;
    bool operator==(const Px& o) const {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

// The design at 96 ppi: 15 twips to the pixel.
Px at_96(const Control_Design& d) {
    // Integer division truncates, so 1875 twips gives 125 pixels and so does anything up to 1889.
    return {d.left / 15, d.top / 15, d.width / 15, d.height / 15};
}

} // namespace

TEST(WindowDesign, At96PpiTheClientIs379By223AndThePagesFillItBelowTheButtons) {
    // Because of the truncation, the client width may be any value from 5685 to 5699 twips.
    EXPECT_EQ(Client_Width_Twips / 15, 379);
    EXPECT_EQ(Client_Height_Twips / 15, 223);
    const struct {
        const char* name;
        Px px;
    } cases[] = {
        {"Cmd_About", {0, 0, 125, 21}},
        {"Cmd_Search", {127, 0, 125, 21}},
        {"Cmd_Howto", {254, 0, 125, 21}},
        {"Frame_Credits", {0, 22, 379, 201}},
        {"Frame_Search", {0, 22, 379, 201}},
        {"Frame_Howto", {0, 22, 379, 201}},
        {"Pic_Polvane", {71, 8, 246, 71}},
        {"Pic_Vorlan", {100, 80, 185, 19}},
        {"Help_Keyword", {4, 16, 180, 21}},
        {"Help_KeyList", {4, 60, 180, 134}},
        {"Help_Description", {190, 60, 182, 134}},
        {"Shape8", {14, 168, 130, 23}},
        {"HName", {15, 172, 128, 16}},
    };
    for (const auto& c : cases) {
        const Control_Design* d = Design_Of(c.name);
        // ASSERT stops the test at the first name without a design, before the null pointer is
        // dereferenced.
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_TRUE(at_96(*d) == c.px) << c.name;
    }
    EXPECT_EQ(Design_Of("Tune"), nullptr) << "the demonstration controls are placed in pixels";
}

TEST(WindowDesign, EveryControlLiesInsideItsContainer) {
    const Control_Design* page = Design_Of("Frame_Howto");
    for (const Control_Design& d : Window_Design()) {
        // Controls on the window are measured against the client area and all others against the
        // How-to frame, which has the same pixel size as the other two frames in the test above.
        const int w = d.container == Container::Window ? Client_Width_Twips : page->width;
        const int h = d.container == Container::Window ? Client_Height_Twips : page->height;
        EXPECT_GE(d.left, 0) << d.name;
        EXPECT_GE(d.top, 0) << d.name;
        // An entry with a negative width is checked only for a non-negative origin.
        if (d.width >= 0) {
            EXPECT_LE(d.left + d.width, w) << d.name;
            EXPECT_LE(d.top + d.height, h) << d.name;
        }
    }
}

TEST(WindowDesign, TabPlacesAreUniqueAndLeave5To9ToTheDemonstrationControls) {
    std::set<int> places;
    for (const Control_Design& d : Window_Design()) {
        // A negative tab place means the control is outside the tab order.
        if (d.tab < 0)
            continue;
        // insert returns false in .second for a place already taken, and the message names the
        // control that reused it.
        EXPECT_TRUE(places.insert(d.tab).second) << d.name;
    }
    // Places 0 to 4 and 25 to 27 are used, so 5 to 9 stay free.
    EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3, 4, 25, 26, 27}));
}
