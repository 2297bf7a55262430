// Start-up to the first shown main window: the whole load step (font, editors and their
// artwork, settings, MIDI device lists, new tone) and the first show, on the offscreen platform.
#include "app/main_window.h"
#include "app/state_reset.h"
#include "platform/midi_recorder.h"
#include "platform/msgbox.h"
#include "platform/system.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_Startup_To_Shown_Window(benchmark::State& state) {
    const QString built_font = QCoreApplication::applicationDirPath() + "/JX8P.FNT";
    QTemporaryDir folder;
    QFile::copy(built_font, folder.filePath("JX8P.FNT"));
    QFile settings(folder.filePath("Polvane.INI"));
    settings.open(QIODevice::WriteOnly);
    settings.write("[MIDI]\nOutput=Recorder Out\nInput=Recorder In\n");
    settings.close();

    for (auto _ : state) {
        state.PauseTiming();
        reset_all_state();
        platform::midi_use_recorder();
        set_msgbox_presenter([](const MsgBox_Call&) { return int(vbOK); });
        set_program_folder(folder.path());
        state.ResumeTiming();

        Polvane& window = polvane();
        window.MDIForm_Load();
        window.show();
        QApplication::processEvents();

        state.PauseTiming();
        delete &window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    set_program_folder({});
    set_msgbox_presenter({});
}
BENCHMARK(BM_Startup_To_Shown_Window)->Unit(benchmark::kMillisecond);

} // namespace
