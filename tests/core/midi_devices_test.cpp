/*
 * Tests MIDI start-up against a recording backend: reading the [MIDI] section of the INI file,
 * finding the configured output and input by name, reporting missing devices, and following the
 * chosen output when the device lists are read again. The fixture points the INI path into a
 * temporary folder, and each case writes the section there before MIDI_Init reads it. Results are
 * read back from midi() and app(), and from the message boxes the recorder caught. A second group
 * drives the real backend on a machine with no MIDI system, capturing stderr to prove it stays
 * silent.
 */
#include "core/app_state.h"
#include "core/midi_devices.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/settings.h"
#include "platform/midi_recorder.h"
#include "tests/support/msgbox_recorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

class MidiDevices : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        app().INI_Path = dir.filePath("Polvane.INI");
    }
    // Overwrites the whole INI file with one [MIDI] section using CRLF line ends. settings_reset
    // is needed so the next read sees the new file instead of values already loaded.
    void settings(const QByteArray& midi_section) {
        QFile f(app().INI_Path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[MIDI]\r\n" + midi_section);
        settings_reset();
    }
    QStringList texts() const {
        QStringList t;
        for (const auto& c : boxes.calls)
            t << c.text;
        return t;
    }
    QTemporaryDir dir;
    // Making the recorder the MIDI backend here means that every test in this fixture lists and
    // sends only through it.
    platform::Midi_Recorder& rec = platform::midi_use_recorder();
    MsgBox_Recorder boxes;
};

struct Config_Case {
    const char* what;
    std::vector<std::string> outputs;
    QByteArray settings;
    int out_index;
    QStringList boxes;
};

TEST_F(MidiDevices, TheConfiguredOutputIsFoundByItsExactName) {
    const QString long_name = "JACK port of the studio's second rack synthesizer, left side: in";
    // The key name ignores case ("OUTPUT=") and blanks around the value are trimmed, but the
    // device name must match exactly, case included. Twins resolve to the first match. A name that
    // matches nothing gives index -1 and a box quoting the name; a missing key gives index 0 and
    // the "not configured" box. Each case names an Input that raises no box, so only the output
    // question is being tested, except in "both missing".
    const Config_Case cases[] = {
        {"second", {"A", "B"}, "Output=B\r\nInput=Recorder In\r\n", 1, {}},
        {"blanks", {"A", "B"}, "OUTPUT=  B  \r\nInput=Recorder In\r\n", 1, {}},
        {"first of twins", {"X", "A", "A"}, "Output=A\r\nInput=Recorder In\r\n", 1, {}},
        {"long name",
         {"A", long_name.toStdString()},
         "Output=" + long_name.toUtf8() + "\r\nInput=Recorder In\r\n",
         1,
         {}},
        {"case differs",
         {"A", "B"},
         "Output=b\r\nInput=Recorder In\r\n",
         -1,
         {"MIDI output device (b) not available - starting MIDI setup."}},
        {"lower-case placeholder",
         {"A"},
         "Output=not configured\r\nInput=Recorder In\r\n",
         -1,
         {"MIDI output device (not configured) not available - starting MIDI setup."}},
        {"missing",
         {"A"},
         "Input=Recorder In\r\n",
         0,
         {"MIDI output device not configured - starting MIDI setup."}},
        {"both missing",
         {"A"},
         "",
         0,
         {"MIDI output device not configured - starting MIDI setup.",
          "MIDI input device not configured - starting MIDI setup."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // State left from the case before must not carry over: the MIDI state, the setup flag and
        // the caught boxes are all reset.
        midi_reset();
        app().MIDI_Setup_Needed = 0;
        boxes.calls.clear();
        rec.outputs = c.outputs;
        settings(c.settings);
        MIDI_Init();
        EXPECT_EQ(midi().MIDI_Out_Index, c.out_index);
        EXPECT_EQ(texts(), c.boxes);
        // Any box raised at start-up must also set MIDI_Setup_Needed to 1.
        EXPECT_EQ(app().MIDI_Setup_Needed, c.boxes.isEmpty() ? 0 : 1);
        EXPECT_EQ(midi().MIDI_Out_Enabled, 1);
        EXPECT_EQ(midi().MIDI_Out_Handle, -1);
        EXPECT_TRUE(rec.events.empty()) << "nothing is opened at start-up";
    }
}

// Reading the lists anew follows the chosen output by name through its three states: the default
// device of a start-up that missed the configured one, listed at a place, and not listed.
TEST_F(MidiDevices, ReadingTheListsAgainFollowsTheChosenOutputByName) {
    rec.outputs = {"A"};
    settings("Output=B\r\nInput=Recorder In\r\n");
    MIDI_Init();
    // The start-up missed "B", so the output starts as the default device (-1). Each step that
    // follows replaces the listed outputs and reads them again.
    ASSERT_EQ(midi().MIDI_Out_Index, -1);
    struct Step {
        std::vector<std::string> outputs;
        int index;
    };
    const Step steps[] = {
        {{"A"}, -1},                   // still the default device, as the start-up left it
        {{"C", "A", "B"}, 2},          // found where it is now
        {{"A", "C"}, MIDI_NOT_LISTED}, // gone: no other takes its place
        {{"A"}, MIDI_NOT_LISTED},
        {{"B", "A"}, 0},
    };
    for (const Step& step : steps) {
        rec.outputs = step.outputs;
        MIDI_Refresh_Devices();
        EXPECT_EQ(midi().MIDI_Out_Index, step.index) << testing::PrintToString(step.outputs);
    }
}

TEST_F(MidiDevices, MissingDevicesAreReportedOutputFirstAndSwitchOutputOff) {
    struct Case {
        std::vector<std::string> outputs, inputs;
        QStringList boxes;
        int enabled, no_in;
    };
    const QString no_out = "No MIDI output device installed. MIDI functions disabled";
    const QString no_in = "No MIDI input device installed. MIDI IN functions disabled";
    // The output box comes first. An empty output list switches output off (enabled 0), and an
    // empty input list sets No_MIDI_In to -1. Neither case asks for setup, because there is
    // nothing to choose from.
    for (const Case& c : {Case{{}, {}, {no_out, no_in}, 0, -1}, Case{{}, {"In"}, {no_out}, 0, 0},
                          Case{{"Out"}, {}, {no_in}, 1, -1}}) {
        midi_reset();
        app().MIDI_Setup_Needed = 0;
        boxes.calls.clear();
        rec.outputs = c.outputs;
        rec.inputs = c.inputs;
        settings("Output=Out\r\n");
        MIDI_Init();
        EXPECT_EQ(texts(), c.boxes);
        EXPECT_EQ(midi().MIDI_Out_Enabled, c.enabled);
        EXPECT_EQ(midi().No_MIDI_In, c.no_in);
        EXPECT_EQ(app().MIDI_Setup_Needed, 0) << "nothing to set up without devices";
        EXPECT_EQ(midi().MIDI_In_Handle, -1);
    }
}

TEST_F(MidiDevices, TheChannelComesFromTheSettingsAndSetsTheSequencerStatus) {
    for (const auto& [text, channel] : std::vector<std::pair<QByteArray, int>>{
             {"16", 16}, {"-5", 5}, {"17", 1}, {"garbage", 1}, {"", 1}}) {
        midi_reset();
        settings("Channel=" + text + "\r\nOutput=Recorder Out\r\nInput=Recorder In\r\n");
        MIDI_Init();
        EXPECT_EQ(midi().MIDI_Channel, channel) << text.constData();
        EXPECT_EQ(midi().Seq_Msg.status, 0x90 + channel - 1);
        EXPECT_EQ(midi().Receive_Mode, 0);
    }
}

// The input list and the chosen index are filled from the settings, but the handle stays -1 and
// the backend records no event.
TEST_F(MidiDevices, InputDevicesAreListedButNeverOpened) {
    rec.inputs = {"Keyboard", "Pads"};
    settings("Output=Recorder Out\r\nInput=Pads\r\n");
    MIDI_Init();
    EXPECT_EQ(midi().MIDI_In_Caps, (QStringList{"Keyboard", "Pads"}));
    EXPECT_EQ(midi().MIDI_In_Index, 1);
    EXPECT_EQ(midi().MIDI_In_Handle, -1);
    EXPECT_TRUE(rec.events.empty());
}

} // namespace

namespace {

// What the process writes on its console while one lives.
class Console_Capture {
  public:
    // Flushes stderr before switching it, so text already buffered goes to the real console and
    // not to the capture. dup keeps the real descriptor, and dup2 points descriptor 2 at a
    // temporary file.
    Console_Capture() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        std::FILE* f = std::tmpfile();
        file_ = f;
        ::dup2(::fileno(f), STDERR_FILENO);
    }
    ~Console_Capture() {
        restore();
        std::fclose(file_);
    }
    // Restores stderr first, so any text written after this call reaches the real console, then
    // reads the capture from its start.
    std::string text() {
        restore();
        std::string out;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;)
            out += static_cast<char>(c);
        return out;
    }

  private:
    // Does nothing once saved_ is -1, so the destructor can call it again after text() has already
    // run it.
    void restore() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
    std::FILE* file_ = nullptr;
};

TEST(MidiDevicesReal, AMachineWithoutMIDISystemsRunsWithoutMIDI) {
    // Skipped where an ALSA sequencer exists, because there MIDI devices may really be present.
    if (QFile::exists("/dev/snd/seq"))
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    const QByteArray server = qgetenv("JACK_DEFAULT_SERVER");
    // Naming a server that does not exist keeps JACK from reaching a running server on this
    // machine.
    qputenv("JACK_DEFAULT_SERVER", "polvane-no-such-server");
    platform::midi_set_backend(platform::make_real_backend());
    QTemporaryDir dir;
    app().INI_Path = dir.filePath("Polvane.INI");
    MsgBox_Recorder boxes;
    Console_Capture console;
    MIDI_Init();
    MIDI_SendNote(60, 100);
    MIDI_Send_SysEx({0xF0, 0x41, 0xF7});
    EXPECT_EQ(console.text(), "") << "no word on the console from the MIDI systems";
    // The environment is restored before the ASSERT below, because a failing ASSERT returns at
    // once and would leave the server name changed for later tests.
    if (server.isNull())
        qunsetenv("JACK_DEFAULT_SERVER");
    else
        qputenv("JACK_DEFAULT_SERVER", server);
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[0].text, "No MIDI output device installed. MIDI functions disabled");
    EXPECT_EQ(boxes.calls[1].text, "No MIDI input device installed. MIDI IN functions disabled");
    EXPECT_EQ(midi().MIDI_Out_Enabled, 0);
    EXPECT_EQ(midi().MIDI_Out_Handle, -1);
}

} // namespace
