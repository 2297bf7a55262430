#pragma once
// Byte builders for the tests of the system-exclusive messages and the .SYX files.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The first `size` bytes, or the bytes padded with 0 to that size.
inline Bytes cut(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

// A JX-8P all-parameters tone message whose byte i (name and parameters) is fill + i.
inline Bytes jx8p_tone_message(std::uint8_t device = 0, std::uint8_t model = 0x21,
                               std::uint8_t fill = 10) {
    Bytes m = {0xF0, 0x41, 0x35, device, model, 0x20, 0x01};
    for (int i = 0; i < 59; ++i)
        m.push_back(static_cast<std::uint8_t>(fill + i));
    m.push_back(0xF7);
    return m;
}

// A JX-8P tone message with `data_bytes` bytes between its header and its F7 instead of 59.
inline Bytes jx8p_tone_message_of(int data_bytes) {
    Bytes m = jx8p_tone_message();
    m.resize(7);
    for (int i = 0; i < data_bytes; ++i)
        m.push_back(static_cast<std::uint8_t>(10 + i));
    m.push_back(0xF7);
    return m;
}

// A JX-8P patch message holding these seven parameter values.
inline Bytes jx8p_patch_message_of(const Bytes& values, std::uint8_t device = 0) {
    Bytes m = {0xF0, 0x41, 0x36, device, 0x21, 0x30, 0x01};
    for (std::uint8_t k = 0; k < 7; ++k) {
        m.push_back(k);
        m.push_back(values.at(k));
    }
    m.push_back(0xF7);
    return m;
}

// A JX-8P patch message whose parameter k holds first + k.
inline Bytes jx8p_patch_message(std::uint8_t device = 0, std::uint8_t first = 1) {
    Bytes values;
    for (std::uint8_t k = 0; k < 7; ++k)
        values.push_back(static_cast<std::uint8_t>(first + k));
    return jx8p_patch_message_of(values, device);
}

// An individual-parameter message F0 41 36 0n mm gg 01 pp vv F7: n the channel - 1, mm the model
// (21 JX-8P, 23 Alpha Juno, 24 MKS-70), gg the group (20 tone, 30 patch).
inline Bytes param_message(int channel_nibble, int model, int group, int p, int v) {
    return {0xF0,
            0x41,
            0x36,
            static_cast<std::uint8_t>(channel_nibble),
            static_cast<std::uint8_t>(model),
            static_cast<std::uint8_t>(group),
            0x01,
            static_cast<std::uint8_t>(p),
            static_cast<std::uint8_t>(v),
            0xF7};
}

// The JX-8P patch individual-parameter message F0 41 36 0n 21 30 01 pp vv F7.
inline Bytes patch_message(int p, int v, int channel_nibble = 0) {
    return param_message(channel_nibble, 0x21, 0x30, p, v);
}
