/*
 * Builds the reminder text from fixed rows: three named synthesizers get their own rows, and every
 * other name gets a generic text.
 */
#include "core/midi_setup_rules.h"

#include <initializer_list>

namespace {

// Every row gets a carriage return after it, the last and the empty ones too, so an empty row
// makes a blank line: {"a", ""} gives "a\r\r".
std::string lines(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows) {
        text += row;
        text += '\r';
    }
    return text;
}

// Every text begins with this row, and its second row finishes the sentence.
constexpr const char* First_Line =
    "Please don't forget to enable the MIDI System Exclusive (SysEx)";

} // namespace

std::string MIDI_Reminder_Text(std::string_view synth_name) {
    // Names are compared exactly, with case counted; any other name, an empty one included, falls
    // through to the generic text.
    if (synth_name == "JX-8P")
        return lines({First_Line, "setting on your JX-8P:", "", "* Press MIDI button",
                      "* Press buttons 2 and 6",
                      "* Move EDIT slider until the display shows 'EXCLUSIVE ON'",
                      "* Unprotect the memory (back side switch 'Protect' to 'OFF')",
                      "* Press WRITE button (display shows 'WRITTEN MIDI')",
                      "* Protect the memory (back side switch 'Protect' to 'ON')"});
    if (synth_name == "MKS-70")
        return lines({First_Line, "setting on your MKS-70:", "", "* Press MIDI button",
                      "* Press buttons 1 and 4",
                      "* Move Alpha Dial until the display shows 'SYSTEM EXCLUSIVE ON'",
                      "* Unprotect the memory (Set 'Protect' to 'OFF')",
                      "* Press WRITE button (display shows 'WRITTEN MIDI')",
                      "* Protect the memory again (Set 'Protect' to 'ON')"});
    // This model gets no steps to follow, only the two opening rows and a blank line.
    if (synth_name == "Alpha Juno")
        return lines({First_Line, "setting on your Alpha Juno!", ""});
    return lines({First_Line, "setting on your synthesizer!", ""});
}
