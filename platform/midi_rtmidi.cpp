#include "platform/midi_rtmidi.h"

#include "platform/midi.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// A receiver that went away leaves an ALSA connection silently dead: sends still succeed. Before a
// send the device is looked for again when it was last seen longer ago than this, so a vanished
// device is reported at the next edit without a look at the list for every message.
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

template <class Client>
std::unique_ptr<Client> make_client(RtMidi::Api api, const char* name, Error_Sink& sink) {
    const Caught_Warnings warnings;
    std::unique_ptr<Client> client;
    try {
        // The constructor throws when the API has no system behind it (no ALSA sequencer).
        client = std::make_unique<Client>(api, name);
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

// A system RtMidi reaches: its clients are made in a moment; they list, and the output client
// sends.
class Rtmidi_System : public Midi_System {
  public:
    explicit Rtmidi_System(const char* port_name) : port_name_(port_name) {}

    // False when the API has no system behind it on this machine.
    bool connect(RtMidi::Api api, const char* client_name) {
        // A system that is not there is asked once, by its output client.
        out_ = make_client<RtMidiOut>(api, client_name, out_sink_);
        if (!out_)
            return false;
        in_ = make_client<RtMidiIn>(api, client_name, in_sink_);
        return true;
    }

    // A listing while the output is open also tells whether the device is still there.
    std::vector<std::string> outputs() override {
        auto names = names_of(*out_);
        if (!device_.empty())
            mark_seen(std::find(names.begin(), names.end(), device_) != names.end());
        return names;
    }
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
            out_->openPort(unsigned(at - names.begin()), port_name_);
        } catch (const RtMidiError&) {
            out_sink_.failed = true;
        }
        if (out_sink_.failed || !out_->isPortOpen()) {
            close();
            return MIDI_ERR_UNSPECIFIED;
        }
        device_ = device;
        mark_seen(true);
        return MIDI_OK;
    }

    int send(const std::uint8_t* bytes, std::size_t count) override {
        if (gone_ || (Clock::now() - seen_ > PRESENCE_CHECK_INTERVAL && !still_there()))
            return MIDI_ERR_DEVICE_GONE;
        out_sink_.failed = false;
        try {
            out_->sendMessage(bytes, count);
        } catch (const RtMidiError&) {
            out_sink_.failed = true;
        }
        if (!out_sink_.failed)
            return MIDI_OK;
        return still_there() ? MIDI_ERR_UNSPECIFIED : MIDI_ERR_DEVICE_GONE;
    }

    void close() override {
        try {
            out_->closePort();
        } catch (const RtMidiError&) {
        }
        device_.clear();
    }

  private:
    void mark_seen(bool present) {
        gone_ = !present;
        seen_ = Clock::now();
    }
    bool still_there() {
        outputs();
        return !gone_;
    }

    std::string port_name_;
    Error_Sink out_sink_;
    Error_Sink in_sink_;
    std::unique_ptr<RtMidiOut> out_;
    // Lists the inputs.
    std::unique_ptr<RtMidiIn> in_;
    // The device the output is open to, when it is, and when it was last looked for.
    std::string device_;
    Clock::time_point seen_;
    bool gone_ = false;
};

} // namespace

std::unique_ptr<Midi_System> connect_rtmidi_system(RtMidi::Api api, const char* client_name,
                                                   const char* port_name) {
    auto system = std::make_unique<Rtmidi_System>(port_name);
    if (!system->connect(api, client_name))
        return nullptr;
    return system;
}

} // namespace platform
