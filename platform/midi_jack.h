// The program's one client of a JACK server: it reads both device lists and sends through one
// port of its own. Each client costs the server's admission and a lock of its whole shared
// segment, so there is only this one while the server runs; opening the output connects the port
// to the device and closing disconnects it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <jack/ringbuffer.h>
#include <jack/types.h>

namespace platform {

class Jack_Client {
  public:
    // Nothing when no server runs; never starts one.
    static std::unique_ptr<Jack_Client> connect(const char* client_name);
    ~Jack_Client();
    Jack_Client(const Jack_Client&) = delete;
    Jack_Client& operator=(const Jack_Client&) = delete;

    // MIDI ports by their full names: the devices sent to take input, the inputs give output.
    std::vector<std::string> outputs() const;
    std::vector<std::string> inputs() const;

    // Registers the sending port and takes part in the server's cycles from now on.
    bool activate(const char* port_name);
    bool is_active() const { return port_ != nullptr; }
    // After the server stopped, and while the output is closed: a new client of the same name and
    // port once a server runs again. Says whether it made one.
    bool renew();

    // Returns once the server's cycles run with the port connected to the device.
    bool open(const std::string& device);
    // The messages still waiting go out first (for at most about a second).
    void close();
    bool is_open() const { return !device_.empty(); }
    // Queues one message for the next cycle, connecting again first to a device port that left
    // and came back under its name; fails when the device or the server is gone or the server
    // stays too busy.
    bool send(const std::uint8_t* bytes, std::size_t count);

  private:
    Jack_Client(jack_client_t* client, const char* name);
    static jack_client_t* open_client(const char* name);
    bool connect_device();
    bool linked() const;
    static int process(std::uint32_t frames, void* self);
    static void shut_down(void* self);

    jack_client_t* client_;
    std::string name_;
    std::string port_name_;
    jack_port_t* port_ = nullptr;
    jack_ringbuffer_t* queue_ = nullptr;
    std::string device_;
    std::uint64_t sent_ = 0;
    std::atomic<std::uint64_t> taken_{0};
    std::atomic<bool> down_{false};
};

} // namespace platform
