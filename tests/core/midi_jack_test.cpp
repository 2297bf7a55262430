// Sends through RtMidi to a real JACK server and reads what its receiver got. Runs when the test
// script has started `jackd -d dummy` and `jack_midi_dump`; skipped otherwise.
#include "core/app_state.h"
#include "core/midi_devices.h"
#include "core/midi_output.h"
#include "platform/midi.h"
#include "tests/support/event_loop.h"
#include "tests/support/jack_receiver.h"
#include "tests/support/msgbox_recorder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>

namespace {

// Builds a two-message dump: the first 67 bytes of the factory bank file, with byte 3 set to
// channel - 1, followed by a 22-byte message ending in F7 whose fourth byte is also channel - 1.
// The test expects the two to arrive as separate messages, split at byte 67.
Bytes jx8p_dump(int channel) {
    std::ifstream file(POLVANE_FIXTURES "/jx8p-factory-bank.syx", std::ios::binary);
    const Bytes bank{std::istreambuf_iterator<char>(file), {}};
    Bytes dump(bank.begin(), bank.begin() + 67);
    dump[3] = static_cast<std::uint8_t>(channel - 1);
    const Bytes patch{0xF0, 0x41, 0x36, static_cast<std::uint8_t>(channel - 1),
                      0x21, 0x30, 0x01, 0,
                      1,    1,    2,    2,
                      3,    3,    4,    4,
                      5,    5,    6,    6,
                      7,    0xF7};
    dump.insert(dump.end(), patch.begin(), patch.end());
    return dump;
}

TEST(MidiJack, TheBytesArriveExactlyAndAReceiverThatQuitsIsReportedOnce) {
    const QString dump_file = qEnvironmentVariable("POLVANE_JACK_DUMP");
    const QString port = qEnvironmentVariable("POLVANE_JACK_PORT");
    const int dump_pid = qEnvironmentVariableIntValue("POLVANE_JACK_DUMP_PID");
    // All three environment values come from the test script. Without a server or a dump file the
    // test is skipped, not failed.
    if (qEnvironmentVariable("POLVANE_JACK_SERVER").isEmpty() || dump_file.isEmpty())
        GTEST_SKIP() << "no JACK server started by the test script";

    platform::midi_set_backend(platform::make_real_backend());
    QTemporaryDir dir;
    app().INI_Path = dir.filePath("Polvane.INI");
    QFile ini(app().INI_Path);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Channel 3 is chosen so that the expected status bytes below are 0x92 and 0xB2, not the
    // defaults for channel 1.
    ini.write("[MIDI]\nChannel=3\nOutput=" + port.toUtf8() + "\nInput=Not used here\n");
    ini.close();
    MsgBox_Recorder boxes;
    MIDI_Init();
    ASSERT_EQ(midi().MIDI_Out_Enabled, 1);
    ASSERT_NE(midi().MIDI_Out_Index, -1) << "the receiver's port is listed by its name";
    ASSERT_EQ(midi().MIDI_Out_Caps.value(midi().MIDI_Out_Index), port);
    boxes.calls.clear();
    // The receiver started just before the tests, and may not take part in the cycles yet.
    ASSERT_TRUE(jack_port_takes_part(port.toStdString(), [&] {
        const auto all = jack_dump_file(dump_file);
        return std::find(all.begin(), all.end(), Jack_Probe) != all.end();
    })) << "the receiver never took part in the server's cycles";

    // Lines already in the dump file, probes included, are left out of the comparison by counting
    // them first.
    const std::size_t before = jack_dump_file(dump_file).size();
    MIDI_SendNote(60, 100);
    MIDI_All_Notes_Off();
    const Bytes dump = jx8p_dump(3);
    MIDI_Send_SysEx(dump);
    const std::vector<Bytes> expected{{0x92, 60, 100},
                                      {0xB2, 0x7B, 0x00},
                                      Bytes(dump.begin(), dump.begin() + 67),
                                      Bytes(dump.begin() + 67, dump.end())};
    std::vector<Bytes> got;
    QElapsedTimer waited;
    waited.start();
    // Polls the file for up to 5 seconds, dropping probe lines, until as many messages have
    // arrived as were sent. The EXPECT then checks both their content and their order.
    while (waited.elapsed() < 5000) {
        const auto all = jack_dump_file(dump_file);
        got.assign(all.begin() + std::min(before, all.size()), all.end());
        got.erase(std::remove(got.begin(), got.end(), Jack_Probe), got.end());
        if (got.size() >= expected.size())
            break;
        run_for(20);
    }
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(boxes.calls.empty());

    ASSERT_GT(dump_pid, 0);
    // Stopping the receiver removes its port. The loop waits up to 5 seconds until the port is no
    // longer listed, so the sends below hit a vanished device.
    ASSERT_EQ(::kill(dump_pid, SIGTERM), 0);
    waited.restart();
    while (waited.elapsed() < 5000 && output_device_named(port.toStdString()) >= 0)
        run_for(20);
    ASSERT_FALSE(output_device_named(port.toStdString()) >= 0) << "the receiver has quit";

    // Fifteen sends of three kinds after the device is gone must give exactly one box. The first
    // failure, in MIDI_SendNote, closes the port and switches output off, so the later calls
    // report nothing.
    for (int i = 0; i < 5; ++i) {
        MIDI_SendNote(60 + i, 100);
        MIDI_Send_SysEx(dump);
        Seq_SendNote(60, 100);
    }
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "MIDI_SendNote*: (6) The MIDI device is no longer present.");
    EXPECT_EQ(midi().MIDI_Out_Handle, -1);
    EXPECT_EQ(midi().MIDI_Out_Enabled, 0);
}

} // namespace
