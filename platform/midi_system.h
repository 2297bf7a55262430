#pragma once

// One MIDI system of the machine (the ALSA sequencer, a JACK server) as the real backend uses it:
// one client, which lists the devices both ways and sends through one port of its own that opening
// connects to a device and closing disconnects. The client is made at the start; a JACK system
// whose server stopped makes a new one once a server runs again (`renew`).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Midi_System {
  public:
    virtual ~Midi_System() = default;

    // The ports by the names the system gives them, as they are now.
    virtual std::vector<std::string> outputs() = 0;
    virtual std::vector<std::string> inputs() = 0;
    // Connects the port to the output device of this name: MIDI_OK, MIDI_ERR_DEVICE_GONE when it
    // is not listed, MIDI_ERR_UNSPECIFIED when it cannot be connected.
    virtual int open(const std::string& device) = 0;
    // Hands one message to the open device: MIDI_OK; MIDI_ERR_DEVICE_GONE once the device has
    // left, which each system learns in its own way; MIDI_ERR_UNSPECIFIED when the message cannot
    // go out otherwise.
    virtual int send(const std::uint8_t* bytes, std::size_t count) = 0;
    virtual void close() = 0;

    // The slow rest of making the client, run in the background once every system has listed.
    virtual void finish_connecting() {}
    // Asked before each listing: a system whose server stopped makes a new client once one runs
    // again.
    virtual void renew() {}
};

} // namespace platform
