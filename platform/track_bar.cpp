/*
 * Sets up a slider whose keys work alike in both orientations and reports its changes of value
 * through onChange, run inside Application::dispatch.
 */
#include "track_bar.h"

#include "application.h"

#include <QKeyEvent>

namespace platform {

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
    // Connected after setValue(), so the starting position does not fire onChange; a later
    // setPosition() that changes the value does.
    connect(this, &QSlider::valueChanged, this, [this] { Application::dispatch(onChange); });
}


void TrackBar::keyPressEvent(QKeyEvent* event)
{
    // Chosen here rather than by QSlider, whose Up key adds on a horizontal slider. From position
    // 5, Up or Left gives 4 either way round.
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
    default: QSlider::keyPressEvent(event); return;
    }
    triggerAction(action);
    event->accept();
}

}  // namespace platform
