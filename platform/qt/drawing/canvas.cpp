#include "platform/qt/drawing/canvas.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace platform::qt {

namespace {

// The painter's fixed-point rasteriser needs coordinates well inside the int
// range; a run left going for hours produces points far beyond it. Clip the
// segment to a large box around the image, keeping its direction.
bool ClipToRasterRange(model::PixelPoint from, model::PixelPoint to, QPoint& a, QPoint& b)
{
    constexpr double kLimit = 1 << 24;
    const double x0 = from.x, y0 = from.y;
    const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + kLimit, kLimit - x0, y0 + kLimit, kLimit - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    a = QPoint(static_cast<int>(x0 + t0 * dx), static_cast<int>(y0 + t0 * dy));
    b = QPoint(static_cast<int>(x0 + t1 * dx), static_cast<int>(y0 + t1 * dy));
    return true;
}

// The painter's drawing: aliased, wide pens with round caps and joins, a pen
// width of 0 meaning no outline.
void PaintLine(QImage& target, QPoint a, QPoint b, QRgb colour, int width)
{
    QPainter painter(&target);
    QPen pen(QColor::fromRgb(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (width <= 1)
        pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(a, b);
}

void PaintPolygon(QImage& target, const QPolygon& polygon, QRgb pen, QRgb brush, int width)
{
    QPainter painter(&target);
    if (width == 0)
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(QPen(QColor::fromRgb(pen), width));
    painter.setBrush(QColor::fromRgb(brush));
    painter.drawPolygon(polygon);
}

void PaintRect(QImage& target, const QRect& r, QRgb colour)
{
    const QRect inside = r.intersected(target.rect());
    if (inside.isEmpty())
        return;
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + inside.left(), row + inside.right() + 1, colour);
    }
}

}  // namespace

QColor toQColor(model::Colour c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

model::Colour fromQColor(QColor c)
{
    return static_cast<model::Colour>(c.red()) | static_cast<model::Colour>(c.green()) << 8 |
           static_cast<model::Colour>(c.blue()) << 16;
}

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    uniform_ = true;
    uniformColour_ = 0xFFFFFF;
}

model::Colour Canvas::pixel(int x, int y) const
{
    if (keyed_ && image_.pixel(x, y) == 0)
        return key_;
    return fromQColor(image_.pixelColor(x, y));
}

QRgb Canvas::stored(model::Colour c) const { return keyed_ && c == key_ ? 0u : toQColor(c).rgb(); }

void Canvas::setTransparentColour(model::Colour c)
{
    if (keyed_ && c == key_)
        return;
    // In place: a second copy of a large surface would raise the peak memory.
    if (!keyed_)
        image_.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRgb oldKey = keyed_ ? toQColor(key_).rgb() : 0u;
    const QRgb newKey = toQColor(c).rgb();
    for (int y = 0; y < image_.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            if (keyed_ && row[x] == 0)
                row[x] = oldKey;
            else if (row[x] == newKey)
                row[x] = 0;
        }
    }
    keyed_ = true;
    key_ = c;
}

void Canvas::clearTransparentColour(const QRect& r)
{
    const QRect inside = r.intersected(image_.rect());
    const QRgb key = toQColor(key_).rgb();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::replace(row + inside.left(), row + inside.right() + 1, key, 0u);
    }
}

void Canvas::lineTo(model::PixelPoint p)
{
    const model::PixelPoint from = penPos_;
    penPos_ = p;
    // A line to the current position, or with a clear pen, leaves no mark.
    if (from == p || penStyle_ == model::PenStyle::Clear)
        return;
    QPoint a, b;
    if (!ClipToRasterRange(from, p, a, b))
        return;

    const int width = std::max(penWidth_, 1);
    const int margin = penWidth_ / 2 + 2;
    const QRect box = QRect(a, b).normalized().adjusted(-margin, -margin, margin, margin);
    PaintLine(image_, a, b, toQColor(penColour_).rgb(), width);
    if (keyed_ && penColour_ == key_)
        clearTransparentColour(box);
    draw(box);
}

void Canvas::fillRect(int left, int top, int right, int bottom)
{
    const QRect r(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (!r.contains(image_.rect())) {
        PaintRect(image_, r, stored(brushColour_));
        draw(r);
        return;
    }
    // Filling all of the image in the colour it already has outside what was
    // drawn since changes only what was drawn.
    const bool same = uniform_ && uniformColour_ == brushColour_;
    const QRect changed = same ? drawnSinceFill_ : image_.rect();
    if (same && drawnRowsKnown_) {
        // Boxes of what was drawn, inside the image by construction.
        uchar* bits = image_.bits();
        const qsizetype stride = image_.bytesPerLine();
        const QRgb colour = stored(brushColour_);
        for (const QRect& drawn : drawnRows_)
            for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
                std::fill(row + drawn.left(), row + drawn.right() + 1, colour);
            }
    } else {
        PaintRect(image_, changed, stored(brushColour_));
    }
    touch(changed);
    uniform_ = true;
    uniformColour_ = brushColour_;
    drawnSinceFill_ = QRect();
    drawnRows_.clear();
    drawnRowsKnown_ = true;
    wiped_ = true;
    wipeColour_ = brushColour_;
    drawnSinceWipe_ = QRect();
}

void Canvas::fillPolygon(const model::PixelPoint* points, int count)
{
    if (count <= 0)
        return;
    // A polygon wholly off the image leaves no mark; skipping it also keeps
    // far-away coordinates out of the rasteriser.
    long long left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min<long long>(left, points[i].x);
        right = std::max<long long>(right, points[i].x);
        top = std::min<long long>(top, points[i].y);
        bottom = std::max<long long>(bottom, points[i].y);
    }
    if (right < -penWidth_ || bottom < -penWidth_ || left > image_.width() + penWidth_ ||
        top > image_.height() + penWidth_)
        return;

    const int width = penStyle_ == model::PenStyle::Clear ? 0 : std::max(penWidth_, 1);
    const int margin = penWidth_ / 2 + 2;
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon[i] = QPoint(points[i].x, points[i].y);
    const QRect box = polygon.boundingRect().adjusted(-margin, -margin, margin, margin);
    PaintPolygon(image_, polygon, toQColor(penColour_).rgb(), toQColor(brushColour_).rgb(), width);
    if (keyed_ && (penColour_ == key_ || brushColour_ == key_))
        clearTransparentColour(box);
    draw(box);
}

void Canvas::touch(const QRect& r)
{
    dirty_ |= r.intersected(image_.rect());
}

void Canvas::draw(const QRect& r)
{
    touch(r);
    const QRect inside = r.intersected(image_.rect());
    drawnSinceWipe_ |= inside;
    drawnSinceFill_ |= inside;
    // The boxes drawn since the last fill; a surface drawn on for long (the
    // plot) keeps only the box around them all.
    if (!drawnRowsKnown_)
        return;
    if (drawnRows_.size() >= kMaxDrawnRows) {
        drawnRows_.clear();
        drawnRowsKnown_ = false;
    } else {
        drawnRows_.push_back(inside);
    }
}

Canvas::Changes Canvas::takeChanges()
{
    Changes c{dirty_, wiped_, wipeColour_, drawnSinceWipe_};
    dirty_ = QRect();
    wiped_ = false;
    drawnSinceWipe_ = QRect();
    return c;
}

QRect Canvas::takeDirty()
{
    const QRect r = dirty_;
    dirty_ = QRect();
    return r;
}

}  // namespace platform::qt
