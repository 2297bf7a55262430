#pragma once
// What a JACK receiver got, for the end-to-end tests: jack_midi_dump prints each message it
// receives as one line, "   time: f0 41 ... f7", with a description after the bytes at times.
// And a receiver of a test's own, so a check needs no other client.

#include "tests/support/app_fixture.h"
#include "tests/support/midi_bytes.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class RtMidiIn;

std::vector<Bytes> jack_dump_messages(const QByteArray& text);
// The messages in a dump written to a file; none when the file cannot be read.
std::vector<Bytes> jack_dump_file(const QString& path);

// The position of the output device of that name in the device list, or -1.
int output_device_named(const std::string& name);

// A message no test sends otherwise: system exclusive for non-commercial use.
extern const Bytes Jack_Probe;
// Waits until the JACK input port of that name takes part in the server's cycles: a client that
// has just started can miss its first cycles on a busy machine, and the messages they carried.
// Sends `Jack_Probe` to the port from a client of its own until `arrived` says it came out; false
// when it did not within five seconds.
bool jack_port_takes_part(const std::string& port, const std::function<bool()>& arrived);
// The same for an RtMidi input on that port, which must take system exclusive messages; what it
// received meanwhile is dropped.
bool jack_input_takes_part(RtMidiIn& in, const std::string& port);

// A JACK client of the test's own with one input port, "in", through RtMidi; system exclusive
// messages are kept.
class Jack_Receiver {
  public:
    explicit Jack_Receiver(const std::string& client);
    ~Jack_Receiver();

    bool open() const { return in_ != nullptr; }
    std::string error;

    // The program's output device that reaches the port, or -1. A port just registered may take a
    // moment to show in the server's list under load; `listed` tells what was there.
    int device(std::string& listed, int wait_ms = 5000) const;

    // Whether the port, by the name the program lists it, takes part in the server's cycles.
    bool takes_part(const std::string& port);

    // The messages that arrive within the time given, in order, those `keep` accepts, until there
    // are `count` of them; never a probe.
    std::vector<Bytes> take(
        std::size_t count, int wait_ms = 5000,
        const std::function<bool(const Bytes&)>& keep = [](const Bytes&) { return true; });

  private:
    std::string client_;
    std::unique_ptr<RtMidiIn> in_;
};

// The program started with its MIDI output on a receiver of the test's own; the test is skipped
// where the test script started no JACK server.
class Jack_App_Fixture : public App_Fixture {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the program, then points its output at the port of a receiver of this client name,
    // on the channel given, output on.
    void start_on_receiver(const std::string& client, int channel);

    std::unique_ptr<Jack_Receiver> receiver;
};
