/*
 * Owns the one display timer and its tick: Timer_Display makes the timer on first use as a child
 * of the application, and each tick stops it, then either flips Display_Tick while the file dialog
 * is open or emits display_expired.
 */
#include "core/value_display.h"

#include "core/app_state.h"
#include "core/notifier.h"
#include "platform/vb_timer.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

constexpr int Display_Time_Ms = 2000;

} // namespace

VbTimer& Timer_Display() {
    // Made with the application and gone with it.
    static QPointer<VbTimer> timer;
    // The QPointer reads null once the application has deleted the timer, so a later call makes a
    // new one.
    if (!timer) {
        timer = new VbTimer(Display_Time_Ms, false, QCoreApplication::instance());
        timer->onTick = [] { Timer_Display_Timer(); };
    }
    return *timer;
}

void Timer_Display_Restart() {
    // Disable then enable: the full time starts again.
    Timer_Display().setEnabled(false);
    Timer_Display().setEnabled(true);
}

void Timer_Display_Timer() {
    Timer_Display().setEnabled(false);
    auto& a = app();
    if (a.FD_Open) {
        a.Display_Tick = a.Display_Tick == 0 ? 1 : 0;
        return;
    }
    emit notifier().display_expired();
}

void value_display_reset() {
    Timer_Display().setEnabled(false);
    Timer_Display().setInterval(Display_Time_Ms);
}
