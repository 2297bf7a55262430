#pragma once

// A MIDI backend that records what would go out on the wire, and fails when told to.

#include "platform/midi.h"

#include <deque>

namespace platform {

struct Midi_Event {
    enum Kind { Open, Send, Close } kind;
    int handle;
    unsigned device;
    std::vector<std::uint8_t> bytes;
};

class Midi_Recorder : public Midi_Backend {
  public:
    std::vector<std::string> outputs{"Recorder Out"};
    std::vector<std::string> inputs{"Recorder In"};
    std::vector<Midi_Event> events;
    // Results handed out in order by the next calls; 0 once a queue is empty.
    std::deque<int> open_results;
    std::deque<int> send_results;
    std::deque<int> close_results;

    std::vector<std::string> output_names() override { return outputs; }
    std::vector<std::string> input_names() override { return inputs; }
    int open_output(unsigned device, int handle) override;
    int send(int handle, const std::uint8_t* bytes, std::size_t count) override;
    int close_output(int handle) override;

    // The bytes of every message that went out, in order.
    std::vector<std::vector<std::uint8_t>> sent() const;
    int count(Midi_Event::Kind kind) const;
};

// Installs a fresh recorder as the backend and returns it.
Midi_Recorder& midi_use_recorder();

} // namespace platform
