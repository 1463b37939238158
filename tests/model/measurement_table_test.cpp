// The measurement table: its rows are the kept flights' states at every
// tenth's mark, at each speed and across flights; its texts for the
// clipboard and a CSV file, byte for byte, with a decimal comma and point,
// in the words they are given.
#include "model/measurement_table.h"
#include "model/run.h"
#include "tests/support/flown_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace model;

namespace {

const TableWords kCzech{{"barva", "t [s]", "x [m]", "y [m]", "vx [m/s]", "vy [m/s]"}, {"oranžová", "cihlová", "modrá"}};

std::vector<BodyState> keptStates(const Flight& f)
{
    std::vector<BodyState> states;
    f.forEachTick([&](std::size_t, const BodyState& s) { states.push_back(s); });
    return states;
}

}  // namespace

TEST(MeasurementTable, RowsAreTheKeptStatesAtEveryTenth)
{
    struct Case { const char* name; int speed, ticks; std::size_t tenth; std::vector<std::pair<Parameter, int>> set; };
    const Case cases[] = {
        {"2 m/s along x, speed 1", 1, 101, 10, {{Parameter::VX0, 20}}},
        {"thrown up, speed 2", 2, 21, 1, {{Parameter::VY0, -50}, {Parameter::AY0, 50}}},
        {"every parameter, speed 0", 0, 301, 100,
         {{Parameter::SX0, -50}, {Parameter::VX0, 15}, {Parameter::AX0, -3}, {Parameter::SY0, 7},
          {Parameter::VY0, -40}, {Parameter::AY0, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const model::Run run = flown(c.set, c.speed, c.ticks);
        const std::vector<TableRow> rows = tableRows(run.flights());
        const std::vector<BodyState> states = keptStates(run.flights().back());
        ASSERT_EQ(rows.size(), (states.size() - 1) / c.tenth + 1);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(r);
            const BodyState& s = states[r * c.tenth];
            EXPECT_EQ(rows[r].colourIndex, 0);
            EXPECT_EQ(rows[r].state.t, s.t);
            EXPECT_EQ(rows[r].state.x, s.x);
            EXPECT_EQ(rows[r].state.y, s.y);
            EXPECT_EQ(rows[r].state.vx, s.vx);
            EXPECT_EQ(rows[r].state.vy, s.vy);
            EXPECT_NEAR(rows[r].state.t, 0.1 * static_cast<double>(r), 1e-6);
        }
    }
}

// The worked numbers at the first whole second, and three flights in their
// colours, oldest first; a wipe empties the table.
TEST(MeasurementTable, WorkedNumbersAndFlightsInOrder)
{
    model::Run run = flown({{Parameter::VX0, 20}}, 1, 101);
    std::vector<TableRow> rows = tableRows(run.flights());
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[10].state.t, 0.9999999776482582);
    EXPECT_EQ(rows[10].state.x, 1.9999999552965164);
    EXPECT_EQ(tableValue(rows[10].state.x, U','), "2,00");

    for (int flight = 1; flight < 3; ++flight) {
        run.reset();
        run.start();
        for (int i = 0; i < 10 * flight + 1; ++i)
            run.tick();
    }
    rows = tableRows(run.flights());
    ASSERT_EQ(rows.size(), 11u + 2u + 3u);
    EXPECT_EQ(rows[10].colourIndex, 0);
    EXPECT_EQ(rows[11].colourIndex, 1);
    EXPECT_EQ(rows[11].state.t, 0.0);
    EXPECT_EQ(rows[13].colourIndex, 2);
    EXPECT_EQ(kDesignedPalette.name(rows[13].colourIndex), ColourName::Blue);

    run.reset();
    run.start();  // a fourth flight wipes the plot: its own rows only
    run.tick();
    rows = tableRows(run.flights());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(kDesignedPalette.name(rows[0].colourIndex), ColourName::Orange);
}

TEST(MeasurementTable, TextsForTheClipboardAndAFile)
{
    const std::vector<TableRow> rows = {
        {0, {0.1, -1.5, 0.25, 2, -3.14159}},
        {1, {12.3, 12345.678, -0.004, 0, 1e4}},  // far off the plot: the real values
    };
    EXPECT_EQ(csvText(rows, U',', kCzech),
              "\xEF\xBB\xBF"
              "barva;t [s];x [m];y [m];vx [m/s];vy [m/s]\r\n"
              "oranžová;0,10;-1,50;0,25;2,00;-3,14\r\n"
              "cihlová;12,30;12345,68;0,00;0,00;10000,00\r\n");
    EXPECT_EQ(csvText(rows, U'.', kCzech),
              "\xEF\xBB\xBF"
              "barva,t [s],x [m],y [m],vx [m/s],vy [m/s]\r\n"
              "oranžová,0.10,-1.50,0.25,2.00,-3.14\r\n"
              "cihlová,12.30,12345.68,0.00,0.00,10000.00\r\n");
    EXPECT_EQ(clipboardText(std::span(rows).subspan(1), U',', kCzech),
              "barva\tt [s]\tx [m]\ty [m]\tvx [m/s]\tvy [m/s]\n"
              "cihlová\t12,30\t12345,68\t0,00\t0,00\t10000,00\n");
    // No flight: the headings alone.
    EXPECT_EQ(csvText({}, U'.', kCzech), "\xEF\xBB\xBF" "barva,t [s],x [m],y [m],vx [m/s],vy [m/s]\r\n");
    EXPECT_EQ(clipboardText({}, U',', kCzech), "barva\tt [s]\tx [m]\ty [m]\tvx [m/s]\tvy [m/s]\n");
}

// A translation's word may hold a separator or a quote: that field alone is
// quoted, as RFC 4180 says, and a spreadsheet still finds six columns.
TEST(MeasurementTable, WordsThatNeedQuotes)
{
    const TableWords words{{"colour; hue", "t [s]", "x [m]", "y [m]", "vx [m/s]", "vy \"v\""}, {"a,b", "c\td", "e"}};
    const std::vector<TableRow> rows = {{0, {0, 1, 2, 3, 4}}, {1, {0, 1, 2, 3, 4}}};
    EXPECT_EQ(csvText(rows, U',', words), "\xEF\xBB\xBF"
                                          "\"colour; hue\";t [s];x [m];y [m];vx [m/s];\"vy \"\"v\"\"\"\r\n"
                                          "a,b;0,00;1,00;2,00;3,00;4,00\r\n"
                                          "c\td;0,00;1,00;2,00;3,00;4,00\r\n");
    EXPECT_EQ(clipboardText(rows, U'.', words), "colour; hue\tt [s]\tx [m]\ty [m]\tvx [m/s]\t\"vy \"\"v\"\"\"\n"
                                                "a,b\t0.00\t1.00\t2.00\t3.00\t4.00\n"
                                                "\"c\td\"\t0.00\t1.00\t2.00\t3.00\t4.00\n");
}

// The whole table's texts made straight from the flights are those of its
// rows, and its count is theirs: flights of each speed stopped between
// marks, three flights, a clock set a day on, values far off the plot and
// below zero; and none.
TEST(MeasurementTable, TextsOfTheFlightsAreThoseOfTheirRows)
{
    struct Case {
        const char* name;
        std::vector<int> speeds, ticks;
        std::vector<std::pair<Parameter, int>> set;
        double clock = 0;  // s, at Start
    };
    const Case cases[] = {
        {"none", {}, {}, {}},
        {"speed 0, between marks", {0}, {357}, {{Parameter::VX0, 20}}},
        {"three flights at three speeds", {1, 2, 0}, {95, 40, 1001},
         {{Parameter::SX0, -50}, {Parameter::VY0, -40}, {Parameter::AY0, 12}}},
        {"a day on, far off the plot", {2}, {30}, {{Parameter::AX0, 50}, {Parameter::AY0, 50}}, 86'400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Run run;
        for (const auto& [which, position] : c.set)
            run.setParameter(which, position);
        for (std::size_t f = 0; f < c.speeds.size(); ++f) {
            run.setSpeed(c.speeds[f]);
            run.start();
            run.setClock(c.clock);
            for (int i = 0; i < c.ticks[f]; ++i)
                run.tick();
            run.reset();
        }
        const std::vector<TableRow> rows = tableRows(run.flights());
        EXPECT_EQ(tableRowCount(run.flights()), rows.size());
        for (char32_t separator : {U'.', U','}) {
            EXPECT_EQ(clipboardTextOfFlights(run.flights(), separator, kCzech), clipboardText(rows, separator, kCzech));
            EXPECT_EQ(csvTextOfFlights(run.flights(), separator, kCzech), csvText(rows, separator, kCzech));
        }
    }
}
