// The paced timer on the toolkit's clock and a single-shot timer of its own.
#pragma once

#include "platform/core/paced_timer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace platform::qt {

class Timer : public QObject, public PacedTimer {
public:
    Timer();

protected:
    std::int64_t nowNs() const override { return clock_.nsecsElapsed(); }
    void wakeIn(int ms) override { timer_.start(ms); }
    void cancelWake() override { timer_.stop(); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace platform::qt
