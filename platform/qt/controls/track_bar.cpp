/*
 * Passes a changed position, whether from keys, wheel, held press or code, to onChange through
 * Application::dispatch. Keys become slider actions here, while a press records its place so that
 * timerEvent can end the paging which the base class repeats. The spoken value and words are
 * separate state: after construction a new position does not alter them, so the owner has to set
 * them as well.
 */
#include "platform/qt/controls/track_bar.h"

#include "platform/qt/system/application.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>

namespace platform::qt {

TrackBar::TrackBar(QWidget* parent, Qt::Orientation orientation, int min, int max, int position,
                   int tickEvery, int pageSize)
    : QSlider(orientation, parent)
{
    setRange(min, max);
    setValue(position);
    setSingleStep(1);
    setPageStep(pageSize);
    setTickInterval(tickEvery);
    setFocusPolicy(Qt::StrongFocus);
    if (orientation == Qt::Vertical) {
        setTickPosition(QSlider::TicksRight);
        // Minimum at the top; the wheel turned up moves the thumb up.
        setInvertedAppearance(true);
        setInvertedControls(true);
    } else {
        setTickPosition(QSlider::TicksBelow);
    }
    // Connected after setValue, so the starting position is not reported.
    connect(this, &QSlider::valueChanged, this, [this](int value) {
        if (onChange)
            Application::dispatch([&] { onChange(value); });
    });
    // Until told what the positions stand for, the positions themselves.
    setSpokenRange(min, max, 1);
    setSpokenValue(position, QString::number(position));
}

void TrackBar::setSpokenRange(double min, double max, double step)
{
    spokenMin_ = min;
    spokenMax_ = max;
    spokenStep_ = step;
}

void TrackBar::setSpokenValue(double value, const QString& text)
{
    // Repeating the same value and words announces nothing; a change in either one sends both
    // events.
    if (value == spokenValue_ && text == spokenText_)
        return;
    // The text event carries the replaced words too, so they are saved before the new ones are
    // stored.
    const QString old = spokenText_;
    spokenValue_ = value;
    spokenText_ = text;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent valueChanged(this, value);
        QAccessible::updateAccessibility(&valueChanged);
        QAccessibleTextUpdateEvent textChanged(this, 0, old, text);
        QAccessible::updateAccessibility(&textChanged);
    }
}


void TrackBar::keyPressEvent(QKeyEvent* event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: action = SliderSingleStepSub; break;
    case Qt::Key_Down:
    case Qt::Key_Right: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    // The base class decides whether to accept any other key, hence the return before accept.
    default: QSlider::keyPressEvent(event); return;
    }
    // triggerAction keeps the result within the range and ignores inverted controls, so Up lowers
    // the position on a vertical bar too.
    triggerAction(action);
    event->accept();
}

QRect TrackBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TrackBar::mousePressEvent(QMouseEvent* event)
{
    // Kept because a timer event carries no pointer position to compare the thumb with.
    pressedAt_ = event->position().toPoint();
    QSlider::mousePressEvent(event);
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    pressedAt_.reset();
    QSlider::mouseReleaseEvent(event);
}

void TrackBar::timerEvent(QTimerEvent* event)
{
    // The repeat of a held press stops once the thumb is under the press,
    // or has passed it, rather than running on to the end.
    const SliderAction repeat = repeatAction();
    if (pressedAt_ && (repeat == SliderPageStepAdd || repeat == SliderPageStepSub)) {
        const QRect thumb = thumbRect();
        const int press = along(*pressedAt_);
        const int first = along(thumb.topLeft()), last = along(thumb.bottomRight());
        // Which way the thumb moves on the screen for a growing position.
        const bool growsAlong = (orientation() == Qt::Horizontal) != invertedAppearance();
        // On a vertical bar growsAlong is false != true, so paging up in value heads for greater
        // y, just as it heads for greater x on a horizontal one.
        const bool towardGreater = (repeat == SliderPageStepAdd) == growsAlong;
        // With a press at 80, a thumb spanning 60 to 70 pages on and one at 75 to 85 stops. Paging
        // the other way tests the left or top edge.
        if (towardGreater ? last >= press : first <= press) {
            setRepeatAction(SliderNoAction);
            return;
        }
    }
    QSlider::timerEvent(event);
}

}  // namespace platform::qt
