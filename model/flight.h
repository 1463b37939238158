// A flight as data, in metres and seconds: the body's state at a tick, and a
// flight kept whole so that any view can draw it or read it again.
#pragma once

#include "motion.h"
#include "surface.h"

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

// Time marks on a trail: a tick at every tenth of a second of the clock, a
// whole second, the top of the flight (vy turns from positive to negative)
// and a turning point along x (vx changes sign).
enum class MarkKind { Tenth, Second, Top, TurnX };

// The ticks a tenth of a second apart at a step: 10 at speed 1, 100 at
// speed 0, every tick at speed 2. The clock is a count of ticks times the
// step, so a mark is a count of ticks, never a comparison of clocks.
std::size_t ticksPerTenth(double dt);
// Whether tick i lies on a tenth's mark, and how many of the first n ticks
// do (ticks 0, tenth, 2·tenth …): the one rule the marks and the table's
// rows follow.
inline bool onTenth(std::size_t i, std::size_t tenth) { return i % tenth == 0; }
inline std::size_t tenthsIn(std::size_t n, std::size_t tenth) { return (n + tenth - 1) / tenth; }

// The marks of a flight's ticks, fed to it one tick after another from the
// first. A top or a turning point is the one of the two ticks around the
// change of sign that lies further out, so it is known one tick after it.
class MarkFinder {
public:
    explicit MarkFinder(double dt) : tenth_(ticksPerTenth(dt)) {}

    // f(tickIndex, state, kind) for the marks tick i completes: its own tenth
    // or second, then a top or a turning point at it or at the tick before.
    template <typename F>
    void feed(std::size_t i, const BodyState& s, F&& f)
    {
        if (onTenth(i, tenth_))
            f(i, s, i % (10 * tenth_) == 0 ? MarkKind::Second : MarkKind::Tenth);
        if (i > 0) {
            if (last_.vy > 0 && s.vy <= 0) {
                if (s.y >= last_.y)
                    f(i, s, MarkKind::Top);
                else
                    f(i - 1, last_, MarkKind::Top);
            }
            if ((last_.vx > 0 && s.vx <= 0) || (last_.vx < 0 && s.vx >= 0)) {
                if (last_.vx > 0 ? s.x >= last_.x : s.x <= last_.x)
                    f(i, s, MarkKind::TurnX);
                else
                    f(i - 1, last_, MarkKind::TurnX);
            }
        }
        last_ = s;
    }

private:
    std::size_t tenth_;
    BodyState last_;
};

// One flight: the parameters, the step and the colour it ran with (its index
// in the trails' colours and the colour that index is shown in), and the
// clocks of its ticks as stretches of steps. Every state is computed again
// exactly as its tick computed it, and a flight of any length takes this
// little room.
class Flight {
public:
    Flight(const MotionParameters& p, double dt, int colourIndex, Colour colour);

    const MotionParameters& parameters() const { return parameters_; }
    double step() const { return dt_; }
    int colourIndex() const { return colourIndex_; }
    Colour colour() const { return colour_; }
    // Shown in another palette.
    void setColour(Colour c) { colour_ = c; }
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

    // f(tickIndex, state, kind) for every time mark of the ticks made.
    template <typename F>
    void forEachMark(F&& f) const;

private:
    struct Stretch {
        double from;        // s
        std::size_t ticks;  // made from there, a step apart
    };
    MotionParameters parameters_;
    double dt_;
    int colourIndex_;
    Colour colour_;
    std::size_t ticks_ = 0;
    double next_ = 0;  // s, the clock a tick after the last
    std::vector<Stretch> stretches_;
};

template <typename F>
void Flight::forEachMark(F&& f) const
{
    MarkFinder marks(dt_);
    forEachTick([&](std::size_t i, const BodyState& s) { marks.feed(i, s, f); });
}

}  // namespace model
