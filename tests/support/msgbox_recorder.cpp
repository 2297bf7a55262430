/*
 * Installs a presenter for the recorder's lifetime. For each box it records the call, optionally
 * lets events run for 10 ms, calls while_shown, then returns the next scripted answer.
 */
#include "tests/support/msgbox_recorder.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

MsgBox_Recorder::MsgBox_Recorder() {
    set_msgbox_presenter([this](const MsgBox_Call& call) {
        calls.push_back(call);
        if (runs_events) {
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (while_shown)
            while_shown();
        if (!answers.empty()) {
            const int a = answers.front();
            answers.pop_front();
            return a;
        }
        // A box whose low three style bits are 0 offers only OK, so it is answered OK without a
        // script.
        if ((call.style & 7) == 0)
            return int(vbOK);
        ADD_FAILURE() << "unanswered question: " << call.text.toStdString();
        return int(vbCancel);
    });
}

MsgBox_Recorder::~MsgBox_Recorder() {
    set_msgbox_presenter({});
}
