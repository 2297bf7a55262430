// The output on a real JACK server: opened, closed and reopened, every message arrives and each
// opening connects the port of the one client made at the start, which also reads the lists,
// instead of a new client; a receiver that goes away is noticed. Runs when the test script
// has started `jackd -d dummy`; skipped otherwise.
#include "platform/midi.h"
#include "platform/midi_recorder.h"
#include "tests/support/event_loop.h"
#include "tests/support/jack_receiver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include <jack/jack.h>
#include <rtmidi/RtMidi.h>

#include <memory>

namespace {

using namespace platform;
using Bytes = std::vector<std::uint8_t>;

const char* const RECEIVER = "polvane-reopen-check";

void say_nothing(const char*) {}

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
        midi_set_backend(make_rtmidi_backend());
        QElapsedTimer waited;
        waited.start();
        for (bool found = false; !found && waited.elapsed() < 5000; run_for(found ? 0 : 50))
            for (device = 0; !found && device < midiOutGetNumDevs(); found || ++device)
                found = midiOutGetDevCaps(device) == std::string(RECEIVER) + ":in";
        ASSERT_LT(device, midiOutGetNumDevs()) << "the receiver's port is listed";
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
    run_for(600); // longer than the layer goes without looking at the list
    EXPECT_EQ(midiOutShortMsg(handle, 0x00643C90), MIDI_ERR_DEVICE_GONE);
    EXPECT_EQ(midiOutClose(handle), MIDI_OK);
}

} // namespace

namespace {

// A JACK server of the test's own, which the test stops while the program's client is in it.
class Own_Jack_Server {
  public:
    explicit Own_Jack_Server(const QString& name) {
        server_.setProgram(QStringLiteral("jackd"));
        server_.setArguments({QStringLiteral("--no-realtime"), QStringLiteral("-n"), name,
                              QStringLiteral("-d"), QStringLiteral("dummy")});
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start();
    }
    ~Own_Jack_Server() { stop(); }
    Own_Jack_Server(const Own_Jack_Server&) = delete;
    Own_Jack_Server& operator=(const Own_Jack_Server&) = delete;

    // Whether a client was admitted within five seconds.
    bool up() {
        QElapsedTimer waited;
        waited.start();
        while (server_.state() != QProcess::NotRunning && waited.elapsed() < 5000) {
            if (jack_client_t* c = jack_client_open("polvane-probe", JackNoStartServer, nullptr)) {
                jack_client_close(c);
                return true;
            }
            run_for(50);
        }
        return false;
    }
    void stop() {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        if (!server_.waitForFinished(5000))
            server_.kill();
        server_.waitForFinished(5000);
    }

  private:
    QProcess server_;
};

} // namespace

// The server that goes away while the output is open: the next send reports the device gone,
// and closing the output and the program's client neither hangs nor crashes.
TEST(PlatformJackServer, AServerThatStopsWhileTheOutputIsOpenIsReportedAndClosingStaysSafe) {
    if (qEnvironmentVariable("POLVANE_JACK_SERVER").isEmpty())
        GTEST_SKIP() << "no JACK server started by the test script";
    const QString name = QStringLiteral("polvane-dying-%1").arg(QCoreApplication::applicationPid());
    const QByteArray saved = qgetenv("JACK_DEFAULT_SERVER");
    qputenv("JACK_DEFAULT_SERVER", name.toLocal8Bit());
    jack_set_error_function(say_nothing);
    jack_set_info_function(say_nothing);
    {
        Own_Jack_Server server(name);
        ASSERT_TRUE(server.up()) << "jackd -n " << qPrintable(name) << " did not come up";
        jack_client_t* receiver = jack_client_open("polvane-dying-in", JackNoStartServer, nullptr);
        ASSERT_NE(receiver, nullptr);
        ASSERT_NE(jack_port_register(receiver, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0),
                  nullptr);
        ASSERT_EQ(jack_activate(receiver), 0);

        midi_set_backend(make_rtmidi_backend());
        const int device = output_device_named("polvane-dying-in:in");
        ASSERT_GE(device, 0) << "the receiver's port is listed";
        int handle = -1;
        ASSERT_EQ(midiOutOpen(handle, unsigned(device)), MIDI_OK);
        EXPECT_EQ(midiOutShortMsg(handle, 0x00643C90), MIDI_OK);

        server.stop();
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
    qputenv("JACK_DEFAULT_SERVER", saved);
}
