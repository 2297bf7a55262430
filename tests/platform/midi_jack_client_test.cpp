// The output on a real JACK server: opened, closed and reopened, every message arrives and each
// opening connects the port of the one client made at the start, which also reads the lists,
// instead of a new client; a receiver that goes away is noticed. Runs when the test script
// has started `jackd -d dummy`; skipped otherwise.
#include "platform/midi.h"
#include "platform/midi_recorder.h"
#include "tests/support/event_loop.h"
#include "tests/support/jack_receiver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>
#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// JACK's look-ups by name and its connection queries grow with the ports of the whole server and
// wait while a change of its graph is pending. They are counted here, in whatever code of the
// test's process makes them, and handed on to JACK's library.
std::atomic<int> jack_lookups{0};

template <class Function> Function* jack_library(const char* name) {
    ++jack_lookups;
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" jack_port_t* jack_port_by_name(jack_client_t* client, const char* name) {
    return jack_library<jack_port_t*(jack_client_t*, const char*)>("jack_port_by_name")(client,
                                                                                        name);
}

extern "C" const char** jack_get_ports(jack_client_t* client, const char* name_pattern,
                                       const char* type_pattern, unsigned long flags) {
    return jack_library<const char**(jack_client_t*, const char*, const char*, unsigned long)>(
        "jack_get_ports")(client, name_pattern, type_pattern, flags);
}

extern "C" int jack_port_connected_to(const jack_port_t* port, const char* name) {
    return jack_library<int(const jack_port_t*, const char*)>("jack_port_connected_to")(port, name);
}

namespace {

using namespace platform;
using Bytes = std::vector<std::uint8_t>;

const char* const RECEIVER = "polvane-reopen-check";

void say_nothing(const char*) {}

// A JACK client of the test's own, closed when it goes.
struct Client_Closer {
    void operator()(jack_client_t* client) const { jack_client_close(client); }
};
using Own_Client = std::unique_ptr<jack_client_t, Client_Closer>;

Own_Client open_own_client(const char* name) {
    return Own_Client(jack_client_open(name, JackNoStartServer, nullptr));
}

// The JACK client that owns the port connected to the receiver's input, by its UUID.
std::string sender_client(jack_client_t* observer) {
    jack_port_t* in = jack_port_by_name(observer, (std::string(RECEIVER) + ":in").c_str());
    if (!in)
        return {};
    const char** connections = jack_port_get_all_connections(observer, in);
    if (!connections)
        return {};
    const std::string port = connections[0];
    const bool single = connections[1] == nullptr;
    jack_free(connections);
    char* uuid = jack_get_uuid_for_client_name(observer, port.substr(0, port.find(':')).c_str());
    const std::string id = uuid && single ? uuid : "";
    jack_free(uuid);
    return id;
}

bool client_exists(jack_client_t* observer, const char* name) {
    char* uuid = jack_get_uuid_for_client_name(observer, name);
    jack_free(uuid);
    return uuid != nullptr;
}

class PlatformJack : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariable("POLVANE_JACK_SERVER").isEmpty())
            GTEST_SKIP() << "no JACK server started by the test script";
        jack_set_error_function(say_nothing);
        jack_set_info_function(say_nothing);
        try {
            receiver = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, RECEIVER);
            receiver->openVirtualPort("in");
        } catch (const RtMidiError& e) {
            FAIL() << "no JACK input port: " << e.getMessage();
        }
        observer = jack_client_open("polvane-reopen-observer", JackNoStartServer, nullptr);
        ASSERT_NE(observer, nullptr);
        midi_set_backend(make_real_backend());
        QElapsedTimer waited;
        waited.start();
        for (bool found = false; !found && waited.elapsed() < 5000; run_for(found ? 0 : 50))
            for (device = 0; !found && device < midiOutGetNumDevs(); found || ++device)
                found = midiOutGetDevCaps(device) == std::string(RECEIVER) + ":in";
        ASSERT_LT(device, midiOutGetNumDevs()) << "the receiver's port is listed";
        // The probe is system exclusive, which the tests' messages are not: once the receiver
        // is seen to listen, it takes no more of them.
        receiver->ignoreTypes(false, true, true);
        ASSERT_TRUE(jack_input_takes_part(*receiver, std::string(RECEIVER) + ":in"))
            << "the receiver never took part in the server's cycles";
        receiver->ignoreTypes(true, true, true);
    }
    void TearDown() override {
        midi_use_recorder();
        if (observer)
            jack_client_close(observer);
    }

    std::unique_ptr<RtMidiIn> receiver;
    jack_client_t* observer = nullptr;
    unsigned device = 0;
};

TEST_F(PlatformJack, ReopeningTheOutputConnectsTheSameClientAndEveryMessageArrives) {
    std::vector<std::string> senders;
    QElapsedTimer waited;
    for (int round = 0; round < 4; ++round) {
        int handle = -1;
        ASSERT_EQ(midiOutOpen(handle, device), MIDI_OK);
        int second = -1;
        EXPECT_EQ(midiOutOpen(second, device), MIDI_ERR_ALLOCATED) << "one port per client";
        std::string sender;
        waited.start();
        while (sender.empty() && waited.elapsed() < 2000) {
            sender = sender_client(observer);
            if (sender.empty())
                run_for(10);
        }
        senders.push_back(sender);
        for (int note = 0; note < 3; ++note)
            EXPECT_EQ(midiOutShortMsg(handle, 0x00640090u | unsigned(60 + round * 3 + note) << 8),
                      MIDI_OK);
        ASSERT_EQ(midiOutClose(handle), MIDI_OK);
    }

    std::vector<Bytes> got;
    waited.restart();
    while (got.size() < 12 && waited.elapsed() < 5000) {
        run_for(10);
        std::vector<unsigned char> message;
        while (receiver->getMessage(&message), !message.empty())
            got.emplace_back(message.begin(), message.end());
    }
    std::vector<Bytes> expected;
    for (int note = 60; note < 72; ++note)
        expected.push_back({0x90, std::uint8_t(note), 100});
    EXPECT_EQ(got, expected);
    ASSERT_FALSE(senders[0].empty()) << "each opening connects the receiver";
    EXPECT_EQ(senders, std::vector<std::string>(4, senders[0])) << "one client for every opening";

    // The client that read the lists is the one that sends, and inputs have no client of their
    // own: a second client of the program's name would be called "Polvane-01".
    EXPECT_TRUE(client_exists(observer, "Polvane"));
    EXPECT_FALSE(client_exists(observer, "Polvane-01"));
    const char** ports = jack_get_ports(observer, "^Polvane", nullptr, 0);
    ASSERT_NE(ports, nullptr);
    EXPECT_EQ(std::string(ports[0]), "Polvane:Polvane out");
    EXPECT_EQ(ports[1], nullptr) << "one port";
    jack_free(ports);
}

// The one client lists both directions as they are now, not as they were at the start.
TEST_F(PlatformJack, PortsThatCameAfterTheStartAreListedInBothDirections) {
    int handle = -1; // once it can send, the client lists live
    ASSERT_EQ(midiOutOpen(handle, device), MIDI_OK);
    ASSERT_EQ(midiOutClose(handle), MIDI_OK);
    RtMidiOut later_out(RtMidi::UNIX_JACK, "polvane-later");
    later_out.openVirtualPort("out");
    RtMidiIn later_in(RtMidi::UNIX_JACK, "polvane-later-in");
    later_in.openVirtualPort("in");
    const auto listed = [](unsigned (*count)(), std::string (*name)(unsigned), const char* port) {
        for (unsigned i = 0, n = count(); i < n; ++i)
            if (name(i) == port)
                return true;
        return false;
    };
    EXPECT_TRUE(listed(midiInGetNumDevs, midiInGetDevCaps, "polvane-later:out"));
    EXPECT_TRUE(listed(midiOutGetNumDevs, midiOutGetDevCaps, "polvane-later-in:in"));
}

// Sends to a receiver that is gone still succeed on JACK: the layer must notice by itself.
TEST_F(PlatformJack, AReceiverThatGoesAwayIsNoticedAtALaterSendWithoutAskingForTheList) {
    int handle = -1;
    ASSERT_EQ(midiOutOpen(handle, device), MIDI_OK);
    ASSERT_EQ(midiOutShortMsg(handle, 0x00643C90), MIDI_OK);
    receiver.reset();
    QElapsedTimer waited;
    waited.start();
    while (jack_port_by_name(observer, (std::string(RECEIVER) + ":in").c_str()) &&
           waited.elapsed() < 5000)
        run_for(10);
    // JACK tells the program's client a moment after the port is gone.
    int result = MIDI_OK;
    run_until([&] { return (result = midiOutShortMsg(handle, 0x00643C90)) != MIDI_OK; }, 5000);
    EXPECT_EQ(result, MIDI_ERR_DEVICE_GONE);
    EXPECT_EQ(midiOutClose(handle), MIDI_OK);
}

} // namespace

namespace {

// A JACK server of a test's own, which the test may stop and start again; the program's clients
// and the test's own are pointed at it, and the shared server is left alone.
class Own_Jack_Server {
  public:
    Own_Jack_Server(const QString& name, const QStringList& options) : name_(name) {
        server_.setProgram(QStringLiteral("jackd"));
        server_.setArguments(
            QStringList{QStringLiteral("--no-realtime"), QStringLiteral("-n"), name} << options);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        start();
    }
    ~Own_Jack_Server() { stop(); }
    Own_Jack_Server(const Own_Jack_Server&) = delete;
    Own_Jack_Server& operator=(const Own_Jack_Server&) = delete;

    void start() { server_.start(); }
    // Whether it admits clients within five seconds. Asked from a process of its own: once a
    // server stopped, a client of the test's process would make libjack free the program's.
    bool up() {
        QProcess wait;
        wait.setProcessChannelMode(QProcess::MergedChannels);
        wait.start(QStringLiteral("jack_wait"), {QStringLiteral("-s"), name_, QStringLiteral("-w"),
                                                 QStringLiteral("-t"), QStringLiteral("5")});
        return wait.waitForFinished(10000) && wait.exitStatus() == QProcess::NormalExit &&
               wait.exitCode() == 0 && server_.state() != QProcess::NotRunning;
    }
    void stop() {
        if (server_.state() == QProcess::NotRunning)
            return;
        resume();
        server_.terminate();
        if (!server_.waitForFinished(5000))
            server_.kill();
        server_.waitForFinished(5000);
    }
    // Stops the process and lets it go on: meanwhile the server answers nothing and runs no cycles.
    void pause() { ::kill(pid_t(server_.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(server_.processId()), SIGCONT); }
    // All it has written so far.
    const QByteArray& log() {
        log_ += server_.readAll();
        return log_;
    }

  private:
    QString name_;
    QProcess server_;
    QByteArray log_;
};

// The server refuses every new client while it cannot tell the newcomer of a client it has, as
// when that client is just going away: the newcomer does not find the client's synchronisation
// file. Hiding the file of a client of the test's own stands in for that moment.
class Hidden_Client {
  public:
    Hidden_Client(const QString& server, const QString& client)
        : path_(QStringLiteral("/dev/shm/jack_sem.%1_%2_%3").arg(::getuid()).arg(server, client)) {
        hidden_ = QFile::rename(path_, path_ + ".hidden");
    }
    ~Hidden_Client() { show(); }
    Hidden_Client(const Hidden_Client&) = delete;
    Hidden_Client& operator=(const Hidden_Client&) = delete;

    bool hidden() const { return hidden_; }
    void show() {
        if (hidden_)
            hidden_ = !QFile::rename(path_ + ".hidden", path_);
    }

  private:
    QString path_;
    bool hidden_ = false;
};

// `jack_midi_dump` as a receiver in a process of its own: unlike a client of the test's process,
// it leaves the program's client alone in libjack when the server stops.
class Dump_Receiver {
  public:
    explicit Dump_Receiver(const QString& client) : port_(client.toStdString() + ":input") {
        dump_.setProgram(QStringLiteral("stdbuf"));
        dump_.setArguments({QStringLiteral("-oL"), QStringLiteral("jack_midi_dump"), client});
        dump_.start();
    }
    ~Dump_Receiver() {
        dump_.terminate();
        if (!dump_.waitForFinished(5000))
            dump_.kill();
        dump_.waitForFinished(5000);
    }
    Dump_Receiver(const Dump_Receiver&) = delete;
    Dump_Receiver& operator=(const Dump_Receiver&) = delete;

    // The receiver's port in the program's device list, or -1 when it is not listed within five
    // seconds.
    int device() const {
        int found = -1;
        run_until([&] { return (found = output_device_named(port_)) >= 0; }, 5000);
        return found;
    }

    // Opens the output to the receiver's port once the receiver listens. jack_midi_dump lists its
    // port before it takes part in the cycles, and its port takes no connection until then: on a
    // busy machine that can outlast the wait of one opening, so the opening is asked again
    // meanwhile.
    bool open_to(int& handle, int device) {
        const bool listens = jack_port_takes_part(port_, [&] {
            const auto got = messages();
            return std::find(got.begin(), got.end(), Jack_Probe) != got.end();
        });
        return listens &&
               run_until([&] { return midiOutOpen(handle, unsigned(device)) == MIDI_OK; }, 5000);
    }

    // The messages received within five seconds, until there are `count` of them; no probe.
    std::vector<Bytes> take(std::size_t count) {
        auto sent = [&] {
            auto got = messages();
            got.erase(std::remove(got.begin(), got.end(), Jack_Probe), got.end());
            return got;
        };
        run_until([&] { return sent().size() >= count; }, 5000);
        return sent();
    }

  private:
    std::vector<Bytes> messages() {
        text_ += dump_.readAllStandardOutput();
        return jack_dump_messages(text_);
    }

    std::string port_;
    QProcess dump_;
    QByteArray text_;
};

// A client of the test's own that, when asked, stays in one cycle for a while. Until it is done,
// or the server's client timeout has passed, the server keeps its graph as it was: connections
// made meanwhile are not in force yet, though the other clients' cycles go on.
class Late_Client {
  public:
    Late_Client() {
        client_ = jack_client_open("polvane-late", JackNoStartServer, nullptr);
        if (client_ && (jack_set_process_callback(client_, process, this) != 0 ||
                        jack_activate(client_) != 0)) {
            jack_client_close(client_);
            client_ = nullptr;
        }
    }
    ~Late_Client() {
        if (client_)
            jack_client_close(client_);
    }
    Late_Client(const Late_Client&) = delete;
    Late_Client& operator=(const Late_Client&) = delete;

    bool active() const { return client_ != nullptr; }
    // Returns once a late cycle has begun, or false when none began within a second.
    bool be_late(int ms) {
        // A cycle that came while it was late runs at once after the late one, and the server
        // counts its graph done as soon as the late one ends: the next late cycle must be a new
        // one, so it is asked for once this client has waited a while for a cycle.
        QElapsedTimer waited;
        waited.start();
        while ((late_now_ || Clock::now() - Clock::time_point(Clock::duration(last_call_)) <
                                 std::chrono::milliseconds(5)) &&
               waited.elapsed() < 1000)
            std::this_thread::yield();
        late_ms_ = ms;
        while (late_ms_ != 0 && waited.elapsed() < 2000)
            std::this_thread::yield();
        return late_ms_.exchange(0) == 0;
    }

  private:
    using Clock = std::chrono::steady_clock;

    static int process(jack_nframes_t, void* arg) {
        auto* self = static_cast<Late_Client*>(arg);
        if (const int ms = self->late_ms_.exchange(0)) {
            self->late_now_ = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        }
        self->last_call_ = Clock::now().time_since_epoch().count();
        self->late_now_ = false;
        return 0;
    }

    jack_client_t* client_ = nullptr;
    std::atomic<int> late_ms_{0};
    std::atomic<bool> late_now_{false};
    std::atomic<Clock::rep> last_call_{0};
};

// Tests with a server of their own, named after the test.
class PlatformJackServer : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariable("POLVANE_JACK_SERVER").isEmpty())
            GTEST_SKIP() << "no JACK server started by the test script";
        jack_set_error_function(say_nothing);
        jack_set_info_function(say_nothing);
    }
    void TearDown() override {
        midi_use_recorder(); // the program's client goes before the server
        server.reset();
        if (name.isEmpty())
            return;
        if (was_set_)
            qputenv("JACK_DEFAULT_SERVER", saved_);
        else
            qunsetenv("JACK_DEFAULT_SERVER");
    }
    // Starts the server, with `options` after its name, and points every new client at it.
    void start_server(const char* tag, const QStringList& options) {
        // Named after the shared server, which is named after the build folder: JACK keeps a
        // registry slot for a server that was killed until one of its name starts again.
        name = QStringLiteral("%1-%2").arg(qEnvironmentVariable("POLVANE_JACK_SERVER"), tag);
        was_set_ = qEnvironmentVariableIsSet("JACK_DEFAULT_SERVER");
        saved_ = qgetenv("JACK_DEFAULT_SERVER");
        qputenv("JACK_DEFAULT_SERVER", name.toLocal8Bit());
        server = std::make_unique<Own_Jack_Server>(name, options);
        ASSERT_TRUE(server->up()) << "jackd -n " << qPrintable(name) << " did not come up";
    }

    QString name;
    std::unique_ptr<Own_Jack_Server> server;

  private:
    bool was_set_ = false;
    QByteArray saved_;
};

const QStringList DUMMY_DRIVER{QStringLiteral("-d"), QStringLiteral("dummy")};

// A client of the test's own that counts the comings and goings of the program's client, and has
// an input port of its own to be listed.
class Client_Watch {
  public:
    Client_Watch() : client_(open_own_client("polvane-watch")) {
        jack_client_t* c = client_.get();
        active_ = c && jack_set_client_registration_callback(c, registered, this) == 0 &&
                  jack_port_register(c, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0) &&
                  jack_activate(c) == 0;
    }

    bool active() const { return active_; }
    jack_client_t* client() const { return client_.get(); }
    int came() const { return came_; }
    int went() const { return went_; }

  private:
    static void registered(const char* name, int registered, void* arg) {
        auto* self = static_cast<Client_Watch*>(arg);
        if (std::strcmp(name, "Polvane") == 0)
            ++(registered ? self->came_ : self->went_);
    }

    Own_Client client_;
    bool active_ = false;
    std::atomic<int> came_{0};
    std::atomic<int> went_{0};
};

// Runs a call into the MIDI layer on a thread of its own, and says whether it returned within
// twenty seconds: a call that waits for a server without limit fails the test instead of holding
// it. The server must answer again before the call's result is taken.
template <class Call> std::future<int> bounded(Call call, bool& returned) {
    auto result = std::async(std::launch::async, call);
    returned = result.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    return result;
}

} // namespace

// A server that does not answer (here a stopped process) holds the start a bounded time only: the
// device lists come without its ports, as where no server runs, and the client it admits once it
// answers again is closed, not used.
TEST_F(PlatformJackServer, AServerThatDoesNotAnswerHoldsTheListsABoundedTimeOnly) {
    start_server("silent", DUMMY_DRIVER);
    Client_Watch watch;
    ASSERT_TRUE(watch.active());
    server->pause();
    midi_set_backend(make_real_backend());
    bool returned = false;
    auto listing = bounded([] { return int(midiOutGetNumDevs()); }, returned);
    server->resume();
    listing.get();
    EXPECT_TRUE(returned) << "the device list waited for the server";
    EXPECT_LT(output_device_named("polvane-watch:in"), 0);
    EXPECT_TRUE(run_until([&] { return watch.went() > 0; }, 10000))
        << "the client admitted late is closed";
    EXPECT_EQ(watch.came(), 1);
}

// Opening and closing the output ask the server to connect and disconnect: one that stopped
// answering holds neither without limit. What closing could not disconnect, the next opening
// does: only the device chosen last is connected.
TEST_F(PlatformJackServer, OpeningAndClosingTheOutputWaitABoundedTimeForAServerThatDoesNotAnswer) {
    start_server("silent", DUMMY_DRIVER);
    Client_Watch watch;
    Jack_Receiver first("polvane-silent-first");
    Jack_Receiver second("polvane-silent-second");
    ASSERT_TRUE(watch.active() && first.open() && second.open());
    midi_set_backend(make_real_backend());
    std::string listed;
    const int to_first = first.device(listed);
    const int to_second = second.device(listed);
    ASSERT_TRUE(to_first >= 0 && to_second >= 0) << "the receivers' ports are listed: " << listed;

    int handle = -1; // once it has opened, the program's client takes part in the cycles
    ASSERT_EQ(midiOutOpen(handle, unsigned(to_second)), MIDI_OK);
    ASSERT_EQ(midiOutClose(handle), MIDI_OK);
    server->pause();
    bool returned = false;
    auto opening = bounded([&] { return midiOutOpen(handle, unsigned(to_first)); }, returned);
    server->resume();
    EXPECT_TRUE(returned) << "opening waited for the server";
    EXPECT_NE(opening.get(), MIDI_OK);

    ASSERT_EQ(midiOutOpen(handle, unsigned(to_first)), MIDI_OK);
    server->pause();
    auto closing = bounded([&] { return midiOutClose(handle); }, returned);
    server->resume();
    EXPECT_TRUE(returned) << "closing waited for the server";
    EXPECT_EQ(closing.get(), MIDI_OK);

    ASSERT_EQ(midiOutOpen(handle, unsigned(to_second)), MIDI_OK);
    const char** connections = jack_port_get_all_connections(
        watch.client(), jack_port_by_name(watch.client(), "Polvane:Polvane out"));
    ASSERT_NE(connections, nullptr);
    EXPECT_EQ(std::string(connections[0]), "polvane-silent-second:in");
    EXPECT_EQ(connections[1], nullptr) << "connected to " << connections[1];
    jack_free(connections);
    EXPECT_EQ(midiOutClose(handle), MIDI_OK);
}

// The server that goes away while the output is open: the next send reports the device gone,
// and closing the output and the program's client neither hangs nor crashes.
TEST_F(PlatformJackServer, AServerThatStopsWhileTheOutputIsOpenIsReportedAndClosingStaysSafe) {
    start_server("dying", DUMMY_DRIVER);
    jack_client_t* receiver = jack_client_open("polvane-dying-in", JackNoStartServer, nullptr);
    ASSERT_NE(receiver, nullptr);
    ASSERT_NE(jack_port_register(receiver, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0),
              nullptr);
    ASSERT_EQ(jack_activate(receiver), 0);

    midi_set_backend(make_real_backend());
    const int device = output_device_named("polvane-dying-in:in");
    ASSERT_GE(device, 0) << "the receiver's port is listed";
    int handle = -1;
    ASSERT_EQ(midiOutOpen(handle, unsigned(device)), MIDI_OK);
    EXPECT_EQ(midiOutShortMsg(handle, 0x00643C90), MIDI_OK);

    server->stop();
    QElapsedTimer waited;
    waited.start();
    int result = MIDI_OK;
    while (result == MIDI_OK && waited.elapsed() < 5000) {
        run_for(50);
        result = midiOutShortMsg(handle, 0x00643C90);
    }
    EXPECT_EQ(result, MIDI_ERR_DEVICE_GONE);
    waited.restart();
    EXPECT_EQ(midiOutClose(handle), MIDI_OK);
    midi_use_recorder(); // the program's client goes
    EXPECT_LT(waited.elapsed(), 3000);
    jack_client_close(receiver);
}

// The server had no room for the program's port (here it takes eight ports, and a client of the
// test's own holds the rest): once there is room, the next device list, as MIDI > Setup reads it,
// registers the port, and the output opens.
TEST_F(PlatformJackServer, APortThatCouldNotBeRegisteredIsRegisteredAtTheNextList) {
    start_server("full", QStringList{QStringLiteral("-p"), QStringLiteral("8")} << DUMMY_DRIVER);
    const Own_Client own = open_own_client("polvane-full");
    jack_client_t* filler = own.get();
    ASSERT_NE(filler, nullptr);
    ASSERT_NE(jack_port_register(filler, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0),
              nullptr);
    std::vector<jack_port_t*> room;
    while (jack_port_t* port = jack_port_register(filler, std::to_string(room.size()).c_str(),
                                                  JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0))
        room.push_back(port);
    ASSERT_FALSE(room.empty());
    ASSERT_EQ(jack_activate(filler), 0);

    midi_set_backend(make_real_backend());
    int device = output_device_named("polvane-full:in");
    ASSERT_GE(device, 0) << "the receiver's port is listed";
    int handle = -1;
    EXPECT_NE(midiOutOpen(handle, unsigned(device)), MIDI_OK) << "the port had no room";

    ASSERT_EQ(jack_port_unregister(filler, room.back()), 0);
    device = output_device_named("polvane-full:in");
    ASSERT_GE(device, 0);
    EXPECT_EQ(midiOutOpen(handle, unsigned(device)), MIDI_OK);
    EXPECT_EQ(midiOutClose(handle), MIDI_OK);
}

// A server that refuses the program's client for a moment, as it may while other clients come and
// go, is asked again: the program does not run without JACK until it is started again.
TEST_F(PlatformJackServer, AServerThatRefusesTheClientForAMomentIsAskedAgain) {
    start_server("refusing", DUMMY_DRIVER);
    Dump_Receiver dump(QStringLiteral("polvane-refusing-in"));
    Own_Client observer = open_own_client("polvane-refusing-observer");
    ASSERT_NE(observer, nullptr);
    ASSERT_TRUE(run_until(
        [&] { return jack_port_by_name(observer.get(), "polvane-refusing-in:input") != nullptr; },
        5000))
        << "the receiver's port is there";
    observer.reset();
    Hidden_Client refusing(name, QStringLiteral("polvane-refusing-in"));
    ASSERT_TRUE(refusing.hidden()) << "no synchronisation file of the receiver's in /dev/shm";

    midi_set_backend(make_real_backend());
    ASSERT_TRUE(
        run_until([&] { return server->log().contains("new_client fails name = Polvane"); }, 5000))
        << "the server refused the program's client: " << server->log().toStdString();
    refusing.show();
    EXPECT_GE(dump.device(), 0) << "the receiver's port is listed";
}

// At 1024 frames a new connection can take cycles to be put in force, the more so while another
// client is late (here for 100 ms, within a client timeout of a second): a message handed over at
// once after opening must still arrive, every time.
TEST_F(PlatformJackServer, AMessageSentAtOnceAfterOpeningArrivesWhileTheServerIsLateToConnect) {
    start_server("late", QStringList{QStringLiteral("-t"), QStringLiteral("1000")}
                             << DUMMY_DRIVER << QStringLiteral("-p") << QStringLiteral("1024"));
    Jack_Receiver receiver("polvane-late-in");
    ASSERT_TRUE(receiver.open()) << "no JACK input port: " << receiver.error;
    Late_Client late;
    ASSERT_TRUE(late.active());
    midi_set_backend(make_real_backend());
    std::string listed;
    const int device = receiver.device(listed);
    ASSERT_GE(device, 0) << "the receiver's port is listed: " << listed;
    ASSERT_TRUE(receiver.takes_part(midiOutGetDevCaps(unsigned(device))));

    std::vector<Bytes> sent;
    for (int round = 0; round < 8; ++round) {
        ASSERT_TRUE(late.be_late(100)) << "the late client's cycle began";
        int handle = -1;
        ASSERT_EQ(midiOutOpen(handle, unsigned(device)), MIDI_OK);
        sent.push_back({0x90, std::uint8_t(60 + round), 100});
        EXPECT_EQ(midiOutShortMsg(handle, 0x00640090u | unsigned(60 + round) << 8), MIDI_OK);
        ASSERT_EQ(midiOutClose(handle), MIDI_OK);
    }
    EXPECT_EQ(receiver.take(sent.size(), 2000), sent);
}

// The server stops and starts again: the program's client went with it, and asking for the
// device list, as MIDI > Setup does, makes a new one that lists the new server's ports and sends.
TEST_F(PlatformJackServer, AfterTheServerRestartsTheDeviceListMakesANewClientThatSends) {
    start_server("restart", DUMMY_DRIVER);
    {
        Dump_Receiver dump(QStringLiteral("polvane-restart-in"));
        midi_set_backend(make_real_backend());
        const int device = dump.device();
        ASSERT_GE(device, 0) << "the receiver's port is listed";
        int handle = -1;
        ASSERT_TRUE(dump.open_to(handle, device));
        EXPECT_EQ(midiOutShortMsg(handle, 0x00643C90), MIDI_OK);
        EXPECT_EQ(dump.take(1), (std::vector<Bytes>{{0x90, 0x3C, 0x64}}));

        server->stop();
        int result = MIDI_OK;
        run_until([&] { return (result = midiOutShortMsg(handle, 0x00643C90)) != MIDI_OK; }, 5000);
        EXPECT_EQ(result, MIDI_ERR_DEVICE_GONE);
        EXPECT_EQ(midiOutClose(handle), MIDI_OK);
    }

    server->start();
    ASSERT_TRUE(server->up()) << "jackd -n " << qPrintable(name) << " did not come up again";
    Dump_Receiver dump(QStringLiteral("polvane-restart-in"));
    const int device = dump.device();
    ASSERT_GE(device, 0) << "the receiver's port on the restarted server is listed";
    int handle = -1;
    ASSERT_TRUE(dump.open_to(handle, device));
    EXPECT_EQ(midiOutShortMsg(handle, 0x00643E90), MIDI_OK);
    EXPECT_EQ(dump.take(1), (std::vector<Bytes>{{0x90, 0x3E, 0x64}}));
    EXPECT_EQ(midiOutClose(handle), MIDI_OK);
}

namespace {

// A receiver of the test's own straight on libjack, which takes part in the cycles before its
// port is listed and leaves them before the port goes: a message to a port just listed is not
// missed, and closing never races the receiver's own cycle.
class Cycle_Receiver {
  public:
    explicit Cycle_Receiver(const char* client) {
        queue_ = jack_ringbuffer_create(1 << 16);
        client_ = jack_client_open(client, JackNoStartServer, nullptr);
        if (!client_ || !queue_ || jack_set_process_callback(client_, process, this) != 0 ||
            jack_activate(client_) != 0)
            return;
        port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    }
    ~Cycle_Receiver() {
        if (client_) {
            jack_deactivate(client_);
            jack_client_close(client_);
        }
        if (queue_)
            jack_ringbuffer_free(queue_);
    }
    Cycle_Receiver(const Cycle_Receiver&) = delete;
    Cycle_Receiver& operator=(const Cycle_Receiver&) = delete;

    bool open() const { return port_ != nullptr; }

    // The messages received within five seconds, until there are `count` of them.
    std::vector<Bytes> take(std::size_t count) {
        run_until(
            [&] {
                std::uint32_t length = 0;
                while (jack_ringbuffer_read_space(queue_) >= sizeof length) {
                    jack_ringbuffer_read(queue_, reinterpret_cast<char*>(&length), sizeof length);
                    Bytes message(length);
                    jack_ringbuffer_read(queue_, reinterpret_cast<char*>(message.data()), length);
                    got_.push_back(message);
                }
                return got_.size() >= count;
            },
            5000);
        return got_;
    }

  private:
    static int process(jack_nframes_t frames, void* arg) {
        auto* self = static_cast<Cycle_Receiver*>(arg);
        jack_port_t* port = self->port_;
        if (!port)
            return 0;
        void* buffer = jack_port_get_buffer(port, frames);
        for (std::uint32_t i = 0, n = jack_midi_get_event_count(buffer); i < n; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) != 0)
                continue;
            const std::uint32_t length = std::uint32_t(event.size);
            if (jack_ringbuffer_write_space(self->queue_) < sizeof length + length)
                break;
            // One write, so that the reader finds the length and its bytes together.
            std::vector<char> record(sizeof length + length);
            std::memcpy(record.data(), &length, sizeof length);
            std::memcpy(record.data() + sizeof length, event.buffer, length);
            jack_ringbuffer_write(self->queue_, record.data(), record.size());
        }
        return 0;
    }

    jack_client_t* client_ = nullptr;
    std::atomic<jack_port_t*> port_{nullptr};
    jack_ringbuffer_t* queue_ = nullptr;
    std::vector<Bytes> got_;
};

} // namespace

// A client of the test's own with an output and an input port, which it connects and disconnects.
class Repatcher {
  public:
    Repatcher() : client_(open_own_client("polvane-repatcher")) {
        jack_client_t* c = client_.get();
        if (c && jack_port_register(c, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0) &&
            (out_ = jack_port_register(c, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0)) &&
            jack_activate(c) == 0)
            return;
        out_ = nullptr;
    }

    bool active() const { return out_ != nullptr; }
    // Connects or disconnects its own ports, and returns once the cycles run with the change.
    bool patch(bool connect) {
        const int result = connect ? jack_connect(client_.get(), "polvane-repatcher:out", IN)
                                   : jack_disconnect(client_.get(), "polvane-repatcher:out", IN);
        return result == 0 &&
               run_until([&] { return (jack_port_connected_to(out_, IN) > 0) == connect; }, 5000);
    }

  private:
    static constexpr const char* IN = "polvane-repatcher:in";
    Own_Client client_;
    jack_port_t* out_ = nullptr;
};

// A send asks JACK nothing about the graph while nothing in it changed that concerns the port, nor
// while others patch their own ports: only a port that went before (the fixture's probe) may be
// looked at, by one send after JACK told of it.
TEST_F(PlatformJack, ASendLooksNothingUpWhileOnlyOthersRepatch) {
    Repatcher others;
    ASSERT_TRUE(others.active());
    int handle = -1;
    ASSERT_EQ(midiOutOpen(handle, device), MIDI_OK);
    const auto lookups_of_a_send = [&] {
        const int before = jack_lookups;
        EXPECT_EQ(midiOutShortMsg(handle, 0x00643C90), MIDI_OK);
        return jack_lookups - before;
    };
    ASSERT_TRUE(run_until([&] { return lookups_of_a_send() == 0; }, 5000))
        << "every send looks the device up";
    // Longer, all told, than the half second after which a send used to list every port again.
    int lookups = 0;
    for (int round = 0; round < 8; ++round) {
        ASSERT_TRUE(others.patch(round % 2 == 0));
        lookups += lookups_of_a_send();
    }
    EXPECT_EQ(lookups, 0);
    EXPECT_EQ(midiOutClose(handle), MIDI_OK);
}

// The receiving port goes and a port of its name comes back between two sends (an interface
// plugged in again, a bridge restarted): the connection went with the old port, and the next
// message reaches the new one.
TEST_F(PlatformJack, AReceiverPortThatComesBackUnderItsNameGetsTheNextMessage) {
    const char* const client = "polvane-return-check";
    const std::string port = std::string(client) + ":in";
    auto back = std::make_unique<Cycle_Receiver>(client);
    ASSERT_TRUE(back->open());
    int returning = -1;
    ASSERT_TRUE(run_until([&] { return (returning = output_device_named(port)) >= 0; }, 5000))
        << "the receiver's port is listed";
    int handle = -1;
    ASSERT_EQ(midiOutOpen(handle, unsigned(returning)), MIDI_OK);
    ASSERT_EQ(midiOutShortMsg(handle, 0x00643C90), MIDI_OK);
    EXPECT_EQ(back->take(1), (std::vector<Bytes>{{0x90, 0x3C, 0x64}}));

    back.reset();
    ASSERT_TRUE(run_until([&] { return !jack_port_by_name(observer, port.c_str()); }, 5000));
    back = std::make_unique<Cycle_Receiver>(client);
    ASSERT_TRUE(back->open());

    EXPECT_EQ(midiOutShortMsg(handle, 0x00643E90), MIDI_OK);
    EXPECT_EQ(back->take(1), (std::vector<Bytes>{{0x90, 0x3E, 0x64}}));
    EXPECT_EQ(midiOutClose(handle), MIDI_OK);
}
