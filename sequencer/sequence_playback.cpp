#include "sequencer/sequence_playback.h"

#include "core/midi_output.h"
#include "core/playback.h"
#include "core/random_numbers.h"
#include "core/sequence_state.h"
#include "core/sequence_step.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/vb_timer.h"
#include "sequencer/sequencer_window.h"

#include <QPointer>

void Seq_Tmr_Timer() {
    // Without the main window's area there is nowhere to play into. A tick under an open message
    // box could stack a MIDI error report on it: playback waits for the answer.
    if (!mdi_host() || midi().reporting_error || msgbox_open())
        return;
    // The mode lives in the window's buttons: reading them loads a closed window.
    QPointer<Sequencer> window = &form<Sequencer>();
    auto& s = seq();
    Seq_Position pos{s.Seq_Step, s.Seq_Prev_Step, s.Seq_Direction};
    bool stopped = false;
    Seq_Tick_Step(pos, window->Seq_Mode(), Rnd, [&](int step, int prev_step) {
        if (s.Seq_Window_Open == Flag_On && window && window->is_loaded()) {
            window->Seq_Clock(prev_step).setPicture(Seq_LED(0));
            window->Seq_Clock(step).setPicture(Seq_LED(1));
        }
        s.Seq_Row = static_cast<int16_t>(step * Seq_Row_Count);
        if (midi().MIDI_Out_Enabled == 1)
            Seq_Send_Rows(s.Seq_Row);
        // An error report lets events run: a stop in there has set the position already.
        stopped = !Seq_Tmr().isEnabled();
    });
    if (stopped)
        return;
    s.Seq_Step = pos.step;
    s.Seq_Prev_Step = pos.prev_step;
    s.Seq_Direction = pos.direction;
}
