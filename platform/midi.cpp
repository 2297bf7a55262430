/*
 * Implements the Windows-style MIDI output calls on top of one swappable backend, which is created
 * on first use unless one was installed. A count call reads the backend's names into cached lists,
 * and device numbers are positions in the list from the last count. Opening hands out increasing
 * handles and records each one with its device, and every later call first checks that its handle
 * is recorded. Short messages are cut to the 1 to 3 bytes their status calls for. Long messages
 * must first be prepared, which checks them as whole F0 .. F7 frames; sending checks them again,
 * splits them and sends each frame on its own.
 */
#include "platform/midi.h"

#include <map>

namespace platform {

namespace {

// Empty until a backend is installed or `midi_backend` makes the real one.
std::unique_ptr<Midi_Backend>& backend_slot() {
    static std::unique_ptr<Midi_Backend> backend;
    return backend;
}

// Names read by the last count call: device numbers are positions in these lists.
struct Device_Lists {
    std::vector<std::string> outputs;
    std::vector<std::string> inputs;
};

Device_Lists& lists() {
    static Device_Lists l;
    return l;
}

// Open handles mapped to their device numbers. Handles start at 1 and advance only on a successful
// open, so no handle is given out twice.
struct Open_Ports {
    std::map<int, unsigned> devices;
    int next_handle = 1;
};

Open_Ports& ports() {
    static Open_Ports p;
    return p;
}

bool is_open(int handle) {
    return ports().devices.count(handle) != 0;
}

} // namespace

void midi_set_backend(std::unique_ptr<Midi_Backend> backend) {
    backend_slot() = std::move(backend);
    // Lists and handles that came from the old backend mean nothing to the new one: old handles
    // are then refused as not open.
    lists() = {};
    ports() = {};
}

Midi_Backend& midi_backend() {
    auto& slot = backend_slot();
    if (!slot)
        slot = make_real_backend();
    return *slot;
}

// Only the creation matters here; the backend itself is not used.
void midi_connect() {
    midi_backend();
}

unsigned midiOutGetNumDevs() {
    lists().outputs = midi_backend().output_names();
    return static_cast<unsigned>(lists().outputs.size());
}

std::string midiOutGetDevCaps(unsigned device) {
    const auto& names = lists().outputs;
    // A number outside the last count's list gives an empty name.
    return device < names.size() ? names[device] : std::string();
}

unsigned midiInGetNumDevs() {
    lists().inputs = midi_backend().input_names();
    return static_cast<unsigned>(lists().inputs.size());
}

std::string midiInGetDevCaps(unsigned device) {
    const auto& names = lists().inputs;
    return device < names.size() ? names[device] : std::string();
}

int midiOutOpen(int& handle, std::uint32_t device) {
    // With no count taken yet, the list is read now so that the device number can be checked
    // against it.
    if (lists().outputs.empty())
        midiOutGetNumDevs();
    const auto count = lists().outputs.size();
    // The mapper means device 0, which an empty list refuses as a bad device.
    if (device == MIDI_MAPPER)
        device = 0;
    if (device >= count)
        return MIDI_ERR_BAD_DEVICE;
    // The candidate is used up only when the backend opens the port, so a failed open leaves the
    // same number for the next try.
    const int candidate = ports().next_handle;
    const int result = midi_backend().open_output(device, candidate);
    if (result != MIDI_OK)
        return result;
    ports().next_handle++;
    ports().devices[candidate] = device;
    handle = candidate;
    return MIDI_OK;
}

// Example: 0x00403C90 has status 0x90 and gives {0x90, 0x3C, 0x40}; 0x000005C3 has status 0xC3 and
// gives {0xC3, 0x05}. A first byte below 0x80, or one of F0, F4, F5 or F7, gives no bytes.
std::vector<std::uint8_t> unpack_short_message(std::uint32_t message) {
    const auto status = static_cast<std::uint8_t>(message & 0xFF);
    const auto data1 = static_cast<std::uint8_t>((message >> 8) & 0xFF);
    const auto data2 = static_cast<std::uint8_t>((message >> 16) & 0xFF);
    std::size_t length = 0;
    if (status >= 0x80 && status < 0xF0)
        length = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
    else if (status == 0xF1 || status == 0xF3)
        length = 2;
    else if (status == 0xF2)
        length = 3;
    else if (status == 0xF6 || status >= 0xF8)
        length = 1;
    std::vector<std::uint8_t> bytes{status, data1, data2};
    bytes.resize(length);
    return bytes;
}

int midiOutShortMsg(int handle, std::uint32_t message) {
    if (!is_open(handle))
        return MIDI_ERR_INVALID_HANDLE;
    const auto bytes = unpack_short_message(message);
    if (bytes.empty())
        return MIDI_ERR_INVALID_PARAM;
    // The status byte at position 0 is skipped; only the data bytes must stay within 0..7F.
    for (std::size_t i = 1; i < bytes.size(); ++i)
        if (bytes[i] > 0x7F)
            return MIDI_ERR_INVALID_PARAM;
    return midi_backend().send(handle, bytes.data(), bytes.size());
}

namespace {

std::vector<std::uint8_t> buffer_of(const Midi_Hdr& hdr) {
    return {hdr.data.begin(), hdr.data.begin() + hdr.buffer_length};
}

} // namespace

int midiOutPrepareHeader(int handle, Midi_Hdr& hdr) {
    if (!is_open(handle))
        return MIDI_ERR_INVALID_HANDLE;
    if (hdr.buffer_length == 0 || hdr.buffer_length > hdr.data.size())
        return MIDI_ERR_INVALID_PARAM;
    // A receiver would take a stray or unfinished message for the start of another one.
    if (!is_sysex_frames(buffer_of(hdr)))
        return MIDI_ERR_INVALID_PARAM;
    hdr.flags |= MIDI_HDR_PREPARED;
    return MIDI_OK;
}

// Bytes before the first F0 or between an F7 and the next F0 are dropped. A message with no F7 is
// kept unfinished, so {F0 41 F7 F0 43} gives {F0 41 F7} and {F0 43}.
std::vector<std::vector<std::uint8_t>> split_sysex(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::vector<std::uint8_t>> messages;
    std::vector<std::uint8_t>* current = nullptr;
    for (const auto b : bytes) {
        if (b == 0xF0) {
            messages.emplace_back();
            current = &messages.back();
        }
        if (!current)
            continue; // bytes outside a message have nowhere to go
        current->push_back(b);
        if (b == 0xF7)
            current = nullptr;
    }
    return messages;
}

// For example, {F0 41 F7} passes; an F0 inside an open message fails as a byte above 7F; an empty
// buffer fails.
bool is_sysex_frames(const std::vector<std::uint8_t>& bytes) {
    bool open = false;
    for (const auto b : bytes) {
        if (b == 0xF0 && !open)
            open = true;
        else if (b == 0xF7 && open)
            open = false;
        else if (!open || b > 0x7F)
            return false;
    }
    return !bytes.empty() && !open;
}

int midiOutLongMsg(int handle, Midi_Hdr& hdr) {
    if (!is_open(handle))
        return MIDI_ERR_INVALID_HANDLE;
    if (!(hdr.flags & MIDI_HDR_PREPARED))
        return MIDI_ERR_UNPREPARED;
    const std::vector<std::uint8_t> bytes = buffer_of(hdr);
    // The buffer must stay as prepared; one changed since is refused as a whole.
    if (!is_sysex_frames(bytes))
        return MIDI_ERR_INVALID_PARAM;
    // Stops at the first frame the backend refuses, and the frames before it have already been
    // sent.
    for (const auto& message : split_sysex(bytes)) {
        const int result = midi_backend().send(handle, message.data(), message.size());
        if (result != MIDI_OK)
            return result;
    }
    return MIDI_OK;
}

int midiOutUnprepareHeader(int handle, Midi_Hdr& hdr) {
    if (!is_open(handle))
        return MIDI_ERR_INVALID_HANDLE;
    // The flag is cleared whether or not it was set.
    hdr.flags &= ~MIDI_HDR_PREPARED;
    return MIDI_OK;
}

int midiOutClose(int handle) {
    if (!is_open(handle))
        return MIDI_ERR_INVALID_HANDLE;
    // When the backend fails to close, the handle stays recorded, so the close can be tried again.
    const int result = midi_backend().close_output(handle);
    if (result == MIDI_OK)
        ports().devices.erase(handle);
    return result;
}

bool midiOutGetErrorText(int code, std::string& text) {
    static const std::map<int, std::string> texts{
        {MIDI_ERR_UNSPECIFIED, "The MIDI driver reported an error."},
        {MIDI_ERR_BAD_DEVICE, "There is no MIDI device with this number."},
        {MIDI_ERR_ALLOCATED, "The MIDI device is already in use."},
        {MIDI_ERR_INVALID_HANDLE, "The MIDI device is not open."},
        {MIDI_ERR_DEVICE_GONE, "The MIDI device is no longer present."},
        {MIDI_ERR_INVALID_PARAM, "The MIDI message is not valid."},
        {MIDI_ERR_UNPREPARED, "The long MIDI message was not prepared."},
        {MIDI_ERR_STILL_PLAYING, "The MIDI device is still playing."},
    };
    // A code missing from the table leaves `text` as it was.
    const auto it = texts.find(code);
    if (it == texts.end())
        return false;
    text = it->second;
    return true;
}

} // namespace platform
