#include "core/midi_devices.h"

#include "core/app_state.h"
#include "core/leading_number.h"
#include "core/midi_output.h"
#include "core/settings.h"
#include "platform/midi.h"
#include "platform/msgbox.h"

namespace {

const QString NOT_CONFIGURED = QStringLiteral("Not configured");

int find(const QStringList& names, const QString& name) {
    const QString wanted = Trim_Null(name);
    for (int i = 0; i < names.size(); ++i)
        if (Trim_Null(names[i]) == wanted)
            return i;
    return -1;
}

QString device_name(const std::string& caps) {
    return Trim_Null(QString::fromStdString(caps));
}

QStringList output_devices() {
    QStringList names;
    const unsigned count = platform::midiOutGetNumDevs();
    for (unsigned i = 0; i < count; ++i)
        names << device_name(platform::midiOutGetDevCaps(i));
    return names;
}

QStringList input_devices() {
    QStringList names;
    const unsigned count = platform::midiInGetNumDevs();
    for (unsigned i = 0; i < count; ++i)
        names << device_name(platform::midiInGetDevCaps(i));
    return names;
}

} // namespace

void MIDI_Init() {
    MIDI_Enum_Devices();
    MIDI_Load_Config();
    auto& m = midi();
    m.Receive_Mode = 0;
    m.Seq_Msg.status = midi_note_on_status();
}

void MIDI_Enum_Devices() {
    auto& m = midi();
    m.MIDI_Out_Caps = output_devices();
    if (m.MIDI_Out_Caps.isEmpty()) {
        MsgBox(QStringLiteral("No MIDI output device installed. MIDI functions disabled"));
        m.MIDI_Out_Enabled = 0;
    } else {
        m.MIDI_Out_Enabled = 1;
    }
    m.MIDI_Out_Handle = -1;

    m.MIDI_In_Caps = input_devices();
    if (m.MIDI_In_Caps.isEmpty()) {
        m.No_MIDI_In = -1;
        MsgBox(QStringLiteral("No MIDI input device installed. MIDI IN functions disabled"));
    } else {
        m.No_MIDI_In = 0;
    }
    m.MIDI_In_Handle = -1;
}

void MIDI_Refresh_Devices() {
    auto& m = midi();
    const QString output = m.MIDI_Out_Caps.value(m.MIDI_Out_Index);
    const QString input = m.MIDI_In_Caps.value(m.MIDI_In_Index);
    m.MIDI_Out_Caps = output_devices();
    m.MIDI_In_Caps = input_devices();
    if (!output.isNull())
        m.MIDI_Out_Index = MIDI_Find_Out(output);
    if (!input.isNull())
        m.MIDI_In_Index = MIDI_Find_In(input);
    m.No_MIDI_In = m.MIDI_In_Caps.isEmpty() ? -1 : 0;
}

void MIDI_Load_Config() {
    auto& m = midi();
    m.MIDI_Channel = Channel_From_Text(INI_Read("MIDI", "Channel", "1").toStdString());
    if (m.MIDI_Out_Enabled != 1)
        return;
    if (!m.MIDI_Out_Caps.isEmpty())
        MIDI_Check_Out_Config();
    if (!m.MIDI_In_Caps.isEmpty() && m.No_MIDI_In == 0)
        MIDI_Check_In_Config();
}

namespace {

// Looks the configured device up by name; a missing or unknown one asks for the setup dialog.
void check_config(const char* key, const char* what, int (*find_device)(const QString&),
                  int& index) {
    const QString s = INI_Read_Whole("MIDI", key, NOT_CONFIGURED);
    const QString device = QStringLiteral("MIDI %1 device").arg(QLatin1String(what));
    if (s == NOT_CONFIGURED) {
        MsgBox(device + QStringLiteral(" not configured - starting MIDI setup."));
        app().MIDI_Setup_Needed = 1;
        return;
    }
    index = find_device(s);
    if (index == -1) {
        MsgBox(device + QStringLiteral(" (") + s +
               QStringLiteral(") not available - starting MIDI setup."));
        app().MIDI_Setup_Needed = 1;
    }
}

} // namespace

void MIDI_Check_Out_Config() {
    check_config("OUTPUT", "output", MIDI_Find_Out, midi().MIDI_Out_Index);
}

void MIDI_Check_In_Config() {
    check_config("INPUT", "input", MIDI_Find_In, midi().MIDI_In_Index);
}

int MIDI_Find_Out(const QString& name) {
    return find(midi().MIDI_Out_Caps, name);
}

int MIDI_Find_In(const QString& name) {
    return find(midi().MIDI_In_Caps, name);
}
