#include "platform/qt/drawing/overlay.h"

#include "platform/qt/drawing/image.h"
#include "platform/qt/text/label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace platform::qt {

class Overlay::Host : public QWidget {
public:
    Host(QWidget* parent, Overlay& overlay) : QWidget(parent), overlay_(overlay)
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
        DrawnSurface& surface = overlay_.surface_;
        if (!surface.exists() || !event->region().intersects(overlay_.shown_))
            return;
        surface.followScreen();
        QPainter painter(this);
        painter.setClipRect(overlay_.shown_);
        painter.drawImage(QPointF(overlay_.place_), imageOf(surface.canvas()));
    }

private:
    Overlay& overlay_;
};

Overlay::Overlay(QWidget* parent, const QRect& geometry, model::Colour transparent)
    : QObject(parent),
      host_(new Host(parent, *this)),
      size_(geometry.size()),
      place_(geometry.topLeft())
{
    surface_.setTransparentColour(transparent);
}

// The host paints from this overlay's surface: it must not outlive it.
Overlay::~Overlay() { delete host_; }

QWidget* Overlay::host() const { return host_; }

double Overlay::screenScale() const { return host_->devicePixelRatioF(); }

void Overlay::setVisible(bool on) { host_->setVisible(on); }
bool Overlay::isHidden() const { return host_->isHidden(); }

void Overlay::present(const RasterCanvas& canvas, const RasterCanvas::Box&)
{
    Label::sendChangedTexts();
    // What may be seen of the surface now, where it stands now; the old
    // place is repainted without it.
    const QRect now = logicalRect(canvas.opaqueBox(), canvas.scale()).translated(place_);
    host_->update(shown_);
    host_->update(now);
    shown_ = now;
}

}  // namespace platform::qt
