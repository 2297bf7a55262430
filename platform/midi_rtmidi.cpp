// Real ports through RtMidi. Each MIDI system gets one client that sends, made once for the whole
// run: opening or closing the output connects or disconnects a port of it. The device lists are
// read once in the background while the window system starts; JACK's come from a plain JACK client
// that is also the one look for a running server, and the sending client is made after them. On
// Linux the lists hold the ALSA sequencer's ports first, then the ports of a running JACK server;
// a system missing on the machine adds nothing.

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
#include <thread>

#ifdef __linux__
#include <unistd.h>
#endif

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

const char* const CLIENT_NAME = "Polvane";
const char* const PORT_NAME = "Polvane out";
#ifdef POLVANE_HAVE_JACK
const char* const LISTING_CLIENT_NAME = "Polvane lists";
#endif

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
    Clock::time_point seen;
    bool gone = false;
};

// One MIDI system: the client that sends, and where its device lists come from.
struct System {
    std::unique_ptr<RtMidiOut> out;
    // Lists the inputs where no JACK client of our own does.
    std::unique_ptr<RtMidiIn> in;
    Error_Sink out_sink;
    Error_Sink in_sink;
    Open_Port port;
    // JACK's sending client is made after the lists, read by another client: they stand in for
    // its live list until it is there, and stay the list of inputs.
    bool sender_later = false;
    std::vector<std::string> outputs;
    std::vector<std::string> inputs;
};

using Systems = std::vector<std::unique_ptr<System>>;

// ALSA's clients are made in a moment; they list, and the output client sends.
std::unique_ptr<System> rtmidi_system(RtMidi::Api api) {
    auto s = std::make_unique<System>();
    // A system that is not there is asked once, by its output client.
    s->out = make_client<RtMidiOut>(api, s->out_sink);
    if (!s->out)
        return nullptr;
    s->in = make_client<RtMidiIn>(api, s->in_sink);
    return s;
}

#ifdef POLVANE_HAVE_JACK
std::vector<std::string> jack_ports(jack_client_t* client, unsigned long direction) {
    std::vector<std::string> names;
    if (const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, direction)) {
        for (const char** p = ports; *p; ++p)
            names.emplace_back(*p);
        jack_free(ports);
    }
    return names;
}

// The JACK server admits and lets go of clients one at a time, each taking up to a period or two
// of its clock. A plain client, never activated and without ports, reads both lists in the order
// RtMidi gives them; it is also the one look for a running server. It has a name of its own, so
// that the sending client, made while it is still there, gets the program's name.
jack_client_t* list_jack(System& s) {
    jack_client_t* client = jack_client_open(LISTING_CLIENT_NAME, JackNoStartServer, nullptr);
    if (!client)
        return nullptr;
    s.sender_later = true;
    s.outputs = jack_ports(client, JackPortIsInput); // a device we send to takes input
    s.inputs = jack_ports(client, JackPortIsOutput);
    return client;
}
#endif

void mark_seen(Open_Port& port, bool listed) {
    port.gone = !listed;
    port.seen = Clock::now();
}

bool still_there(System& s) {
    mark_seen(s.port, index_of(*s.out, s.port.device).has_value());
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

bool is_ready(const std::shared_future<void>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

class Rtmidi_Backend : public Midi_Backend {
  public:
    // Connecting takes a while on JACK: it runs in the background until the lists are needed,
    // and goes on with the sending clients until something is to be sent.
    Rtmidi_Backend()
        : listed_(lists_.get_future().share()), senders_(senders_made_.get_future().share()),
          connecting_([this] { connect(); }) {}

    ~Rtmidi_Backend() override {
        connecting_.join();
        for (auto& s : systems_)
            if (s->port.handle != -1)
                close_port(*s);
    }

    std::vector<std::string> output_names() override {
        outputs_.clear();
        std::vector<std::string> names;
        for (auto& s : systems()) {
            const bool live = !s->sender_later || (is_ready(senders_) && s->out);
            const auto listed = live ? names_of(*s->out) : s->outputs;
            if (s->port.handle != -1)
                mark_seen(s->port, find_name(listed, s->port.device).has_value());
            for (const auto& name : listed)
                outputs_.push_back({s.get(), name});
            names.insert(names.end(), listed.begin(), listed.end());
        }
        return names;
    }

    std::vector<std::string> input_names() override {
        std::vector<std::string> names;
        for (auto& s : systems()) {
            const auto listed = s->in ? names_of(*s->in) : s->inputs;
            names.insert(names.end(), listed.begin(), listed.end());
        }
        return names;
    }

    int open_output(unsigned device, int handle) override {
        if (device >= outputs_.size())
            return MIDI_ERR_BAD_DEVICE;
        System& s = *outputs_[device].system;
        if (s.port.handle != -1)
            return MIDI_ERR_ALLOCATED;
        if (!sender(s))
            return MIDI_ERR_UNSPECIFIED;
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
    // On the background thread: the lists first, then the clients that send.
    void connect() {
#ifdef POLVANE_HAVE_JACK
        // JACK's library prints on the console when no server runs.
        jack_set_error_function(say_nothing);
        jack_set_info_function(say_nothing);
        jack_client_t* lister = nullptr;
#endif
        for (const auto api : device_apis()) {
#ifdef POLVANE_HAVE_JACK
            if (api == RtMidi::UNIX_JACK) {
                auto s = std::make_unique<System>();
                if ((lister = list_jack(*s)))
                    systems_.push_back(std::move(s));
                continue;
            }
#endif
            if (auto s = rtmidi_system(api))
                systems_.push_back(std::move(s));
        }
        lists_.set_value();
        for (auto& s : systems_)
            if (s->sender_later)
                s->out = make_client<RtMidiOut>(RtMidi::UNIX_JACK, s->out_sink);
        senders_made_.set_value();
#ifdef POLVANE_HAVE_JACK
        // Closed only now: the server's segment stays mapped from one client to the next.
        if (lister)
            jack_client_close(lister);
#endif
    }

    Systems& systems() {
        listed_.wait();
        return systems_;
    }

    // The system's sending client, waited for when it is still being made.
    RtMidiOut* sender(System& s) {
        if (s.sender_later)
            senders_.wait();
        return s.out.get();
    }

    System* system_of(int handle) {
        if (handle == -1)
            return nullptr;
        for (auto& s : systems())
            if (s->port.handle == handle)
                return s.get();
        return nullptr;
    }

    Systems systems_;
    std::promise<void> lists_;
    std::promise<void> senders_made_;
    std::shared_future<void> listed_;
    std::shared_future<void> senders_;
    std::vector<Device> outputs_;
    std::thread connecting_; // last: it starts once everything it uses is there
};

} // namespace

std::unique_ptr<Midi_Backend> make_rtmidi_backend() {
    return std::make_unique<Rtmidi_Backend>();
}

} // namespace platform
