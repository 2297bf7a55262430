// The program's one client of a JACK server: it reads both device lists and sends through one
// port of its own. Each client costs the server's admission and a lock of its whole shared
// segment, so there is only this one while the server runs; opening the output connects the port
// to the device and closing disconnects it.
#pragma once

#include "platform/midi_system.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <jack/ringbuffer.h>
#include <jack/types.h>

namespace platform {

class Jack_Client : public Midi_System {
  public:
    // Nothing when no server runs, or when the one that runs refuses the client for about a second
    // or does not answer within a few seconds; never starts one. The client reads the lists at
    // once and takes part in the server's cycles once `finish_connecting` has registered its port.
    static std::unique_ptr<Jack_Client> connect(const char* client_name, const char* port_name);
    ~Jack_Client() override;
    Jack_Client(const Jack_Client&) = delete;
    Jack_Client& operator=(const Jack_Client&) = delete;

    // MIDI ports by their full names: the devices sent to take input, the inputs give output.
    // Until `finish_connecting` has run, the lists read when the client was made stand in for
    // them.
    std::vector<std::string> outputs() override;
    std::vector<std::string> inputs() override;

    // Registers the sending port and takes part in the server's cycles from now on.
    void finish_connecting() override;
    // While the output is closed: after the server stopped, a new client of the same name and port
    // once a server runs again; a port that could not be registered is tried again.
    void renew() override;

    // Waits for `finish_connecting`, and returns once the server's cycles run with the port
    // connected to the device; fails after about a second when the server runs no cycles.
    int open(const std::string& device) override;
    // The messages still waiting go out first (for at most about a second). A server that runs no
    // cycles is not asked to disconnect; the next opening does it.
    void close() override;
    // Queues one message for the next cycle. It looks at the device's port only after JACK told
    // of a change that can concern it, and then connects again to a port that left and came back
    // under its name. Fails when the device or the server is gone or the server stays too busy.
    int send(const std::uint8_t* bytes, std::size_t count) override;

  private:
    Jack_Client(jack_client_t* client, const char* name, const char* port_name);
    static jack_client_t* open_client(const char* name);
    void activate();
    bool is_ready() const;
    bool is_open() const { return !device_.empty(); }
    int connect_device();
    bool answers() const;
    bool linked() const;
    static int process(std::uint32_t frames, void* self);
    static void shut_down(void* self);
    static void port_registered(jack_port_id_t port, int registered, void* self);
    static void ports_connected(jack_port_id_t a, jack_port_id_t b, int connected, void* self);
    static void port_renamed(jack_port_id_t port, const char* old_name, const char* name,
                             void* self);

    jack_client_t* client_;
    std::string name_;
    std::string port_name_;
    jack_port_t* port_ = nullptr;
    jack_ringbuffer_t* queue_ = nullptr;
    std::string device_;
    // A connection that closing left while the server did not answer, undone at the next opening.
    std::string stray_;
    std::uint64_t sent_ = 0;
    std::atomic<std::uint64_t> taken_{0};
    std::atomic<std::uint64_t> cycles_{0};
    std::atomic<bool> down_{false};
    // Set on JACK's thread when a port went or was renamed, or the port was disconnected: until
    // then the device is where it was, connected as it was.
    std::atomic<bool> changed_{false};
    std::vector<std::string> first_outputs_;
    std::vector<std::string> first_inputs_;
    std::promise<void> finished_;
    std::shared_future<void> ready_;
};

} // namespace platform
