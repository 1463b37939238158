// The one rasteriser of both faces: a drawing surface on a plain RGBA pixel
// buffer. Callers draw in designed pixels; the buffer holds device pixels,
// the designed ones times the surface's scale (the screen's pixels per
// designed pixel). Aliased, in the colours drawn only; a pen of one designed
// width is the same whole number of device pixels wide wherever it lies.
#pragma once

#include "model/surface.h"
#include "platform/core/pen_surface.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class RasterCanvas : public PenSurface {
public:
    // Device pixels; left and top inclusive, right and bottom exclusive.
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool empty() const { return right <= left || bottom <= top; }
        Box united(const Box& other) const;
        friend bool operator==(const Box&, const Box&) = default;
    };

    // A white surface of the designed size.
    RasterCanvas(int width, int height, double scale = 1);

    // Draws what the surface shows again at another scale: everything since
    // the last fill of the whole surface is kept for this, unless its owner
    // draws it again itself.
    void setScale(double scale);
    // The owner keeps what it drew (the plot, its flights) and draws it again
    // by this at a new scale; nothing drawn is kept here then, so a surface
    // drawn on at every tick does not grow.
    void setDrawnAgainBy(std::function<void()> draw);
    double scale() const { return scale_; }

    // Pixels of this colour are stored fully transparent, so the buffer can
    // be shown over other pixels as it is; reading one still gives the colour.
    void setTransparentColour(model::Colour c);
    bool hasTransparency() const { return keyed_; }

    // Lines have round caps and joins; polygons fill the pixels whose centres
    // lie inside (odd-even) and a solid pen outlines them.
    void lineTo(model::PixelPoint p) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void fillPolygon(const model::PixelPoint* points, int count) override;
    void drawEllipse(int left, int top, int right, int bottom) override;

    int width() const { return width_; }  // designed pixels
    int height() const { return height_; }
    int deviceWidth() const { return deviceWidth_; }
    int deviceHeight() const { return deviceHeight_; }
    // A device pixel.
    model::Colour pixel(int x, int y) const;
    // R, G, B, A bytes, row after row, deviceWidth() × deviceHeight().
    const std::uint8_t* rgba() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }

    // The box changed since the last call.
    Box takeDirty();
    // Where pixels that are not transparent may stand.
    Box opaqueBox() const;

private:
    enum class Kind { Fill, Line, Polygon, Ellipse };
    // A drawing operation with the pen and brush it was drawn with; its
    // points are kept in points_.
    struct Op {
        Kind kind;
        model::Colour pen, brush;
        int penWidth;
        model::PenStyle penStyle;
        std::size_t first, count;
        Box box;  // the device pixels it drew on
    };

    // Draws op, keeping it when it drew anything.
    void apply(Op op, const model::PixelPoint* points, std::size_t count);
    Box draw(const Op& op);
    Box all() const { return {0, 0, deviceWidth_, deviceHeight_}; }
    // What was drawn since the last fill of the whole, if that fill's pixels
    // are stored as value.
    std::optional<Box> drawnSinceFillOf(std::uint32_t value) const;
    std::uint32_t stored(model::Colour c) const;
    int device(double designed) const;
    int devicePenWidth(int width) const;
    void touch(const Box& b);
    void span(int y, int left, int right, std::uint32_t value);
    Box fillBox(const model::PixelPoint* corners, model::Colour colour);
    Box drawLine(model::PixelPoint from, model::PixelPoint to, model::Colour colour, int width);
    Box drawPolygon(const model::PixelPoint* points, std::size_t count, model::Colour colour);
    Box drawEllipseIn(const model::PixelPoint* corners, model::Colour fill, model::Colour outline, int outlineWidth);

    int width_, height_;
    double scale_;
    int deviceWidth_, deviceHeight_;
    std::vector<std::uint32_t> pixels_;  // 0xAABBGGRR: R first in memory on little-endian machines
    bool keyed_ = false;
    model::Colour key_ = 0;
    Box dirty_;
    std::function<void()> drawAgain_;
    // What was drawn since the last fill of the whole surface, that fill first.
    std::vector<Op> ops_;
    std::vector<model::PixelPoint> points_;
};

}  // namespace platform
