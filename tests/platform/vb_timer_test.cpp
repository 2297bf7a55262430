/*
 * Checks VbTimer, a timer with a millisecond interval, an enabled flag and an onTick callback. In
 * tests the timers start held: they tick only through fire() unless a Running_Timers object is
 * alive, while run_for and run_until let time pass. The cases cover a zero interval, restarts that
 * begin a whole interval, the intervalStarted signal, a dropped nested tick, and holding again
 * after a release.
 */
#include "platform/vb_timer.h"

#include "tests/support/event_loop.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <functional>

TEST(VbTimer, ZeroIntervalNeverTicksThoughEnabled) {
    Running_Timers running;
    VbTimer t(0, true);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    run_for(50);
    EXPECT_TRUE(t.isEnabled());
    EXPECT_EQ(ticks, 0);
}

// Restarted about 80 ms into its 120 ms interval, the timer ticks a whole interval after the
// restart.
TEST(VbTimer, DisablingAndEnablingOrARestartBeginsTheFullInterval) {
    const struct {
        const char* how;
        std::function<void(VbTimer&)> restart;
    } ways[] = {
        {"disabled and enabled",
         [](VbTimer& t) {
             t.setEnabled(false);
             t.setEnabled(true);
         }},
        {"restarted", [](VbTimer& t) { t.restart(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Running_Timers running;
        VbTimer t(120, true);
        QElapsedTimer clock;
        qint64 fired_at = -1;
        // Only the first tick after the restart counts: on a busy machine one may come before it.
        t.onTick = [&] {
            if (fired_at < 0)
                fired_at = clock.elapsed();
        };
        clock.start();
        run_for(80);
        way.restart(t);
        const qint64 restarted = clock.elapsed();
        fired_at = -1;
        ASSERT_TRUE(run_until([&] { return fired_at >= 0; }));
        // Allows 110 rather than the full 120 ms, which leaves up to 10 ms of timer slack.
        EXPECT_GE(fired_at, restarted + 110);
    }
}

// A restart says that an interval began, and never starts a timer that is off.
TEST(VbTimer, ARestartNeverStartsAStoppedTimer) {
    VbTimer t(120, false);
    int began = 0;
    QObject::connect(&t, &VbTimer::intervalStarted, [&] { ++began; });
    t.restart();
    EXPECT_FALSE(t.isEnabled());
    EXPECT_EQ(began, 0);
    t.setEnabled(true);
    // Enabling counts as the start of an interval, while the earlier restart of the stopped timer
    // did not.
    EXPECT_EQ(began, 1);
    t.restart();
    EXPECT_TRUE(t.isEnabled());
    EXPECT_EQ(began, 2);
}

TEST(VbTimer, ANestedTickOfTheSameTimerIsDropped) {
    VbTimer t(10, false);
    int depth = 0, max_depth = 0, ticks = 0;
    t.onTick = [&] {
        ++ticks;
        max_depth = std::max(max_depth, ++depth);
        // Only the first tick tries to fire again from inside itself. A nested tick that ran would
        // raise max_depth to 2 and ticks to 2.
        if (ticks == 1)
            t.fire();
        --depth;
    };
    t.fire();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(max_depth, 1);
}

TEST(VbTimer, AHeldTimerTicksOnlyWhenFiredAndRunsAgainWhenReleased) {
    ASSERT_TRUE(VbTimer::all_held()) << "tests start with the timers held";
    VbTimer t(1, true);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    run_for(30);
    EXPECT_EQ(ticks, 0);
    t.fire();
    EXPECT_EQ(ticks, 1);
    {
        Running_Timers running;
        // While Running_Timers lives, the 1 ms timer ticks on its own. Once it leaves scope, the
        // timer is held again.
        EXPECT_TRUE(run_until([&] { return ticks > 1; }));
    }
    const int released = ticks;
    run_for(30);
    EXPECT_EQ(ticks, released) << "held again";
}
