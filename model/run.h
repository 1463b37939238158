// One session of the demonstration: the six motion parameters and the time
// step the user set, the simulated clock, the trail colour of the current run
// and the palette it is shown in, and whether the panel is editing, running
// or paused. The panel forwards the
// user's actions here and shows what comes back.
#pragma once

#include "colours.h"
#include "flight.h"
#include "motion.h"
#include "palette.h"

#include <array>
#include <optional>
#include <vector>

namespace model {

enum class RunState { Editing, Running, Paused };

// The six parameter sliders, in the order the panel reads them.
enum class Parameter { SX0, VX0, AX0, SY0, VY0, AY0 };
constexpr std::size_t kParameterCount = 6;

class Run {
public:
    static constexpr int kTrailColourCount = static_cast<int>(Palette::kFlights);

    // A slider moved: the parameter's value from its position, x or y rule.
    double setParameter(Parameter which, int sliderPosition);
    // The position a parameter's slider was last set to.
    int sliderPosition(Parameter which) const { return positions_[static_cast<std::size_t>(which)]; }
    // The speed slider: the time step of its position; any other keeps the step.
    void setSpeed(int speedPosition);

    // Start: the next trail colour and the clock at zero; true when the plot is
    // to be wiped first (the first run and every third one after it).
    bool start();
    // Pause while running, resume while paused; editing stays editing.
    RunState togglePause();
    // Back to editing; the clock, the step and the colour stay.
    void reset();
    // One tick: the body's state at the current time, kept with its flight;
    // then the clock moves on by a step.
    const BodyState& tick();
    // A run that has gone on for a long time, without ticking through it.
    void setClock(double t) { t_ = t; }

    RunState state() const { return state_; }
    const MotionParameters& parameters() const { return parameters_; }
    double time() const { return t_; }
    double step() const { return dt_; }
    int colourIndex() const { return colourIndex_; }
    Colour trailColour() const { return palette().trail(colourIndex_); }
    // The palette for colour-blind eyes, or the designed one: the flights
    // shown take its colours at once.
    void setColourBlind(bool on);
    bool colourBlind() const { return colourBlind_; }
    const Palette& palette() const { return model::palette(colourBlind_); }
    // The last tick since Start; nothing before the first tick and after Reset.
    const std::optional<BodyState>& lastTick() const { return lastTick_; }
    // The flights the plot shows, oldest first: those since the last wipe.
    const std::vector<Flight>& flights() const { return flights_; }

private:
    MotionParameters parameters_;
    std::array<int, kParameterCount> positions_{};
    double t_ = 0;
    double dt_ = kTimeStepNormal;
    int colourIndex_ = kTrailColourCount - 1;  // so that the first Start takes colour 0
    RunState state_ = RunState::Editing;
    bool colourBlind_ = false;
    std::optional<BodyState> lastTick_;
    std::vector<Flight> flights_;
};

}  // namespace model
