// Real ports. Each MIDI system gets one client that sends, made once for the whole run (JACK's
// again after its server restarted): opening or closing the output connects or disconnects a port
// of it. The clients are made in the background while the window system starts. RtMidi serves
// every system but JACK, whose clients cost the server a great deal each: there one client of our
// own lists both directions and sends, and is also the one look for a running server. On Linux the
// lists hold the ALSA sequencer's ports first, then the ports of a running JACK server; a system
// missing on the machine adds nothing.

#include "platform/midi.h"

#include <rtmidi/RtMidi.h>

#ifdef POLVANE_HAVE_JACK
#include "platform/midi_jack.h"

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
    // Lists the inputs of an RtMidi system.
    std::unique_ptr<RtMidiIn> in;
#ifdef POLVANE_HAVE_JACK
    // Instead of both on JACK. Its port is registered in the background after the lists are read:
    // until then the lists read at the start stand in for its live ones.
    std::unique_ptr<Jack_Client> jack;
    std::vector<std::string> outputs;
    std::vector<std::string> inputs;
#endif
    Error_Sink out_sink;
    Error_Sink in_sink;
    Open_Port port;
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
// The JACK server admits and lets go of clients one at a time, each taking a period or two of its
// clock and a lock of its whole shared segment: the one client reads the lists at once, and takes
// part in the cycles later.
std::unique_ptr<System> jack_system() {
    auto jack = Jack_Client::connect(CLIENT_NAME);
    if (!jack)
        return nullptr;
    auto s = std::make_unique<System>();
    s->outputs = jack->outputs();
    s->inputs = jack->inputs();
    s->jack = std::move(jack);
    return s;
}
#endif

// The output devices as they are now; JACK's as read at the start while its port is being made.
std::vector<std::string> outputs_now(System& s, bool jack_ready) {
#ifdef POLVANE_HAVE_JACK
    if (s.jack)
        return jack_ready ? s.jack->outputs() : s.outputs;
#else
    (void)jack_ready;
#endif
    return names_of(*s.out);
}

std::vector<std::string> inputs_now(System& s, bool jack_ready) {
#ifdef POLVANE_HAVE_JACK
    if (s.jack)
        return jack_ready ? s.jack->inputs() : s.inputs;
#else
    (void)jack_ready;
#endif
    return s.in ? names_of(*s.in) : std::vector<std::string>{};
}

void mark_seen(Open_Port& port, bool listed) {
    port.gone = !listed;
    port.seen = Clock::now();
}

// Only asked while the output is open, when JACK's client is ready.
bool still_there(System& s) {
    mark_seen(s.port, find_name(outputs_now(s, true), s.port.device).has_value());
    return !s.port.gone;
}

void close_port(System& s) {
#ifdef POLVANE_HAVE_JACK
    if (s.jack) {
        // First lets the messages still waiting go out.
        s.jack->close();
        s.port = {};
        return;
    }
#endif
    try {
        s.out->closePort();
    } catch (const RtMidiError&) {
    }
    s.port = {};
}

// Opens the port and connects it to the device at `index` of its live list.
bool open_port(System& s, const std::string& name, unsigned index) {
#ifdef POLVANE_HAVE_JACK
    if (s.jack)
        return s.jack->open(name);
#else
    (void)name;
#endif
    s.out_sink.failed = false;
    try {
        s.out->openPort(index, PORT_NAME);
    } catch (const RtMidiError&) {
        s.out_sink.failed = true;
    }
    if (s.out_sink.failed || !s.out->isPortOpen()) {
        close_port(s);
        return false;
    }
    return true;
}

bool send_message(System& s, const std::uint8_t* bytes, std::size_t count) {
#ifdef POLVANE_HAVE_JACK
    if (s.jack)
        return s.jack->send(bytes, count);
#endif
    s.out_sink.failed = false;
    try {
        s.out->sendMessage(bytes, count);
    } catch (const RtMidiError&) {
        s.out_sink.failed = true;
    }
    return !s.out_sink.failed;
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
    // and goes on with the sending port until something is to be sent.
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
            renew_sender(*s);
            const auto listed = outputs_now(*s, is_ready(senders_));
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
            renew_sender(*s);
            const auto listed = inputs_now(*s, is_ready(senders_));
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
        if (!sender_ready(s))
            return MIDI_ERR_UNSPECIFIED;
        // Port numbers move when others come and go; the name is what was chosen.
        const std::string& name = outputs_[device].name;
        const auto index = find_name(outputs_now(s, true), name);
        if (!index)
            return MIDI_ERR_DEVICE_GONE;
        if (!open_port(s, name, *index))
            return MIDI_ERR_UNSPECIFIED;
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
        if (send_message(*s, bytes, count))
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
    // On the background thread: the lists first, then the ports that send.
    void connect() {
#ifdef POLVANE_HAVE_JACK
        // JACK's library prints on the console when no server runs.
        jack_set_error_function(say_nothing);
        jack_set_info_function(say_nothing);
#endif
        for (const auto api : device_apis()) {
#ifdef POLVANE_HAVE_JACK
            if (api == RtMidi::UNIX_JACK) {
                if (auto s = jack_system())
                    systems_.push_back(std::move(s));
                continue;
            }
#endif
            if (auto s = rtmidi_system(api))
                systems_.push_back(std::move(s));
        }
        lists_.set_value();
#ifdef POLVANE_HAVE_JACK
        for (auto& s : systems_)
            if (s->jack)
                s->jack->activate(PORT_NAME);
#endif
        senders_made_.set_value();
    }

    Systems& systems() {
        listed_.wait();
        return systems_;
    }

    // A JACK server that stopped took the client with it: asking for the devices makes a new one
    // once a server runs again.
    void renew_sender(System& s) {
#ifdef POLVANE_HAVE_JACK
        if (s.jack && is_ready(senders_))
            s.jack->renew();
#else
        (void)s;
#endif
    }

    // Whether the system can send, waited for while JACK's port is still being made.
    bool sender_ready(System& s) {
#ifdef POLVANE_HAVE_JACK
        if (s.jack) {
            senders_.wait();
            return s.jack->is_active();
        }
#endif
        return s.out != nullptr;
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
