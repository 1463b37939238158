// A picture control: shows a picture, or its own drawing surface the size of
// the control.
#pragma once

#include "platform/qt/drawing/canvas.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

namespace platform::qt {

class Image : public QWidget {
    Q_OBJECT  // a class name of its own, for accessibility

public:
    explicit Image(QWidget* parent);
    ~Image() override;

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // The drawing surface, created on first use at the control's size.
    Canvas& canvas();
    bool hasCanvas() const { return canvas_ != nullptr; }
    // Repaints what was drawn on the surface since the last call.
    void flush();

    // The pointer moving over it (with tracking on, also with no button
    // held), leaving it, and the left button released after a press on it.
    std::function<void()> onPointerMove;
    std::function<void()> onPointerLeave;
    std::function<void(bool inside)> onLeftRelease;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateOpaque();

    QPixmap picture_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace platform::qt
