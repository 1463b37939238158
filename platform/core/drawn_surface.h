// A drawn control's surface as every back end hosts it: made on first use at
// the control's size and the screen's scale, with its transparent colour;
// drawn again at a new scale (by its owner, else from its record) and anew
// at a new size where a painter draws it (the marker); and what changed on
// it since it was last shown. The back end only tells the control's size and
// the screen's scale, and presents the bytes it is handed.
#pragma once

#include "platform/core/raster_canvas.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

class Image;
class Overlay;

// What a back end does for a drawn surface.
class SurfaceHost {
public:
    struct Size {
        int width, height;
    };

    // The control's size in designed pixels.
    virtual Size controlSize() const = 0;
    // The screen's device pixels per designed pixel, where the control is now.
    virtual double screenScale() const = 0;
    // Shows canvas's bytes; changed holds the device pixels drawn on since
    // they were last presented (empty when nothing was).
    virtual void present(const RasterCanvas& canvas, const RasterCanvas::Box& changed) = 0;

protected:
    ~SurfaceHost() = default;
};

class DrawnSurface {
public:
    explicit DrawnSurface(SurfaceHost& host) : host_(host) {}

    // Made on first use.
    RasterCanvas& canvas();
    bool exists() const { return canvas_ != nullptr; }

    void setTransparentColour(model::Colour colour);
    void drawAgainBy(std::function<void()> draw);
    // Draws the surface whenever it is made: now and at every new size,
    // which then presents it whole.
    void setPainter(std::function<void(RasterCanvas&)> paint);

    // The control's size changed: a surface already made keeps its own
    // unless a painter draws it.
    void resized();
    // Drawn again when the screen's scale is no longer the surface's; the
    // next flush presents it whole.
    void followScreen();
    // Presents what was drawn since the last flush.
    void flush();

private:
    void make();

    SurfaceHost& host_;
    std::optional<model::Colour> transparent_;
    std::function<void(RasterCanvas&)> paint_;
    std::unique_ptr<RasterCanvas> canvas_;
    bool unshown_ = false;  // made and never presented
};

// Each back end's drawn controls' surfaces.
DrawnSurface& surfaceOf(const Image& image);
DrawnSurface& surfaceOf(const Overlay& overlay);

}  // namespace platform
