#include "measurement_graphs.h"

#include "model/colours.h"
#include "model/run.h"
#include "platform/system.h"

#include <algorithm>

namespace {

constexpr int kMargin = 8;        // px
constexpr int kImageLeft = 50;    // px: room for the values' numbers
constexpr int kImageTop = 15;     // px below the graph's name
constexpr int kImageHeight = 47;  // px
constexpr int kNumberGap = 3;     // px between a number and the graph
constexpr int kNumberLeft = 2;    // px: the values' numbers clear of the panel's edge
constexpr int kInset = 2;         // px: a line on the scale's end stays whole
constexpr int kLineWidth = 2;     // px

constexpr model::Colour kGridGrey = 0xE0E0E0;
constexpr model::Colour kZeroGrey = 0xA0A0A0;
constexpr model::Colour kFrameGrey = 0x808080;

constexpr model::GraphQuantity kQuantities[] = {model::GraphQuantity::X, model::GraphQuantity::Y,
                                                model::GraphQuantity::VX, model::GraphQuantity::VY};

bool sameScale(const model::AxisScale& a, const model::AxisScale& b)
{
    return a.from == b.from && a.to == b.to && a.step == b.step;
}

std::string number(double v, int decimals)
{
    return model::spokenNumber(v, platform::DecimalSeparator::current(), decimals);
}

// The first count flights the same: their colours and their ticks.
bool samePrefix(const std::vector<model::Flight>& a, const std::vector<model::Flight>& b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (a[i].colourIndex() != b[i].colourIndex() || a[i].ticks() != b[i].ticks())
            return false;
    return true;
}

}  // namespace

TimeGraph::TimeGraph(platform::Window* owner, model::GraphQuantity q, int top, const std::vector<model::Flight>& flights)
    : quantity_(q), flights_(flights)
{
    const int width = owner->width() - kImageLeft - kMargin;
    lblName = new platform::Label(owner);
    lblName->setFontPixels("Arial", 12, true);
    lblName->setText(std::string(model::graphSymbol(q)) + "(t) [" + std::string(model::graphUnit(q)) + "]");
    lblName->move(kMargin, top);
    lblName->setAccessibleRole(platform::AccessibleRole::Decoration);  // the graph's own name says it

    imgGraph = new platform::Image(owner);
    imgGraph->setGeometry(kImageLeft, top + kImageTop, width, kImageHeight);
    imgGraph->setAccessibleRole(platform::AccessibleRole::Graphic);
    imgGraph->drawAgainBy([this] { draw(); });
    box_ = {kInset, kInset, width - 2 * kInset, kImageHeight - 2 * kInset};

    for (platform::Label** l : {&lblValueTo, &lblValueFrom, &lblTimeFrom, &lblTimeTo}) {
        *l = new platform::Label(owner);
        (*l)->setFontPixels("Arial", 11, false);
        (*l)->setAccessibleRole(platform::AccessibleRole::Decoration);
    }
    redraw();
}

void TimeGraph::setVisible(bool on)
{
    for (platform::Control* c : std::initializer_list<platform::Control*>{imgGraph, lblName, lblValueTo, lblValueFrom,
                                                                          lblTimeFrom, lblTimeTo})
        c->setVisible(on);
}

// The clock's axis from 0, a second long at least, so that a flight's first
// ticks do not rescale it at every one.
view::GraphScales TimeGraph::scalesFor(const model::GraphExtents& e) const
{
    model::Extent clock;
    clock.include(0);
    clock.include(e.t.empty ? 1 : std::max(e.t.max, 1.0));
    return {model::roundScale(clock), model::roundScale(e.value)};
}

// While a flight runs, a scale it leaves is taken with room ahead, half as
// far again as the flight has come on that side, and a scale it keeps stays:
// a steadily growing value is drawn anew a few times, not at every round
// step of its scale.
view::GraphScales TimeGraph::scalesAhead(const model::GraphExtents& e) const
{
    view::GraphScales next = scales_;
    if (e.t.max > scales_.t.to) {
        model::Extent clock;
        clock.include(0);  // the clock's axis starts at 0
        clock.include(e.t.max * 1.5);
        next.t = model::roundScale(clock);
    }
    const bool above = e.value.max > scales_.value.to, below = e.value.min < scales_.value.from;
    if (above || below) {
        model::Extent value = e.value;
        const double span = e.value.max - e.value.min;
        if (above)
            value.include(e.value.max + span / 2);
        if (below)
            value.include(e.value.min - span / 2);
        next.value = model::roundScale(value);
    }
    return next;
}

void TimeGraph::settle()
{
    const view::GraphScales tight = scalesFor(extents_);
    if (!sameScale(tight.t, scales_.t) || !sameScale(tight.value, scales_.value))
        rescale(tight);
}

void TimeGraph::redraw()
{
    extents_ = model::graphExtents(flights_, quantity_);
    rescale(scalesFor(extents_));
}

// Numbered and drawn anew on these scales.
void TimeGraph::rescale(const view::GraphScales& scales)
{
    scales_ = scales;
    numberScales();
    draw();
    imgGraph->flush();
}

void TimeGraph::startFlight() { last_.reset(); }

void TimeGraph::addTick(const model::BodyState& s)
{
    extents_.include(s, quantity_);
    const double v = model::valueOf(s, quantity_);
    if (s.t > scales_.t.to || v > scales_.value.to || v < scales_.value.from) {
        rescale(scalesAhead(extents_));  // the extents already hold every tick
        return;
    }
    const model::PixelPoint p = view::graphPoint(box_, scales_, s.t, model::valueOf(s, quantity_));
    if (last_ && *last_ == p)
        return;
    model::Surface& surface = imgGraph->canvas();
    surface.setPenColour(flights_.back().colour());
    surface.setPenWidth(kLineWidth);
    surface.setPenStyle(model::PenStyle::Solid);
    if (last_) {
        surface.moveTo(*last_);
        surface.lineTo(p);
    } else {
        dot(surface, p, flights_.back().colour());
    }
    last_ = p;
    imgGraph->flush();
}

// A line's first point, before there is a line.
void TimeGraph::dot(model::Surface& s, model::PixelPoint p, model::Colour colour)
{
    const int from = -kLineWidth / 2;
    s.setBrushColour(colour);
    s.fillRect(p.x + from, p.y + from, p.x + from + kLineWidth, p.y + from + kLineWidth);
}

void TimeGraph::draw()
{
    model::Surface& s = imgGraph->canvas();
    drawBackground(s);
    last_.reset();
    for (const model::Flight& flight : flights_) {
        const std::vector<model::PixelPoint> line = view::graphLine(flight, quantity_, box_, scales_);
        if (line.empty())
            continue;
        const model::Colour colour = flight.colour();
        s.setPenColour(colour);
        s.setBrushColour(colour);
        s.setPenWidth(kLineWidth);
        s.setPenStyle(model::PenStyle::Solid);
        if (line.size() == 1)
            dot(s, line[0], colour);
        s.moveTo(line.front());
        for (std::size_t i = 1; i < line.size(); ++i)
            s.lineTo(line[i]);
        last_ = line.back();
    }
    if (!flights_.empty() && flights_.back().ticks() == 0)
        last_.reset();
}

// White, a grey line at every numbered value (darker at zero), and a frame.
void TimeGraph::drawBackground(model::Surface& s)
{
    const int w = imgGraph->width(), h = imgGraph->height();
    s.setPenStyle(model::PenStyle::Solid);
    s.setBrushColour(model::kWhite);
    s.fillRect(0, 0, w, h);
    s.setPenWidth(1);
    const model::AxisScale& t = scales_.t;
    const model::AxisScale& v = scales_.value;
    for (int i = 1; i + 1 < t.tickCount(); ++i) {
        const int x = view::graphPoint(box_, scales_, t.tick(i), v.from).x;
        s.setBrushColour(kGridGrey);
        s.fillRect(x, 0, x + 1, h);
    }
    for (int i = 1; i + 1 < v.tickCount(); ++i) {
        const double value = v.tick(i);
        const int y = view::graphPoint(box_, scales_, t.from, value).y;
        s.setBrushColour(std::abs(value) < v.step / 2 ? kZeroGrey : kGridGrey);
        s.fillRect(0, y, w, y + 1);
    }
    s.setBrushColour(kFrameGrey);
    s.fillRect(0, 0, w, 1);
    s.fillRect(0, h - 1, w, h);
    s.fillRect(0, 0, 1, h);
    s.fillRect(w - 1, 0, w, h);
}

// The scales' ends: the values' left of the graph at its top and bottom, the
// clock's below it at its left and right, each whole in its room.
void TimeGraph::numberScales()
{
    const int left = imgGraph->x(), top = imgGraph->y(), right = left + imgGraph->width(),
              bottom = top + imgGraph->height();
    const model::AxisScale& v = scales_.value;
    const int valueRoom = left - kNumberGap - kNumberLeft;
    fitNumber(lblValueTo, v.to, v.decimals, valueRoom);
    lblValueTo->move(left - kNumberGap - lblValueTo->width(), top);
    fitNumber(lblValueFrom, v.from, v.decimals, valueRoom);
    lblValueFrom->move(left - kNumberGap - lblValueFrom->width(), bottom - lblValueFrom->height());
    const model::AxisScale& t = scales_.t;
    lblTimeFrom->setText(number(t.from, t.decimals));
    lblTimeFrom->move(left, bottom + 1);
    fitNumber(lblTimeTo, t.to, t.decimals, imgGraph->width() - lblTimeFrom->width() - kNumberGap, " s");
    lblTimeTo->move(right - lblTimeTo->width(), bottom + 1);
}

// Its digits, or where they are wider than the room, the power of ten.
void TimeGraph::fitNumber(platform::Label* label, double v, int decimals, int room, const char* unit)
{
    label->setText(number(v, decimals) + unit);
    if (label->width() > room)
        label->setText(model::powerOfTenNumber(v, platform::DecimalSeparator::current()) + unit);
}

void TimeGraph::describe(char32_t decimalSeparator)
{
    std::string text = model::graphDescription(quantity_, extents_, decimalSeparator);
    if (text == described_)
        return;
    described_ = std::move(text);
    imgGraph->setAccessibleName(described_);
}

MeasurementGraphs::MeasurementGraphs(platform::Window* owner, int top)
{
    for (std::size_t i = 0; i < graphs.size(); ++i)
        graphs[i] = std::make_unique<TimeGraph>(owner, kQuantities[i], top + static_cast<int>(i) * TimeGraph::kHeight,
                                                shown_);
    describe();
}

MeasurementGraphs::Change MeasurementGraphs::show(const std::vector<model::Flight>& flights,
                                                  const std::optional<model::BodyState>& newest, bool running)
{
    const std::size_t n = flights.size();
    const bool sameShape = !stale_ && n == shown_.size();
    Change change = Change::All;
    if (sameShape && samePrefix(flights, shown_, n))
        change = Change::None;
    else if (sameShape && n > 0 && samePrefix(flights, shown_, n - 1) && newest &&
             flights.back().colourIndex() == shown_.back().colourIndex() &&
             flights.back().ticks() == shown_.back().ticks() + 1)
        change = Change::NewTick;
    else if (!stale_ && n == shown_.size() + 1 && samePrefix(flights, shown_, n - 1) && flights.back().ticks() == 0)
        change = Change::NewFlight;

    if (change == Change::None) {
    } else if (hidden_) {
        // Drawn whole when shown again: a long flight rescales its graphs often.
        shown_ = flights;
        stale_ = false;
        undrawn_ = true;
    } else if (change == Change::NewTick) {
        shown_.back() = flights.back();
        for (auto& g : graphs)
            g->addTick(*newest);
    } else if (change == Change::NewFlight) {
        shown_.push_back(flights.back());
        for (auto& g : graphs)
            g->startFlight();
    } else {
        redraw(flights);
    }
    if (!running && !hidden_) {
        // Waiting, each graph fits its flights again.
        for (auto& g : graphs)
            g->settle();
    }
    running_ = running;
    if (!running)
        describe();
    return change;
}

void MeasurementGraphs::setVisible(bool on)
{
    hidden_ = !on;
    for (auto& g : graphs)
        g->setVisible(on);
    if (on && undrawn_) {
        redraw(shown_);
        if (!running_)
            describe();  // described while hidden, from extents not yet taken
    }
}

void MeasurementGraphs::forget() { stale_ = true; }

void MeasurementGraphs::redraw(const std::vector<model::Flight>& flights)
{
    stale_ = false;
    undrawn_ = false;
    if (&flights != &shown_)
        shown_ = flights;
    for (auto& g : graphs)
        g->redraw();
}

void MeasurementGraphs::describe()
{
    const char32_t sep = platform::DecimalSeparator::current();
    for (auto& g : graphs)
        g->describe(sep);
}

void MeasurementGraphs::place(int, int, int, int) {}
