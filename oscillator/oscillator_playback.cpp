#include "oscillator/oscillator_playback.h"

#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/notifier.h"
#include "core/sysex_codec.h"
#include "core/tone_store.h"
#include "platform/system.h"
#include "platform/vb_timer.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

Osc_State& osc_state() {
    static Osc_State s;
    return s;
}

namespace {

QPointer<VbTimer>& timer_slot() {
    static QPointer<VbTimer> timer;
    return timer;
}

} // namespace

VbTimer& Timer_Osc() {
    // The application owns it: it lives as long as the event loop that drives it.
    QPointer<VbTimer>& timer = timer_slot();
    if (!timer) {
        timer = new VbTimer(osc::Step_Time_Range.initial, false, QCoreApplication::instance());
        timer->onTick = Osc_Step;
        // No step may send while the main window's questions wait, nor after the output closed.
        QObject::connect(&notifier(), &Notifier::main_window_closing, timer,
                         [] { Osc_Playback_Stop(); });
    }
    return *timer;
}

void osc_reset() {
    VbTimer& t = Timer_Osc();
    t.setEnabled(false);
    t.setInterval(osc::Step_Time_Range.initial);
    osc_state() = {};
}

bool Osc_Running() {
    return Timer_Osc().isEnabled();
}

void Osc_Playback_Start() {
    auto& o = osc_state();
    o.Osc_Step_Index = 0;
    o.Start_Asked = true;
    // On before the step, so that a Stop clicked while step 0 sends stops the oscillator.
    Timer_Osc().setEnabled(true);
    Osc_Step();
}

void Osc_Playback_Stop() {
    Timer_Osc().setEnabled(false);
    auto& o = osc_state();
    o.Start_Asked = false;
    if (o.Notes_Sent) {
        o.Notes_Sent = false;
        MIDI_All_Notes_Off();
    }
}

void Osc_Window_Gone() {
    osc_state().Show_Step = nullptr;
    if (VbTimer* t = timer_slot())
        t->setEnabled(false);
}

namespace {

osc::Step_Output step_output(int v) {
    const auto& t = tones();
    return osc::Osc_Step_Output(synth_from_name(t.Synth_Name.toStdString()),
                                {t.Hdr_Tone_A, t.Hdr_Tone_A_IPR, t.Hdr_Patch_IPR},
                                osc_state().Osc_Target, v);
}

} // namespace

void Osc_Send_Value(int v) {
    auto& t = tones();
    if (t.Autosend != 1 || midi().MIDI_Out_Enabled != 1)
        return;
    // Each send runs events: the target may change meanwhile, the messages of this step not.
    for (const std::string& text : step_output(v).texts) {
        t.SysEx_Text = text;
        MIDI_Send_SysEx(Hex_To_Bytes(text));
    }
}

namespace {

// Shows and sends one step; each send runs events.
void Play_Step(int step) {
    auto& o = osc_state();
    const int v = osc::Step_Value(o.Osc_Row, step);
    if (o.Show_Step)
        o.Show_Step(step, v);
    if (o.Osc_Target == osc::Target_Notes) {
        const auto note = step_output(v).note;
        if (note && midi().MIDI_Out_Enabled == 1) {
            o.Notes_Sent = true;
            MIDI_SendNote(*note, osc::Note_Velocity);
        }
    } else {
        Osc_Send_Value(v);
    }
}

} // namespace

void Osc_Step() {
    auto& o = osc_state();
    if (o.In_Step)
        return;
    o.In_Step = true;
    bool starting = std::exchange(o.Start_Asked, false);
    do {
        Play_Step(o.Osc_Step_Index);
        // Step 1 comes a whole step time after step 0 went out, however long the click's handling
        // or the output's opening took.
        if (starting)
            Timer_Osc().restart();
        // A Start clicked while this step sent plays step 0 now that the step's messages are out.
        starting = std::exchange(o.Start_Asked, false);
    } while (starting);
    o.Osc_Step_Index = static_cast<uint8_t>(osc::Next_Step(o.Osc_Step_Index));
    o.In_Step = false;
    Do_Events();
}
