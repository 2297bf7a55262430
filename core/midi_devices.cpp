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

namespace {

// Where the chosen device stands in the list read now. One that is not listed keeps its name, so
// that it is found when it comes back; meanwhile nothing else takes its place. The default device
// of a start-up that missed the configured one stays the default.
int follow(const QStringList& names, const QString& chosen, int index) {
    if (chosen.isNull())
        return index;
    const int at = find(names, chosen);
    if (at != -1)
        return at;
    return index == -1 ? -1 : MIDI_NOT_LISTED;
}

} // namespace

void MIDI_Refresh_Devices() {
    auto& m = midi();
    m.MIDI_Out_Caps = output_devices();
    m.MIDI_In_Caps = input_devices();
    m.MIDI_Out_Index = follow(m.MIDI_Out_Caps, m.MIDI_Out_Name, m.MIDI_Out_Index);
    m.MIDI_In_Index = follow(m.MIDI_In_Caps, m.MIDI_In_Name, m.MIDI_In_Index);
    m.No_MIDI_In = m.MIDI_In_Caps.isEmpty() ? -1 : 0;
}

void MIDI_Choose_Out(int index) {
    auto& m = midi();
    m.MIDI_Out_Index = index;
    m.MIDI_Out_Name = m.MIDI_Out_Caps.value(index);
}

void MIDI_Choose_In(int index) {
    auto& m = midi();
    m.MIDI_In_Index = index;
    m.MIDI_In_Name = m.MIDI_In_Caps.value(index);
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

// Looks the configured device up by name; a missing or unknown one asks for the setup dialog. The
// device in use is kept by name from here on: without a setting, the one the index starts on.
void check_config(const char* key, const char* what, const QStringList& names, int& index,
                  QString& chosen) {
    const QString s = INI_Read_Whole("MIDI", key, NOT_CONFIGURED);
    const QString device = QStringLiteral("MIDI %1 device").arg(QLatin1String(what));
    if (s == NOT_CONFIGURED) {
        MsgBox(device + QStringLiteral(" not configured - starting MIDI setup."));
        app().MIDI_Setup_Needed = 1;
        chosen = names.value(index);
        return;
    }
    index = find(names, s);
    chosen = Trim_Null(s);
    if (index == -1) {
        MsgBox(device + QStringLiteral(" (") + s +
               QStringLiteral(") not available - starting MIDI setup."));
        app().MIDI_Setup_Needed = 1;
    }
}

} // namespace

void MIDI_Check_Out_Config() {
    auto& m = midi();
    check_config("OUTPUT", "output", m.MIDI_Out_Caps, m.MIDI_Out_Index, m.MIDI_Out_Name);
}

void MIDI_Check_In_Config() {
    auto& m = midi();
    check_config("INPUT", "input", m.MIDI_In_Caps, m.MIDI_In_Index, m.MIDI_In_Name);
}

int MIDI_Find_Out(const QString& name) {
    return find(midi().MIDI_Out_Caps, name);
}

int MIDI_Find_In(const QString& name) {
    return find(midi().MIDI_In_Caps, name);
}
