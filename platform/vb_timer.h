#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

// A timer with the old toolkit's rules: Enabled and Interval as properties, a new full interval
// whenever it is enabled or its interval changes while enabled, no ticks at interval 0, and no
// tick of its own nested inside a tick that is still running (event pumping in a handler).
class VbTimer : public QObject {
    Q_OBJECT
  public:
    VbTimer(int interval_ms, bool enabled, QObject* parent = nullptr);
    ~VbTimer() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setInterval(int interval_ms);
    int interval() const { return interval_; }
    // A new full interval from now while enabled, as disabling and enabling would, without the
    // timer ever being off; a disabled timer stays off.
    void restart();

    // Runs the tick handler as an elapsed interval would.
    void fire();

    std::function<void()> onTick;

    // While held, no timer ticks by itself; Enabled and Interval keep their meaning and fire()
    // still ticks. Tests hold every timer, so that a tick cannot land between two of their steps
    // on a busy machine; releasing restarts each enabled timer's full interval.
    static void hold_all(bool held);
    static bool all_held();

  signals:
    // Windows that show what the timer drives (a Start face) follow it from here.
    void enabledChanged(bool enabled);
    // A new full interval began (enabled, interval set or restarted while enabled), held or not:
    // the next tick is due one interval from here.
    void intervalStarted();

  private:
    void apply();
    void start_interval();

    QTimer timer_;
    int interval_;
    bool enabled_;
    bool in_tick_ = false;
};
