// The settings at start-up and at exit with a settings file of 1, 10 and 100 MB: every key the
// start-up reads, then every key the exit writes and the one file write. The bulk is key lines
// the program does not know, in a section of their own or inside one it reads. The time should
// grow as one read and one write of the file do.
#include "core/app_state.h"
#include "core/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_Settings_Read_At_Start_Written_At_Exit(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const bool inside = state.range(1) != 0;
    std::string text = "[Main Window]\r\nLeft=10\r\n[MIDI]\r\nChannel=5\r\nOutput=Synth\r\n";
    text += inside ? "" : "[Notes]\r\n";
    for (int n = 0; text.size() < size; ++n)
        text += "Note " + std::to_string(n) + "=a line somebody kept here\r\n";
    text += "[Recent Files]\r\nTone1=/music/brass.syx\r\n";

    QTemporaryDir folder;
    app().INI_Path = folder.filePath("Polvane.INI");
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(app().INI_Path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        settings_reset();
        state.ResumeTiming();

        INI_Read("MIDI", "Channel", "1");
        Settings_Load();
        Settings_Save();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    settings_reset();
    app().INI_Path.clear();
}
BENCHMARK(BM_Settings_Read_At_Start_Written_At_Exit)
    ->ArgsProduct({{1 << 20, 10 << 20, 100 << 20}, {0, 1}})
    ->ArgNames({"bytes", "inside"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
