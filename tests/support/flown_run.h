// A run with some sliders set, flown for a number of ticks at a speed.
#pragma once

#include "model/run.h"

#include <utility>
#include <vector>

inline model::Run flown(const std::vector<std::pair<model::Parameter, int>>& set, int speed, int ticks)
{
    model::Run run;
    for (const auto& [which, position] : set)
        run.setParameter(which, position);
    run.setSpeed(speed);
    run.start();
    for (int i = 0; i < ticks; ++i)
        run.tick();
    return run;
}
