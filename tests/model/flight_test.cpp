// The flights kept as data: every state a flight gives back is the one its
// tick gave, to the last bit, at each speed and across a clock set far on;
// the flights kept are those the plot shows.
#include "model/flight.h"
#include "model/run.h"
#include "tests/support/flown_run.h"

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

namespace {

struct Marked {
    std::size_t tick;
    BodyState state;
    MarkKind kind;
};

std::vector<Marked> marksOf(const model::Run& run)
{
    std::vector<Marked> marks;
    run.flights().back().forEachMark(
        [&](std::size_t i, const BodyState& s, MarkKind kind) { marks.push_back({i, s, kind}); });
    return marks;
}

}  // namespace

// A mark is a count of ticks: every tenth of a second of steps, a larger one
// at every whole second, from the start; the mark's clock is that count of
// steps added up.
TEST(TimeMarks, TicksOfATwoSecondFlightAtEachSpeed)
{
    struct Row { int speed, ticks; std::size_t every, marks, seconds; double second; };
    const Row rows[] = {
        {0, 2001, 100, 21, 3, 1.0000000474974513},
        {1, 201, 10, 21, 3, 0.99999997764825820},
        {2, 21, 1, 21, 3, 1.0000000149011612},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.speed);
        const model::Run run = flown({{Parameter::VX0, 20}}, r.speed, r.ticks);
        const std::vector<Marked> marks = marksOf(run);
        ASSERT_EQ(marks.size(), r.marks);
        std::size_t seconds = 0;
        for (std::size_t m = 0; m < marks.size(); ++m) {
            EXPECT_EQ(marks[m].tick, m * r.every);
            seconds += marks[m].kind == MarkKind::Second;
            EXPECT_EQ(marks[m].kind == MarkKind::Second, m % 10 == 0);
        }
        EXPECT_EQ(seconds, r.seconds);
        EXPECT_EQ(marks[10].state.t, r.second);
        EXPECT_EQ(marks[10].state.x, positionAt(0, 2, 0, r.second));
    }
}

// The top and a turning point along x mark the tick that lies furthest out
// (the highest, the furthest right or left of all ticks), once; a flight
// that never turns has none.
TEST(TimeMarks, TopAndTurningPoints)
{
    struct Row {
        const char* name;
        std::vector<std::pair<Parameter, int>> set;
        int speed, ticks;
        std::size_t tops, turns;
    };
    const Row rows[] = {
        {"thrown up at 5 m/s, falling at 5 m/s², speed 1", {{Parameter::VY0, -50}, {Parameter::AY0, 50}}, 1, 200, 1, 0},
        {"the same at speed 0", {{Parameter::VY0, -50}, {Parameter::AY0, 50}}, 0, 2000, 1, 0},
        {"the same at speed 2", {{Parameter::VY0, -50}, {Parameter::AY0, 50}}, 2, 20, 1, 0},
        {"x back at 2 m/s² from 3 m/s", {{Parameter::VX0, 30}, {Parameter::AX0, -20}}, 1, 300, 0, 1},
        {"x back to the right", {{Parameter::VX0, -30}, {Parameter::AX0, 20}}, 2, 30, 0, 1},
        {"both, unevenly", {{Parameter::VX0, 7}, {Parameter::AX0, -3}, {Parameter::VY0, -13}, {Parameter::AY0, 9}}, 1, 400, 1, 1},
        {"thrown across, falling from the start", {{Parameter::VX0, 20}, {Parameter::AY0, 50}}, 1, 200, 0, 0},
        {"rising for ever", {{Parameter::VY0, -20}}, 1, 200, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const model::Run run = flown(r.set, r.speed, r.ticks);
        std::vector<BodyState> states;
        run.flights().back().forEachTick([&](std::size_t, const BodyState& s) { states.push_back(s); });
        std::size_t tops = 0, turns = 0;
        for (const Marked& m : marksOf(run)) {
            if (m.kind == MarkKind::Top) {
                ++tops;
                for (const BodyState& s : states)
                    EXPECT_LE(s.y, m.state.y);
                EXPECT_EQ(m.state.t, states[m.tick].t);
            } else if (m.kind == MarkKind::TurnX) {
                ++turns;
                const bool right = states[0].vx > 0;  // the furthest right of all
                for (const BodyState& s : states)
                    EXPECT_TRUE(right ? s.x <= m.state.x : s.x >= m.state.x) << s.t;
            }
        }
        EXPECT_EQ(tops, r.tops);
        EXPECT_EQ(turns, r.turns);
    }
    // The worked flight's top: 2.5 m at t = 1 s, at the hundredth tick.
    const model::Run worked = flown({{Parameter::VY0, -50}, {Parameter::AY0, 50}}, 1, 200);
    for (const Marked& m : marksOf(worked))
        if (m.kind == MarkKind::Top) {
            EXPECT_EQ(m.tick, 100u);
            EXPECT_NEAR(m.state.y, 2.5, 1e-9);
        }
}
