// The flights kept as data: every state a flight gives back is the one its
// tick gave, to the last bit, at each speed and across a clock set far on;
// the flights kept are those the plot shows.
#include "model/flight.h"
#include "model/run.h"

#include <gtest/gtest.h>

#include <vector>

using namespace model;

namespace {

void expectSame(const BodyState& kept, const BodyState& live)
{
    EXPECT_EQ(kept.t, live.t);
    EXPECT_EQ(kept.x, live.x);
    EXPECT_EQ(kept.y, live.y);
    EXPECT_EQ(kept.vx, live.vx);
    EXPECT_EQ(kept.vy, live.vy);
}

std::vector<BodyState> kept(const Flight& f)
{
    std::vector<BodyState> states;
    f.forEachTick([&](std::size_t i, const BodyState& s) {
        EXPECT_EQ(i, states.size());
        states.push_back(s);
    });
    return states;
}

}  // namespace

TEST(KeptFlight, StatesAreThoseTheTicksGave)
{
    struct Row { const char* name; int speed, ticks; std::vector<std::pair<Parameter, int>> set; };
    const Row rows[] = {
        {"2 m/s along x, speed 1", 1, 101, {{Parameter::VX0, 20}}},
        {"thrown up, falling back at 5 m/s², speed 1", 1, 201, {{Parameter::VY0, -50}, {Parameter::AY0, 50}}},
        {"every parameter, speed 0", 0, 300,
         {{Parameter::SX0, -50}, {Parameter::VX0, 15}, {Parameter::AX0, -3}, {Parameter::SY0, 7},
          {Parameter::VY0, -40}, {Parameter::AY0, 12}}},
        {"every parameter, speed 2", 2, 300,
         {{Parameter::SX0, 50}, {Parameter::VX0, -50}, {Parameter::AX0, 50}, {Parameter::SY0, -50},
          {Parameter::VY0, 50}, {Parameter::AY0, -50}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        model::Run run;
        for (const auto& [which, position] : r.set)
            run.setParameter(which, position);
        run.setSpeed(r.speed);
        run.start();
        std::vector<BodyState> live;
        for (int i = 0; i < r.ticks; ++i) {
            live.push_back(run.tick());
            if (i == r.ticks / 2) {  // a pause on the way changes nothing
                run.togglePause();
                run.togglePause();
            }
        }
        ASSERT_EQ(run.flights().size(), 1u);
        const std::vector<BodyState> states = kept(run.flights().back());
        ASSERT_EQ(states.size(), live.size());
        for (std::size_t i = 0; i < live.size(); ++i) {
            SCOPED_TRACE(i);
            expectSame(states[i], live[i]);
        }
    }
}

// The worked numbers, read from the kept flight.
TEST(KeptFlight, WorkedNumbers)
{
    model::Run run;
    run.setParameter(Parameter::VX0, 20);
    run.start();
    for (int i = 0; i < 101; ++i)
        run.tick();
    const std::vector<BodyState> states = kept(run.flights().back());
    EXPECT_EQ(states[100].t, 0.9999999776482582);
    EXPECT_EQ(states[100].x, 1.9999999552965164);

    model::Run thrown;
    thrown.setParameter(Parameter::VY0, -50);  // 5 m/s up
    thrown.setParameter(Parameter::AY0, 50);   // 5 m/s² down
    thrown.setSpeed(2);
    thrown.start();
    for (int i = 0; i < 21; ++i)
        thrown.tick();
    const std::vector<BodyState> up = kept(thrown.flights().back());
    EXPECT_EQ(up[10].t, 1.0000000149011612);
    EXPECT_NEAR(up[10].y, 2.5, 1e-12);
    EXPECT_GT(up[9].vy, 0.0);
    EXPECT_LT(up[11].vy, 0.0);
    EXPECT_NEAR(up[20].y, 0.0, 1e-6);
}

// A clock set far on (a run left going for days) starts a new stretch: the
// ticks after it are kept as they were made, and so are those before.
TEST(KeptFlight, ClockSetElsewhere)
{
    model::Run run;
    run.setParameter(Parameter::AX0, 50);
    run.setParameter(Parameter::VY0, -10);
    run.start();
    std::vector<BodyState> live;
    for (int i = 0; i < 5; ++i)
        live.push_back(run.tick());
    run.setClock(3 * 86'400.0);
    for (int i = 0; i < 5; ++i)
        live.push_back(run.tick());
    const std::vector<BodyState> states = kept(run.flights().back());
    ASSERT_EQ(states.size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        SCOPED_TRACE(i);
        expectSame(states[i], live[i]);
    }
    EXPECT_EQ(states[5].t, 3 * 86'400.0);
}

// The plot shows up to three flights and is wiped on the first Start and
// every third after it: the flights kept follow it. Reset keeps the flight;
// ticks while editing belong to no flight.
TEST(KeptFlight, KeptAsLongAsThePlotShowsThem)
{
    model::Run run;
    run.tick();
    const std::size_t shown[] = {1, 2, 3, 1, 2};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        run.setParameter(Parameter::SX0, i);
        run.start();
        run.tick();
        run.tick();
        run.reset();
        run.tick();
        ASSERT_EQ(run.flights().size(), shown[i]);
        const Flight& f = run.flights().back();
        EXPECT_EQ(f.colourIndex(), run.colourIndex());
        EXPECT_EQ(f.ticks(), 2u);
        EXPECT_EQ(f.parameters().sx0, paramFromPositionX(i));
        EXPECT_EQ(f.step(), kTimeStepNormal);
    }
}
