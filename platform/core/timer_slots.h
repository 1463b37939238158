// The slot arithmetic of the paced timer, in nanoseconds on a monotonic clock:
// ticks fall on a grid of 15.625 ms slots, at most one per slot, never early,
// and slots missed while a handler ran are dropped.
#pragma once

#include <cstdint>

namespace platform {

struct TimerSlots {
    static constexpr std::int64_t kGranularityNs = 15'625'000;

    // The interval rounded up to whole slots, at least one slot.
    static std::int64_t periodNs(int intervalMs);
    // The first slot of a timer enabled at nowNs.
    static std::int64_t firstSlot(std::int64_t nowNs, std::int64_t periodNs);
    // The slot after a tick due at slotNs whose handler finished at doneNs:
    // the first one still ahead, never one already passed.
    static std::int64_t nextSlot(std::int64_t slotNs, std::int64_t doneNs, std::int64_t periodNs);
    // Milliseconds to wait from nowNs for slotNs, rounded up so that a tick is never early.
    static int waitMs(std::int64_t slotNs, std::int64_t nowNs);
};

}  // namespace platform
