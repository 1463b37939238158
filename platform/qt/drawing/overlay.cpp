#include "platform/qt/drawing/overlay.h"

#include "platform/window.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace platform::qt {

class Overlay::Host : public QWidget {
public:
    Host(QWidget* parent, const Overlay& overlay) : QWidget(parent), overlay_(overlay)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(parent->rect());
    }

protected:
    // The host covers the whole parent, so it is asked to paint with every
    // repaint beneath it; most of them do not reach the arrows.
    void paintEvent(QPaintEvent* event) override
    {
        const QRect box = overlay_.shownBox_;
        if (box.isEmpty() || !event->region().intersects(box.translated(overlay_.shownPlace_)))
            return;
        QPainter painter(this);
        painter.drawImage(overlay_.shownPlace_ + box.topLeft(), overlay_.shown_, QRect(QPoint(0, 0), box.size()));
    }

private:
    const Overlay& overlay_;
};

Overlay::Overlay(QWidget* parent, const QRect& geometry, model::Colour transparent)
    : QObject(parent),
      host_(new Host(parent, *this)),
      size_(geometry.size()),
      place_(geometry.topLeft()),
      transparent_(transparent),
      shownPlace_(place_)
{
}

// The host paints from this overlay's picture: it must not outlive it.
Overlay::~Overlay() { delete host_; }

QWidget* Overlay::host() const { return host_; }

// The surface keeps the transparent colour as clear pixels, so what is shown
// is a plain copy of its pixels.
Canvas& Overlay::canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<Canvas>(size_.width(), size_.height());
        canvas_->setTransparentColour(transparent_);
    }
    return *canvas_;
}

void Overlay::setTransparentColour(model::Colour colour)
{
    transparent_ = colour;
    if (canvas_)
        canvas_->setTransparentColour(colour);
}

void Overlay::move(int left, int top)
{
    place_ = QPoint(std::clamp(left, -kPlacementLimit, kPlacementLimit),
                    std::clamp(top, -kPlacementLimit, kPlacementLimit));
}

void Overlay::setVisible(bool on) { host_->setVisible(on); }
bool Overlay::isHidden() const { return host_->isHidden(); }

void Overlay::flush()
{
    if (!canvas_)
        return;
    // What may hold opaque pixels now: after a wipe with the transparent
    // colour, only what was drawn since; otherwise all that was touched too.
    const Canvas::Changes changes = canvas_->takeChanges();
    QRect box = changes.drawnSinceWipe;
    if (!(changes.wiped && changes.wipeColour == transparent_))
        box |= shownBox_ | changes.touched;
    box &= QRect(QPoint(0, 0), size_);
    const QImage& drawn = canvas_->image();
    const auto rowBytes = static_cast<std::size_t>(box.width()) * sizeof(QRgb);
    // Row addresses from the bits and stride once: asking the image for each
    // row checks for sharing every time.
    const uchar* drawnBits = drawn.constBits();
    const qsizetype drawnStride = drawn.bytesPerLine();
    auto row = [&](int y) {
        return drawnBits + (box.top() + y) * drawnStride + static_cast<qsizetype>(box.left()) * sizeof(QRgb);
    };
    if (place_ == shownPlace_ && box == shownBox_) {
        const uchar* shownBits = shown_.constBits();
        bool same = true;
        for (int y = 0; same && y < box.height(); ++y)
            same = std::memcmp(shownBits + y * shown_.bytesPerLine(), row(y), rowBytes) == 0;
        if (same)
            return;  // nothing a user could see has changed
    }

    host_->update(shownBox_.translated(shownPlace_));
    // Only what is drawn is kept, from the top left; the copy grows to the
    // largest box so far rather than being made anew each time.
    if (box.width() > shown_.width() || box.height() > shown_.height())
        shown_ = QImage(std::max(box.width(), shown_.width()), std::max(box.height(), shown_.height()),
                        QImage::Format_ARGB32_Premultiplied);
    uchar* shownBits = shown_.bits();
    for (int y = 0; y < box.height(); ++y)
        std::memcpy(shownBits + y * shown_.bytesPerLine(), row(y), rowBytes);
    shownBox_ = box;
    shownPlace_ = place_;
    host_->update(shownBox_.translated(shownPlace_));
}

}  // namespace platform::qt
