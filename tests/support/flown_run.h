// A run with some sliders set, flown for a number of ticks at a speed.
#pragma once

#include "model/run.h"

#include <utility>
#include <vector>

inline void fly(model::Run& run, const std::vector<std::pair<model::Parameter, int>>& set, int speed, int ticks)
{
    for (const auto& [which, position] : set)
        run.setParameter(which, position);
    run.setSpeed(speed);
    run.start();
    for (int i = 0; i < ticks; ++i)
        run.tick();
}
