// Real ports through RtMidi. On Linux the list holds the ALSA sequencer's ports first, then the
// ports of a running JACK server; an API that is missing on the machine adds nothing.

#include "platform/midi.h"

#include <rtmidi/RtMidi.h>

#ifdef POLVANE_HAVE_JACK
#include <jack/jack.h>
#endif

#include <map>

#ifdef __linux__
#include <unistd.h>
#endif

namespace platform {

namespace {

const char* const CLIENT_NAME = "Polvane";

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

// RtMidi's JACK ports print to the console when no server runs, before an error callback can be
// set; a quiet probe first keeps them from being made.
bool jack_server_running() {
    jack_set_error_function(say_nothing);
    jack_set_info_function(say_nothing);
    jack_client_t* probe = jack_client_open(CLIENT_NAME, JackNoStartServer, nullptr);
    if (!probe)
        return false;
    jack_client_close(probe);
    return true;
}
#else
// Without JACK's own library RtMidi is left to find the server itself.
bool jack_server_running() {
    return true;
}
#endif

std::vector<RtMidi::Api> device_apis() {
    std::vector<RtMidi::Api> compiled;
    RtMidi::getCompiledApi(compiled);
    std::vector<RtMidi::Api> apis;
    for (const auto api : compiled) {
        if (api == RtMidi::UNSPECIFIED || api == RtMidi::RTMIDI_DUMMY)
            continue;
#ifdef __linux__
        // Without a sequencer device ALSA can only fail, and says so on the console.
        if (api == RtMidi::LINUX_ALSA && ::access("/dev/snd/seq", F_OK) != 0)
            continue;
#endif
        apis.push_back(api);
    }
    return apis;
}

template <class Port> std::unique_ptr<Port> make_port(RtMidi::Api api, Error_Sink& sink) {
    if (api == RtMidi::UNIX_JACK && !jack_server_running())
        return nullptr;
    try {
        // The constructor throws when the API has no system behind it (no ALSA sequencer).
        auto port = std::make_unique<Port>(api, CLIENT_NAME);
        port->setErrorCallback(on_rtmidi_error, &sink);
        return port;
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

template <class Port> std::vector<std::string> names_of(Port& port) {
    std::vector<std::string> names;
    try {
        const unsigned count = port.getPortCount();
        for (unsigned i = 0; i < count; ++i)
            names.push_back(port.getPortName(i));
    } catch (const RtMidiError&) {
    }
    return names;
}

struct Device {
    RtMidi::Api api;
    std::string name;
};

template <class Port> std::vector<Device> list_devices() {
    std::vector<Device> devices;
    for (const auto api : device_apis()) {
        Error_Sink sink;
        auto port = make_port<Port>(api, sink);
        if (!port)
            continue;
        for (auto& name : names_of(*port))
            devices.push_back({api, std::move(name)});
    }
    return devices;
}

struct Open_Output {
    Error_Sink sink;
    std::unique_ptr<RtMidiOut> port;
    std::string name;
};

class Rtmidi_Backend : public Midi_Backend {
  public:
    std::vector<std::string> output_names() override {
        outputs_ = list_devices<RtMidiOut>();
        std::vector<std::string> names;
        for (const auto& d : outputs_)
            names.push_back(d.name);
        return names;
    }

    std::vector<std::string> input_names() override {
        std::vector<std::string> names;
        for (auto& d : list_devices<RtMidiIn>())
            names.push_back(std::move(d.name));
        return names;
    }

    int open_output(unsigned device, int handle) override {
        if (device >= outputs_.size())
            return MIDI_ERR_BAD_DEVICE;
        auto out = std::make_unique<Open_Output>();
        out->name = outputs_[device].name;
        out->port = make_port<RtMidiOut>(outputs_[device].api, out->sink);
        if (!out->port)
            return MIDI_ERR_UNSPECIFIED;
        // Port numbers move when others come and go; the name is what was chosen.
        const auto names = names_of(*out->port);
        unsigned index = 0;
        while (index < names.size() && names[index] != out->name)
            ++index;
        if (index == names.size())
            return MIDI_ERR_DEVICE_GONE;
        try {
            out->port->openPort(index, std::string(CLIENT_NAME) + " out");
        } catch (const RtMidiError&) {
            return MIDI_ERR_UNSPECIFIED;
        }
        if (out->sink.failed || !out->port->isPortOpen())
            return MIDI_ERR_UNSPECIFIED;
        open_[handle] = std::move(out);
        return MIDI_OK;
    }

    int send(int handle, const std::uint8_t* bytes, std::size_t count) override {
        const auto it = open_.find(handle);
        if (it == open_.end())
            return MIDI_ERR_INVALID_HANDLE;
        auto& out = *it->second;
        // A receiver that went away leaves the connection silently dead: say so instead.
        const auto names = names_of(*out.port);
        bool present = false;
        for (const auto& n : names)
            present = present || n == out.name;
        if (!present)
            return MIDI_ERR_DEVICE_GONE;
        out.sink.failed = false;
        try {
            out.port->sendMessage(bytes, count);
        } catch (const RtMidiError&) {
            return MIDI_ERR_UNSPECIFIED;
        }
        return out.sink.failed ? MIDI_ERR_UNSPECIFIED : MIDI_OK;
    }

    int close_output(int handle) override {
        const auto it = open_.find(handle);
        if (it == open_.end())
            return MIDI_ERR_INVALID_HANDLE;
        try {
            it->second->port->closePort();
        } catch (const RtMidiError&) {
        }
        open_.erase(it);
        return MIDI_OK;
    }

  private:
    std::vector<Device> outputs_;
    std::map<int, std::unique_ptr<Open_Output>> open_;
};

} // namespace

std::unique_ptr<Midi_Backend> make_rtmidi_backend() {
    return std::make_unique<Rtmidi_Backend>();
}

} // namespace platform
