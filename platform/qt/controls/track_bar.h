// A slider as a desktop track bar behaves: a vertical one has its minimum at the
// top and its position grows downwards, the Up key moves the thumb up; tick
// marks on the bottom or right side; a change of position fires onChange with
// the new position.
// Keys step by one, Page keys and a press beside the thumb by the page size;
// a press held pages on until the thumb reaches it.
#pragma once

#include <QSlider>

#include <functional>
#include <optional>

namespace platform::qt {

class TrackBar : public QSlider {
public:
    TrackBar(QWidget* parent, Qt::Orientation orientation, int min, int max, int position,
             int tickEvery, int pageSize);

    int position() const { return value(); }
    void setPosition(int p) { setValue(p); }

    std::function<void(int position)> onChange;

    // What a screen reader hears: the value the position stands for and
    // its words; a change is announced.
    void setSpokenRange(double min, double max, double step);
    void setSpokenValue(double value, const QString& text);
    double spokenValue() const { return spokenValue_; }
    double spokenMin() const { return spokenMin_; }
    double spokenMax() const { return spokenMax_; }
    double spokenStep() const { return spokenStep_; }
    const QString& spokenText() const { return spokenText_; }

    // Where the thumb is drawn, in the slider's coordinates.
    QRect thumbRect() const;

protected:
    // Up, Left and Page Up lower the position, Down, Right and Page Down raise
    // it, whatever the orientation; Home and End go to the ends.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int along(const QPoint& p) const { return orientation() == Qt::Horizontal ? p.x() : p.y(); }

    std::optional<QPoint> pressedAt_;
    double spokenValue_ = 0, spokenMin_ = 0, spokenMax_ = 0, spokenStep_ = 1;
    QString spokenText_;
};

}  // namespace platform::qt
