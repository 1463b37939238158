// A flight as data, in metres and seconds: the body's state at a tick, and a
// flight kept whole so that any view can draw it or read it again.
#pragma once

#include "motion.h"

#include <cstddef>
#include <vector>

namespace model {

struct BodyState {
    double t = 0;           // s, the clock the tick read
    double x = 0, y = 0;    // m
    double vx = 0, vy = 0;  // m/s
};

// Where the body is and how fast it moves at time t.
BodyState stateAt(const MotionParameters& p, double t);

// One flight: the parameters, the step and the colour it ran with, and the
// clocks of its ticks as stretches of steps. Every state is computed again
// exactly as its tick computed it, and a flight of any length takes this
// little room.
class Flight {
public:
    Flight(const MotionParameters& p, double dt, int colourIndex);

    const MotionParameters& parameters() const { return parameters_; }
    double step() const { return dt_; }
    int colourIndex() const { return colourIndex_; }
    std::size_t ticks() const { return ticks_; }

    // A tick made at clock t. A tick's clock is normally the last one plus
    // the step; one set elsewhere (a run left going for days) starts a new
    // stretch of steps.
    void record(double t);

    // f(tickIndex, state) for every tick made, in order.
    template <typename F>
    void forEachTick(F&& f) const
    {
        std::size_t i = 0;
        for (const Stretch& s : stretches_) {
            double t = s.from;
            for (std::size_t n = 0; n < s.ticks; ++n, ++i) {
                f(i, stateAt(parameters_, t));
                t = advanceClock(t, dt_);
            }
        }
    }

private:
    struct Stretch {
        double from;        // s
        std::size_t ticks;  // made from there, a step apart
    };
    MotionParameters parameters_;
    double dt_;
    int colourIndex_;
    std::size_t ticks_ = 0;
    double next_ = 0;  // s, the clock a tick after the last
    std::vector<Stretch> stretches_;
};

}  // namespace model
