// The run the panel shows: its states under Start, Pauza and Znovu, the trail
// colours and the wipe, the parameters from the sliders, and the clock a
// tick reads and moves on.
#include "model/colours.h"
#include "model/run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace model;

// S Start, P Pauza, R Znovu, from a new run.
TEST(TheRun, StateTable)
{
    struct Row { const char* actions; RunState state; };
    const Row rows[] = {
        {"", RunState::Editing},
        {"S", RunState::Running},
        {"SP", RunState::Paused},
        {"SPP", RunState::Running},
        {"SR", RunState::Editing},
        {"SPR", RunState::Editing},
        {"R", RunState::Editing},
        {"P", RunState::Editing},  // Pauza does nothing while editing
        {"SRS", RunState::Running},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.actions);
        model::Run run;
        for (const char a : std::string(r.actions)) {
            if (a == 'S')
                run.start();
            else if (a == 'P')
                run.togglePause();
            else
                run.reset();
        }
        EXPECT_EQ(run.state(), r.state);
    }
}

TEST(TheRun, TrailColoursCycleAndEveryThirdStartWipes)
{
    model::Run run;
    const Colour colours[] = {kTrailOrange, kTrailBrickRed, kTrailBlue, kTrailOrange, kTrailBrickRed};
    const bool wipes[] = {true, false, false, true, false};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(run.start(), wipes[i]);
        EXPECT_EQ(run.trailColour(), colours[i]);
        run.reset();  // Reset keeps the colour
        EXPECT_EQ(run.trailColour(), colours[i]);
    }
}

TEST(TheRun, ParametersFromSliderPositions)
{
    struct Row { Parameter which; int position; double value; };
    const Row rows[] = {
        {Parameter::SX0, -37, -3.7000000000000002}, {Parameter::VX0, 40, 4.0}, {Parameter::AX0, 1, 0.1},
        {Parameter::SY0, -50, 5.0},  // the vertical sliders grow downwards: up is positive
        {Parameter::VY0, 3, -0.30000000000000004}, {Parameter::AY0, 20, -2.0},
    };
    model::Run run;
    for (const Row& r : rows)
        EXPECT_EQ(run.setParameter(r.which, r.position), r.value);
    const MotionParameters& p = run.parameters();
    EXPECT_EQ(p.sx0, -3.7000000000000002);
    EXPECT_EQ(p.vx0, 4.0);
    EXPECT_EQ(p.ax0, 0.1);
    EXPECT_EQ(p.sy0, 5.0);
    EXPECT_EQ(p.vy0, -0.30000000000000004);
    EXPECT_EQ(p.ay0, -2.0);
    // A y slider at zero gives negative zero, shown as 0.00.
    EXPECT_TRUE(std::signbit(run.setParameter(Parameter::SY0, 0)));
}

// Each tick draws the body at the clock it finds and then moves the clock on
// by the step of the speed chosen before Start.
TEST(TheRun, TickTable)
{
    struct Row { const char* name; int speed; int ticks; double t; double x; };
    const Row rows[] = {
        {"one tick at speed 1 draws t = 0", 1, 1, 0.009999999776482582, 0.0},
        {"a hundred at speed 1: the last drew t after 99 steps", 1, 100, 0.99999997764825820, 1.9799999557435513},
        {"ten at speed 2", 2, 10, 1.0000000149011612, 1.8000000268220901},
        {"ten at speed 0", 0, 10, 0.010000000474974513, 0.018000000854954123},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        model::Run run;
        run.setParameter(Parameter::VX0, 20);  // 2 m/s
        run.setSpeed(r.speed);
        run.start();
        EXPECT_FALSE(run.lastTick());
        for (int i = 0; i < r.ticks; ++i)
            run.tick();
        EXPECT_EQ(run.time(), r.t);
        ASSERT_TRUE(run.lastTick());
        EXPECT_EQ(run.lastTick()->x, r.x);
        EXPECT_EQ(run.lastTick()->vx, 2.0);
    }
}

TEST(TheRun, PauseKeepsTheClockAndStartRestartsIt)
{
    model::Run run;
    run.setParameter(Parameter::VX0, 50);
    run.start();
    run.tick();
    run.tick();
    const double t = run.time();
    EXPECT_EQ(run.togglePause(), RunState::Paused);
    EXPECT_EQ(run.time(), t);
    EXPECT_EQ(run.togglePause(), RunState::Running);
    run.tick();
    EXPECT_EQ(run.lastTick()->x, 5 * t);  // the tick after resuming reads the clock it left
    run.reset();
    EXPECT_FALSE(run.lastTick());
    EXPECT_GT(run.time(), 0.0);  // Reset leaves the clock; Start sets it to zero
    run.start();
    EXPECT_EQ(run.time(), 0.0);
}
