#include "platform/vb_timer.h"

VbTimer::VbTimer(int interval_ms, bool enabled, QObject* parent)
    : QObject(parent), interval_(interval_ms), enabled_(enabled) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &VbTimer::fire);
    apply();
}

void VbTimer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    apply();
    emit enabledChanged(enabled);
}

void VbTimer::setInterval(int interval_ms) {
    interval_ = interval_ms < 0 ? 0 : interval_ms;
    apply();
}

void VbTimer::apply() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void VbTimer::fire() {
    if (in_tick_ || !onTick)
        return;
    in_tick_ = true;
    onTick();
    in_tick_ = false;
}
