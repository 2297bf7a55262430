// One slider drag step of the JX-8P editor: a Qt mouse-move event on a cap, through the gesture
// rule and the parameter send to the bytes handed to the MIDI layer, and the repaint it causes.
#include "app/main_window.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "editors/editor_window.h"
#include "platform/midi_recorder.h"
#include "platform/pic_box.h"
#include "platform/vb_timer.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

void BM_Slider_Drag_Event(benchmark::State& state) {
    auto& rec = platform::midi_use_recorder();
    platform::midiOutGetNumDevs(); // the device list the output is opened from
    midi().MIDI_Out_Handle = -1;   // a fresh backend per run: open it again
    Polvane& main = polvane();
    Editor& ed = form<Editor>();
    main.show();
    ed.frame()->show();
    midi().MIDI_Out_Enabled = 1;
    tones().Autosend = 1;
    Synth_Select();
    Pic_Box* cap = ed.VCF_CutoffF;
    tones().Tone_Data[34] = 64;
    QApplication::processEvents();

    // Alternate one pixel below and above the cap's top, so each event moves value and cap.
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
BENCHMARK(BM_Slider_Drag_Event);

} // namespace
