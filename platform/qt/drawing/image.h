// A picture control: shows a picture, or its own drawing surface the size of
// the control, drawn by the shared rasteriser at the screen's pixel ratio.
#pragma once

#include "platform/core/drawn_surface.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace platform::qt {

// The surface's device pixels as an image of the toolkit, without a copy.
QImage imageOf(const RasterCanvas& canvas);
// The control's pixels that show the device pixels in box.
QRect logicalRect(const RasterCanvas::Box& box, double scale);

class Image : public QWidget, private SurfaceHost {
    Q_OBJECT  // a class name of its own, for accessibility

public:
    explicit Image(QWidget* parent);
    ~Image() override;

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // The drawing surface, made on first use at the control's size.
    DrawnSurface& surface() { return surface_; }
    RasterCanvas& canvas() { return surface_.canvas(); }
    bool hasCanvas() const { return surface_.exists(); }

    // The pointer moving over it (with tracking on, also with no button
    // held), leaving it, and the left button released after a press on it.
    std::function<void()> onPointerMove;
    std::function<void()> onPointerLeave;
    std::function<void(bool inside)> onLeftRelease;

    // Takes the focus by Tab, shows it, and is activated by Space and Enter.
    void setPressable();
    // Activated from the keyboard or by a screen reader's press.
    void activate();
    std::function<void()> onActivate;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Size controlSize() const override { return {width(), height()}; }
    double screenScale() const override { return devicePixelRatioF(); }
    void present(const RasterCanvas& canvas, const RasterCanvas::Box& changed) override;
    void updateOpaque();

    DrawnSurface surface_{*this};
    QPixmap picture_;
};

// The body's marker: a circle drawn on a surface of the control's size.
class Marker : public Image {
public:
    Marker(QWidget* parent, model::Colour fill, model::Colour outline);
};

}  // namespace platform::qt
