#include "track_bar.h"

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
        // Minimum at the top, and Up/PageUp move the thumb up (position down).
        setInvertedAppearance(true);
        setInvertedControls(true);
    } else {
        setTickPosition(QSlider::TicksBelow);
    }
    connect(this, &QSlider::valueChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

}  // namespace platform
