// The pen and the brush every drawing surface keeps (colour, width, style,
// current position); how it draws is the surface's own.
#pragma once

#include "model/surface.h"

namespace platform {

class PenSurface : public model::Surface {
public:
    void setPenColour(model::Colour c) override { penColour_ = c; }
    void setPenWidth(int width) override { penWidth_ = width; }
    void setPenStyle(model::PenStyle style) override { penStyle_ = style; }
    void setBrushColour(model::Colour c) override { brushColour_ = c; }
    void moveTo(model::PixelPoint p) override { penPos_ = p; }

    model::Colour penColour() const { return penColour_; }
    int penWidth() const { return penWidth_; }
    model::PenStyle penStyle() const { return penStyle_; }
    model::Colour brushColour() const { return brushColour_; }
    model::PixelPoint penPos() const { return penPos_; }

protected:
    model::Colour penColour_ = 0x000000;
    int penWidth_ = 1;
    model::PenStyle penStyle_ = model::PenStyle::Solid;
    model::Colour brushColour_ = 0xFFFFFF;
    model::PixelPoint penPos_;
};

}  // namespace platform
