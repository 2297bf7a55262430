#pragma once
// The profile (INI) text format: "[section]" lines and "key=value" lines below them. Section and
// key names compare ignoring case; the first of duplicate sections or keys is the one that counts.
// Plain C++ so the fuzzer can reach it.

#include <optional>
#include <string>

namespace profile {

// The value, trimmed of blanks; nothing when the section or key is missing.
std::optional<std::string> read_value(const std::string& text, const std::string& section,
                                      const std::string& key);

// The text with the key set: its line replaced where it stands, else the key added at the end of
// its section, else the section added at the end. Every other byte stays as it was. A value that
// holds a line break or a NUL would forge lines of its own, so it is written empty.
std::string write_value(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value);

} // namespace profile
