// A whole-panel redraw of the JX-8P editor from a tone, as after loading a
// file: the control positions alone, and with the panel painted.
#include "core/tone_store.h"
#include "editors/editor_layout.h"
#include "editors/editor_window.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// Alternates two tones so every control really moves on each redraw.
void fill_tone(int round) {
    uint8_t* t = tones().Tone_Data;
    for (int p = 0; p < 59; ++p)
        t[p] = uint8_t((p * 37 + round * 64) % 128);
    for (int i = 0; i < 10; ++i)
        t[i] = uint8_t(round % 2 ? 'A' + i : 'a' + i);
}

void BM_Editor_Redraw(benchmark::State& state) {
    form<Editor>();
    int round = 0;
    for (auto _ : state) {
        fill_tone(++round);
        Editor_Redraw();
    }
}
BENCHMARK(BM_Editor_Redraw);

void BM_Editor_Redraw_Painted(benchmark::State& state) {
    Editor& e = form<Editor>();
    QImage image(e.size(), QImage::Format_ARGB32_Premultiplied);
    int round = 0;
    for (auto _ : state) {
        fill_tone(++round);
        Editor_Redraw();
        e.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Editor_Redraw_Painted);

} // namespace
