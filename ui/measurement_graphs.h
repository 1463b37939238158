// The measurement panel's graphs: x, y, vx and vy against the clock of every
// flight the plot shows, in the flights' colours, each on round scales
// numbered at every round value their size leaves room for, growing tick by
// tick and scaled anew when a value leaves its scale.
#pragma once

#include "model/flight.h"
#include "model/graph_scale.h"
#include "platform/controls.h"
#include "view/graph_plot.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TimeGraph {
public:
    // Drawn from flights, the panel's copy of those shown, once placed.
    TimeGraph(platform::Window* owner, model::GraphQuantity q, const std::vector<model::Flight>& flights);

    // Its name at the top left, the values' numbers left of the graph, the
    // clock's below it. At a new size the graph is made anew at that size,
    // drawn unless told not to (while hidden: drawn by redraw when shown).
    void place(int left, int top, int width, int height, bool drawn);
    // The flights' extents taken anew, the scales numbered, all drawn.
    void redraw();
    // A flight with no tick yet is the newest.
    void startFlight();
    // The newest flight's next tick, in its colour: a line to it, unless the
    // scales no longer hold it and all is drawn anew, on scales with room ahead.
    void addTick(const model::BodyState& s);
    // The scales fitted to the flights again, where they ran ahead of them.
    void settle();
    // What a screen reader hears, told only while nothing runs.
    void describe(char32_t decimalSeparator);
    void setVisible(bool on);

    platform::Image* imgGraph;
    platform::Label* lblName;
    platform::Label* lblValueTo;
    platform::Label* lblValueFrom;
    platform::Label* lblTimeFrom;
    platform::Label* lblTimeTo;
    // The round values between the ends, made as needed; those not needed
    // at the present scale are hidden.
    std::vector<platform::Label*> lblValueSteps;
    std::vector<platform::Label*> lblTimeSteps;

private:
    view::GraphScales scalesFor(const model::GraphExtents& e) const;
    view::GraphScales scalesAhead(const model::GraphExtents& e) const;
    void rescale(const view::GraphScales& scales);
    void draw();
    void drawBackground(model::Surface& s);
    static void dot(model::Surface& s, model::PixelPoint p, model::Colour colour);
    void makeImage(int left, int top, int width, int height);
    void numberScales();
    void numberTimeSteps();
    void numberValueSteps();
    platform::Label* stepLabel(std::vector<platform::Label*>& labels, std::size_t i);
    static void fitNumber(platform::Label* label, double v, int decimals, int room, const std::string& unit = {});
    std::string description(char32_t decimalSeparator) const;

    platform::Window* owner_;
    model::GraphQuantity quantity_;
    const std::vector<model::Flight>& flights_;
    platform::Label* measure_;  // hidden: a number's width before it is shown
    bool visible_ = true;
    bool made_ = false;  // the graph's surface, at the graph's size
    // The multiples numbered between the ends (and their grid lines); none
    // where only the ends find room.
    std::optional<model::AxisScale> timeSteps_, valueSteps_;
    std::size_t timeStepsShown_ = 0, valueStepsShown_ = 0;
    model::GraphExtents extents_;
    view::GraphScales scales_;
    view::GraphBox box_;
    std::optional<model::PixelPoint> last_;  // the newest flight's last point
    std::string described_;
};

class MeasurementGraphs {
public:
    // From the top of their part of the window down to its bottom, until
    // placed anew.
    MeasurementGraphs(platform::Window* owner, int top);

    // How the flights shown differ from those shown before.
    enum class Change { None, NewTick, NewFlight, All };

    // The flights the plot shows and the newest one's last tick: drawn on
    // from the last call where only that tick is new, otherwise anew. While
    // nothing runs, a screen reader is told each graph's ranges.
    Change show(const std::vector<model::Flight>& flights, const std::optional<model::BodyState>& newest, bool running);
    // Hidden, they follow the flights without drawing them.
    void setVisible(bool on);
    // Their part of the window: they share its height, one above the
    // other, each its whole width. Again whenever it changes.
    void place(int left, int top, int width, int height);
    // What was shown may differ in any way from the next flights shown
    // (they were not shown while the panel was closed): drawn anew then.
    void forget();

    // x(t), y(t), vx(t), vy(t).
    std::array<std::unique_ptr<TimeGraph>, 4> graphs;

private:
    void redraw(const std::vector<model::Flight>& flights);
    void describe();

    bool stale_ = false;
    bool hidden_ = false;
    bool undrawn_ = false;
    bool running_ = false;  // as last shown
    // A copy: the graphs draw from it again at a new scale of the screen.
    std::vector<model::Flight> shown_;
};
