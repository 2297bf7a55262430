// The real ports: the machine's MIDI systems, one after the other. Each system's client is made
// once for the whole run, in the background while the window system starts; the device lists are
// the systems' lists in order, and each open port's handle leads to its system.

#include "platform/midi.h"
#include "platform/midi_rtmidi.h"
#include "platform/midi_system.h"

#ifdef POLVANE_HAVE_JACK
#include "platform/midi_jack.h"
#endif

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#ifdef __linux__
#include <unistd.h>
#endif

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

const char* const CLIENT_NAME = "Polvane";
const char* const PORT_NAME = "Polvane out";

// A receiver that went away leaves a JACK or ALSA connection silently dead: sends still succeed.
// Before a send the device is looked for again when it was last seen longer ago than this, so a
// vanished device is reported at the next edit without a look at the list for every message.
constexpr auto PRESENCE_CHECK_INTERVAL = std::chrono::milliseconds(500);

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One client of the system behind RtMidi's `api`; nothing when the machine does not have it.
std::unique_ptr<Midi_System> connect_system(RtMidi::Api api) {
#ifdef __linux__
    // Without a sequencer device ALSA can only fail, and its library says so on the console.
    if (api == RtMidi::LINUX_ALSA && ::access("/dev/snd/seq", F_OK) != 0)
        return nullptr;
#endif
#ifdef POLVANE_HAVE_JACK
    // JACK's clients cost its server a great deal each: one of our own lists both directions and
    // sends, and is also the one look for a running server.
    if (api == RtMidi::UNIX_JACK)
        return Jack_Client::connect(CLIENT_NAME, PORT_NAME);
#endif
    return connect_rtmidi_system(api, CLIENT_NAME, PORT_NAME);
}

// The systems of the machine in the order of their devices in the lists, RtMidi's: on Linux the
// ALSA sequencer's ports first, then the ports of a running JACK server. A system missing on the
// machine adds nothing.
std::vector<std::unique_ptr<Midi_System>> connect_systems() {
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    std::vector<std::unique_ptr<Midi_System>> systems;
    for (const auto api : apis) {
        if (api == RtMidi::UNSPECIFIED || api == RtMidi::RTMIDI_DUMMY)
            continue;
        if (auto system = connect_system(api))
            systems.push_back(std::move(system));
    }
    return systems;
}

// The output port open on a system's client, and the device it is connected to.
struct Open_Port {
    int handle = -1;
    std::string device;
    Clock::time_point seen;
    bool gone = false;
};

struct System {
    std::unique_ptr<Midi_System> client;
    Open_Port port;
};

void mark_seen(Open_Port& port, bool present) {
    port.gone = !present;
    port.seen = Clock::now();
}

// Only asked while the output is open.
bool still_there(System& s) {
    mark_seen(s.port, listed(s.client->outputs(), s.port.device));
    return !s.port.gone;
}

struct Device {
    System* system;
    std::string name;
};

class Real_Backend : public Midi_Backend {
  public:
    // Connecting takes a while on JACK: it runs in the background until the lists are needed,
    // and goes on with the sending port until something is to be sent.
    Real_Backend() : listed_(lists_.get_future().share()), connecting_([this] { connect(); }) {}

    ~Real_Backend() override {
        connecting_.join();
        for (auto& s : systems_)
            if (s.port.handle != -1)
                s.client->close();
    }

    std::vector<std::string> output_names() override {
        outputs_.clear();
        std::vector<std::string> names;
        for (auto& s : systems()) {
            s.client->renew();
            const auto names_now = s.client->outputs();
            if (s.port.handle != -1)
                mark_seen(s.port, listed(names_now, s.port.device));
            for (const auto& name : names_now)
                outputs_.push_back({&s, name});
            names.insert(names.end(), names_now.begin(), names_now.end());
        }
        return names;
    }

    std::vector<std::string> input_names() override {
        std::vector<std::string> names;
        for (auto& s : systems()) {
            s.client->renew();
            const auto names_now = s.client->inputs();
            names.insert(names.end(), names_now.begin(), names_now.end());
        }
        return names;
    }

    int open_output(unsigned device, int handle) override {
        if (device >= outputs_.size())
            return MIDI_ERR_BAD_DEVICE;
        System& s = *outputs_[device].system;
        if (s.port.handle != -1)
            return MIDI_ERR_ALLOCATED;
        const std::string& name = outputs_[device].name;
        const int result = s.client->open(name);
        if (result != MIDI_OK)
            return result;
        s.port = {handle, name, Clock::now(), false};
        return MIDI_OK;
    }

    int send(int handle, const std::uint8_t* bytes, std::size_t count) override {
        System* s = system_of(handle);
        if (!s)
            return MIDI_ERR_INVALID_HANDLE;
        if (s->port.gone ||
            (Clock::now() - s->port.seen > PRESENCE_CHECK_INTERVAL && !still_there(*s)))
            return MIDI_ERR_DEVICE_GONE;
        if (s->client->send(bytes, count))
            return MIDI_OK;
        return still_there(*s) ? MIDI_ERR_UNSPECIFIED : MIDI_ERR_DEVICE_GONE;
    }

    int close_output(int handle) override {
        System* s = system_of(handle);
        if (!s)
            return MIDI_ERR_INVALID_HANDLE;
        s->client->close();
        s->port = {};
        return MIDI_OK;
    }

  private:
    // On the background thread: the lists first, then the rest of each client.
    void connect() {
        for (auto& client : connect_systems())
            systems_.push_back({std::move(client), {}});
        lists_.set_value();
        for (auto& s : systems_)
            s.client->finish_connecting();
    }

    std::vector<System>& systems() {
        listed_.wait();
        return systems_;
    }

    System* system_of(int handle) {
        if (handle == -1)
            return nullptr;
        for (auto& s : systems())
            if (s.port.handle == handle)
                return &s;
        return nullptr;
    }

    std::vector<System> systems_;
    std::promise<void> lists_;
    std::shared_future<void> listed_;
    std::vector<Device> outputs_;
    std::thread connecting_; // last: it starts once everything it uses is there
};

} // namespace

std::unique_ptr<Midi_Backend> make_real_backend() {
    return std::make_unique<Real_Backend>();
}

} // namespace platform
