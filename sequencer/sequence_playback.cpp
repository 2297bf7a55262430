#include "sequencer/sequence_playback.h"

#include "core/main_window.h"
#include "core/midi_output.h"
#include "core/random_numbers.h"
#include "platform/msgbox.h"
#include "sequencer/sequence_state.h"
#include "sequencer/sequence_step.h"
#include "sequencer/sequencer_window.h"

#include <QPointer>

#include <algorithm>

void Seq_Set_Interval(int tempo) {
    polvane().Seq_Tmr.setInterval(Seq_Interval(tempo));
}

void Seq_Send_Rows(int first_cell) {
    auto& s = seq();
    auto& m = midi();
    // The record's status may still hold the all-notes-off controller or an older channel.
    m.Seq_Msg.status = midi_note_on_status();
    for (int k = 0; k < Seq_Row_Count; ++k) {
        if (m.MIDI_Out_Enabled != 1 || m.MIDI_Out_Handle == -1)
            return;
        const int note = Seq_Row_Note(s.Seq_Base_Note, k);
        if (note > 127)
            continue;
        m.Seq_Msg.result = 0;
        Seq_SendNote(note, std::clamp<int>(s.Seq_Data[first_cell + k], 0, 127));
        if (m.Seq_Msg.result != 0)
            return;
    }
}

void Seq_Lights_Off() {
    Sequencer* w = loaded_form<Sequencer>();
    if (!w)
        return;
    for (int k = 0; k < Seq_Step_Count; ++k)
        w->Seq_Clock(k).setPicture(Seq_LED(0));
}

void Seq_Timer_Stop() {
    if (Polvane* main = polvane_if_exists())
        main->Seq_Tmr.setEnabled(false);
    seq().Seq_Running = 0;
}

void Seq_Tmr_Timer() {
    QPointer<Polvane> main = polvane_if_exists();
    // A tick under an open message box could stack a MIDI error report on it: playback waits
    // for the answer.
    if (!main || midi().reporting_error || msgbox_open())
        return;
    // The mode lives in the window's buttons: reading them loads a closed window.
    QPointer<Sequencer> window = &form<Sequencer>();
    auto& s = seq();
    Seq_Position pos{s.Seq_Step, s.Seq_Prev_Step, s.Seq_Direction};
    bool stopped = false;
    Seq_Tick_Step(pos, window->Seq_Mode(), Rnd, [&](int step, int prev_step) {
        if (s.Seq_Window_Open == 255 && window && window->is_loaded()) {
            window->Seq_Clock(prev_step).setPicture(Seq_LED(0));
            window->Seq_Clock(step).setPicture(Seq_LED(1));
        }
        s.Seq_Row = static_cast<int16_t>(step * Seq_Row_Count);
        if (midi().MIDI_Out_Enabled == 1)
            Seq_Send_Rows(s.Seq_Row);
        // An error report lets events run: a stop in there has set the position already.
        stopped = !main || !main->Seq_Tmr.isEnabled();
    });
    if (stopped)
        return;
    s.Seq_Step = pos.step;
    s.Seq_Prev_Step = pos.prev_step;
    s.Seq_Direction = pos.direction;
}
