// What every back end does alike for the drawn controls: their surfaces
// (hosted by DrawnSurface) and the picture's click rule.
#include "platform/controls.h"

#include "platform/core/drawn_surface.h"
#include "platform/system.h"

#include <utility>

namespace platform {

model::Surface& Image::canvas() { return surfaceOf(*this).canvas(); }
void Image::flush() { surfaceOf(*this).flush(); }
void Image::drawAgainBy(std::function<void()> draw) { surfaceOf(*this).drawAgainBy(std::move(draw)); }
void Image::setTransparentColour(model::Colour colour) { surfaceOf(*this).setTransparentColour(colour); }

// A press that ends outside the picture is no click.
void Image::leftReleased(bool inside)
{
    if (inside)
        Application::dispatch(onClick);
}

void Image::activated() { Application::dispatch(onClick); }

model::Surface& Overlay::canvas() { return surfaceOf(*this).canvas(); }
void Overlay::setTransparentColour(model::Colour colour) { surfaceOf(*this).setTransparentColour(colour); }
void Overlay::flush() { surfaceOf(*this).flush(); }

}  // namespace platform
