/*
 * Replays scripted results for the three backend calls and logs what succeeded: each call takes
 * its next result from its own queue and appends an event only when that result is MIDI_OK, sent
 * and count read the log back, and midi_use_recorder installs a fresh recorder as the backend.
 */
#include "platform/midi_recorder.h"

namespace platform {

namespace {

// An empty queue answers MIDI_OK, so a test scripts just the failures: send_results
// {MIDI_ERR_DEVICE_GONE} fails the first send and lets later ones pass.
int take(std::deque<int>& queue) {
    if (queue.empty())
        return MIDI_OK;
    const int result = queue.front();
    queue.pop_front();
    return result;
}

} // namespace

int Midi_Recorder::open_output(unsigned device, int handle) {
    const int result = take(open_results);
    if (result == MIDI_OK)
        events.push_back({Midi_Event::Open, handle, device, {}});
    return result;
}

int Midi_Recorder::send(int handle, const std::uint8_t* bytes, std::size_t count) {
    const int result = take(send_results);
    if (result == MIDI_OK)
        events.push_back({Midi_Event::Send, handle, 0, {bytes, bytes + count}});
    return result;
}

int Midi_Recorder::close_output(int handle) {
    const int result = take(close_results);
    if (result == MIDI_OK)
        events.push_back({Midi_Event::Close, handle, 0, {}});
    return result;
}

std::vector<std::vector<std::uint8_t>> Midi_Recorder::sent() const {
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& e : events)
        if (e.kind == Midi_Event::Send)
            out.push_back(e.bytes);
    return out;
}

int Midi_Recorder::count(Midi_Event::Kind kind) const {
    int n = 0;
    for (const auto& e : events)
        n += e.kind == kind ? 1 : 0;
    return n;
}

Midi_Recorder& midi_use_recorder() {
    auto recorder = std::make_unique<Midi_Recorder>();
    // Taken before the move, which leaves recorder null.
    auto& ref = *recorder;
    midi_set_backend(std::move(recorder));
    return ref;
}

} // namespace platform
