// The help window's pages as data: the texts it shows, the About text and credits, and the
// design of its controls in twips. Plain data, no widgets: the Help window builds itself from
// it. Texts are UTF-8 (the About text's bullets are degree signs).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace help {

// The name the dialog scheme records while the window is open.
extern const char* const Dialog_Name;
extern const char* const Window_Caption;

// The pages, and the Help_Mode texts that choose them (compared exactly).
enum class Page { About, Search, Howto };
std::optional<Page> Page_For_Mode(const std::string& help_mode);
const char* Mode_For_Page(Page page);

// Shown in Info by the How to use command, the window's opening and the How-to button.
extern const char* const Howto_Hint;
// The value display before anything was shown, and two seconds after a value.
extern const char* const Value_Display_Initial;
extern const char* const Value_Display_Waiting;
constexpr int Value_Display_Max_Length = 26;

// The client area in twips: 379 x 223 pixels at 96 ppi.
constexpr int Client_Width_Twips = 5685;
constexpr int Client_Height_Twips = 3345;

// Where a control sits: the window itself or one of the three pages.
enum class Container { Window, About_Page, Search_Page, Howto_Page };

enum class Kind { Button, Page, Picture, Label, Text_Box, List_Box, Rectangle };

// The looks the design gives; colours are the design's red, green and blue.
enum class Look {
    Plain,          // the toolkit's own button or picture
    Grey_Page,      // grey 128
    Cyan_Label,     // cyan lettering on the page
    Light_Grey_Box, // light grey 192, black text
    Why_Label,      // white on grey 128
    Value_Display,  // green text on black, centred
    Value_Frame,    // black fill, light grey border
};

struct Control_Design {
    const char* name; // the labels the design leaves unnamed carry names of our own
    Kind kind;
    Container container;
    // Twips inside the container; a width and height of -1: the control sizes itself to its
    // text or picture.
    int left, top, width, height;
    int tab; // place in the tab order, -1 for none
    Look look;
    bool border;
    const char* text;
};

// Every control of the window except the demonstration controls, in design order.
const std::vector<Control_Design>& Window_Design();
// The design of one control by name; null when there is none.
const Control_Design* Design_Of(const std::string& name);

// The credits: 16 rows of a name and the reason it is credited; rows 6 and 12..15 are empty.
struct Credit {
    const char* name;
    const char* reason;
};
constexpr int Credit_Rows = 16;
const Credit& Credits_Table(int row);

// The credits list: every name that is not "", in table order.
std::vector<std::string> Credits_List();
// What Credits_Why shows for a selected name: a blank, then the reason of the first row with
// that name.
std::string Credits_Why(const std::string& name);

// The About text: each line followed by a carriage return and a line feed, the last one too.
std::vector<std::string> About_Lines();
std::string About_Text();

} // namespace help
