#include "core/syx_format.h"

#include "core/sysex_codec.h"

namespace {

constexpr size_t header_size = 7;
constexpr size_t tone_size = 59;
// Seven pairs of parameter number and value.
constexpr size_t patch_pairs_size = 14;

bool matches(const uint8_t* h, uint8_t kind, uint8_t level) {
    return h[0] == 0xF0 && h[1] == 0x41 && h[2] == kind && h[4] == 0x21 && h[5] == level &&
           h[6] == 0x01;
}

// "F0 41 35 0n 23 20 01": an Alpha Juno tone on any of the 16 channels.
bool is_juno_tone_header(const uint8_t* h) {
    return h[0] == 0xF0 && h[1] == 0x41 && h[2] == 0x35 && h[3] <= 0x0F && h[4] == 0x23 &&
           h[5] == 0x20 && h[6] == 0x01;
}

// An F7 among a message's data bytes ended it early, an F0 began another message: the bytes are
// not all the message's own. Other bytes of 128 or more are data as circulating files carry it.
bool all_own_data(const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i)
        if (data[i] == 0xF0 || data[i] == 0xF7)
            return false;
    return true;
}

} // namespace

std::vector<SyxMessage> scan_jx8p_file(const uint8_t* data, size_t size) {
    std::vector<SyxMessage> found;
    if (size > Syx_Max_File_Size)
        return found;
    bool tone_at_start = false;
    size_t p = 0;
    while (p < size) {
        if (data[p] == 0xF0) {
            if (size - p < header_size)
                break;
            const bool at_start = p == 0;
            const uint8_t* h = data + p;
            p += header_size;
            SyxMessage msg;
            // A message one byte short or long would shift the tone's bytes, or take its F7 as a
            // value, and one cut short would take the next message's bytes: it is no tone, and
            // is passed over as any other message is.
            if (matches(h, 0x35, 0x20) && size - p > tone_size && data[p + tone_size] == 0xF7 &&
                all_own_data(data + p, tone_size)) {
                tone_at_start = at_start;
                msg.kind = SyxMessage::Kind::Tone;
                msg.at_start = at_start;
                for (size_t i = 0; i < tone_size; ++i)
                    msg.tone[i] = data_byte(data[p + i]);
                p += tone_size;
            } else if (tone_at_start && matches(h, 0x36, 0x30)) {
                if (size - p < patch_pairs_size) {
                    p = size;
                } else if (all_own_data(data + p, patch_pairs_size)) {
                    msg.kind = SyxMessage::Kind::Patch;
                    for (size_t k = 0; k < 7; ++k)
                        msg.patch[k] = data_byte(data[p + 2 * k + 1]);
                    // Leaves the last value byte to be looked at as an ordinary byte.
                    p += patch_pairs_size - 2;
                }
            }
            found.push_back(msg);
        }
        ++p;
    }
    return found;
}

JunoFile read_juno_file(const uint8_t* data, size_t size) {
    JunoFile file;
    if (size != Juno_File_Size && size != Juno_Short_File_Size)
        return file;
    if (!is_juno_tone_header(data) || data[size - 1] != 0xF7) {
        file.status = JunoFile::Status::WrongHeader;
        return file;
    }
    // The tone message ends before the file does, or another begins in it: the message is not
    // of a tone's length.
    const size_t taken = size - header_size - 1;
    if (!all_own_data(data + header_size, taken))
        return file;
    file.status = JunoFile::Status::Ok;
    for (size_t i = 0; i < taken; ++i)
        file.tone[i] = data_byte(data[header_size + i]);
    return file;
}
