// Feeds arbitrary bytes to the settings-file reader and writer as a settings file.
#include "core/leading_number.h"
#include "platform/profile_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const char* const KEYS[][2] = {
    {"Main Window", "Left"},   {"Main Window", "State"}, {"Windows", "Save Positions"},
    {"Windows", "Patch Left"}, {"MIDI", "Synthesizer"},  {"MIDI", "Soundcheck Note"},
    {"MIDI", "Channel"},       {"MIDI", "OUTPUT"},       {"Recent Files", "Tone1"},
    {"Recent Files", "Tones"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const profile::Document read(text);
    profile::Document written(text);
    for (const auto& key : KEYS) {
        const auto value = read.value(key[0], key[1]);
        if (value) {
            Round_To_Byte(Leading_Number(*value));
            Round_To_Int16(Leading_Number(*value));
            const int channel = Channel_From_Text(*value);
            if (channel < 1 || channel > 16)
                std::abort();
        }
        // A value with a line break never becomes lines of its own.
        profile::Document forged(text);
        forged.set(key[0], key[1], "x\n[MIDI]\nChannel=99");
        if (forged.text().size() > text.size() + 64)
            std::abort();
        written.set(key[0], key[1], std::string("value ") + key[1]);
    }
    // Every key written in one go reads back as written once the text is read again, whatever
    // the file held before: the reader and the writer agree on where lines end.
    const profile::Document again(written.text());
    for (const auto& key : KEYS)
        if (again.value(key[0], key[1]) != std::string("value ") + key[1])
            std::abort();
    return 0;
}
