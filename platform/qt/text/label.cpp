#include "platform/qt/text/label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>

#include <cmath>

namespace platform {

namespace {
bool SentAsOneBox()
{
    static const bool xcb = QGuiApplication::platformName() == QLatin1String("xcb");
    return xcb;
}
}  // namespace

bool Label::textsUnsent_ = false;

Label::Label(QWidget* parent, const QString& text) : QWidget(parent), text_(text)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    layOut();
}

Label::~Label() = default;

void Label::setText(const QString& text)
{
    if (text == text_)
        return;
    const QString old = text_;
    const QGlyphRun before = run_;
    const bool beforeShaped = shaped_;
    const QSize oldSize = size();
    text_ = text;
    layOut();
    // A new size repaints the old and new places already.
    if (size() == oldSize)
        update(changedArea(before, beforeShaped));
    textsUnsent_ = SentAsOneBox();
    if (describes_)
        describes_->setAccessibleDescription(text_);
    if (QAccessible::isActive()) {
        // Screen readers hear the new text as a change of the label's text and value.
        QAccessibleTextUpdateEvent textChanged(this, 0, old, text_);
        QAccessible::updateAccessibility(&textChanged);
        QAccessibleValueChangeEvent valueChanged(this, text_);
        QAccessible::updateAccessibility(&valueChanged);
    }
}

void Label::sendChangedTexts()
{
    if (!textsUnsent_)
        return;
    textsUnsent_ = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void Label::setDescribes(QWidget* control)
{
    describes_ = control;
    if (describes_)
        describes_->setAccessibleDescription(text_);
}

void Label::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    layOut();
}

void Label::setFontPixels(const QString& family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    setFont(f);
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        shaper_.reset();
        layOut();
        update();
    }
    QWidget::changeEvent(event);
}

void Label::layOut()
{
    if (!shaper_) {
        const QFont f = font();
        shaper_ = TextShaper::forFont(f);
        const QFontMetrics metrics(f);
        ascent_ = metrics.ascent();
        lineHeight_ = metrics.height();
    }
    qreal advance = 0;
    shaped_ = shaper_->shape(text_, run_, advance);
    if (!shaped_)
        run_ = QGlyphRun();
    if (!autoSize_)
        return;
    // Resizing to the same size still costs the toolkit a geometry change.
    const QSize fitting(shaped_ ? qRound(advance) : QFontMetrics(font()).horizontalAdvance(text_), lineHeight_);
    if (fitting != size())
        resize(fitting);
}

QRect Label::changedArea(const QGlyphRun& before, bool beforeShaped) const
{
    if (!beforeShaped || !shaped_ || before.rawFont() != run_.rawFont())
        return rect();
    const QList<quint32> oldGlyphs = before.glyphIndexes(), newGlyphs = run_.glyphIndexes();
    const QList<QPointF> oldAt = before.positions(), newAt = run_.positions();
    auto same = [&](qsizetype i, qsizetype j) { return oldGlyphs[i] == newGlyphs[j] && oldAt[i] == newAt[j]; };
    // What the two share at the start and at the end is drawn alike.
    qsizetype head = 0;
    while (head < oldGlyphs.size() && head < newGlyphs.size() && same(head, head))
        ++head;
    qsizetype tail = 0;
    while (tail < oldGlyphs.size() - head && tail < newGlyphs.size() - head &&
           same(oldGlyphs.size() - 1 - tail, newGlyphs.size() - 1 - tail))
        ++tail;
    const QRawFont face = run_.rawFont();
    QRectF area;
    for (qsizetype i = head; i < oldGlyphs.size() - tail; ++i)
        area |= face.boundingRect(oldGlyphs[i]).translated(oldAt[i]);
    for (qsizetype j = head; j < newGlyphs.size() - tail; ++j)
        area |= face.boundingRect(newGlyphs[j]).translated(newAt[j]);
    if (area.isNull())
        return QRect();
    // Hinting and smoothing may reach a pixel or so past the outline.
    constexpr int kSlack = 2;
    return QRect(QPoint(static_cast<int>(std::floor(area.left())) - kSlack,
                        static_cast<int>(std::floor(area.top())) + ascent_ - kSlack),
                 QPoint(static_cast<int>(std::ceil(area.right())) + kSlack,
                        static_cast<int>(std::ceil(area.bottom())) + ascent_ + kSlack))
        .intersected(rect());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    if (shaped_) {
        if (!run_.isEmpty())
            painter.drawGlyphRun(QPointF(0, ascent_), run_);
        return;
    }
    painter.setFont(font());
    painter.drawText(QPoint(0, ascent_), text_);
}

}  // namespace platform
