#pragma once

// The MIDI calls the program's MIDI layer is written against: device lists, open, short and long
// messages, close and error texts, with Windows-style result codes (0 = done, positive = error).
// The machine's MIDI systems carry them on real ports; tests swap in the recording backend.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Result codes the MIDI layer knows by number.
constexpr int MIDI_OK = 0;
constexpr int MIDI_ERR_UNSPECIFIED = 1;
constexpr int MIDI_ERR_BAD_DEVICE = 2;
constexpr int MIDI_ERR_ALLOCATED = 4;
constexpr int MIDI_ERR_INVALID_HANDLE = 5;
constexpr int MIDI_ERR_DEVICE_GONE = 6;
constexpr int MIDI_ERR_INVALID_PARAM = 11;
constexpr int MIDI_ERR_UNPREPARED = 64;
constexpr int MIDI_ERR_STILL_PLAYING = 65;

// The device number that asks for the default device.
constexpr std::uint32_t MIDI_MAPPER = 0xFFFFFFFFu;

// A long message and its bookkeeping; it must stay untouched from prepare to unprepare.
struct Midi_Hdr {
    std::vector<std::uint8_t> data;
    std::uint32_t buffer_length = 0;
    std::uint32_t bytes_recorded = 0;
    std::uint32_t user = 0;
    std::uint32_t flags = 0;
};
constexpr std::uint32_t MIDI_HDR_PREPARED = 2;

// What a device backend does with whole messages; handles are chosen by the layer above it.
class Midi_Backend {
  public:
    virtual ~Midi_Backend() = default;
    virtual std::vector<std::string> output_names() = 0;
    virtual std::vector<std::string> input_names() = 0;
    virtual int open_output(unsigned device, int handle) = 0;
    virtual int send(int handle, const std::uint8_t* bytes, std::size_t count) = 0;
    virtual int close_output(int handle) = 0;
};

// Installs a backend; the default is the real one, on the machine's MIDI systems, created on
// first use.
void midi_set_backend(std::unique_ptr<Midi_Backend> backend);
Midi_Backend& midi_backend();
// Creates the default backend now: it connects to the MIDI systems in the background, so that
// this can run while the window system starts.
void midi_connect();
std::unique_ptr<Midi_Backend> make_real_backend();

unsigned midiOutGetNumDevs();
std::string midiOutGetDevCaps(unsigned device);
int midiOutOpen(int& handle, std::uint32_t device);
int midiOutShortMsg(int handle, std::uint32_t message);
int midiOutPrepareHeader(int handle, Midi_Hdr& hdr);
int midiOutLongMsg(int handle, Midi_Hdr& hdr);
int midiOutUnprepareHeader(int handle, Midi_Hdr& hdr);
int midiOutClose(int handle);
// False when the code has no text; `text` is then left alone.
bool midiOutGetErrorText(int code, std::string& text);

unsigned midiInGetNumDevs();
std::string midiInGetDevCaps(unsigned device);

// The bytes a short message carries: 1 to 3, by its status; empty when the status is no status.
std::vector<std::uint8_t> unpack_short_message(std::uint32_t message);
// The messages inside a long-message buffer: each F0 up to its F7.
std::vector<std::vector<std::uint8_t>> split_sysex(const std::vector<std::uint8_t>& bytes);
// A long message the layer sends: one or more whole F0 .. F7 messages back to back, with data
// bytes 0..7F between each F0 and its F7 and nothing outside them.
bool is_sysex_frames(const std::vector<std::uint8_t>& bytes);

} // namespace platform
