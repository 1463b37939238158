// A timer that paces its ticks like a desktop timer of 15.625 ms granularity:
// at most one tick per slot of that length, evenly spaced, and a tick that
// comes late is never followed by a burst to catch up.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace platform::qt {

class Timer : public QObject {
public:
    explicit Timer(QObject* parent = nullptr);

    void setInterval(int ms);
    int interval() const { return intervalMs_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }

    std::function<void()> onTimer;

private:
    void scheduleNext();
    void fire();

    QTimer timer_;
    QElapsedTimer clock_;
    int intervalMs_ = 1000;
    bool enabled_ = false;
    qint64 nextSlotNs_ = 0;
};

}  // namespace platform::qt
