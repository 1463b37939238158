// A drawing surface on a plain RGBA pixel buffer, for a back end without a
// painter of its own (a page's canvas takes these bytes as they are): the
// same pen, brush, lines and fills as the desktop's canvas, aliased, wide
// pens with round caps and joins, pixels where the toolkit puts them or
// within one pixel of that.
#pragma once

#include "model/surface.h"
#include "platform/core/pen_surface.h"

#include <cstdint>
#include <vector>

namespace platform {

class RasterCanvas : public PenSurface {
public:
    // Left and top inclusive, right and bottom exclusive.
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool empty() const { return right <= left || bottom <= top; }
        friend bool operator==(const Box&, const Box&) = default;
    };

    RasterCanvas(int width, int height);  // white

    // Pixels of this colour are stored fully transparent, so the buffer can
    // be shown over other pixels as it is; reading one still gives the colour.
    void setTransparentColour(model::Colour c);

    void lineTo(model::PixelPoint p) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void fillPolygon(const model::PixelPoint* points, int count) override;

    int width() const { return width_; }
    int height() const { return height_; }
    model::Colour pixel(int x, int y) const;
    // R, G, B, A bytes, row after row.
    const std::uint8_t* rgba() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }

    // The box drawn on since the last call, inside the buffer.
    Box takeDirty();

private:
    std::uint32_t stored(model::Colour c) const;
    // Notes a change within the box (clipped to the buffer).
    void touch(int left, int top, int right, int bottom);
    void span(int y, int left, int right, std::uint32_t value);
    void disc(double cx, double cy, double radius, std::uint32_t value);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;  // 0xAABBGGRR: R first in memory on little-endian machines
    bool keyed_ = false;
    model::Colour key_ = 0;
    Box dirty_;
};

}  // namespace platform
