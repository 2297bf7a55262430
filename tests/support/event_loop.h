#pragma once

#include <QEventLoop>
#include <QTimer>

// Lets timers and queued events run for `ms` milliseconds, as the running program would.
inline void run_for(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
