// The paced timer's slot arithmetic: the period of an interval, the first slot,
// the slot after a tick (late, busy past several slots) and the wait.
#include "platform/core/timer_slots.h"

#include <gtest/gtest.h>

using platform::TimerSlots;

namespace {
constexpr std::int64_t kSlot = TimerSlots::kGranularityNs;
constexpr std::int64_t kMs = 1'000'000;
}  // namespace

TEST(TimerSlots, PeriodIsWholeSlots)
{
    struct Row { int intervalMs; std::int64_t period; };
    const Row rows[] = {
        {1, kSlot},        // a 1 ms timer ticks once a slot
        {0, kSlot},        // no interval: still one slot
        {-5, kSlot},
        {15, kSlot},
        {16, 2 * kSlot},   // just over one slot: two
        {50, 4 * kSlot},   // an interval of several slots: 62.5 ms
        {1000, 64 * kSlot},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.intervalMs);
        EXPECT_EQ(TimerSlots::periodNs(r.intervalMs), r.period);
    }
}

TEST(TimerSlots, NextSlotDropsMissedOnes)
{
    struct Row { const char* name; std::int64_t slot, done, period, next; };
    const Row rows[] = {
        {"handler done within its slot", 10 * kSlot, 10 * kSlot + 2 * kMs, kSlot, 11 * kSlot},
        {"tick came late, done before the next slot", 10 * kSlot, 11 * kSlot - 1, kSlot, 11 * kSlot},
        {"done exactly on the next slot: that one is passed", 10 * kSlot, 11 * kSlot, kSlot, 12 * kSlot},
        {"busy for 200 ms: twelve slots missed, no burst", 10 * kSlot, 10 * kSlot + 200 * kMs, kSlot, 23 * kSlot},
        {"interval of four slots", 8 * kSlot, 8 * kSlot + 3 * kMs, 4 * kSlot, 12 * kSlot},
        {"four-slot interval, busy past one period", 8 * kSlot, 13 * kSlot, 4 * kSlot, 16 * kSlot},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(TimerSlots::nextSlot(r.slot, r.done, r.period), r.next);
    }
}

TEST(TimerSlots, ReEnablingStartsAFreshGrid)
{
    // Enabled again long after it stopped: one period from now, not at an old slot.
    EXPECT_EQ(TimerSlots::firstSlot(1'000 * kSlot + 7, kSlot), 1'001 * kSlot + 7);
    EXPECT_EQ(TimerSlots::firstSlot(5 * kMs, 4 * kSlot), 5 * kMs + 4 * kSlot);
}

TEST(TimerSlots, WaitIsRoundedUpNeverEarly)
{
    struct Row { std::int64_t slot, now; int wait; };
    const Row rows[] = {
        {kSlot, 0, 16},             // 15.625 ms: wait 16
        {kSlot, kSlot - 1, 1},      // a nanosecond still means a millisecond
        {kSlot, kSlot, 0},          // due now
        {kSlot, kSlot + 5 * kMs, 0},  // late: at once
    };
    for (const Row& r : rows)
        EXPECT_EQ(TimerSlots::waitMs(r.slot, r.now), r.wait);
}
