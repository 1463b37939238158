// A filled circle with a 1-px outline, inside the control's rectangle.
#pragma once

#include "model/surface.h"

#include <QPixmap>
#include <QWidget>

namespace platform::qt {

class Shape : public QWidget {
public:
    Shape(QWidget* parent, model::Colour fill, model::Colour outline);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    model::Colour fill_;
    model::Colour outline_;
    QPixmap drawn_;  // the circle at the current size, drawn once
};

}  // namespace platform::qt
