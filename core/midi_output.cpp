#include "core/midi_output.h"

#include "core/sysex_codec.h"
#include "core/tone_store.h"
#include "platform/midi.h"
#include "platform/msgbox.h"
#include "platform/system.h"

#include <algorithm>

namespace {

// A driver that keeps reporting "still playing" gets this many tries, a short wait apart.
constexpr int CLOSE_ATTEMPTS = 200;
constexpr int CLOSE_RETRY_MS = 10;

int channel() {
    return std::clamp(midi().MIDI_Channel, 1, 16);
}

std::uint32_t pack(int status, int data1, int data2) {
    return static_cast<std::uint32_t>(status) | static_cast<std::uint32_t>(data1) << 8 |
           static_cast<std::uint32_t>(data2) << 16;
}

// A port opened again may lead to another instrument: no edit counts as sent to it yet.
void mark_closed() {
    midi().MIDI_Out_Handle = -1;
    tones().SysEx_Text.clear();
}

} // namespace

std::uint8_t midi_note_on_status() {
    return static_cast<std::uint8_t>(0x90 + channel() - 1);
}
std::uint8_t midi_control_status() {
    return static_cast<std::uint8_t>(0xB0 + channel() - 1);
}

void MIDI_Out_Open() {
    auto& m = midi();
    if (m.MIDI_Out_Enabled != 1 || m.MIDI_Out_Handle != -1)
        return;
    int handle = -1;
    // -1 widens to the all-ones device number, the platform's default device. A chosen device
    // that is not listed is gone as surely as one that leaves while open: no other takes its place.
    const int result =
        m.MIDI_Out_Index == MIDI_NOT_LISTED
            ? platform::MIDI_ERR_DEVICE_GONE
            : platform::midiOutOpen(handle,
                                    static_cast<std::uint32_t>(std::int32_t{m.MIDI_Out_Index}));
    if (result == 0) {
        m.MIDI_Out_Handle = handle;
        return;
    }
    MIDI_Err(result, "MIDI_Out_Open");
    m.MIDI_Out_Handle = -1;
    m.MIDI_Out_Enabled = 0;
}

void MIDI_Out_Close() {
    auto& m = midi();
    if (m.MIDI_Out_Enabled != 1 || m.MIDI_Out_Handle == -1)
        return;
    MIDI_All_Notes_Off();
    int result = 0;
    for (int attempt = 0; attempt < CLOSE_ATTEMPTS; ++attempt) {
        Do_Events();
        if (m.MIDI_Out_Handle == -1)
            return; // a handler that ran meanwhile closed it
        result = platform::midiOutClose(m.MIDI_Out_Handle);
        if (result != platform::MIDI_ERR_STILL_PLAYING)
            break;
        Wait_Events(CLOSE_RETRY_MS);
    }
    // Marked closed before the report, so the error rule's own close does not try it again.
    mark_closed();
    MIDI_Err(result, "MIDI_Out_Close");
}

void MIDI_Out_Close_Until_Closed() {
    auto& m = midi();
    for (int i = 0; i < 4 && m.MIDI_Out_Handle != -1 && m.MIDI_Out_Enabled == 1; ++i)
        MIDI_Out_Close();
    if (m.MIDI_Out_Handle != -1) {
        // Output was switched off while the port stayed open: close it without sending.
        platform::midiOutClose(m.MIDI_Out_Handle);
        mark_closed();
    }
}

int MIDI_Put(const std::vector<std::uint8_t>& bytes) {
    auto& m = midi();
    if (m.MIDI_Out_Handle == -1)
        MIDI_Out_Open();
    if (m.MIDI_Out_Handle == -1 || bytes.empty())
        return platform::MIDI_ERR_INVALID_HANDLE;
    const int data1 = bytes.size() >= 2 ? bytes[1] : 0;
    const int data2 = bytes.size() >= 3 ? bytes[2] : 0;
    const int result = platform::midiOutShortMsg(m.MIDI_Out_Handle, pack(bytes[0], data1, data2));
    if (result != 0)
        MIDI_Err(result, "MIDI_Put");
    return result;
}

void MIDI_All_Notes_Off() {
    auto& message = tones().SysEx_String;
    message = {midi_control_status(), 123, 0};
    if (midi().MIDI_Out_Enabled != 1)
        return;
    MIDI_Out_Open();
    // A copy: handlers that run while the error rule shows its box may rebuild the string.
    MIDI_Put(std::vector<std::uint8_t>(message));
}

void MIDI_SendNote(int note, int velocity) {
    auto& m = midi();
    if (m.MIDI_Out_Enabled != 1 || note < 0 || note > 127)
        return;
    MIDI_Out_Open();
    if (m.MIDI_Out_Handle == -1)
        return;
    const int result = platform::midiOutShortMsg(
        m.MIDI_Out_Handle, pack(midi_note_on_status(), note, std::clamp(velocity, 0, 127)));
    if (result != 0)
        MIDI_Err(result, "MIDI_SendNote");
}

void MIDI_Send_SysEx(const std::vector<std::uint8_t>& bytes) {
    auto& m = midi();
    if (m.MIDI_Out_Enabled != 1)
        return;
    MIDI_Out_Open();
    if (m.MIDI_Out_Handle == -1)
        return;
    const int handle = m.MIDI_Out_Handle;
    // Each message has a header of its own: a nested send during the event pumping below
    // must not touch this one before its unprepare.
    platform::Midi_Hdr hdr;
    hdr.data = bytes;
    for (auto& b : hdr.data)
        if (b > 0x7F && b != 0xF0 && b != 0xF7)
            b = 0x7F; // no data position ever carries a status byte
    hdr.buffer_length = hdr.bytes_recorded = static_cast<std::uint32_t>(bytes.size());
    const int prepared = platform::midiOutPrepareHeader(handle, hdr);
    if (prepared != 0)
        MIDI_Out_Err_Box("OutPreparerHeader", prepared);
    const int sent = platform::midiOutLongMsg(handle, hdr);
    Do_Events();
    platform::midiOutUnprepareHeader(handle, hdr);
    // A device that went away must switch output off once, not fail silently on every edit.
    if (prepared == 0 && sent > 0)
        MIDI_Err(sent, "MIDI_Send_SysEx");
}

void Send_Param_Text(const std::string& text) {
    auto& t = tones();
    if (t.Autosend != 1 || midi().MIDI_Out_Enabled != 1)
        return;
    t.SysEx_Text = text;
    MIDI_Send_SysEx(Hex_To_Bytes(t.SysEx_Text));
}

void Seq_SendNote(int note, int velocity) {
    auto& m = midi();
    if (note < 0 || note > 127)
        return;
    velocity = std::clamp(velocity, 0, 127);
    auto& msg = m.Seq_Msg;
    msg.note = static_cast<std::int16_t>(note);
    msg.velocity = static_cast<std::int16_t>(velocity);
    msg.message = pack(msg.status & 0xFF, note, velocity);
    // A closed port is nobody's to send to: the platform would only report a bad handle.
    if (m.MIDI_Out_Handle == -1)
        return;
    const int result = platform::midiOutShortMsg(m.MIDI_Out_Handle, msg.message);
    msg.result = static_cast<std::int16_t>(result);
    if (result != 0)
        MIDI_Err(result, "Seq_SendNote");
}

void Seq_SendAllNotesOff() {
    auto& m = midi();
    if (m.MIDI_Out_Enabled != 1)
        return;
    m.Seq_Msg.note = 123;
    m.Seq_Msg.velocity = 0;
    m.Seq_Msg.status = midi_control_status();
    MIDI_Out_Open();
    if (m.MIDI_Out_Handle != -1) {
        const int result =
            platform::midiOutShortMsg(m.MIDI_Out_Handle, pack(m.Seq_Msg.status & 0xFF, 0x7B, 0));
        if (result != 0)
            MIDI_Err(result, "Seq_SendAllNotesOff");
    }
    m.Seq_Msg.status = midi_note_on_status();
}

void MIDI_Err(int code, const char* procedure) {
    auto& m = midi();
    // Errors met while one is being reported (the close's all-notes-off, a timer's note during
    // the box) are the same failure: one box, no recursion.
    if (code == 0 || m.reporting_error)
        return;
    m.reporting_error = true;
    std::string text = "Unknown error";
    platform::midiOutGetErrorText(code, text);
    MsgBox(QString::fromLatin1(procedure) + "*: (" + QString::number(code) + ") " +
           QString::fromStdString(text));
    if (code > 0) {
        MIDI_Out_Close();
        m.MIDI_Out_Enabled = 0;
        if (m.MIDI_Out_Handle != -1) {
            platform::midiOutClose(m.MIDI_Out_Handle);
            mark_closed();
        }
    }
    m.reporting_error = false;
}

void MIDI_Out_Err_Box(const char* procedure, int code) {
    std::string text;
    platform::midiOutGetErrorText(code, text);
    MsgBox(QString::fromLatin1(procedure) + "\r\n" + QString::fromStdString(text));
}
