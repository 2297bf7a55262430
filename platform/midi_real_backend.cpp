// The real ports: the machine's MIDI systems, one after the other. Each system's client is made
// in the background while the window system starts (a JACK system's anew after its server
// restarted); the device lists are the systems' lists in order, and each open port's handle leads
// to its system.

#include "platform/midi.h"
#include "platform/midi_rtmidi.h"
#include "platform/midi_system.h"

#ifdef POLVANE_HAVE_JACK
#include "platform/midi_jack.h"
#endif

#include <future>
#include <thread>

#ifdef __linux__
#include <unistd.h>
#endif

namespace platform {

namespace {

const char* const CLIENT_NAME = "Polvane";
const char* const PORT_NAME = "Polvane out";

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

// A system's client, and the handle of the output open on it (-1 when closed).
struct System {
    std::unique_ptr<Midi_System> client;
    int handle = -1;
};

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
            if (s.handle != -1)
                s.client->close();
    }

    std::vector<std::string> output_names() override {
        outputs_.clear();
        std::vector<std::string> names;
        for (auto& s : systems()) {
            s.client->renew();
            const auto names_now = s.client->outputs();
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
        if (s.handle != -1)
            return MIDI_ERR_ALLOCATED;
        const int result = s.client->open(outputs_[device].name);
        if (result != MIDI_OK)
            return result;
        s.handle = handle;
        return MIDI_OK;
    }

    int send(int handle, const std::uint8_t* bytes, std::size_t count) override {
        System* s = system_of(handle);
        if (!s)
            return MIDI_ERR_INVALID_HANDLE;
        return s->client->send(bytes, count);
    }

    int close_output(int handle) override {
        System* s = system_of(handle);
        if (!s)
            return MIDI_ERR_INVALID_HANDLE;
        s->client->close();
        s->handle = -1;
        return MIDI_OK;
    }

  private:
    // On the background thread: the lists first, then the rest of each client.
    void connect() {
        for (auto& client : connect_systems())
            systems_.push_back({std::move(client)});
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
            if (s.handle == handle)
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
