#include "graph_plot.h"

#include <algorithm>
#include <cmath>

namespace view {

namespace {

// Where v lies between from and to, as a whole pixel of a span this long.
int along(double v, const model::AxisScale& s, int pixels)
{
    const double fraction = (v - s.from) / (s.to - s.from);
    const double clamped = std::clamp(fraction, -1.0, 2.0);  // a value beyond the scale stays near its edge
    return static_cast<int>(std::lround(clamped * (pixels - 1)));
}

}  // namespace

model::PixelPoint graphPoint(const GraphBox& box, const GraphScales& scales, double t, double value)
{
    return {box.left + along(t, scales.t, box.width),
            box.top + box.height - 1 - along(value, scales.value, box.height)};
}

std::vector<model::PixelPoint> graphLine(const model::Flight& flight, model::GraphQuantity q, const GraphBox& box,
                                         const GraphScales& scales)
{
    std::vector<model::PixelPoint> line;
    flight.forEachTick([&](std::size_t, const model::BodyState& s) {
        const model::PixelPoint p = graphPoint(box, scales, s.t, model::valueOf(s, q));
        if (line.empty() || !(line.back() == p))
            line.push_back(p);
    });
    return line;
}

std::optional<model::AxisScale> numberedSteps(const model::AxisScale& scale, int pixels, int gap,
                                              const std::function<int(const model::AxisScale& steps)>& extent)
{
    const double span = scale.to - scale.from;
    if (!(span > 0) || !(scale.step > 0) || pixels < 2)
        return std::nullopt;
    // The scale's step is mantissa × 10^power, the mantissa 1, 2 or 5.
    int power = static_cast<int>(std::floor(std::log10(scale.step) + 1e-9));
    int mantissa = static_cast<int>(std::lround(scale.step / std::pow(10.0, power)));
    if (mantissa == 10)
        mantissa = 1, ++power;
    --power;  // a tenth of it first
    for (;;) {
        // Divided by a power of ten where it is below one: 0.1 exactly as written.
        const double step = power < 0 ? mantissa / std::pow(10.0, -power) : mantissa * std::pow(10.0, power);
        if (step >= span * (1 - 1e-9))
            return std::nullopt;
        const double apart = step / span * (pixels - 1);
        if (apart > gap) {
            model::AxisScale steps;
            steps.step = step;
            steps.decimals = std::max(0, -power);
            const double slack = step * 1e-6;
            steps.from = std::ceil((scale.from - slack) / step) * step;
            steps.to = std::floor((scale.to + slack) / step) * step;
            if (apart >= 2.0 * extent(steps) + gap)
                return steps;
        }
        if (mantissa == 1)
            mantissa = 2;
        else if (mantissa == 2)
            mantissa = 5;
        else
            mantissa = 1, ++power;
    }
}

}  // namespace view
