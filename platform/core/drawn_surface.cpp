/*
 * Makes the canvas lazily, rebuilds or rescales it as the control changes, and on flush hands the
 * host the changed box, or the whole canvas after a rebuild.
 */
#include "platform/core/drawn_surface.h"

#include <utility>

namespace platform {

RasterCanvas& DrawnSurface::canvas()
{
    if (!canvas_)
        make();
    return *canvas_;
}

void DrawnSurface::make()
{
    const SurfaceHost::Size size = host_.controlSize();
    canvas_ = std::make_unique<RasterCanvas>(size.width, size.height, host_.screenScale());
    if (transparent_)
        canvas_->setTransparentColour(*transparent_);
    if (paint_)
        paint_(*canvas_);
    unshown_ = true;
}

void DrawnSurface::setTransparentColour(model::Colour colour)
{
    // Kept here too, so that a canvas made later starts with it.
    transparent_ = colour;
    if (canvas_)
        canvas_->setTransparentColour(colour);
}

void DrawnSurface::drawAgainBy(std::function<void()> draw) { canvas().setDrawnAgainBy(std::move(draw)); }

void DrawnSurface::setPainter(std::function<void(RasterCanvas&)> paint)
{
    paint_ = std::move(paint);
    // Replaces any canvas already made, and what was drawn on it.
    make();
}

void DrawnSurface::resized()
{
    if (paint_) {
        make();
        flush();
    }
}

void DrawnSurface::followScreen()
{
    if (canvas_)
        canvas_->setScale(host_.screenScale());
}

void DrawnSurface::flush()
{
    if (!canvas_)
        return;
    // Taken even when the whole is presented, so that the next flush does not repeat it.
    RasterCanvas::Box changed = canvas_->takeDirty();
    if (unshown_)
        changed = {0, 0, canvas_->deviceWidth(), canvas_->deviceHeight()};
    unshown_ = false;
    host_.present(*canvas_, changed);
}

}  // namespace platform
