// The whole-tone dump as every send and save builds it (hex text, then bytes), the loading
// of a real tone file cut from the factory bank, and the preview of a file of many patch messages
// with both panels open.
#include "core/sysex_codec.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "editors/editor_window.h"
#include "editors/patch_window.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_Jx8p_Dump_Build(benchmark::State& state) {
    uint8_t tone[59], patch[9] = {0, 0, 0, 0, 0, 0, 64, 0, 0};
    for (int i = 0; i < 59; ++i)
        tone[i] = uint8_t((i * 37) % 128);
    const SysexHeaders headers = sysex_headers(Synth::JX8P, 1);
    for (auto _ : state) {
        const auto bytes = Hex_To_Bytes(jx8p_dump_text(headers, tone, patch));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_Jx8p_Dump_Build);

void BM_Juno_Dump_Build(benchmark::State& state) {
    uint8_t tone[49];
    for (int i = 0; i < 49; ++i)
        tone[i] = uint8_t((i * 37) % 128);
    const SysexHeaders headers = sysex_headers(Synth::AlphaJuno, 1);
    for (auto _ : state) {
        const auto bytes = Hex_To_Bytes(juno_dump_text(headers, tone));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_Juno_Dump_Build);

// The first tone of the factory bank as a file of its own in `dir`, with `more` after it; empty
// when the bank is missing.
QString factory_tone_file(const QTemporaryDir& dir, const QString& name,
                          const QByteArray& more = {}) {
    QFile bank(QStringLiteral(POLVANE_FIXTURES "/jx8p-factory-bank.syx"));
    if (!dir.isValid() || !bank.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = bank.read(67) + more;
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Opening the first factory tone as a single-tone file: read, scan, redraw, recent list.
void BM_SYX_Load_Factory_Tone(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = factory_tone_file(dir, QStringLiteral("piano1.syx"));
    if (path.isEmpty()) {
        state.SkipWithError("no factory bank");
        return;
    }
    for (auto _ : state) {
        SYX_Load(path, QStringLiteral("Open"));
        benchmark::DoNotOptimize(tones().Tone_Data[20]);
    }
    if (tones().Tone_Found != 255)
        state.SkipWithError("the tone was not loaded");
}
BENCHMARK(BM_SYX_Load_Factory_Tone);

// A tone followed by 10,000 patch messages, previewed with the editor and the patch window open:
// what it costs beyond reading the file is the panels' redraw.
void BM_SYX_Preview_Many_Patch_Messages(benchmark::State& state) {
    QByteArray patches;
    for (int i = 0; i < 10000; ++i) {
        patches += QByteArray::fromHex("F0413600213001");
        for (int k = 0; k < 7; ++k) {
            patches += char(k);
            patches += char((i + k) % 128);
        }
        patches += char(0xF7);
    }
    QTemporaryDir dir;
    const QString path = factory_tone_file(dir, QStringLiteral("many.syx"), patches);
    if (path.isEmpty()) {
        state.SkipWithError("no factory bank");
        return;
    }
    form<Editor>();
    form<Patch>();
    for (auto _ : state) {
        SYX_Load(path, QStringLiteral("Soundcheck"));
        benchmark::DoNotOptimize(tones().Patch_Data[1]);
    }
    if (tones().Tone_Found != 255)
        state.SkipWithError("the tone was not loaded");
}
BENCHMARK(BM_SYX_Preview_Many_Patch_Messages)->Unit(benchmark::kMillisecond);

} // namespace
