/*
 * Lays a movable picture with one see-through colour over a parent widget. The program draws on
 * the canvas and sets the place, neither of which shows until flush() turns the changed part into
 * an image with real transparency and asks the host to repaint. The host paints from that shown
 * image and shown place alone, so a repaint between flushes never reveals a half-finished drawing.
 */
#include "overlay.h"

#include "control_placement.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace platform {

// Covers the whole parent and lets the mouse through; the overlay moves by being painted
// elsewhere, not by moving this widget.
class Overlay::Host : public QWidget {
public:
    Host(QWidget* parent, const Overlay& overlay) : QWidget(parent), overlay_(overlay)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(parent->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRect box = overlay_.shownBox_;
        if (box.isEmpty())
            return;
        QPainter painter(this);
        painter.drawImage(overlay_.shownPlace_ + box.topLeft(), overlay_.shown_, box);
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
      shown_(size_, QImage::Format_ARGB32_Premultiplied),
      shownPlace_(place_)
{
    shown_.fill(Qt::transparent);
}

Overlay::~Overlay() = default;

QWidget* Overlay::host() const { return host_; }

Canvas& Overlay::canvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<Canvas>(size_.width(), size_.height());
    return *canvas_;
}

void Overlay::move(int left, int top)
{
    // Recorded only; the next flush() shows it.
    place_ = QPoint(std::clamp(left, -kPlacementLimit, kPlacementLimit), std::clamp(top, -kPlacementLimit, kPlacementLimit));
}

void Overlay::setVisible(bool on) { host_->setVisible(on); }
bool Overlay::isHidden() const { return host_->isHidden(); }

// Copies a part of the canvas, making pixels of the transparent colour fully clear and the others
// opaque. The box must lie inside the canvas, as rows are read without a check.
QImage Overlay::Visible(const QRect& box) const
{
    QImage out(box.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb key = toQColor(transparent_).rgb();
    for (int y = 0; y < box.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(canvas_->image().constScanLine(box.top() + y)) + box.left();
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < box.width(); ++x)
            to[x] = (from[x] | 0xFF000000u) == key ? 0u : (from[x] | 0xFF000000u);
    }
    return out;
}

void Overlay::flush()
{
    if (!canvas_)
        return;
    // What may hold opaque pixels now: after a wipe with the transparent
    // colour, only what was drawn since; otherwise all that was touched too.
    const Canvas::Changes changes = canvas_->takeChanges();
    QRect box = changes.drawnSinceWipe;
    // Without such a wipe, pixels shown earlier may still stand, so the old box stays in.
    if (!(changes.wiped && changes.wipeColour == transparent_))
        box |= shownBox_ | changes.touched;
    box &= QRect(QPoint(0, 0), size_);
    const QImage fresh = box.isEmpty() ? QImage() : Visible(box);
    if (place_ == shownPlace_ && box == shownBox_ && (box.isEmpty() || fresh == shown_.copy(box)))
        return;  // nothing a user could see has changed

    // The old place is repainted as well as the new one, or a moved overlay would leave its
    // picture behind.
    host_->update(shownBox_.translated(shownPlace_));
    if (!shownBox_.isEmpty()) {
        QPainter clear(&shown_);
        // Source mode replaces pixels; the default mode would blend, and painting a clear colour
        // would erase nothing.
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        clear.fillRect(shownBox_, Qt::transparent);
    }
    if (!box.isEmpty()) {
        QPainter draw(&shown_);
        draw.setCompositionMode(QPainter::CompositionMode_Source);
        draw.drawImage(box.topLeft(), fresh);
    }
    shownBox_ = box;
    shownPlace_ = place_;
    host_->update(shownBox_.translated(shownPlace_));
}

}  // namespace platform
