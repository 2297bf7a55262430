#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Reading .SYX tone files. The JX-8P/MKS-70 scanner and the Alpha Juno reader work on the
// bytes of a whole file and never look past its end; the program-level loader acts on what
// they find. Every data byte they hand out is 0..127: files in circulation carry bytes of 128
// or more inside tone messages, which are taken as 127. An F0 or F7 is never data: a message
// that holds one where its data should be was cut short, and is no tone.

// Files above this size are refused unread: no tone file comes anywhere near it.
constexpr size_t Syx_Max_File_Size = 1024 * 1024;

constexpr size_t Jx8p_File_Size = 89;
constexpr size_t Juno_File_Size = 57;
// The instrument's own all-parameters message: the 36 parameters and the ten name codes only.
constexpr size_t Juno_Short_File_Size = 54;

struct SyxMessage {
    enum class Kind {
        Tone,  // an all-parameters tone message "F0 41 35 ?? 21 20 01", complete
        Patch, // a patch message "F0 41 36 ?? 21 30 01" after a tone that began the file
        // any other message start that was examined: a foreign one, a tone message whose F7
        // does not follow its 59 data bytes, a tone or patch message whose data hold an F7 or
        // an F0, or one cut short by the file's end
        Other,
    };
    Kind kind = Kind::Other;
    // The tone message began at the file's first byte (tone messages only).
    bool at_start = false;
    std::array<uint8_t, 59> tone{};
    std::array<uint8_t, 7> patch{};
};

// Scans a JX-8P or MKS-70 file for message starts, in file order. The model byte must be the
// JX-8P's (21); the device byte may be anything. A tone message is 59 data bytes closed by F7.
std::vector<SyxMessage> scan_jx8p_file(const uint8_t* data, size_t size);

struct JunoFile {
    enum class Status { Ok, WrongLength, WrongHeader };
    Status status = Status::WrongLength;
    std::array<uint8_t, 49> tone{};
};

// An Alpha Juno file is 57 bytes, or 54 as the instrument sends a tone (bytes 46..48 of the tone
// are then 0): an Alpha Juno tone message on any channel, "F0 41 35 0n 23 20 01" ... F7. A
// message that ends early or is followed by another one in the file is of the wrong length.
JunoFile read_juno_file(const uint8_t* data, size_t size);
