/*
 * Holds the help window's topic table and the plain functions over it. Topics fills rows 78..100
 * of the 101 help rows, and Help_Topic maps any row to its entry or to the empty No_Topic.
 * Topic_List gathers the non-empty titles into a list that Add_Sorted keeps in Title_Less order.
 * Keyword_Search walks that same order, so both must use the one comparison. Topic_Text maps a
 * chosen title back to its text, and the last two functions turn a control's help number into the
 * kept index and the keyword the window opens with.
 */
#include "core/help_topics.h"

#include "core/ascii_case.h"

#include <algorithm>
#include <array>

namespace help {

namespace {

// The first row that holds a topic. Topics[0] is this row, so the table has Topic_Rows minus this,
// 101 - 78 = 23 entries.
constexpr int First_Topic_Row = 78;

// Rows 80, 92 and 93 ("Keyboard", "Mouse") give the same advice.
constexpr const char* Using_Text = "Please press the 'How to use Polvane' button for details.";

// Rows 78..100; every row below holds no topic.
const std::array<Topic, Topic_Rows - First_Topic_Row> Topics = {{
    {"Transpose (Sequencer)",
     "Selection of the base note of the Matrix and the MIDI Keyboard."}, // 78
    {"Preview setting",
     "Selecting a file in the File Dialog will display it in the Editor or Sequencer. If "
     "'AutoPlay' is checked, a note or the actual Sequencer file will start playing."}, // 79
    {"using mouse, keyboard", Using_Text},                                              // 80
    {"MIDI keyboard (Sequencer)", "Click with the left button to play notes. Click with the right "
                                  "mouse button to stop playing the notes."}, // 81
    {"Sequencer", "In this window, you can edit basic sequences in the matrix or play notes with "
                  "the MIDI keyboard (mouse only). The direction of the Sequence cycle can be "
                  "changed or randomized (R1 : during a cycle, R2 : after a cycle). A Sequence can "
                  "be transposed with the Range and Transpose parameters."}, // 82
    {"File Dialog",
     "Allows to browse Tone or Sequencer files. If you click on a file name (or select one with "
     "the cursors and press the blank), the file is being displayed and you will hear it, "
     "depending of the Preview setting in the 'Click on File Name' area."}, // 83
    {"Range (Sequencer)",
     "Selection of the base octave of the Matrix and the MIDI keyboard."}, // 84
    {"Matrix",
     "Simply click with the left or right mouse button onto the matrix to set notes."}, // 85
    {"Patch", "The Patch window contains all the additional parameters the JX-8P stores in the "
              "Patch Chain (the JX-8P does not store this values with a tone). Thanks to the sysex "
              "format, Polvane is capable to make each tones has its own patch parameters."}, // 86
    {"Editor", "This is the main window of Polvane. Here you can edit all the parameters of a tone "
               "and play notes or sequences."}, // 87
    {"MIDI setup",
     "Select the MIDI output where your JX-8P is connected, it's MIDI channel, if MIDI is enabled "
     "and if Polvane should automatically send the data to the JX-8P"}, // 88
    {"Preload Sequence",
     "If checked, loads the last used Sequencer file when Polvane starts."}, // 89
    {"MIDI System Exclusive (Sysex)",
     "Against the standard MIDI events like notes or controllers, Sysex permits to send specific "
     "data like tones and patches to the connected device. Polvane makes use of Sysex messages. "
     "The trick with the Patch parameters consists in saving both Tone and Patch parameters "
     "together in a single Sysex file."}, // 90
    {"MIDI keyboard (Editor)",
     "Click with the left button to play some notes. If the Sequencer matrix is filled, then the "
     "notes of the first column in the Sequencer matrix will be played. Click with the right mouse "
     "button to stop the notes playing."}, // 91
    {"Keyboard", Using_Text},              // 92: the text of row 80
    {"Mouse", Using_Text},                 // 93: the text of row 80
    {"Receive", "(Tone menu) Polvane will wait for you to press a Tone button on your JX-8P to "
                "transmit this Tone into Polvane. 'Receive' terminates automatically after "
                "transmission, but also can be cancelled by pressing the stop button in the Editor "
                "window. See 'JX-8P and Sysex' for additional information."}, // 94
    {"Save Positions", "(Windows menu) If checked, Polvane saves size and postition settings of "
                       "File Dialog, Polvane (main window), Patch and Sequencer Windows."}, // 95
    {"MIDI Autoplay", "Polvane plays automatically a note or the actual Sequencer file in the File "
                      "Dialogs when clicking on a filename. See Preview settings."}, // 96
    {"MIDI Autosend", "Polvane sends the Tone information of the selected file to the JX-8P "
                      "automatically, in other case you have to select 'Tone Send' menu."}, // 97
    {"Random Tone",
     "The editor parameters are set by chance to give a completely new and unpredictable sound, "
     "but you still have to change some settings to make am interesting one."}, // 98
    {"INI file", "Polvane saves its settings into the Polvane.INI file located in the same "
                 "directory. The INI file contains informations about Polvane Window settings, "
                 "MIDI setup and recently used files."}, // 99
    {"JX-8P and Sysex",
     "The JX-8P must be set in Sysex mode to send and recognize Sysex messages. Press the buttons "
     "'MIDI' and then '2' and '6' on the JX-8P, then change to 'EXCLUSIVE ON', unprotect memory "
     "and press 'WRITE' to save this setting. Now the JX-8P automatically sends Sysex data when "
     "pressing a Tone button."}, // 100
}};

// Returned for every row outside the table, rows 0..77 included, so callers always get a valid
// reference with an empty title and text.
const Topic No_Topic = {"", ""};

// Taken as unsigned, so a byte above 127 sorts after every ASCII letter instead of before them as
// a negative char would.
unsigned char upper(char c) {
    return static_cast<unsigned char>(Ascii_Upper(c));
}

} // namespace

// The range is checked before indexing: row 77 or 101 gives No_Topic, row 78 gives Topics[0] and
// row 100 gives Topics[22].
const Topic& Help_Topic(int row) {
    if (row < First_Topic_Row || row >= Topic_Rows)
        return No_Topic;
    return Topics[static_cast<std::size_t>(row - First_Topic_Row)];
}

// This is a case-blind lexicographic order: "mouse" and "Mouse" compare equal, and "MIDI" sorts
// before "MIDI setup" because a prefix is less.
bool Title_Less(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return upper(x) < upper(y); });
}

// upper_bound finds the first entry greater than the new one, so a new entry that equals others
// under Title_Less goes after them, and those equals keep the order in which they were added.
void Add_Sorted(std::vector<std::string>& list, const std::string& entry) {
    list.insert(std::upper_bound(list.begin(), list.end(), entry, Title_Less), entry);
}

// Rows are visited from 0 upward, so among titles that compare equal the lower row stays first;
// untitled rows give "" and are left out.
std::vector<std::string> Topic_List() {
    std::vector<std::string> list;
    for (int row = 0; row < Topic_Rows; ++row) {
        const std::string title = Help_Topic(row).title;
        if (!title.empty())
            Add_Sorted(list, title);
    }
    return list;
}

// A linear walk that stops at the first entry not less than the keyword. Its bound of size() - 1
// makes it stop on the last entry when every entry is less. With ["Editor", "Matrix", "Mouse"],
// the keyword "m" stops at 1 and "z" stops at 2.
std::optional<std::size_t> Keyword_Search(const std::vector<std::string>& list,
                                          const std::string& keyword) {
    // This check must come first, because size() - 1 would wrap to the largest size_t on an empty
    // list.
    if (list.empty())
        return std::nullopt;
    std::size_t i = 0;
    while (i < list.size() - 1 && Title_Less(list[i], keyword))
        ++i;
    return i;
}

// The comparison here is exact and case-sensitive, unlike the list order. A duplicate title takes
// the text of its lowest row, and a title that matches no row gives an empty text.
std::string Topic_Text(const std::string& title) {
    for (int row = 0; row < Topic_Rows; ++row) {
        if (title == Help_Topic(row).title)
            return Help_Topic(row).text;
    }
    return {};
}

// Negative numbers and numbers of 101 or more become 0, whose row holds no topic. Any other number
// passes unchanged, even when its row is untitled.
int16_t Help_Topic_Index_For(int help_context_id) {
    if (help_context_id < 0 || help_context_id >= Topic_Rows)
        return 0;
    return static_cast<int16_t>(help_context_id);
}

// Help_Topic bounds the number, so any int is accepted and an out-of-range one gives "".
std::string Help_Keyword_For(int help_topic_index) {
    return Help_Topic(help_topic_index).title;
}

} // namespace help
