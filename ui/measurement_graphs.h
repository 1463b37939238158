// The measurement panel's graphs: x, y, vx and vy against the clock of every
// flight the plot shows, in the flights' colours, each on round scales with
// its ends numbered, growing tick by tick and scaled anew when a value
// leaves its scale.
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
    static constexpr int kHeight = 79;  // px, with its name and numbers

    // Drawn from flights, the panel's copy of those shown.
    TimeGraph(platform::Window* owner, model::GraphQuantity q, int top, const std::vector<model::Flight>& flights);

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

private:
    view::GraphScales scalesFor(const model::GraphExtents& e) const;
    view::GraphScales scalesAhead(const model::GraphExtents& e) const;
    void rescale(const view::GraphScales& scales);
    void draw();
    void drawBackground(model::Surface& s);
    static void dot(model::Surface& s, model::PixelPoint p, model::Colour colour);
    void numberScales();
    static void fitNumber(platform::Label* label, double v, int decimals, int room, const char* unit = "");

    model::GraphQuantity quantity_;
    const std::vector<model::Flight>& flights_;
    model::GraphExtents extents_;
    view::GraphScales scales_;
    view::GraphBox box_;
    std::optional<model::PixelPoint> last_;  // the newest flight's last point
    std::string described_;
};

class MeasurementGraphs {
public:
    // From the top of their part of the window down.
    MeasurementGraphs(platform::Window* owner, int top);

    // How the flights shown differ from those shown before.
    enum class Change { None, NewTick, NewFlight, All };

    // The flights the plot shows and the newest one's last tick: drawn on
    // from the last call where only that tick is new, otherwise anew. While
    // nothing runs, a screen reader is told each graph's ranges.
    Change show(const std::vector<model::Flight>& flights, const std::optional<model::BodyState>& newest, bool running);
    // Hidden, they follow the flights without drawing them.
    void setVisible(bool on);
    // Their part of the window: they share its height.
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
