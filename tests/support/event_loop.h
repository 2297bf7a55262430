#pragma once

#include "platform/vb_timer.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Lets timers and queued events run for `ms` milliseconds, as the running program would.
inline void run_for(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets events run until `done` holds or `limit_ms` has passed (a bound for a test that went
// wrong, never a span a passing test relies on); says whether `done` held.
inline bool run_until(const std::function<bool()>& done, int limit_ms = 10000) {
    QDeadlineTimer deadline(limit_ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        run_for(1);
    }
    return true;
}

// For a test that needs the program's timers to tick in real time: they run while it lives.
class Running_Timers {
  public:
    Running_Timers() { VbTimer::hold_all(false); }
    ~Running_Timers() { VbTimer::hold_all(true); }
    Running_Timers(const Running_Timers&) = delete;
    Running_Timers& operator=(const Running_Timers&) = delete;
};
