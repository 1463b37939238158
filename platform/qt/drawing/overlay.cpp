#include "platform/qt/drawing/overlay.h"

#include "platform/qt/drawing/image.h"
#include "platform/qt/text/label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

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
    // repaint beneath it; most of them do not reach what is drawn.
    void paintEvent(QPaintEvent* event) override
    {
        if (!overlay_.canvas_ || !event->region().intersects(overlay_.shown_))
            return;
        followScreen(*overlay_.canvas_, *this);
        QPainter painter(this);
        painter.setClipRect(overlay_.shown_);
        painter.drawImage(QPointF(overlay_.place_), imageOf(*overlay_.canvas_));
    }

private:
    const Overlay& overlay_;
};

Overlay::Overlay(QWidget* parent, const QRect& geometry, model::Colour transparent)
    : QObject(parent),
      host_(new Host(parent, *this)),
      size_(geometry.size()),
      place_(geometry.topLeft()),
      transparent_(transparent)
{
}

// The host paints from this overlay's surface: it must not outlive it.
Overlay::~Overlay() { delete host_; }

QWidget* Overlay::host() const { return host_; }

// The surface keeps the transparent colour as clear pixels, so what is shown
// is its pixels as they are.
RasterCanvas& Overlay::canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<RasterCanvas>(size_.width(), size_.height(), host_->devicePixelRatioF());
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

void Overlay::setVisible(bool on) { host_->setVisible(on); }
bool Overlay::isHidden() const { return host_->isHidden(); }

void Overlay::flush()
{
    if (!canvas_)
        return;
    Label::sendChangedTexts();
    canvas_->takeDirty();
    // What may be seen of the surface now, where it stands now; the old
    // place is repainted without it.
    const QRect now = logicalRect(canvas_->opaqueBox(), canvas_->scale()).translated(place_);
    host_->update(shown_);
    host_->update(now);
    shown_ = now;
}

}  // namespace platform::qt
