// A drawing surface on an image: pen (colour, width, style, current position),
// brush, lines and fills, aliased; wide pens have round caps and joins.
// Remembers the area it touched so its owner repaints only that.
#pragma once

#include "model/surface.h"
#include "platform/core/pen_surface.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <vector>

namespace platform::qt {

QColor toQColor(model::Colour c);
model::Colour fromQColor(QColor c);

class Canvas : public PenSurface {
public:
    Canvas(int width, int height);

    // Pixels of one colour are kept fully transparent in the image (which is
    // then premultiplied ARGB), so it can be shown over other pixels as it is.
    // Reading a pixel still gives that colour. Changing the colour later
    // converts the image.
    void setTransparentColour(model::Colour c);

    void lineTo(model::PixelPoint p) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void fillPolygon(const model::PixelPoint* points, int count) override;

    const QImage& image() const { return image_; }
    model::Colour pixel(int x, int y) const;

    // The area drawn on since the last call, clipped to the image.
    QRect takeDirty();

    // The same, and whether the whole image was filled in one colour since
    // the last call, and where was drawn after that fill.
    struct Changes {
        QRect touched;
        bool wiped = false;
        model::Colour wipeColour = 0;
        QRect drawnSinceWipe;
    };
    Changes takeChanges();

private:
    // The value stored for a colour: transparent for the transparent colour.
    QRgb stored(model::Colour c) const;
    // The painter drew the transparent colour opaque inside r: make it clear again.
    void clearTransparentColour(const QRect& r);

    void touch(const QRect& r);
    // Notes that an operation drew within r.
    void draw(const QRect& r);

    QImage image_;
    QRect dirty_;
    bool wiped_ = false;
    model::Colour wipeColour_ = 0;
    QRect drawnSinceWipe_;
    // The image is one colour outside what was drawn since the last fill of all of it.
    bool uniform_ = false;
    model::Colour uniformColour_ = 0;
    QRect drawnSinceFill_;
    static constexpr std::size_t kMaxDrawnRows = 4096;
    std::vector<QRect> drawnRows_;  // the boxes drawn since that fill, when known
    bool drawnRowsKnown_ = true;
    bool keyed_ = false;
    model::Colour key_ = 0;
};

}  // namespace platform::qt
