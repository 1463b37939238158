// A picture control: shows a picture, or its own drawing surface the size of
// the control, drawn by the shared rasteriser at the screen's pixel ratio.
#pragma once

#include "platform/core/raster_canvas.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

namespace platform::qt {

// The surface's device pixels as an image of the toolkit, without a copy.
QImage imageOf(const RasterCanvas& canvas);
// The control's pixels that show the device pixels in box.
QRect logicalRect(const RasterCanvas::Box& box, double scale);
// Before a paint: the surface drawn again at the screen's pixel ratio if it
// changed (a move to another screen); the paint shows all of it.
void followScreen(RasterCanvas& canvas, const QWidget& shownOn);

class Image : public QWidget {
    Q_OBJECT  // a class name of its own, for accessibility

public:
    explicit Image(QWidget* parent);
    ~Image() override;

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // The drawing surface, created on first use at the control's size.
    RasterCanvas& canvas();
    bool hasCanvas() const { return canvas_ != nullptr; }
    // Repaints what was drawn on the surface since the last call.
    void flush();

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

    std::unique_ptr<RasterCanvas> canvas_;

private:
    void updateOpaque();

    QPixmap picture_;
};

// The body's marker: a circle drawn on a surface of the control's size.
class Marker : public Image {
public:
    Marker(QWidget* parent, model::Colour fill, model::Colour outline);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    model::Colour fill_, outline_;
};

}  // namespace platform::qt
