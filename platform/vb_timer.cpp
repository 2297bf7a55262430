/*
 * Wraps a QTimer with Enabled and Interval state; apply() is the one place that starts or stops
 * it. Every live timer sits in a static list, so hold_all can re-apply them all when the file-wide
 * hold flag flips.
 */
#include "platform/vb_timer.h"

#include <algorithm>
#include <vector>

namespace {
bool held = false;
std::vector<VbTimer*>& live_timers() {
    static std::vector<VbTimer*> timers;
    return timers;
}
} // namespace

VbTimer::VbTimer(int interval_ms, bool enabled, QObject* parent)
    : QObject(parent), interval_(interval_ms), enabled_(enabled) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &VbTimer::fire);
    live_timers().push_back(this);
    // Starts at once when enabled with a positive interval and nothing is held.
    apply();
}

VbTimer::~VbTimer() {
    auto& timers = live_timers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void VbTimer::hold_all(bool hold) {
    // An unchanged flag restarts nothing, so a repeated hold_all(false) keeps intervals running.
    if (hold == held)
        return;
    held = hold;
    for (VbTimer* t : live_timers())
        t->apply();
}

bool VbTimer::all_held() {
    return held;
}

void VbTimer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    start_interval();
    emit enabledChanged(enabled);
}

void VbTimer::setInterval(int interval_ms) {
    // A negative interval becomes 0, which apply() treats as off.
    interval_ = interval_ms < 0 ? 0 : interval_ms;
    start_interval();
}

void VbTimer::restart() {
    start_interval();
}

void VbTimer::start_interval() {
    apply();
    if (enabled_ && interval_ > 0)
        emit intervalStarted();
}

void VbTimer::apply() {
    if (enabled_ && interval_ > 0 && !held)
        timer_.start(interval_);
    else
        timer_.stop();
}

void VbTimer::fire() {
    // in_tick_ drops a tick that arrives while onTick is still running.
    if (in_tick_ || !onTick)
        return;
    in_tick_ = true;
    onTick();
    in_tick_ = false;
}
