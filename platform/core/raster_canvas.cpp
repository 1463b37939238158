#include "platform/core/raster_canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

static_assert(std::endian::native == std::endian::little, "the buffer's bytes are R, G, B, A in memory");

namespace platform {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
// Coordinates are held within this distance of the buffer: a run left going
// for hours reaches points far beyond any int arithmetic on them.
constexpr double kLimit = 1 << 24;

double held(double v) { return std::clamp(v, -kLimit, kLimit); }

int deviceSize(int designed, double scale) { return static_cast<int>(std::floor(designed * scale + 0.5)); }

}  // namespace

RasterCanvas::Box RasterCanvas::Box::united(const Box& other) const
{
    if (empty())
        return other;
    if (other.empty())
        return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

RasterCanvas::RasterCanvas(int width, int height, double scale)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      scale_(scale > 0 ? scale : 1),
      deviceWidth_(deviceSize(width_, scale_)),
      deviceHeight_(deviceSize(height_, scale_)),
      pixels_(static_cast<std::size_t>(deviceWidth_) * static_cast<std::size_t>(deviceHeight_), kWhite)
{
}

void RasterCanvas::setScale(double scale)
{
    if (scale <= 0 || scale == scale_)
        return;
    scale_ = scale;
    deviceWidth_ = deviceSize(width_, scale_);
    deviceHeight_ = deviceSize(height_, scale_);
    pixels_.assign(static_cast<std::size_t>(deviceWidth_) * static_cast<std::size_t>(deviceHeight_), kWhite);
    if (drawAgain_) {
        ops_.clear();
        points_.clear();
        drawAgain_();
    } else {
        for (Op& op : ops_)
            op.box = draw(op);
    }
    dirty_ = all();
}

void RasterCanvas::setDrawnAgainBy(std::function<void()> draw)
{
    drawAgain_ = std::move(draw);
    ops_.clear();
    points_.clear();
}

std::uint32_t RasterCanvas::stored(model::Colour c) const { return keyed_ && c == key_ ? 0u : (c & 0xFFFFFFu) | kOpaque; }

int RasterCanvas::device(double designed) const { return static_cast<int>(std::floor(held(designed * scale_) + 0.5)); }

int RasterCanvas::devicePenWidth(int width) const
{
    return std::max(1, static_cast<int>(std::floor(std::min<double>(width, kLimit) * scale_ + 0.5)));
}

model::Colour RasterCanvas::pixel(int x, int y) const
{
    const std::uint32_t v =
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(deviceWidth_) + static_cast<std::size_t>(x)];
    return keyed_ && v == 0 ? key_ : v & 0xFFFFFFu;
}

void RasterCanvas::setTransparentColour(model::Colour c)
{
    if (keyed_ && c == key_)
        return;
    const std::uint32_t oldKey = keyed_ ? (key_ | kOpaque) : 0u;
    const std::uint32_t newKey = c | kOpaque;
    for (std::uint32_t& v : pixels_) {
        if (keyed_ && v == 0)
            v = oldKey;
        else if (v == newKey)
            v = 0;
    }
    keyed_ = true;
    key_ = c;
    touch(all());
}

void RasterCanvas::touch(const Box& b) { dirty_ = dirty_.united(b); }

RasterCanvas::Box RasterCanvas::takeDirty()
{
    const Box b = dirty_;
    dirty_ = {};
    return b;
}

std::optional<RasterCanvas::Box> RasterCanvas::drawnSinceFillOf(std::uint32_t value) const
{
    if (drawAgain_ || ops_.empty() || ops_.front().kind != Kind::Fill || ops_.front().box != all() ||
        stored(ops_.front().brush) != value)
        return std::nullopt;
    Box box;
    for (std::size_t i = 1; i < ops_.size(); ++i)
        box = box.united(ops_[i].box);
    return box;
}

// After a fill of the whole in the transparent colour, only what was drawn since.
RasterCanvas::Box RasterCanvas::opaqueBox() const { return drawnSinceFillOf(0).value_or(all()); }

void RasterCanvas::span(int y, int left, int right, std::uint32_t value)
{
    std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(deviceWidth_);
    std::fill(row + left, row + right, value);
}

// ---- Operations: what the surface's users call, kept for a later scale.

void RasterCanvas::apply(Op op, const model::PixelPoint* points, std::size_t count)
{
    op.first = points_.size();
    op.count = count;
    points_.insert(points_.end(), points, points + count);
    op.box = draw(op);
    if (op.box.empty() || drawAgain_) {
        // Nothing of it is on the surface, now or at any scale; or its
        // owner draws it again.
        points_.resize(op.first);
        touch(op.box);
        return;
    }
    ops_.push_back(op);
    touch(op.box);
}

RasterCanvas::Box RasterCanvas::draw(const Op& op)
{
    const model::PixelPoint* p = points_.data() + op.first;
    switch (op.kind) {
    case Kind::Fill:
        return fillBox(p, op.brush);
    case Kind::Line:
        return drawLine(p[0], p[1], op.pen, op.penWidth);
    case Kind::Polygon: {
        Box box = drawPolygon(p, op.count, op.brush);
        if (op.penStyle == model::PenStyle::Solid)
            for (std::size_t i = 0; i < op.count; ++i)
                box = box.united(drawLine(p[(i + op.count - 1) % op.count], p[i], op.pen, op.penWidth));
        return box;
    }
    case Kind::Ellipse:
        return drawEllipseIn(p, op.brush, op.pen, op.penStyle == model::PenStyle::Solid ? op.penWidth : 0);
    }
    return {};
}

void RasterCanvas::fillRect(int left, int top, int right, int bottom)
{
    const model::PixelPoint corners[] = {{left, top}, {right, bottom}};
    const Op op{Kind::Fill, penColour_, brushColour_, penWidth_, penStyle_, 0, 2, all()};
    const bool whole = device(left) <= 0 && device(top) <= 0 && device(right) >= deviceWidth_ &&
                       device(bottom) >= deviceHeight_;
    if (!whole) {
        apply(op, corners, 2);
        return;
    }
    // All of it is filled: nothing before counts any more. Over a fill of
    // all in the same colour (the overlay, wiped every tick) only what was
    // drawn since changes, and only that is filled.
    const std::uint32_t value = stored(brushColour_);
    const Box changed = drawnSinceFillOf(value).value_or(all());
    ops_.assign(1, op);
    points_.assign(corners, corners + 2);
    for (int y = changed.top; y < changed.bottom; ++y)
        span(y, changed.left, changed.right, value);
    touch(changed);
}

void RasterCanvas::lineTo(model::PixelPoint p)
{
    const model::PixelPoint from = penPos_;
    penPos_ = p;
    // A line to the current position, or with a clear pen, leaves no mark.
    if (from == p || penStyle_ == model::PenStyle::Clear)
        return;
    const model::PixelPoint ends[] = {from, p};
    apply({Kind::Line, penColour_, brushColour_, penWidth_, penStyle_, 0, 0, {}}, ends, 2);
}

void RasterCanvas::fillPolygon(const model::PixelPoint* points, int count)
{
    if (count < 3)
        return;
    apply({Kind::Polygon, penColour_, brushColour_, penWidth_, penStyle_, 0, 0, {}}, points,
          static_cast<std::size_t>(count));
}

void RasterCanvas::drawEllipse(int left, int top, int right, int bottom)
{
    const model::PixelPoint corners[] = {{left, top}, {right, bottom}};
    apply({Kind::Ellipse, penColour_, brushColour_, penWidth_, penStyle_, 0, 0, {}}, corners, 2);
}

// ---- Rasterising at the current scale; each returns the device box it drew on.

RasterCanvas::Box RasterCanvas::fillBox(const model::PixelPoint* corners, model::Colour colour)
{
    const Box b{std::max(device(corners[0].x), 0), std::max(device(corners[0].y), 0),
                std::min(device(corners[1].x), deviceWidth_), std::min(device(corners[1].y), deviceHeight_)};
    if (b.empty())
        return {};
    const std::uint32_t value = stored(colour);
    for (int y = b.top; y < b.bottom; ++y)
        span(y, b.left, b.right, value);
    return b;
}

// The pixels whose centres lie within half the pen's width of the segment. An
// even width in device pixels puts the segment on pixel edges, an odd one on
// pixel centres, so that the line is exactly that many pixels across.
RasterCanvas::Box RasterCanvas::drawLine(model::PixelPoint from, model::PixelPoint to, model::Colour colour, int width)
{
    const int w = devicePenWidth(width);
    const double r = w / 2.0;
    auto snap = [&](int v) {
        const double d = held(v * scale_);
        return w % 2 == 0 ? std::floor(d + 0.5) : std::floor(d) + 0.5;
    };
    const double ax = snap(from.x), ay = snap(from.y), bx = snap(to.x), by = snap(to.y);
    const int left = std::max(static_cast<int>(std::floor(std::min(ax, bx) - r)), 0);
    const int right = std::min(static_cast<int>(std::ceil(std::max(ax, bx) + r)), deviceWidth_);
    const int top = std::max(static_cast<int>(std::floor(std::min(ay, by) - r)), 0);
    const int bottom = std::min(static_cast<int>(std::ceil(std::max(ay, by) + r)), deviceHeight_);
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    const std::uint32_t value = stored(colour);
    Box drawn;
    for (int y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        int runStart = -1;
        for (int x = left; x <= right; ++x) {
            bool inside = false;
            if (x < right) {
                const double cx = x + 0.5;
                const double t = length2 > 0 ? std::clamp(((cx - ax) * dx + (cy - ay) * dy) / length2, 0.0, 1.0) : 0;
                const double ex = ax + t * dx - cx, ey = ay + t * dy - cy;
                inside = ex * ex + ey * ey <= r * r;
            }
            if (inside && runStart < 0) {
                runStart = x;
            } else if (!inside && runStart >= 0) {
                span(y, runStart, x, value);
                drawn = drawn.united({runStart, y, x, y + 1});
                runStart = -1;
            }
        }
    }
    return drawn;
}

// Pixels whose centres lie inside, by the odd-even rule.
RasterCanvas::Box RasterCanvas::drawPolygon(const model::PixelPoint* points, std::size_t count, model::Colour colour)
{
    std::vector<double> xs(count), ys(count);
    double top = kLimit, bottom = -kLimit;
    for (std::size_t i = 0; i < count; ++i) {
        xs[i] = held(points[i].x * scale_);
        ys[i] = held(points[i].y * scale_);
        top = std::min(top, ys[i]);
        bottom = std::max(bottom, ys[i]);
    }
    const std::uint32_t value = stored(colour);
    Box drawn;
    std::vector<double> crossings;
    const int firstRow = std::max(static_cast<int>(std::floor(top)), 0);
    const int lastRow = std::min(static_cast<int>(std::ceil(bottom)), deviceHeight_);
    for (int y = firstRow; y < lastRow; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t j = (i + 1) % count;
            if ((ys[i] <= cy) != (ys[j] <= cy))
                crossings.push_back(xs[i] + (cy - ys[i]) * (xs[j] - xs[i]) / (ys[j] - ys[i]));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int from = std::max(static_cast<int>(std::ceil(crossings[i] - 0.5)), 0);
            const int to = std::min(static_cast<int>(std::ceil(crossings[i + 1] - 0.5)), deviceWidth_);
            if (from < to) {
                span(y, from, to, value);
                drawn = drawn.united({from, y, to, y + 1});
            }
        }
    }
    return drawn;
}

// The ellipse through the rectangle's edge midpoints, grown by a quarter of a
// designed pixel so that it meets each edge along a short flat run, as a
// desktop painter's circle does. The outline is the pixels that have a pixel
// outside within the pen's width straight across, left, right, up or down:
// as wide as the pen where the ellipse meets the rectangle.
RasterCanvas::Box RasterCanvas::drawEllipseIn(const model::PixelPoint* corners, model::Colour fill,
                                              model::Colour outline, int outlineWidth)
{
    const int left = device(corners[0].x), top = device(corners[0].y);
    const int right = device(corners[1].x), bottom = device(corners[1].y);
    if (right <= left || bottom <= top)
        return {};
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double grow = scale_ / 4;
    const double rx = (right - left) / 2.0 + grow, ry = (bottom - top) / 2.0 + grow;
    auto inside = [&](int x, int y) {
        if (x < left || x >= right || y < top || y >= bottom)
            return false;
        const double ex = (x + 0.5 - cx) / rx, ey = (y + 0.5 - cy) / ry;
        return ex * ex + ey * ey <= 1;
    };
    const int edge = outlineWidth > 0 ? devicePenWidth(outlineWidth) : 0;
    const std::uint32_t fillValue = stored(fill), outlineValue = stored(outline);
    Box drawn;
    for (int y = std::max(top, 0); y < std::min(bottom, deviceHeight_); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, deviceWidth_); ++x) {
            if (!inside(x, y))
                continue;
            bool onEdge = false;
            for (int k = 1; k <= edge && !onEdge; ++k)
                onEdge = !inside(x - k, y) || !inside(x + k, y) || !inside(x, y - k) || !inside(x, y + k);
            span(y, x, x + 1, onEdge ? outlineValue : fillValue);
            drawn = drawn.united({x, y, x + 1, y + 1});
        }
    }
    return drawn;
}

}  // namespace platform
