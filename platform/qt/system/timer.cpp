#include "platform/qt/system/timer.h"

#include "platform/core/timer_slots.h"
#include "platform/qt/system/application.h"

namespace platform::qt {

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
        nextSlotNs_ = TimerSlots::firstSlot(clock_.nsecsElapsed(), TimerSlots::periodNs(intervalMs_));
        scheduleNext();
    } else {
        timer_.stop();
    }
}

void Timer::scheduleNext() { timer_.start(TimerSlots::waitMs(nextSlotNs_, clock_.nsecsElapsed())); }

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
    // Slots missed while busy are dropped, not delivered in a burst.
    nextSlotNs_ = TimerSlots::nextSlot(nextSlotNs_, clock_.nsecsElapsed(), TimerSlots::periodNs(intervalMs_));
    scheduleNext();
}

}  // namespace platform::qt
