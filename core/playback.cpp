/*
 * Runs the sequencer's playback. Start and stop set the shared sequence state and the MIDI output,
 * switch the step timer on or off, and announce the change through the notifier. The step timer is
 * made on first use. Seq_Send_Rows turns one step's cells into note-ons through the sequencer's
 * message record.
 */
#include "core/playback.h"

#include "core/midi_output.h"
#include "core/notifier.h"
#include "core/sequence_state.h"
#include "core/sequence_step.h"
#include "platform/vb_timer.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

constexpr int First_Interval = 250;

} // namespace

VbTimer& Seq_Tmr() {
    // Made with the application and gone with it.
    static QPointer<VbTimer> timer;
    // The guarded pointer becomes null once the application deletes the timer, so a later call
    // makes a new timer instead of using a deleted one.
    if (!timer)
        timer = new VbTimer(First_Interval, false, QCoreApplication::instance());
    return *timer;
}

void Seq_Playback_Start(int first_step) {
    MIDI_Out_Open();
    auto& s = seq();
    s.Seq_Step = static_cast<int16_t>(first_step);
    // Set before the timer runs, so the first tick sends note-ons on the current channel.
    midi().Seq_Msg.status = midi_note_on_status();
    Seq_Tmr().setEnabled(true);
    s.Seq_Running = Flag_On;
    emit notifier().playback_started();
}

void Seq_Playback_Stop(Seq_Output output) {
    auto& s = seq();
    Seq_Tmr().setEnabled(false);
    s.Seq_Step = 0;
    MIDI_All_Notes_Off();
    if (output == Seq_Output::Close)
        MIDI_Out_Close();
    s.Seq_Running = 0;
    emit notifier().playback_stopped();
}

void Seq_Set_Interval(int tempo) {
    Seq_Tmr().setInterval(Seq_Interval(tempo));
}

void Seq_Send_Rows(int first_cell) {
    auto& s = seq();
    auto& m = midi();
    // The record's status may still hold the all-notes-off controller or an older channel.
    m.Seq_Msg.status = midi_note_on_status();
    for (int k = 0; k < Seq_Row_Count; ++k) {
        // Checked before every row, because an error report during a send can switch output off or
        // close the port.
        if (m.MIDI_Out_Enabled != 1 || m.MIDI_Out_Handle == -1)
            return;
        const int note = Seq_Row_Note(s.Seq_Base_Note, k);
        if (note > 127)
            continue;
        // Cleared because Seq_SendNote sets the result only when it sends, so an old failure
        // cannot end this step.
        m.Seq_Msg.result = 0;
        // A cell of 200 from a foreign file goes out as velocity 127.
        Seq_SendNote(note, std::clamp<int>(s.Seq_Data[first_cell + k], 0, 127));
        if (m.Seq_Msg.result != 0)
            return;
    }
}

void playback_reset() {
    Seq_Tmr().setEnabled(false);
    Seq_Tmr().setInterval(First_Interval);
}
