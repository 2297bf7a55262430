// The help window's topics: the table of titles and texts by help number, the sorted topic list,
// the keyword search over it, and what a focused control's help number makes of the keyword.
// Plain functions, no widgets: the Help window fills its lists and boxes from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace help {

struct Topic {
    const char* title;
    const char* text;
};

// Rows 0..100; the row number is the help number. Rows without a topic hold "" and "".
constexpr int Topic_Rows = 101;

// The topic of a row; a row outside 0..100 names no topic.
const Topic& Help_Topic(int row);

// The list's order: upper-cased character codes compared one by one, a prefix before the longer
// text. The keyword search compares the same way, so it can stop at the first entry not less.
bool Title_Less(const std::string& a, const std::string& b);

// Adds an entry where a sorted list box puts it: after every entry not greater than it.
void Add_Sorted(std::vector<std::string>& list, const std::string& entry);

// Every title that is not "", rows 0..100 in order, each added to a sorted list.
std::vector<std::string> Topic_List();

// The entry the keyword selects: the first not less than the keyword, the last when every entry
// is less, the first for an empty keyword; none in an empty list.
std::optional<std::size_t> Keyword_Search(const std::vector<std::string>& list,
                                          const std::string& keyword);

// The text shown for a selected entry: that of the first row whose title equals it exactly.
std::string Topic_Text(const std::string& title);

// A control's help number as the blinker keeps it: one that names no row counts as 0.
int16_t Help_Topic_Index_For(int help_context_id);

// The keyword the window opens with: the title of the kept help number's row ("" for the help
// numbers the panels carry, which name untitled rows).
std::string Help_Keyword_For(int help_topic_index);

} // namespace help
