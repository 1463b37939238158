// A slider as a desktop track bar behaves: a vertical one has its minimum at the
// top and its position grows downwards, the Up key moves the thumb up; tick
// marks on the bottom or right side; a change of position fires onChange.
#pragma once

#include <QSlider>

#include <functional>

namespace platform {

class TrackBar : public QSlider {
public:
    TrackBar(QWidget* parent, Qt::Orientation orientation, int min, int max, int position,
             int tickEvery, int pageSize);

    int position() const { return value(); }
    void setPosition(int p) { setValue(p); }

    std::function<void()> onChange;
};

}  // namespace platform
