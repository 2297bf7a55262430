#include "platform/midi_jack.h"

#include "platform/midi.h"

#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using Length = std::uint32_t;

// Room for a great many tone dumps queued between two cycles of a slow server.
constexpr std::size_t QUEUE_BYTES = 1 << 16;
// How long a send waits for room in the queue, and closing for the queue to empty: a server
// that stops taking part in cycles must not hang the program.
constexpr auto LONGEST_WAIT = std::chrono::seconds(1);
constexpr auto POLL = std::chrono::microseconds(500);
// A running server refuses a client for a moment at times, while other clients come and go: it is
// asked again, for about a second, before the program goes on without it.
constexpr auto REFUSALS_FOR = std::chrono::seconds(1);
constexpr auto AFTER_REFUSAL = std::chrono::milliseconds(200);
// How long the program waits for a server to admit its client: one that does not answer (a
// stopped process) would hold the opening without limit, and the window with it.
constexpr auto ADMISSION_WAIT = std::chrono::seconds(4);

std::vector<std::string> ports_of(jack_client_t* client, unsigned long direction) {
    std::vector<std::string> names;
    if (const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, direction)) {
        for (const char** p = ports; *p; ++p)
            names.emplace_back(*p);
        jack_free(ports);
    }
    return names;
}

void say_nothing(const char*) {}

template <class Done> bool wait_until(Done done) {
    const auto until = Clock::now() + LONGEST_WAIT;
    while (!done()) {
        if (Clock::now() > until)
            return false;
        std::this_thread::sleep_for(POLL);
    }
    return true;
}

jack_client_t* admitted(const std::string& name) {
    const auto until = Clock::now() + REFUSALS_FOR;
    for (;;) {
        jack_status_t status{};
        if (jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, &status))
            return client;
        // Where no server runs there is nothing to wait for.
        if ((status & JackServerFailed) || Clock::now() + AFTER_REFUSAL > until)
            return nullptr;
        std::this_thread::sleep_for(AFTER_REFUSAL);
    }
}

// An opening on a thread of its own, which the program waits for a bounded time.
struct Opening {
    std::mutex mutex;
    std::condition_variable ended;
    bool over = false;
    bool given_up = false;
    jack_client_t* client = nullptr;
};

// An opening given up on still holds JACK's library, which opens and closes one client at a time
// in a process, until the server answers: meanwhile no other is begun.
std::atomic<bool> unanswered{false};

} // namespace

jack_client_t* Jack_Client::open_client(const char* name) {
    if (unanswered)
        return nullptr;
    auto opening = std::make_shared<Opening>();
    std::thread([opening, name = std::string(name)] {
        jack_client_t* client = admitted(name);
        std::unique_lock<std::mutex> lock(opening->mutex);
        if (!opening->given_up) {
            opening->client = client;
            opening->over = true;
            opening->ended.notify_one();
            return;
        }
        lock.unlock();
        // The program went on without it.
        if (client)
            jack_client_close(client);
        unanswered = false;
    }).detach();
    std::unique_lock<std::mutex> lock(opening->mutex);
    if (opening->ended.wait_for(lock, ADMISSION_WAIT, [&] { return opening->over; }))
        return opening->client;
    opening->given_up = true;
    unanswered = true;
    return nullptr;
}

std::unique_ptr<Jack_Client> Jack_Client::connect(const char* client_name, const char* port_name) {
    // JACK's library prints on the console when no server runs.
    jack_set_error_function(say_nothing);
    jack_set_info_function(say_nothing);
    jack_client_t* client = open_client(client_name);
    if (!client)
        return nullptr;
    return std::unique_ptr<Jack_Client>(new Jack_Client(client, client_name, port_name));
}

// The server admits and lets go of clients one at a time, each taking a period or two of its
// clock and a lock of its whole shared segment: the one client reads the lists at once, and takes
// part in the cycles later.
Jack_Client::Jack_Client(jack_client_t* client, const char* name, const char* port_name)
    : client_(client), name_(name), port_name_(port_name), ready_(finished_.get_future().share()) {
    jack_on_shutdown(client_, shut_down, this);
    first_outputs_ = ports_of(client_, JackPortIsInput);
    first_inputs_ = ports_of(client_, JackPortIsOutput);
}

Jack_Client::~Jack_Client() {
    if (is_open())
        close();
    // Closing also takes the client out of the server's cycles before the queue goes.
    if (client_)
        jack_client_close(client_);
    if (queue_)
        jack_ringbuffer_free(queue_);
}

bool Jack_Client::is_ready() const {
    return ready_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A server that went away has no ports, though its last list can still be read.
std::vector<std::string> Jack_Client::outputs() {
    if (!is_ready())
        return first_outputs_;
    if (down_)
        return {};
    auto names = ports_of(client_, JackPortIsInput);
    // JACK tells of a port that went a moment after it is gone from the list: a device missing
    // here is looked for at the next message all the same.
    if (is_open() && std::find(names.begin(), names.end(), device_) == names.end())
        changed_ = true;
    return names;
}

std::vector<std::string> Jack_Client::inputs() {
    if (!is_ready())
        return first_inputs_;
    return down_ ? std::vector<std::string>{} : ports_of(client_, JackPortIsOutput);
}

void Jack_Client::finish_connecting() {
    activate();
    finished_.set_value();
}

void Jack_Client::activate() {
    if (!client_ || down_)
        return;
    if (!queue_)
        queue_ = jack_ringbuffer_create(QUEUE_BYTES);
    if (!queue_)
        return;
    jack_port_t* port = jack_port_register(client_, port_name_.c_str(), JACK_DEFAULT_MIDI_TYPE,
                                           JackPortIsOutput, 0);
    if (!port)
        return;
    port_ = port;
    if (jack_set_process_callback(client_, process, this) != 0 ||
        jack_set_port_registration_callback(client_, port_registered, this) != 0 ||
        jack_set_port_connect_callback(client_, ports_connected, this) != 0 ||
        jack_set_port_rename_callback(client_, port_renamed, this) != 0 ||
        jack_activate(client_) != 0) {
        port_ = nullptr;
        jack_port_unregister(client_, port);
    }
}

void Jack_Client::renew() {
    // Until `finish_connecting` has run the client is still being made in the background.
    if (!is_ready() || is_open())
        return;
    // A port the server had no room for, or a client it did not let take part, is tried again.
    if (!down_) {
        if (!port_)
            activate();
        return;
    }
    // libjack frees every client of a stopped server when the process opens its next one: this
    // one goes first, so that nothing is left to free behind our back.
    if (client_)
        jack_client_close(client_);
    port_ = nullptr;
    client_ = open_client(name_.c_str());
    if (!client_)
        return;
    down_ = false;
    jack_on_shutdown(client_, shut_down, this);
    // No cycle runs until the activation: the old queue's leftovers can go unguarded.
    if (queue_)
        jack_ringbuffer_reset(queue_);
    sent_ = 0;
    taken_ = 0;
    changed_ = false;
    stray_.clear(); // it went with the old client
    activate();
}

int Jack_Client::open(const std::string& device) {
    // Registering the port waits for the server as admitting the client does.
    if (ready_.wait_for(ADMISSION_WAIT) != std::future_status::ready || !port_)
        return MIDI_ERR_UNSPECIFIED;
    const auto listed = outputs();
    if (std::find(listed.begin(), listed.end(), device) == listed.end())
        return MIDI_ERR_DEVICE_GONE;
    if (down_ || is_open())
        return MIDI_ERR_UNSPECIFIED;
    device_ = device;
    if (connect_device() == MIDI_OK)
        return MIDI_OK;
    device_.clear();
    return MIDI_ERR_UNSPECIFIED;
}

// The server puts a new connection in force at the start of a later cycle, later still while a
// client is late: a message taken by a cycle before that goes nowhere. So connecting waits until
// the graph the cycles run holds the connection. The port of a client that is still starting is
// listed before it takes connections: it is asked again meanwhile.
int Jack_Client::connect_device() {
    if (!answers())
        return MIDI_ERR_UNSPECIFIED;
    const char* from = jack_port_name(port_);
    // What closing could not disconnect goes first: nothing reaches a device not chosen.
    if (!stray_.empty() && stray_ != device_)
        jack_disconnect(client_, from, stray_.c_str());
    stray_.clear();
    bool connected = false;
    bool in_force = false;
    wait_until([&] {
        if (down_ || !jack_port_by_name(client_, device_.c_str()))
            return true;
        if (!connected) {
            const int result = jack_connect(client_, from, device_.c_str());
            connected = result == 0 || result == EEXIST;
        }
        in_force = connected && linked();
        return in_force;
    });
    if (in_force)
        return MIDI_OK;
    if (connected)
        jack_disconnect(client_, from, device_.c_str());
    return down_ || !jack_port_by_name(client_, device_.c_str()) ? MIDI_ERR_DEVICE_GONE
                                                                 : MIDI_ERR_UNSPECIFIED;
}

// Whether the server still runs its cycles. A request to one that stopped (a stopped process)
// waits for it without limit; one that runs its cycles answers.
bool Jack_Client::answers() const {
    const auto before = cycles_.load(std::memory_order_acquire);
    return wait_until([&] { return down_ || cycles_.load(std::memory_order_acquire) != before; }) &&
           !down_;
}

// Whether the cycles run with the port connected to the device now.
bool Jack_Client::linked() const {
    return jack_port_by_name(client_, device_.c_str()) &&
           jack_port_connected_to(port_, device_.c_str()) > 0;
}

void Jack_Client::close() {
    if (!is_open())
        return;
    if (!down_) {
        // A message taken by a cycle reaches the device in that cycle, before the disconnection
        // counts at the next.
        wait_until([this] { return down_ || taken_.load(std::memory_order_acquire) == sent_; });
        if (answers())
            jack_disconnect(client_, jack_port_name(port_), device_.c_str());
        else
            stray_ = device_;
    }
    device_.clear();
}

int Jack_Client::send(const std::uint8_t* bytes, std::size_t count) {
    if (!is_open() || count == 0)
        return MIDI_ERR_UNSPECIFIED;
    if (down_)
        return MIDI_ERR_DEVICE_GONE;
    // Looking the device up grows with every port of the server and waits for a pending change
    // anywhere in its graph: it is done only after a change. A device port that left took the
    // connection along, also when one of its name is back.
    if (changed_.exchange(false) && !linked()) {
        const int result = connect_device();
        if (result != MIDI_OK) {
            changed_ = true; // the next message looks again
            return result;
        }
    }
    const std::size_t total = sizeof(Length) + count;
    if (total >= QUEUE_BYTES)
        return MIDI_ERR_UNSPECIFIED;
    // One write, so that the cycle finds the length and its bytes together.
    std::vector<char> record(total);
    const Length length = static_cast<Length>(count);
    std::memcpy(record.data(), &length, sizeof length);
    std::memcpy(record.data() + sizeof length, bytes, count);
    if (!wait_until([&] { return down_ || jack_ringbuffer_write_space(queue_) >= total; }))
        return MIDI_ERR_UNSPECIFIED;
    if (down_)
        return MIDI_ERR_DEVICE_GONE;
    jack_ringbuffer_write(queue_, record.data(), total);
    ++sent_;
    return MIDI_OK;
}

// On the server's thread, once a cycle: every waiting message that fits goes out at the cycle's
// start, in the order sent.
int Jack_Client::process(std::uint32_t frames, void* arg) {
    auto* self = static_cast<Jack_Client*>(arg);
    self->cycles_.fetch_add(1, std::memory_order_release);
    void* buffer = jack_port_get_buffer(self->port_, frames);
    jack_midi_clear_buffer(buffer);
    bool written = false;
    for (;;) {
        Length length = 0;
        const std::size_t waiting = jack_ringbuffer_read_space(self->queue_);
        if (waiting < sizeof length)
            break;
        jack_ringbuffer_peek(self->queue_, reinterpret_cast<char*>(&length), sizeof length);
        if (waiting < sizeof length + length)
            break; // the rest of it is still being written
        jack_midi_data_t* event = jack_midi_event_reserve(buffer, 0, length);
        if (!event && written)
            break; // the next cycle takes it
        jack_ringbuffer_read_advance(self->queue_, sizeof length);
        if (event) {
            jack_ringbuffer_read(self->queue_, reinterpret_cast<char*>(event), length);
            written = true;
        } else {
            // Too long for any cycle: it would hold up every later message.
            jack_ringbuffer_read_advance(self->queue_, length);
        }
        self->taken_.fetch_add(1, std::memory_order_release);
    }
    return 0;
}

void Jack_Client::shut_down(void* arg) {
    static_cast<Jack_Client*>(arg)->down_ = true;
}

// On JACK's thread, as the callbacks below: they only take note. Any port that goes may be the
// device, whose connection goes with it; one of its name that comes back is connected by the send
// that finds the connection gone. A port that comes takes nothing from the one port.
void Jack_Client::port_registered(jack_port_id_t, int registered, void* arg) {
    if (!registered)
        static_cast<Jack_Client*>(arg)->changed_ = true;
}

// Only a disconnection of the one port can take the device from it: a connection (opening's own
// among them) cannot, and others patching their own ports do not concern it.
void Jack_Client::ports_connected(jack_port_id_t a, jack_port_id_t b, int connected, void* arg) {
    auto* self = static_cast<Jack_Client*>(arg);
    if (!connected && (jack_port_by_id(self->client_, a) == self->port_ ||
                       jack_port_by_id(self->client_, b) == self->port_))
        self->changed_ = true;
}

void Jack_Client::port_renamed(jack_port_id_t, const char*, const char*, void* arg) {
    static_cast<Jack_Client*>(arg)->changed_ = true;
}

} // namespace platform
