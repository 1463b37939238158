// The paced timer: its slot arithmetic (the period of an interval, the first
// slot, the slot after a tick late or busy past several slots, the wait) and
// its loop on a clock the test turns.
#include "platform/core/paced_timer.h"
#include "platform/core/timer_slots.h"

#include <gtest/gtest.h>

#include <vector>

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

// The paced timer's loop on a clock the test turns.
namespace {
class FakeTimer : public platform::PacedTimer {
public:
    std::int64_t now = 0;
    int wake = -1;  // the wait asked for, in ms; -1: none
    std::int64_t busyNs = 0;  // how long a tick's handler takes
    std::vector<std::int64_t> ticks;

    FakeTimer()
    {
        onTick = [this] {
            ticks.push_back(now);
            now += busyNs;
        };
    }
    // The wake-up asked for comes, off by offNs.
    void wakeUp(std::int64_t offNs = 0)
    {
        ASSERT_GE(wake, 0);
        now += wake * kMs + offNs;
        woken();
    }

protected:
    std::int64_t nowNs() const override { return now; }
    void wakeIn(int ms) override { wake = ms; }
    void cancelWake() override { wake = -1; }
};
}  // namespace

TEST(PacedTimer, TicksOnceASlotNeverEarly)
{
    FakeTimer t;
    t.setInterval(1);
    t.setEnabled(true);
    for (int i = 0; i < 100; ++i)
        t.wakeUp();
    ASSERT_FALSE(t.ticks.empty());
    for (std::size_t i = 0; i < t.ticks.size(); ++i) {
        EXPECT_GE(t.ticks[i], static_cast<std::int64_t>(i + 1) * kSlot);       // never before its slot
        EXPECT_LT(t.ticks[i], static_cast<std::int64_t>(i + 2) * kSlot) << i;  // nor a slot late
    }
}

TEST(PacedTimer, EarlyWakeUpWaitsOnLateOneDropsMissedSlots)
{
    FakeTimer t;
    t.setInterval(1);
    t.setEnabled(true);
    t.wakeUp(-3 * kMs);  // a browser rounding its wait down
    EXPECT_TRUE(t.ticks.empty());
    EXPECT_GT(t.wake, 0);
    t.wakeUp();
    ASSERT_EQ(t.ticks.size(), 1u);
    t.busyNs = 200 * kMs;  // a busy machine: twelve slots pass in the handler
    t.wakeUp();
    t.busyNs = 0;
    t.wakeUp();
    ASSERT_EQ(t.ticks.size(), 3u);
    EXPECT_GE(t.ticks[2] - t.ticks[1], 200 * kMs);  // no burst to catch up
}

TEST(PacedTimer, DisabledMeansNoWakeAndNoTick)
{
    FakeTimer t;
    t.setInterval(1);
    t.setEnabled(true);
    t.onTick = [&t] { t.setEnabled(false); };  // a handler that stops its timer
    t.wakeUp();
    EXPECT_EQ(t.wake, -1);
    t.setEnabled(true);
    t.setEnabled(false);
    EXPECT_EQ(t.wake, -1);
    t.woken();  // a stale wake-up after disabling
    EXPECT_EQ(t.wake, -1);
}
