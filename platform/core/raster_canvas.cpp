#include "platform/core/raster_canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

static_assert(std::endian::native == std::endian::little, "the buffer's bytes are R, G, B, A in memory");

namespace platform {

namespace {
constexpr std::uint32_t kOpaque = 0xFF000000u;
// Coordinates are clipped to this box around the buffer: a run left going for
// hours reaches points far beyond any int arithmetic on them.
constexpr double kLimit = 1 << 24;
}  // namespace

RasterCanvas::RasterCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0xFFFFFFu | kOpaque)
{
}

std::uint32_t RasterCanvas::stored(model::Colour c) const { return keyed_ && c == key_ ? 0u : (c & 0xFFFFFFu) | kOpaque; }

model::Colour RasterCanvas::pixel(int x, int y) const
{
    const std::uint32_t v = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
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
    touch(0, 0, width_, height_);
}

void RasterCanvas::touch(int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    if (right <= left || bottom <= top)
        return;
    if (dirty_.empty()) {
        dirty_ = {left, top, right, bottom};
        return;
    }
    dirty_ = {std::min(dirty_.left, left), std::min(dirty_.top, top), std::max(dirty_.right, right),
              std::max(dirty_.bottom, bottom)};
}

RasterCanvas::Box RasterCanvas::takeDirty()
{
    const Box b = dirty_;
    dirty_ = {};
    return b;
}

void RasterCanvas::span(int y, int left, int right, std::uint32_t value)
{
    if (y < 0 || y >= height_)
        return;
    left = std::max(left, 0);
    right = std::min(right, width_);
    if (right <= left)
        return;
    std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    std::fill(row + left, row + right, value);
}

void RasterCanvas::fillRect(int left, int top, int right, int bottom)
{
    const std::uint32_t value = stored(brushColour_);
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
        span(y, left, right, value);
    touch(left, top, right, bottom);
}

// The pixels whose centres lie within the pen's half width of the segment:
// a wide line with round caps, whose joins are round too.
void RasterCanvas::lineTo(model::PixelPoint p)
{
    const model::PixelPoint from = penPos_;
    penPos_ = p;
    // A line to the current position, or with a clear pen, leaves no mark.
    if (from == p || penStyle_ == model::PenStyle::Clear)
        return;
    const std::uint32_t value = stored(penColour_);
    double ax = std::clamp<double>(from.x, -kLimit, kLimit), ay = std::clamp<double>(from.y, -kLimit, kLimit);
    double bx = std::clamp<double>(p.x, -kLimit, kLimit), by = std::clamp<double>(p.y, -kLimit, kLimit);

    if (penWidth_ <= 1) {
        // One pixel wide: in each column (or row, for a steep line) the pixel
        // the line crosses at the column's centre, both ends included.
        const bool steep = std::abs(by - ay) > std::abs(bx - ax);
        if (steep) {
            std::swap(ax, ay);
            std::swap(bx, by);
        }
        if (ax > bx) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        // Both ends held at the same far edge: nothing of it is on the buffer.
        if (ax == bx)
            return;
        const double slope = (by - ay) / (bx - ax);
        const int majorSize = steep ? height_ : width_;
        int minX = width_, minY = height_, maxX = -1, maxY = -1;
        for (int major = static_cast<int>(std::max(ax, 0.0)); major <= static_cast<int>(std::min(bx, majorSize - 1.0)); ++major) {
            const double minorAt = ay + (std::min(major + 0.5, bx) - ax) * slope;
            const int minor = static_cast<int>(std::floor(minorAt));
            const int x = steep ? minor : major, y = steep ? major : minor;
            if (x < 0 || y < 0 || x >= width_ || y >= height_)
                continue;
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = value;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        touch(minX, minY, maxX + 1, maxY + 1);
        return;
    }

    const double r = penWidth_ / 2.0;
    const int left = static_cast<int>(std::floor(std::min(ax, bx) - r)), right = static_cast<int>(std::ceil(std::max(ax, bx) + r));
    const int top = static_cast<int>(std::floor(std::min(ay, by) - r)), bottom = static_cast<int>(std::ceil(std::max(ay, by) + r));
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    for (int y = std::max(top, 0); y < std::min(bottom + 1, height_); ++y) {
        const double cy = y + 0.5;
        int runStart = -1;
        for (int x = std::max(left, 0); x <= std::min(right, width_); ++x) {
            bool inside = false;
            if (x < std::min(right + 1, width_)) {
                const double cx = x + 0.5;
                const double t = std::clamp(((cx - ax) * dx + (cy - ay) * dy) / length2, 0.0, 1.0);
                const double ex = ax + t * dx - cx, ey = ay + t * dy - cy;
                inside = ex * ex + ey * ey <= r * r;
            }
            if (inside && runStart < 0)
                runStart = x;
            else if (!inside && runStart >= 0) {
                span(y, runStart, x, value);
                runStart = -1;
            }
        }
    }
    touch(left, top, right + 1, bottom + 1);
}

// Pixels whose centres lie inside, by the odd-even rule.
void RasterCanvas::fillPolygon(const model::PixelPoint* points, int count)
{
    if (count < 3)
        return;
    const std::uint32_t value = stored(brushColour_);
    double top = kLimit, bottom = -kLimit, left = kLimit, right = -kLimit;
    for (int i = 0; i < count; ++i) {
        top = std::min<double>(top, points[i].y), bottom = std::max<double>(bottom, points[i].y);
        left = std::min<double>(left, points[i].x), right = std::max<double>(right, points[i].x);
    }
    if (right < 0 || bottom < 0 || left > width_ || top > height_)
        return;
    // The box inside the buffer, with a pixel's margin; far-away corners
    // stay in double arithmetic.
    const int boxLeft = static_cast<int>(std::floor(std::max(left, -1.0)));
    const int boxTop = static_cast<int>(std::floor(std::max(top, -1.0)));
    const int boxRight = static_cast<int>(std::ceil(std::min(right, width_ + 1.0)));
    const int boxBottom = static_cast<int>(std::ceil(std::min(bottom, height_ + 1.0)));
    std::vector<double> crossings;
    for (int y = std::max(boxTop, 0); y < std::min(boxBottom, height_); ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (int i = 0; i < count; ++i) {
            const model::PixelPoint a = points[i], b = points[(i + 1) % count];
            const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
            if ((ay <= cy) != (by <= cy))
                crossings.push_back(ax + (cy - ay) * (bx - ax) / (by - ay));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const double from = std::clamp(crossings[i], -1.0, width_ + 1.0), to = std::clamp(crossings[i + 1], -1.0, width_ + 1.0);
            span(y, static_cast<int>(std::ceil(from - 0.5)), static_cast<int>(std::ceil(to - 0.5)), value);
        }
    }
    touch(boxLeft, boxTop, boxRight + 1, boxBottom + 1);
    // A solid pen outlines it too.
    if (penStyle_ == model::PenStyle::Solid) {
        const model::PixelPoint rest = penPos_;
        penPos_ = points[count - 1];
        for (int i = 0; i < count; ++i)
            lineTo(points[i]);
        penPos_ = rest;
    }
}

}  // namespace platform
