#include "platform/qt/text/label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace platform::qt {

namespace {
bool framesSentAsOneBox()
{
    static const bool xcb = QGuiApplication::platformName() == QLatin1String("xcb");
    return xcb;
}
}  // namespace

bool Label::textsUnsent_ = false;

Label::Label(QWidget* parent, const QString& text) : QWidget(parent), text_(text)
{
    laidOut_.setCacheEnabled(true);  // the shaped glyphs kept for painting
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
    const QSize oldSize = size();
    text_ = text;
    layOut();
    // A new size repaints the old and new places already.
    if (size() == oldSize)
        update();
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

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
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
