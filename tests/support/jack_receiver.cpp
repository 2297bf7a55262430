/*
 * Reads jack_midi_dump output into messages, finds the program's output device by name, and runs a
 * JACK input client of the test's own through RtMidi. Start-up order is to build the receiver,
 * switch the program to the real backend and start it, wait until the receiver's port is listed,
 * then wait until a Jack_Probe sent from a separate probe client comes out of it. Only after that
 * is the program's output pointed at the port. take() then polls the input and drops probes.
 */
#include "tests/support/jack_receiver.h"

#include "core/midi_output.h"
#include "core/midi_state.h"
#include "platform/midi.h"
#include "platform/midi_recorder.h"
#include "tests/support/event_loop.h"

#include <QElapsedTimer>
#include <QFile>

#include <rtmidi/RtMidi.h>

std::vector<Bytes> jack_dump_messages(const QByteArray& text) {
    std::vector<Bytes> messages;
    for (const QByteArray& line : text.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        Bytes bytes;
        // The bytes end where the description begins.
        for (const QByteArray& token : line.mid(colon + 1).simplified().split(' ')) {
            bool ok = false;
            const int value = token.toInt(&ok, 16);
            if (token.size() != 2 || !ok)
                break;
            bytes.push_back(static_cast<std::uint8_t>(value));
        }
        // A line with a colon but no leading bytes, such as a header, adds no message.
        if (!bytes.empty())
            messages.push_back(bytes);
    }
    return messages;
}

std::vector<Bytes> jack_dump_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return jack_dump_messages(file.readAll());
}

int output_device_named(const std::string& name) {
    const unsigned count = platform::midiOutGetNumDevs();
    for (unsigned i = 0; i < count; ++i)
        if (platform::midiOutGetDevCaps(i) == name)
            return static_cast<int>(i);
    return -1;
}

const Bytes Jack_Probe = {0xF0, 0x7D, 0x50, 0x52, 0xF7};

bool jack_port_takes_part(const std::string& port, const std::function<bool()>& arrived) {
    std::unique_ptr<RtMidiOut> out;
    try {
        // Without a reachable JACK server the client cannot be made, and the port counts as not
        // taking part.
        out = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "polvane-probe");
    } catch (const RtMidiError&) {
        return false;
    }
    // Failures show as a probe that never arrives.
    out->setErrorCallback([](RtMidiError::Type, const std::string&, void*) {});
    QElapsedTimer waited;
    waited.start();
    // Each round waits 200 ms for the probe, so five seconds allow at most about 25 rounds.
    while (waited.elapsed() < 5000) {
        // The port takes no connection before its client is active: each round connects afresh.
        if (out->isPortOpen())
            out->closePort();
        const unsigned count = out->getPortCount();
        for (unsigned i = 0; i < count; ++i)
            if (out->getPortName(i) == port) {
                out->openPort(i, "out");
                break;
            }
        // While the port is not yet listed, no probe is sent and the round only waits.
        if (out->isPortOpen())
            out->sendMessage(Jack_Probe.data(), Jack_Probe.size());
        if (run_until(arrived, 200))
            return true;
    }
    return false;
}

Jack_Receiver::Jack_Receiver(const std::string& client) : client_(client) {
    try {
        in_ = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, client);
        // Keeps system exclusive, which the probe and tone messages need, and ignores timing and
        // active-sensing messages.
        in_->ignoreTypes(false, true, true);
        in_->openVirtualPort("in");
    } catch (const RtMidiError& e) {
        error = e.getMessage();
        in_.reset();
    }
}

Jack_Receiver::~Jack_Receiver() = default;

// Matches by substring, so a device whose listed name contains the client name matches. The list
// is checked at least once even when wait_ms is 0, then every 50 ms.
int Jack_Receiver::device(std::string& listed, int wait_ms) const {
    QElapsedTimer waited;
    waited.start();
    do {
        listed.clear();
        const unsigned count = platform::midiOutGetNumDevs();
        for (unsigned i = 0; i < count; ++i) {
            const std::string name = platform::midiOutGetDevCaps(i);
            listed += name + "; ";
            if (name.find(client_) != std::string::npos)
                return static_cast<int>(i);
        }
        run_for(50);
    } while (waited.elapsed() < wait_ms);
    return -1;
}

bool jack_input_takes_part(RtMidiIn& in, const std::string& port) {
    bool probed = false;
    return jack_port_takes_part(port, [&] {
        std::vector<unsigned char> message;
        // Drains the whole queue on every poll. Once the probe is seen, probed stays true, and the
        // other messages drained here are discarded.
        while (in.getMessage(&message), !message.empty())
            probed = probed || Bytes(message.begin(), message.end()) == Jack_Probe;
        return probed;
    });
}

bool Jack_Receiver::takes_part(const std::string& port) {
    // Needs an open receiver, because in_ is dereferenced.
    return jack_input_takes_part(*in_, port);
}

std::vector<Bytes> Jack_Receiver::take(std::size_t count, int wait_ms,
                                       const std::function<bool(const Bytes&)>& keep) {
    std::vector<Bytes> got;
    QElapsedTimer waited;
    waited.start();
    // Whichever comes first ends the wait. A batch drained in one poll is kept whole, so the
    // result can hold more than count messages.
    while (waited.elapsed() < wait_ms && got.size() < count) {
        run_for(10);
        std::vector<unsigned char> message;
        while (in_->getMessage(&message), !message.empty()) {
            Bytes b(message.begin(), message.end());
            if (b != Jack_Probe && keep(b))
                got.push_back(std::move(b));
        }
    }
    return got;
}

void Jack_App_Fixture::SetUp() {
    App_Fixture::SetUp();
    if (qEnvironmentVariable("POLVANE_JACK_SERVER").isEmpty())
        GTEST_SKIP() << "no JACK server started by the test script";
}

void Jack_App_Fixture::TearDown() {
    // Closes the real output before switching back to the recorder, so the next test starts on the
    // recorder.
    MIDI_Out_Close_Until_Closed();
    platform::midi_use_recorder();
    App_Fixture::TearDown();
}

void Jack_App_Fixture::start_on_receiver(const std::string& client, int channel) {
    receiver = std::make_unique<Jack_Receiver>(client);
    ASSERT_TRUE(receiver->open()) << "no JACK input port: " << receiver->error;
    platform::midi_set_backend(platform::make_real_backend());
    start();
    // Drops the boxes shown during start-up, so the test sees only its own.
    boxes.calls.clear();
    std::string listed;
    const int device = receiver->device(listed);
    ASSERT_GE(device, 0) << "the receiver's port is listed: " << listed;
    ASSERT_TRUE(receiver->takes_part(platform::midiOutGetDevCaps(unsigned(device))))
        << "the receiver never took part in the server's cycles";
    auto& m = midi();
    // Start-up may have opened a device from the settings, so it is closed before the index
    // changes.
    if (m.MIDI_Out_Handle != -1)
        MIDI_Out_Close_Until_Closed();
    m.MIDI_Out_Index = device;
    m.MIDI_Out_Enabled = 1;
    m.MIDI_Channel = channel;
}
