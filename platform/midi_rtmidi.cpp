// Real ports through RtMidi. Each MIDI system gets one output and one input client, made once for
// the whole run: the device lists come from them, and opening or closing the output connects or
// disconnects a port of the output client. On Linux the lists hold the ALSA sequencer's ports
// first, then the ports of a running JACK server; a system missing on the machine adds nothing.

#include "platform/midi.h"

#include <rtmidi/RtMidi.h>

#ifdef POLVANE_HAVE_JACK
#include <jack/jack.h>
#endif

#include <chrono>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>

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

#ifdef POLVANE_HAVE_JACK
void say_nothing(const char*) {}
#endif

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

std::optional<unsigned> find_name(const std::vector<std::string>& names, const std::string& name) {
    for (unsigned i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return i;
    return std::nullopt;
}

// Port numbers move when others come and go; the name is what was chosen.
std::optional<unsigned> index_of(RtMidi& client, const std::string& name) {
    return find_name(names_of(client), name);
}

// The output port open on a system's client, and the device it is connected to.
struct Open_Port {
    int handle = -1;
    std::string device;
    unsigned index = 0; // where the device stood in the list when it was last seen
    Clock::time_point seen;
    bool gone = false;
};

// One MIDI system and its two clients.
struct System {
    std::unique_ptr<RtMidiOut> out;
    std::unique_ptr<RtMidiIn> in;
    Error_Sink out_sink;
    Error_Sink in_sink;
    Open_Port port;
};

using Systems = std::vector<std::unique_ptr<System>>;

Systems connect_systems() {
#ifdef POLVANE_HAVE_JACK
    // JACK's library prints on the console when no server runs.
    jack_set_error_function(say_nothing);
    jack_set_info_function(say_nothing);
#endif
    Systems systems;
    for (const auto api : device_apis()) {
        auto s = std::make_unique<System>();
        // A system that is not there is asked once, by its output client.
        s->out = make_client<RtMidiOut>(api, s->out_sink);
        if (!s->out)
            continue;
        s->in = make_client<RtMidiIn>(api, s->in_sink);
        systems.push_back(std::move(s));
    }
    return systems;
}

void mark_seen(Open_Port& port, std::optional<unsigned> index) {
    port.gone = !index;
    port.index = index.value_or(0);
    port.seen = Clock::now();
}

// Looks whether the open port's device is still listed, where it stood or anywhere.
bool still_there(System& s) {
    std::string at_index;
    try {
        at_index = s.out->getPortName(s.port.index);
    } catch (const RtMidiError&) {
    }
    mark_seen(s.port, at_index == s.port.device ? std::optional<unsigned>(s.port.index)
                                                : index_of(*s.out, s.port.device));
    return !s.port.gone;
}

void close_port(System& s) {
    try {
        // JACK's client first lets the messages still waiting go out.
        s.out->closePort();
    } catch (const RtMidiError&) {
    }
    s.port = {};
}

struct Device {
    System* system;
    std::string name;
};

class Rtmidi_Backend : public Midi_Backend {
  public:
    // Connecting takes a while on JACK: it runs in the background until the lists are needed.
    Rtmidi_Backend()
        : connecting_(std::async(std::launch::async | std::launch::deferred, connect_systems)) {}

    ~Rtmidi_Backend() override {
        for (auto& s : systems())
            if (s->port.handle != -1)
                close_port(*s);
    }

    std::vector<std::string> output_names() override {
        outputs_.clear();
        std::vector<std::string> names;
        for (auto& s : systems()) {
            const auto listed = names_of(*s->out);
            if (s->port.handle != -1)
                mark_seen(s->port, find_name(listed, s->port.device));
            for (const auto& name : listed)
                outputs_.push_back({s.get(), name});
            names.insert(names.end(), listed.begin(), listed.end());
        }
        return names;
    }

    std::vector<std::string> input_names() override {
        std::vector<std::string> names;
        for (auto& s : systems())
            if (s->in)
                for (auto& name : names_of(*s->in))
                    names.push_back(std::move(name));
        return names;
    }

    int open_output(unsigned device, int handle) override {
        if (device >= outputs_.size())
            return MIDI_ERR_BAD_DEVICE;
        System& s = *outputs_[device].system;
        if (s.port.handle != -1)
            return MIDI_ERR_ALLOCATED;
        const std::string& name = outputs_[device].name;
        const auto index = index_of(*s.out, name);
        if (!index)
            return MIDI_ERR_DEVICE_GONE;
        s.out_sink.failed = false;
        try {
            s.out->openPort(*index, PORT_NAME);
        } catch (const RtMidiError&) {
            s.out_sink.failed = true;
        }
        if (s.out_sink.failed || !s.out->isPortOpen()) {
            close_port(s);
            return MIDI_ERR_UNSPECIFIED;
        }
        s.port = {handle, name, *index, Clock::now(), false};
        return MIDI_OK;
    }

    int send(int handle, const std::uint8_t* bytes, std::size_t count) override {
        System* s = system_of(handle);
        if (!s)
            return MIDI_ERR_INVALID_HANDLE;
        if (s->port.gone ||
            (Clock::now() - s->port.seen > PRESENCE_CHECK_INTERVAL && !still_there(*s)))
            return MIDI_ERR_DEVICE_GONE;
        s->out_sink.failed = false;
        try {
            s->out->sendMessage(bytes, count);
        } catch (const RtMidiError&) {
            s->out_sink.failed = true;
        }
        if (!s->out_sink.failed)
            return MIDI_OK;
        return still_there(*s) ? MIDI_ERR_UNSPECIFIED : MIDI_ERR_DEVICE_GONE;
    }

    int close_output(int handle) override {
        System* s = system_of(handle);
        if (!s)
            return MIDI_ERR_INVALID_HANDLE;
        close_port(*s);
        return MIDI_OK;
    }

  private:
    Systems& systems() {
        if (connecting_.valid())
            systems_ = connecting_.get();
        return systems_;
    }

    System* system_of(int handle) {
        if (handle == -1)
            return nullptr;
        for (auto& s : systems())
            if (s->port.handle == handle)
                return s.get();
        return nullptr;
    }

    std::future<Systems> connecting_;
    Systems systems_;
    std::vector<Device> outputs_;
};

} // namespace

std::unique_ptr<Midi_Backend> make_rtmidi_backend() {
    return std::make_unique<Rtmidi_Backend>();
}

} // namespace platform
