// One slider drag step of each tone editor: a Qt mouse-move event on a cap, through the gesture
// rule and the parameter send to the bytes handed to the MIDI layer, and the repaint it causes
// (on the Alpha Juno editor with the value display and the envelope graph).
#include "bench/sending_setup.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "platform/pic_box.h"
#include "platform/vb_timer.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

// Shows the editor of the synthesizer with output and automatic sending on.
platform::Midi_Recorder& show_editor(const char* synth) {
    auto& rec = sending_to_recorder(synth);
    QApplication::processEvents();
    return rec;
}

// Alternates one pixel below and above the cap's top, so each event moves value and cap and
// the message differs from the last one sent.
void drag_steps(benchmark::State& state, platform::Midi_Recorder& rec, Pic_Box* cap) {
    int step = 0;
    for (auto _ : state) {
        const QPointF pos(8, (++step & 1) ? 1 : -1);
        QMouseEvent move(QEvent::MouseMove, pos, cap->mapToGlobal(pos), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cap, &move);
        QApplication::processEvents();
        benchmark::DoNotOptimize(rec.events.back().bytes.data());
        rec.events.clear();
    }
    Timer_Display().setEnabled(false);
}

void BM_Slider_Drag_Event(benchmark::State& state) {
    auto& rec = show_editor("JX-8P");
    tones().Tone_Data[34] = 64;
    drag_steps(state, rec, form<Editor>().VCF_CutoffF);
}
BENCHMARK(BM_Slider_Drag_Event);

void BM_Juno_Slider_Drag_Event(benchmark::State& state) {
    auto& rec = show_editor("Alpha Juno");
    tones().Juno_Data[26] = 64;
    Editor_Juno& ed = form<Editor_Juno>();
    drag_steps(state, rec, ed.findChild<Pic_Box*>("ENV_T1"));
    if (ed.PictureEnv->isHidden())
        state.SkipWithError("the envelope graph never showed");
}
BENCHMARK(BM_Juno_Slider_Drag_Event)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
