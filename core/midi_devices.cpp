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
    const unsigned outputs = platform::midiOutGetNumDevs();
    m.MIDI_Out_Caps.clear();
    if (outputs == 0) {
        MsgBox(QStringLiteral("No MIDI output device installed. MIDI functions disabled"));
        m.MIDI_Out_Enabled = 0;
    } else {
        for (unsigned i = 0; i < outputs; ++i)
            m.MIDI_Out_Caps << device_name(platform::midiOutGetDevCaps(i));
        m.MIDI_Out_Enabled = 1;
    }
    m.MIDI_Out_Handle = -1;

    const unsigned inputs = platform::midiInGetNumDevs();
    m.MIDI_In_Caps.clear();
    if (inputs == 0) {
        m.No_MIDI_In = -1;
        MsgBox(QStringLiteral("No MIDI input device installed. MIDI IN functions disabled"));
    } else {
        m.No_MIDI_In = 0;
        for (unsigned i = 0; i < inputs; ++i)
            m.MIDI_In_Caps << device_name(platform::midiInGetDevCaps(i));
    }
    m.MIDI_In_Handle = -1;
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

void MIDI_Check_Out_Config() {
    const QString s = INI_Read_Whole("MIDI", "OUTPUT", NOT_CONFIGURED);
    if (s == NOT_CONFIGURED) {
        MsgBox(QStringLiteral("MIDI output device not configured - starting MIDI setup."));
        app().MIDI_Setup_Needed = 1;
        return;
    }
    midi().MIDI_Out_Index = MIDI_Find_Out(s);
    if (midi().MIDI_Out_Index == -1) {
        MsgBox(QStringLiteral("MIDI output device (") + s +
               QStringLiteral(") not available - starting MIDI setup."));
        app().MIDI_Setup_Needed = 1;
    }
}

void MIDI_Check_In_Config() {
    const QString s = INI_Read_Whole("MIDI", "INPUT", NOT_CONFIGURED);
    if (s == NOT_CONFIGURED) {
        MsgBox(QStringLiteral("MIDI input device not configured - starting MIDI setup."));
        app().MIDI_Setup_Needed = 1;
        return;
    }
    midi().MIDI_In_Index = MIDI_Find_In(s);
    if (midi().MIDI_In_Index == -1) {
        MsgBox(QStringLiteral("MIDI input device (") + s +
               QStringLiteral(") not available - starting MIDI setup."));
        app().MIDI_Setup_Needed = 1;
    }
}

int MIDI_Find_Out(const QString& name) {
    return find(midi().MIDI_Out_Caps, name);
}

int MIDI_Find_In(const QString& name) {
    return find(midi().MIDI_In_Caps, name);
}
