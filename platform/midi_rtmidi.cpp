// Real ports. Each MIDI system gets one client that sends, made once for the whole run (JACK's
// again after its server restarted): opening or closing the output connects or disconnects a port
// of it. The clients are made in the background while the window system starts. RtMidi serves
// every system but JACK, whose clients cost the server a great deal each: there one client of our
// own lists both directions and sends, and is also the one look for a running server. On Linux the
// lists hold the ALSA sequencer's ports first, then the ports of a running JACK server; a system
// missing on the machine adds nothing.

#include "platform/midi.h"
#include "platform/midi_system.h"

#include <rtmidi/RtMidi.h>

#ifdef POLVANE_HAVE_JACK
#include "platform/midi_jack.h"
#endif

#include <algorithm>
#include <chrono>
#include <future>
#include <iostream>
#include <sstream>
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

// RtMidi reports through this instead of printing or throwing once it is set.
struct Error_Sink {
    bool failed = false;
};

void on_rtmidi_error(RtMidiError::Type type, const std::string&, void* user) {
    if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING)
        static_cast<Error_Sink*>(user)->failed = true;
}

// RtMidi names a system that is not there on std::cerr while it makes the client, before an
// error callback can be set: what it writes is kept here instead, and means the system is absent.
class Caught_Warnings {
  public:
    Caught_Warnings() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~Caught_Warnings() { std::cerr.rdbuf(saved_); }
    Caught_Warnings(const Caught_Warnings&) = delete;
    Caught_Warnings& operator=(const Caught_Warnings&) = delete;
    bool any() const { return !text_.str().empty(); }

  private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

std::vector<RtMidi::Api> device_apis() {
    std::vector<RtMidi::Api> compiled;
    RtMidi::getCompiledApi(compiled);
    std::vector<RtMidi::Api> apis;
    for (const auto api : compiled) {
        if (api == RtMidi::UNSPECIFIED || api == RtMidi::RTMIDI_DUMMY)
            continue;
#ifdef __linux__
        // Without a sequencer device ALSA can only fail, and its library says so on the console.
        if (api == RtMidi::LINUX_ALSA && ::access("/dev/snd/seq", F_OK) != 0)
            continue;
#endif
        apis.push_back(api);
    }
    return apis;
}

template <class Client> std::unique_ptr<Client> make_client(RtMidi::Api api, Error_Sink& sink) {
    const Caught_Warnings warnings;
    std::unique_ptr<Client> client;
    try {
        // The constructor throws when the API has no system behind it (no ALSA sequencer).
        client = std::make_unique<Client>(api, CLIENT_NAME);
    } catch (const RtMidiError&) {
        return nullptr;
    }
    if (warnings.any())
        return nullptr;
    client->setErrorCallback(on_rtmidi_error, &sink);
    return client;
}

std::vector<std::string> names_of(RtMidi& client) {
    std::vector<std::string> names;
    try {
        const unsigned count = client.getPortCount();
        for (unsigned i = 0; i < count; ++i)
            names.push_back(client.getPortName(i));
    } catch (const RtMidiError&) {
    }
    return names;
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A system RtMidi reaches: its clients are made in a moment; they list, and the output client
// sends.
class Rtmidi_System : public Midi_System {
  public:
    // False when the API has no system behind it on this machine.
    bool connect(RtMidi::Api api) {
        // A system that is not there is asked once, by its output client.
        out_ = make_client<RtMidiOut>(api, out_sink_);
        if (!out_)
            return false;
        in_ = make_client<RtMidiIn>(api, in_sink_);
        return true;
    }

    std::vector<std::string> outputs() override { return names_of(*out_); }
    std::vector<std::string> inputs() override {
        return in_ ? names_of(*in_) : std::vector<std::string>{};
    }

    int open(const std::string& device) override {
        // Port numbers move when others come and go; the name is what was chosen.
        const auto names = outputs();
        const auto at = std::find(names.begin(), names.end(), device);
        if (at == names.end())
            return MIDI_ERR_DEVICE_GONE;
        out_sink_.failed = false;
        try {
            out_->openPort(unsigned(at - names.begin()), PORT_NAME);
        } catch (const RtMidiError&) {
            out_sink_.failed = true;
        }
        if (out_sink_.failed || !out_->isPortOpen()) {
            close();
            return MIDI_ERR_UNSPECIFIED;
        }
        return MIDI_OK;
    }

    bool send(const std::uint8_t* bytes, std::size_t count) override {
        out_sink_.failed = false;
        try {
            out_->sendMessage(bytes, count);
        } catch (const RtMidiError&) {
            out_sink_.failed = true;
        }
        return !out_sink_.failed;
    }

    void close() override {
        try {
            out_->closePort();
        } catch (const RtMidiError&) {
        }
    }

  private:
    Error_Sink out_sink_;
    Error_Sink in_sink_;
    std::unique_ptr<RtMidiOut> out_;
    // Lists the inputs.
    std::unique_ptr<RtMidiIn> in_;
};

std::unique_ptr<Midi_System> connect_system(RtMidi::Api api) {
#ifdef POLVANE_HAVE_JACK
    if (api == RtMidi::UNIX_JACK)
        return Jack_Client::connect(CLIENT_NAME, PORT_NAME);
#endif
    auto system = std::make_unique<Rtmidi_System>();
    if (!system->connect(api))
        return nullptr;
    return system;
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

class Rtmidi_Backend : public Midi_Backend {
  public:
    // Connecting takes a while on JACK: it runs in the background until the lists are needed,
    // and goes on with the sending port until something is to be sent.
    Rtmidi_Backend() : listed_(lists_.get_future().share()), connecting_([this] { connect(); }) {}

    ~Rtmidi_Backend() override {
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
        for (const auto api : device_apis())
            if (auto client = connect_system(api))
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

std::unique_ptr<Midi_Backend> make_rtmidi_backend() {
    return std::make_unique<Rtmidi_Backend>();
}

} // namespace platform
