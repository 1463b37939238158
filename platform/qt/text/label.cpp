#include "platform/qt/text/label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::qt {

namespace {
bool framesSentAsOneBox()
{
    static const bool xcb = QGuiApplication::platformName() == QLatin1String("xcb");
    return xcb;
}

// How many characters two texts share at their start, and then at their end.
std::pair<int, int> sharedEnds(const QString& a, const QString& b)
{
    const int n = static_cast<int>(std::min(a.size(), b.size()));
    int start = 0;
    while (start < n && a[start] == b[start])
        ++start;
    int end = 0;
    while (end < n - start && a[a.size() - 1 - end] == b[b.size() - 1 - end])
        ++end;
    return {start, end};
}
}  // namespace

bool Label::textsUnsent_ = false;

Label::Label(QWidget* parent, const QString& text) : QWidget(parent), text_(text)
{
    laidOut_.setCacheEnabled(true);  // the shaped glyphs kept for painting
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    takeOverhang();
    layOut();
}

Label::~Label() = default;

void Label::setText(const QString& text)
{
    if (text == text_)
        return;
    const QString old = text_;
    const QSize oldSize = size();
    // One shared character fewer at each end: a pair kerned or joined across
    // the border between what stays and what changes draws both differently.
    const auto [start, end] = sharedEnds(old, text);
    const int from = std::max(start - 1, 0), kept = std::max(end - 1, 0);
    const bool wasLaidOut = laidOut_.lineCount() > 0;
    const double oldTo = wasLaidOut && kept > 0 ? xAt(static_cast<int>(old.size()) - kept) : -1;
    text_ = text;
    layOut();
    // A new size repaints the old and new places already.
    if (size() == oldSize)
        update(wasLaidOut ? changedSince(from, kept, oldTo) : rect());
    textsUnsent_ = framesSentAsOneBox();
    if (changesSpoken_ && QAccessible::isActive()) {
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

double Label::xAt(int cursor) const { return laidOut_.lineAt(0).cursorToX(cursor); }

// From the first character drawn differently (where both texts still
// stand alike) to where the shared end stands in both, or to the edge where
// it moved.
QRect Label::changedSince(int from, int kept, double oldTo) const
{
    if (laidOut_.lineCount() == 0 || text_.isRightToLeft())
        return rect();
    const double left = xAt(from);
    double right = width();
    if (kept > 0 && xAt(static_cast<int>(text_.size()) - kept) == oldTo)
        right = oldTo;
    const int l = std::max(static_cast<int>(std::floor(left)) - overhang_, 0);
    const int r = std::min(static_cast<int>(std::ceil(right)) + overhang_, width());
    return QRect(l, 0, r - l, height());
}

void Label::takeOverhang()
{
    const QFontMetrics metrics(font());
    overhang_ = 1 + static_cast<int>(std::ceil(std::max({0, -metrics.minLeftBearing(), -metrics.minRightBearing()})));
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        takeOverhang();
        layOut();
        update();
    }
    QWidget::changeEvent(event);
}

void Label::layOut()
{
    laidOut_.setText(text_);
    laidOut_.setFont(QFont(font(), this));  // at this screen's resolution, as painted
    laidOut_.beginLayout();
    const QTextLine line = laidOut_.createLine();
    laidOut_.endLayout();
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font());
    // Resizing to the same size still costs the toolkit a geometry change.
    const QSize fitting(line.isValid() ? qRound(line.horizontalAdvance()) : 0, metrics.height());
    if (fitting != size())
        resize(fitting);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    // The baseline at the font's ascent rounded to a whole pixel.
    if (laidOut_.lineCount() > 0)
        laidOut_.draw(&painter, QPointF(0, QFontMetrics(font()).ascent() - laidOut_.lineAt(0).ascent()));
}

}  // namespace platform::qt
