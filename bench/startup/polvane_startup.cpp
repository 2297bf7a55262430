// One whole run of the program as a user starts it, timed from inside: start-up to the first shown
// window, optionally one edit (a slider step on the JX-8P editor, sent at once), then quitting
// through the close box to the end of the process's own clean-up. `measure.sh` runs it in turn
// with `bare_window` and times both from outside as well.
//
//   polvane_startup FOLDER [edit [AFTER_MS]]
//
// FOLDER holds JX8P.FNT and Polvane.INI, as the program's own folder does. AFTER_MS lets events
// run that long after the window is shown before the edit and the close, as a person needs at
// least that long to reach a slider; without it they follow at once.
#include "app/main_window.h"
#include "core/value_display.h"
#include "editors/editor_window.h"
#include "platform/midi.h"
#include "platform/msgbox.h"
#include "platform/pic_box.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/vb_timer.h"

#include "run_timing.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace run_timing;

namespace {

// A box would wait for a user who is not there: it is counted, named and answered, a question
// whether to save with No.
int boxes = 0;
int answer(const MsgBox_Call& call) {
    std::fprintf(stderr, "box: %s\n", qPrintable(call.text));
    ++boxes;
    return call.style % 16 == 3 ? int(vbNo) : int(vbOK);
}

} // namespace

int main(int argc, char** argv) {
    const auto start = Clock::now();
    if (argc < 2)
        return 2;
    const bool edit = argc > 2 && std::strcmp(argv[2], "edit") == 0;
    const int after_ms = argc > 3 ? std::atoi(argv[3]) : 0;
    std::atexit(quit_done);
    // As the program's main does.
    platform::midi_connect();
    use_whole_step_scaling();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Polvane"));
    set_program_folder(QString::fromLocal8Bit(argv[1]));
    set_msgbox_presenter(answer);

    Polvane& window = polvane();
    window.MDIForm_Load();
    window.show();
    wait_until_shown(window, start);
    std::printf("boxes %d\n", boxes);
    std::fflush(stdout);

    if (after_ms > 0) {
        QEventLoop wait;
        QTimer::singleShot(after_ms, &wait, &QEventLoop::quit);
        wait.exec();
    }

    if (edit) {
        Pic_Box* cap = form<Editor>().VCF_CutoffF;
        const QPointF pos(8, 1);
        QMouseEvent move(QEvent::MouseMove, pos, cap->mapToGlobal(pos), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        const auto edited = Clock::now();
        QApplication::sendEvent(cap, &move);
        std::printf("edit_ms %.2f\n", ms_since(edited));
        std::fflush(stdout);
        Timer_Display().setEnabled(false);
    }

    closing = Clock::now();
    window.close();
    return 0;
}
