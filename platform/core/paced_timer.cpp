#include "platform/core/paced_timer.h"

#include "platform/core/timer_slots.h"

namespace platform {

void PacedTimer::setInterval(int ms)
{
    intervalMs_ = ms;
    if (enabled_) {
        setEnabled(false);
        setEnabled(true);
    }
}

void PacedTimer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (!on) {
        cancelWake();
        return;
    }
    periodNs_ = TimerSlots::periodNs(intervalMs_);
    slotNs_ = TimerSlots::firstSlot(nowNs(), periodNs_);
    waitForSlot();
}

void PacedTimer::waitForSlot() { wakeIn(TimerSlots::waitMs(slotNs_, nowNs())); }

void PacedTimer::woken()
{
    if (!enabled_)
        return;
    // Woken before the slot (waits are rounded): a tick is never early.
    if (nowNs() < slotNs_) {
        waitForSlot();
        return;
    }
    if (onTick)
        onTick();
    if (!enabled_)
        return;
    // A late tick is never followed by a burst: slots passed are dropped.
    slotNs_ = TimerSlots::nextSlot(slotNs_, nowNs(), periodNs_);
    waitForSlot();
}

}  // namespace platform
