/*
 * Keeps a session's parameters, clock and flights in step with the user's actions. start() opens a
 * flight from the current parameters, tick() takes the state at the clock's time and then advances
 * the clock, and reset() returns to editing while leaving clock and flights alone.
 */
#include "run.h"

namespace model {

double Run::setParameter(Parameter which, int sliderPosition)
{
    MotionParameters& p = parameters_;
    positions_[static_cast<std::size_t>(which)] = sliderPosition;
    switch (which) {
    case Parameter::SX0: return p.sx0 = paramFromPositionX(sliderPosition);
    case Parameter::VX0: return p.vx0 = paramFromPositionX(sliderPosition);
    case Parameter::AX0: return p.ax0 = paramFromPositionX(sliderPosition);
    case Parameter::SY0: return p.sy0 = paramFromPositionY(sliderPosition);
    case Parameter::VY0: return p.vy0 = paramFromPositionY(sliderPosition);
    case Parameter::AY0: return p.ay0 = paramFromPositionY(sliderPosition);
    }
    return 0;
}

void Run::setSpeed(int speedPosition) { dt_ = timeStepForSpeed(speedPosition, dt_); }

bool Run::start()
{
    // The index starts at 2, so successive starts give 0, 1, 2, 0, and each return to 0 clears the
    // flights.
    colourIndex_ = (colourIndex_ + 1) % kTrailColourCount;
    const bool wipe = colourIndex_ == 0;
    if (wipe)
        flights_.clear();
    flights_.emplace_back(parameters_, dt_, colourIndex_, trailColour());
    t_ = 0;
    state_ = RunState::Running;
    lastTick_.reset();
    return wipe;
}

RunState Run::togglePause()
{
    if (state_ == RunState::Running)
        state_ = RunState::Paused;
    else if (state_ == RunState::Paused)
        state_ = RunState::Running;
    return state_;
}

void Run::setColourBlind(bool on)
{
    // Set first, because palette() below reads it.
    colourBlind_ = on;
    for (Flight& f : flights_)
        f.setColour(palette().trail(f.colourIndex()));
}

void Run::reset()
{
    state_ = RunState::Editing;
    lastTick_.reset();
}

const BodyState& Run::tick()
{
    // Taken before the clock moves, so a tick right after start() is at t = 0. The reference
    // returned points into lastTick_, which start() and reset() empty.
    lastTick_ = stateAt(parameters_, t_);
    if (state_ != RunState::Editing && !flights_.empty())
        flights_.back().record(t_);
    t_ = advanceClock(t_, dt_);
    return *lastTick_;
}

}  // namespace model
