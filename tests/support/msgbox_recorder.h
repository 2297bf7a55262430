#pragma once
#include "platform/msgbox.h"

#include <deque>
#include <functional>
#include <vector>

// Stands in for the user at every message box while it lives: records each box and gives the
// scripted answers in order. A question with no answer left fails the test and cancels.
class MsgBox_Recorder {
  public:
    MsgBox_Recorder();
    ~MsgBox_Recorder();

    void answer(int a) { answers.push_back(a); }

    std::vector<MsgBox_Call> calls;
    std::deque<int> answers;
    // A real box runs events while it waits for the user: posted events, timers and the deletion
    // of windows closed meanwhile.
    bool runs_events = false;
    // Runs while each box waits, after the events it let run: a test fires here a timer that
    // comes due while the user reads the box.
    std::function<void()> while_shown;
};
