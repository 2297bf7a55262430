#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>

// The index of a chosen device that is not listed now: its name is kept, and opening reports the
// device gone instead of sending to another one.
constexpr int MIDI_NOT_LISTED = -2;

// The sequencer's short-message record: its status waits ready so a step costs one packing.
struct Seq_Msg_Record {
    std::int16_t status = 0x90;
    std::int16_t note = 0;
    std::int16_t velocity = 0;
    std::int16_t result = 0;
    std::uint32_t message = 0;
};

// Program-wide MIDI state: the one output port, the device lists and the dormant input side.
struct Midi_State {
    int MIDI_Out_Enabled = 0; // exactly 1 = on
    int MIDI_Out_Handle = -1; // -1 = closed; opened by the first message
    int MIDI_Out_Index = 0;   // -1 = the default device; see MIDI_NOT_LISTED
    int MIDI_Channel = 1;     // 1..16
    int MIDI_In_Index = 0;
    // The chosen devices by name: ports come and go, and each index follows its name whenever the
    // lists are read anew. Null until a device is chosen.
    QString MIDI_Out_Name;
    QString MIDI_In_Name;
    int MIDI_In_Handle = -1; // no input port is ever opened
    int No_MIDI_In = 0;      // -1 when there is no input device
    int Receive_Mode = 0;
    QStringList MIDI_Out_Caps; // device names, in device order
    QStringList MIDI_In_Caps;
    Seq_Msg_Record Seq_Msg;
    bool reporting_error = false; // a MIDI error is being reported: later ones belong to it
};

Midi_State& midi();
void midi_reset();
