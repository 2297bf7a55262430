// What both whole runs time alike (`polvane_startup` and its yardstick `bare_window`): the first
// shown window, and the process's own clean-up after the close request.
#pragma once

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace run_timing {

using Clock = std::chrono::steady_clock;
inline Clock::time_point closing;

inline double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Registered first with atexit, so it runs after every object made later has been destroyed.
inline void quit_done() {
    std::printf("quit_ms %.2f\n", ms_since(closing));
    std::fflush(stdout);
}

// Waits until the window is exposed and the events its showing queued have run, then prints the
// time since `start` and the wall-clock moment, which the measuring script compares with the
// process's start.
inline void wait_until_shown(QWidget& window, Clock::time_point start) {
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    const auto shown = std::chrono::system_clock::now().time_since_epoch();
    std::printf("shown_ms %.2f\nshown_at_us %lld\n", ms_since(start),
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(shown).count()));
    std::fflush(stdout);
}

} // namespace run_timing
