// One short message sent through the program's JACK client to a receiver, as an edit sends it:
// with many other ports on the server, and while another client connects and disconnects ports
// of its own every 20 ms. Each send is timed alone; the median and the worst go to the counters.
// Runs on the server JACK_DEFAULT_SERVER names (as the test script starts it); skipped where none
// runs.
#include "platform/midi.h"
#include "platform/midi_recorder.h"

#include <benchmark/benchmark.h>
#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void say_nothing(const char*) {}

jack_client_t* open_client(const char* name) {
    jack_set_error_function(say_nothing);
    jack_set_info_function(say_nothing);
    return jack_client_open(name, JackNoStartServer, nullptr);
}

// A receiver with an input port and, standing for the rest of a user's setup, more ports that
// nothing uses. It takes part in the cycles without reading: the server delivers all the same.
class Receiver {
  public:
    explicit Receiver(int extra_ports) : client_(open_client("polvane-bench-in")) {
        if (!client_)
            return;
        bool all = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0) !=
                   nullptr;
        for (int i = 0; all && i < extra_ports; ++i)
            all = jack_port_register(client_, ("more-" + std::to_string(i)).c_str(),
                                     JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0) != nullptr;
        ready_ = all && jack_activate(client_) == 0;
    }
    ~Receiver() {
        if (client_)
            jack_client_close(client_);
    }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    bool ready() const { return ready_; }
    static std::string port() { return "polvane-bench-in:in"; }
    int ports_on_server() const {
        int count = 0;
        if (const char** ports = jack_get_ports(client_, nullptr, nullptr, 0)) {
            while (ports[count])
                ++count;
            jack_free(ports);
        }
        return count;
    }

  private:
    jack_client_t* client_;
    bool ready_ = false;
};

// Another client that connects its output to its input and disconnects it again, every 20 ms.
class Repatcher {
  public:
    Repatcher() : client_(open_client("polvane-bench-patch")) {
        if (!client_)
            return;
        const bool ports =
            jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0) &&
            jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0) !=
                nullptr;
        if (!ports || jack_activate(client_) != 0)
            return;
        thread_ = std::thread([this] {
            for (bool connect = true; !stop_; connect = !connect) {
                if (connect)
                    jack_connect(client_, "polvane-bench-patch:out", "polvane-bench-patch:in");
                else
                    jack_disconnect(client_, "polvane-bench-patch:out", "polvane-bench-patch:in");
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~Repatcher() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (client_)
            jack_client_close(client_);
    }
    Repatcher(const Repatcher&) = delete;
    Repatcher& operator=(const Repatcher&) = delete;

    bool running() const { return thread_.joinable(); }

  private:
    jack_client_t* client_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

int output_device(const std::string& name) {
    for (unsigned i = 0, n = platform::midiOutGetNumDevs(); i < n; ++i)
        if (platform::midiOutGetDevCaps(i) == name)
            return int(i);
    return -1;
}

// Arguments: the ports the receiver adds to the server, and whether another client re-patches.
void BM_Jack_Send(benchmark::State& state) {
    Receiver receiver(int(state.range(0)));
    if (!receiver.ready()) {
        state.SkipWithError("no JACK server runs, or it takes no more ports");
        return;
    }
    std::unique_ptr<Repatcher> repatcher;
    if (state.range(1)) {
        repatcher = std::make_unique<Repatcher>();
        if (!repatcher->running()) {
            state.SkipWithError("the re-patching client did not start");
            return;
        }
    }
    platform::midi_set_backend(platform::make_real_backend());
    const int device = output_device(Receiver::port());
    int handle = -1;
    if (device < 0 || platform::midiOutOpen(handle, unsigned(device)) != platform::MIDI_OK) {
        platform::midi_use_recorder();
        state.SkipWithError("the program's output does not reach the receiver");
        return;
    }

    const int ports = receiver.ports_on_server();
    std::vector<double> seconds;
    int note = 0;
    for (auto _ : state) {
        const std::uint32_t message = 0x00400090u | std::uint32_t(48 + note++ % 24) << 8;
        const auto start = Clock::now();
        const int result = platform::midiOutShortMsg(handle, message);
        const std::chrono::duration<double> took = Clock::now() - start;
        if (result != platform::MIDI_OK) {
            state.SkipWithError("a send failed");
            break;
        }
        state.SetIterationTime(took.count());
        seconds.push_back(took.count());
        // Sends spread over the re-patching, as edits come.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    platform::midiOutClose(handle);
    platform::midi_use_recorder();
    if (seconds.empty())
        return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
    state.counters["worst_us"] = seconds.back() * 1e6;
    state.counters["ports"] = ports;
}
BENCHMARK(BM_Jack_Send)
    ->ArgNames({"more_ports", "repatching"})
    ->Args({0, 0})
    ->Args({500, 0})
    ->Args({0, 1})
    ->Args({500, 1})
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
