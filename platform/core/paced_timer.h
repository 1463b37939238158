// The paced timer's loop, the same for every back end: ticks on the grid of
// 15.625 ms slots (TimerSlots), never early, at most one per slot, and slots
// missed while busy are dropped. A back end gives only its clock and a way
// to be woken, and calls woken() when the wake-up comes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class PacedTimer {
public:
    virtual ~PacedTimer() = default;

    void setInterval(int ms);
    int interval() const { return intervalMs_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // The slot the next tick waits for, on nowNs()'s clock.
    std::int64_t dueNs() const { return slotNs_; }

    std::function<void()> onTick;

    // The wake-up asked for has come (perhaps early, perhaps late).
    void woken();

protected:
    // A monotonic clock, in nanoseconds.
    virtual std::int64_t nowNs() const = 0;
    // One wake-up in ms milliseconds, replacing any asked for before.
    virtual void wakeIn(int ms) = 0;
    virtual void cancelWake() = 0;

private:
    void waitForSlot();

    int intervalMs_ = 1000;
    bool enabled_ = false;
    std::int64_t periodNs_ = 0;
    std::int64_t slotNs_ = 0;
};

// The back end's timer, made for each Timer.
std::unique_ptr<PacedTimer> makePacedTimer();

}  // namespace platform
