#include "measurement_graphs.h"

#include "model/colours.h"
#include "model/run.h"
#include "platform/system.h"
#include "text/catalogue.h"

#include <algorithm>

namespace {

constexpr int kValueRoom = 48;    // px left of the graph: the values' numbers
constexpr int kImageTop = 15;     // px below the graph's name
constexpr int kNumberGap = 3;     // px between a number and the graph
constexpr int kNumbersApart = 4;  // px at least between two numbers, beyond a number's room
constexpr int kGraphsApart = 3;   // px between a graph's clock numbers and the next graph's name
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

TimeGraph::TimeGraph(platform::Window* owner, model::GraphQuantity q, const std::vector<model::Flight>& flights)
    : owner_(owner), quantity_(q), flights_(flights)
{
    lblName = new platform::Label(owner);
    lblName->setFontPixels("Arial", 12, true);
    lblName->setText(text::format(text::tr("{quantity}(t) [{unit}]"),
                                  {{"quantity", model::graphSymbol(q)}, {"unit", text::tr(model::graphUnit(q))}}));
    lblName->setAccessibleRole(platform::AccessibleRole::Decoration);  // the graph's own name says it

    imgGraph = new platform::Image(owner);
    imgGraph->setAccessibleRole(platform::AccessibleRole::Graphic);

    for (platform::Label** l : {&lblValueTo, &lblValueFrom, &lblTimeFrom, &lblTimeTo, &measure_}) {
        *l = new platform::Label(owner);
        (*l)->setFontPixels("Arial", 11, false);
        (*l)->setAccessibleRole(platform::AccessibleRole::Decoration);
    }
    measure_->hide();
    extents_ = model::graphExtents(flights_, quantity_);
    scales_ = scalesFor(extents_);
}

// A drawn surface keeps the size it was made at: at a new size the graph is
// made anew, in its predecessor's place among the panel's graphs.
void TimeGraph::makeImage(int left, int top, int width, int height)
{
    if (made_) {
        delete imgGraph;
        imgGraph = new platform::Image(owner_);
        imgGraph->setAccessibleRole(platform::AccessibleRole::Graphic);
        if (!described_.empty())
            imgGraph->setAccessibleName(described_);
        imgGraph->setVisible(visible_);
    }
    imgGraph->setGeometry(left, top, width, height);
    imgGraph->drawAgainBy([this] { draw(); });  // makes the surface at this size
    made_ = true;
}

void TimeGraph::place(int left, int top, int width, int height, bool drawn)
{
    lblName->move(left, top);
    const int imageLeft = left + kValueRoom, imageTop = top + kImageTop;
    const int w = std::max(width - kValueRoom, 2 * kInset + 1);
    const int h = std::max(height - kImageTop - 1 - lblTimeFrom->height() - kGraphsApart, 2 * kInset + 1);
    const bool newSize = !made_ || imgGraph->width() != w || imgGraph->height() != h;
    if (newSize) {
        makeImage(imageLeft, imageTop, w, h);
        box_ = {kInset, kInset, w - 2 * kInset, h - 2 * kInset};
    } else {
        imgGraph->move(imageLeft, imageTop);
    }
    if (!drawn)
        return;
    if (newSize)
        rescale(scales_);
    else
        numberScales();
}

void TimeGraph::setVisible(bool on)
{
    visible_ = on;
    for (platform::Control* c : std::initializer_list<platform::Control*>{imgGraph, lblName, lblValueTo, lblValueFrom,
                                                                          lblTimeFrom, lblTimeTo})
        c->setVisible(on);
    for (std::size_t i = 0; i < lblValueSteps.size(); ++i)
        lblValueSteps[i]->setVisible(on && i < valueStepsShown_);
    for (std::size_t i = 0; i < lblTimeSteps.size(); ++i)
        lblTimeSteps[i]->setVisible(on && i < timeStepsShown_);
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

// White, a grey line at every numbered value (darker at zero), or at every
// step of the scale where only its ends are numbered, and a frame.
void TimeGraph::drawBackground(model::Surface& s)
{
    const int w = imgGraph->width(), h = imgGraph->height();
    s.setPenStyle(model::PenStyle::Solid);
    s.setBrushColour(model::kWhite);
    s.fillRect(0, 0, w, h);
    s.setPenWidth(1);
    const model::AxisScale& t = timeSteps_ ? *timeSteps_ : scales_.t;
    const model::AxisScale& v = valueSteps_ ? *valueSteps_ : scales_.value;
    const double tSlack = scales_.t.step * 1e-6, vSlack = scales_.value.step * 1e-6;
    for (int i = 0; i < t.tickCount(); ++i) {
        const double time = t.tick(i);
        if (time < scales_.t.from + tSlack || time > scales_.t.to - tSlack)
            continue;  // on the frame
        const int x = view::graphPoint(box_, scales_, time, scales_.value.from).x;
        s.setBrushColour(kGridGrey);
        s.fillRect(x, 0, x + 1, h);
    }
    for (int i = 0; i < v.tickCount(); ++i) {
        const double value = v.tick(i);
        if (value < scales_.value.from + vSlack || value > scales_.value.to - vSlack)
            continue;
        const int y = view::graphPoint(box_, scales_, scales_.t.from, value).y;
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
// clock's below it at its left and right, each whole in its room; then the
// round values between them.
void TimeGraph::numberScales()
{
    const int left = imgGraph->x(), top = imgGraph->y(), right = left + imgGraph->width(),
              bottom = top + imgGraph->height();
    const model::AxisScale& v = scales_.value;
    const int valueRoom = kValueRoom - kNumberGap;
    fitNumber(lblValueTo, v.to, v.decimals, valueRoom);
    lblValueTo->move(left - kNumberGap - lblValueTo->width(), top);
    fitNumber(lblValueFrom, v.from, v.decimals, valueRoom);
    lblValueFrom->move(left - kNumberGap - lblValueFrom->width(), bottom - lblValueFrom->height());
    const model::AxisScale& t = scales_.t;
    lblTimeFrom->setText(number(t.from, t.decimals));
    lblTimeFrom->move(left, bottom + 1);
    fitNumber(lblTimeTo, t.to, t.decimals, imgGraph->width() - lblTimeFrom->width() - kNumberGap,
              " " + std::string(text::tr("s")));
    lblTimeTo->move(right - lblTimeTo->width(), bottom + 1);
    numberTimeSteps();
    numberValueSteps();
}

platform::Label* TimeGraph::stepLabel(std::vector<platform::Label*>& labels, std::size_t i)
{
    if (i == labels.size()) {
        auto* l = new platform::Label(owner_);
        l->setFontPixels("Arial", 11, false);
        l->setAccessibleRole(platform::AccessibleRole::Decoration);
        labels.push_back(l);
    }
    labels[i]->setVisible(visible_);
    return labels[i];
}

// Below the graph, each centred on its value, none nearer the ends' numbers
// than two numbers may be.
void TimeGraph::numberTimeSteps()
{
    const model::AxisScale& t = scales_.t;
    timeSteps_ = view::numberedSteps(t, box_.width, kNumbersApart, [this](const model::AxisScale& steps) {
        // Its digits as wide as any other's: the longest text is the widest.
        std::string widest;
        for (int i = 0; i < steps.tickCount(); ++i) {
            std::string text = number(steps.tick(i), steps.decimals);
            if (text.size() > widest.size())
                widest = std::move(text);
        }
        measure_->setText(widest);
        return measure_->width();
    });
    std::size_t shown = 0;
    if (timeSteps_) {
        const int from = lblTimeFrom->x() + lblTimeFrom->width() + kNumbersApart;
        const int to = lblTimeTo->x() - kNumbersApart;
        const double slack = t.step * 1e-6;
        for (int i = 0; i < timeSteps_->tickCount(); ++i) {
            const double time = timeSteps_->tick(i);
            if (time < t.from + slack || time > t.to - slack)
                continue;
            const std::string text = number(time, timeSteps_->decimals);
            measure_->setText(text);
            const int x = imgGraph->x() + view::graphPoint(box_, scales_, time, scales_.value.from).x -
                          measure_->width() / 2;
            if (x < from || x + measure_->width() > to)
                continue;
            platform::Label* l = stepLabel(lblTimeSteps, shown++);
            l->setText(text);
            l->move(x, lblTimeFrom->y());
        }
    }
    for (std::size_t i = shown; i < lblTimeSteps.size(); ++i)
        lblTimeSteps[i]->hide();
    timeStepsShown_ = shown;
}

// Left of the graph, each centred on its value's height, written with a
// power of ten where its digits do not fit, left out where neither does.
void TimeGraph::numberValueSteps()
{
    const model::AxisScale& v = scales_.value;
    const int height = lblValueTo->height();
    valueSteps_ =
        view::numberedSteps(v, box_.height, kNumbersApart, [height](const model::AxisScale&) { return height; });
    std::size_t shown = 0;
    if (valueSteps_) {
        const int room = kValueRoom - kNumberGap;
        const int from = lblValueTo->y() + lblValueTo->height() + kNumbersApart;
        const int to = lblValueFrom->y() - kNumbersApart;
        const double slack = v.step * 1e-6;
        for (int i = 0; i < valueSteps_->tickCount(); ++i) {
            const double value = valueSteps_->tick(i);
            if (value < v.from + slack || value > v.to - slack)
                continue;
            const int y = imgGraph->y() + view::graphPoint(box_, scales_, scales_.t.from, value).y - height / 2;
            if (y < from || y + height > to)
                continue;
            fitNumber(measure_, value, valueSteps_->decimals, room);
            if (measure_->width() > room)
                continue;
            platform::Label* l = stepLabel(lblValueSteps, shown++);
            l->setText(measure_->text());
            l->move(imgGraph->x() - kNumberGap - l->width(), y);
        }
    }
    for (std::size_t i = shown; i < lblValueSteps.size(); ++i)
        lblValueSteps[i]->hide();
    valueStepsShown_ = shown;
}

// Its digits, or where they are wider than the room, the power of ten.
void TimeGraph::fitNumber(platform::Label* label, double v, int decimals, int room, const std::string& unit)
{
    label->setText(number(v, decimals) + unit);
    if (label->width() > room)
        label->setText(model::powerOfTenNumber(v, platform::DecimalSeparator::current()) + unit);
}

// "y(t): od 0 do 2,5 s, y od −1,2 do 2,5 m"; "x(t): žádná data" before any.
std::string TimeGraph::description(char32_t decimalSeparator) const
{
    const std::string_view symbol = model::graphSymbol(quantity_);
    if (extents_.t.empty || extents_.value.empty)
        return text::format(text::tr("{quantity}(t): žádná data"), {{"quantity", symbol}});
    return text::format(text::tr("{quantity}(t): od {t_from} do {t_to} s, {quantity} od {from} do {to} {unit}"),
                        {{"quantity", symbol},
                         {"t_from", model::spokenNumber(extents_.t.min, decimalSeparator)},
                         {"t_to", model::spokenNumber(extents_.t.max, decimalSeparator)},
                         {"from", model::spokenNumber(extents_.value.min, decimalSeparator)},
                         {"to", model::spokenNumber(extents_.value.max, decimalSeparator)},
                         {"unit", text::tr(model::graphUnit(quantity_))}});
}

void TimeGraph::describe(char32_t decimalSeparator)
{
    std::string said = description(decimalSeparator);
    if (said == described_)
        return;
    described_ = std::move(said);
    imgGraph->setAccessibleName(described_);
}

MeasurementGraphs::MeasurementGraphs(platform::Window* owner, int top)
{
    for (std::size_t i = 0; i < graphs.size(); ++i)
        graphs[i] = std::make_unique<TimeGraph>(owner, kQuantities[i], shown_);
    place(0, top, owner->width(), owner->height() - top);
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

void MeasurementGraphs::place(int left, int top, int width, int height)
{
    const int each = height / static_cast<int>(graphs.size());
    for (std::size_t i = 0; i < graphs.size(); ++i)
        graphs[i]->place(left, top + static_cast<int>(i) * each, width, each, !hidden_);
    if (hidden_)
        undrawn_ = true;
}
