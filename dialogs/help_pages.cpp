/*
 * Holds the Help window's page data: the mode texts that choose a page, the design of every
 * non-demonstration control with its twip geometry, tab place and look, and the About and credits
 * texts. Page_For_Mode and Mode_For_Page are inverses over the three pages, so the window stores a
 * mode text and recovers the page from it. Each table is a static returned by reference. Design_Of
 * searches Window_Design by name, and all the credit functions read the one Credits array.
 */
#include "dialogs/help_pages.h"

#include <array>

namespace help {

const char* const Dialog_Name = "Help";
const char* const Window_Caption = "Polvane Help";

const char* const Howto_Hint =
    "Select a control element on the left and read the corresponding description here. With the "
    "keyboard, use TAB/SHIFT+TAB to jump to the next/previous control.";
const char* const Value_Display_Initial = "Waiting for action...";
const char* const Value_Display_Waiting = "Waiting...";

std::optional<Page> Page_For_Mode(const std::string& help_mode) {
    // Each page's mode text is tried in turn with an exact comparison, so a text that differs in
    // case, or matches no page, gives nullopt.
    for (Page p : {Page::About, Page::Search, Page::Howto}) {
        if (help_mode == Mode_For_Page(p))
            return p;
    }
    return std::nullopt;
}

const char* Mode_For_Page(Page page) {
    switch (page) {
    case Page::About:
        return "About";
    case Page::Search:
        return "Search";
    case Page::Howto:
        return "Howto";
    }
    // Reached only for a Page value outside the three named ones.
    return "";
}

namespace {

using C = Container;
using K = Kind;
using L = Look;

const char* const Howto_Intro =
    "Polvane has different control elements to change parameters. A selected element blinks. "
    "Select a control element below and read the corresponding description on the right side:";

} // namespace

const std::vector<Control_Design>& Window_Design() {
    // Order matters. Each page frame comes before the controls inside it, because the window makes
    // the controls in this order and takes a control's parent from frames already made. The tab
    // places here (0..4, 25..27) are sorted together with the demonstration controls' places
    // (5..9) into one chain.
    static const std::vector<Control_Design> design = {
        {"Cmd_About", K::Button, C::Window, 0, 0, 1875, 315, 0, L::Plain, false, "About"},
        {"Cmd_Search", K::Button, C::Window, 1905, 0, 1875, 315, 1, L::Plain, false, "Search"},
        {"Cmd_Howto", K::Button, C::Window, 3810, 0, 1875, 315, 2, L::Plain, false,
         "How to use Polvane"},
        {"Frame_Credits", K::Page, C::Window, 0, 330, 5685, 3015, -1, L::Grey_Page, false, ""},
        {"Frame_Search", K::Page, C::Window, 0, 330, 5685, 3015, -1, L::Grey_Page, false, ""},
        {"Frame_Howto", K::Page, C::Window, 0, 330, 5685, 3015, -1, L::Grey_Page, false, ""},

        {"Pic_Polvane", K::Picture, C::About_Page, 1065, 120, 3690, 1065, 26, L::Plain, false, ""},
        {"Pic_Vorlan", K::Picture, C::About_Page, 1500, 1200, 2775, 285, 25, L::Plain, false, ""},
        {"Label_Informations", K::Label, C::About_Page, 90, 1500, 2310, 225, -1, L::Cyan_Label,
         false, "Informations:"},
        {"About", K::Text_Box, C::About_Page, 75, 1755, 2715, 1140, -1, L::Light_Grey_Box, false,
         ""},
        {"Label_Credits", K::Label, C::About_Page, 2880, 1500, 2310, 225, -1, L::Cyan_Label, false,
         "Credits:"},
        {"Credits", K::List_Box, C::About_Page, 2865, 1740, 2715, 840, 27, L::Light_Grey_Box, false,
         ""},
        {"Credits_Why", K::Label, C::About_Page, 2865, 2610, 2715, 285, -1, L::Why_Label, true, ""},

        {"Label_Keyword", K::Label, C::Search_Page, 90, 30, -1, -1, -1, L::Cyan_Label, false,
         "&Enter a keyword:"},
        {"Help_Keyword", K::Text_Box, C::Search_Page, 60, 240, 2700, 315, 3, L::Light_Grey_Box,
         false, ""},
        {"Label_Topic", K::Label, C::Search_Page, 90, 660, -1, -1, -1, L::Cyan_Label, false,
         "&Select a topic:"},
        {"Help_KeyList", K::List_Box, C::Search_Page, 60, 900, 2700, 2010, 4, L::Light_Grey_Box,
         false, ""},
        {"Label_Description", K::Label, C::Search_Page, 2850, 660, -1, -1, -1, L::Cyan_Label, false,
         "Description:"},
        {"Help_Description", K::Label, C::Search_Page, 2850, 900, 2730, 2010, -1, L::Light_Grey_Box,
         true, ""},

        {"Label_Howto", K::Label, C::Howto_Page, 90, 45, 5505, 720, -1, L::Cyan_Label, false,
         Howto_Intro},
        {"Pic_Howto_Bk", K::Picture, C::Howto_Page, 90, 825, -1, -1, -1, L::Plain, false, ""},
        {"Info", K::Label, C::Howto_Page, 2400, 810, 3135, 1650, -1, L::Light_Grey_Box, true, ""},
        {"Shape8", K::Rectangle, C::Howto_Page, 210, 2520, 1950, 345, -1, L::Value_Frame, false,
         ""},
        {"HName", K::Text_Box, C::Howto_Page, 225, 2580, 1920, 240, -1, L::Value_Display, false,
         Value_Display_Initial},
    };
    return design;
}

const Control_Design* Design_Of(const std::string& name) {
    // A linear search in design order, so with duplicate names the first one wins. The pointer
    // points into the static table and stays valid for the whole run.
    for (const Control_Design& d : Window_Design()) {
        if (name == d.name)
            return &d;
    }
    return nullptr;
}

namespace {

// Our own credits: the maker of the instruments and the free software Polvane is built with.
const std::array<Credit, Credit_Rows> Credits = {{
    {"Roland", "maker of the three synthesizers"},
    {"Qt", "the toolkit of every window"},
    {"RtMidi", "the way to the MIDI ports"},
    {"JACK", "links Polvane to other programs"},
    {"ALSA", "Linux's sound and MIDI system"},
    {"midi.org", "the MIDI 1.0 standard"},
    {"", ""},
    {"GoogleTest", "checks every rule and window"},
    {"Google Benchmark", "times the paths that must be fast"},
    {"CMake", "builds Polvane and its tests"},
    {"libFuzzer", "feeds broken files to the readers"},
    {"AddressSanitizer", "finds the memory faults of a test"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
}};

const Credit No_Credit = {"", ""};

} // namespace

const Credit& Credits_Table(int row) {
    // A negative row, or a row of 16 or more, gets the shared empty credit instead of reading
    // outside the array.
    if (row < 0 || row >= Credit_Rows)
        return No_Credit;
    return Credits[static_cast<std::size_t>(row)];
}

std::vector<std::string> Credits_List() {
    std::vector<std::string> list;
    for (const Credit& c : Credits) {
        // Rows with an empty name are skipped. The list therefore holds only named credits, and
        // after row 6 its row numbers no longer match the table's rows.
        if (*c.name != '\0')
            list.push_back(c.name);
    }
    return list;
}

std::string Credits_Why(const std::string& name) {
    for (const Credit& c : Credits) {
        // The first row with that name wins. A name found in no row gives the lone blank.
        if (name == c.name)
            return std::string(" ") + c.reason;
    }
    return " ";
}

std::vector<std::string> About_Lines() {
    // Builds a fresh vector on each call. The empty strings become blank lines in the About box.
    return {
        "Polvane is an interactive editor for the Roland JX-8P synthesizer based on the design of "
        "the Roland Programmer PG-800. ",
        "Polvane has additional features:",
        "° TONE and PATCH parameters",
        "° MIDI Sysex messages & files",
        "° Random sound generation",
        "° Built-in Sequencer",
        "",
        "",
        "Very special thanks to:",
        "",
        " ° Roland",
        "    for the JX-8P and the PG-800 programmer whose panel Polvane follows",
        "",
        " ° The Qt and RtMidi projects",
        "    for the toolkit and the MIDI layer Polvane stands on",
        "",
        " ° All Polvane users",
    };
}

std::string About_Text() {
    std::string text;
    // CR LF follows every line, the last one included, so the text always ends with a line break.
    for (const std::string& line : About_Lines())
        text += line + "\r\n";
    return text;
}

} // namespace help
