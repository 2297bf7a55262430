// One step of the oscillator, as a tick of its timer plays it: the step's row to its value, the
// bytes handed to the MIDI layer, and the drawing area repainted with the play cursor moved.
// Against it stands the time the message takes on a MIDI cable: 10 bytes of 320 us, 3.2 ms.
#include "bench/sending_setup.h"
#include "oscillator/oscillator_playback.h"
#include "oscillator/oscillator_window.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

// Argument: the item of the target list (17 VCF Cutoff: one message; 23 the cross-fade: two).
void BM_Oscillator_Step(benchmark::State& state) {
    auto& rec = sending_to_recorder();
    Oscillator_Show();
    Oscillator& w = form<Oscillator>();
    w.Combo1->setCurrentIndex(static_cast<int>(state.range(0)));
    w.Combo1_Click();
    QApplication::processEvents();

    for (auto _ : state) {
        Osc_Step();
        benchmark::DoNotOptimize(rec.events.back().bytes.data());
        rec.events.clear();
    }
    unload_form<Oscillator>();
}
BENCHMARK(BM_Oscillator_Step)->ArgName("target_item")->Arg(17)->Arg(23);

} // namespace
