/*
 * Rounds intervals and waits up with integer division, so that no tick comes early.
 */
#include "platform/core/timer_slots.h"

namespace platform {

std::int64_t TimerSlots::periodNs(int intervalMs)
{
    const std::int64_t wantedNs = static_cast<std::int64_t>(intervalMs > 0 ? intervalMs : 1) * 1'000'000;
    // 20 ms becomes two slots, 31.25 ms.
    return (wantedNs + kGranularityNs - 1) / kGranularityNs * kGranularityNs;
}

std::int64_t TimerSlots::firstSlot(std::int64_t nowNs, std::int64_t periodNs) { return nowNs + periodNs; }

std::int64_t TimerSlots::nextSlot(std::int64_t slotNs, std::int64_t doneNs, std::int64_t periodNs)
{
    // Done 2.5 periods late, the next slot is three periods on; done exactly on a slot, that slot
    // is skipped too.
    return slotNs + ((doneNs - slotNs) / periodNs + 1) * periodNs;
}

int TimerSlots::waitMs(std::int64_t slotNs, std::int64_t nowNs)
{
    const std::int64_t waitNs = slotNs - nowNs;
    return waitNs > 0 ? static_cast<int>((waitNs + 999'999) / 1'000'000) : 0;
}

}  // namespace platform
