#include "timer.h"

#include "application.h"

namespace platform {

Timer::Timer(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
    clock_.start();
}

void Timer::setInterval(int ms)
{
    intervalMs_ = ms;
    if (enabled_) {
        setEnabled(false);
        setEnabled(true);
    }
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on) {
        nextSlotNs_ = clock_.nsecsElapsed() + periodNs();
        scheduleNext();
    } else {
        timer_.stop();
    }
}

// The interval rounded up to whole slots, at least one slot.
qint64 Timer::periodNs() const
{
    const qint64 wantedNs = static_cast<qint64>(intervalMs_ > 0 ? intervalMs_ : 1) * 1'000'000;
    const qint64 slotCount = (wantedNs + kGranularityNs - 1) / kGranularityNs;
    return slotCount * kGranularityNs;
}

void Timer::scheduleNext()
{
    const qint64 waitNs = nextSlotNs_ - clock_.nsecsElapsed();
    // Round up: a tick may come late, never early.
    timer_.start(static_cast<int>(waitNs > 0 ? (waitNs + 999'999) / 1'000'000 : 0));
}

void Timer::fire()
{
    if (!enabled_)
        return;
    if (clock_.nsecsElapsed() < nextSlotNs_) {
        // Woken before the slot: a tick is never early.
        scheduleNext();
        return;
    }
    Application::dispatch(onTimer);
    if (!enabled_)
        return;
    // The first slot after the handler is done: slots missed while busy are
    // dropped, not delivered in a burst.
    const qint64 period = periodNs();
    const qint64 done = clock_.nsecsElapsed();
    nextSlotNs_ += ((done - nextSlotNs_) / period + 1) * period;
    scheduleNext();
}

}  // namespace platform
