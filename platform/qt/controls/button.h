// A push button whose click runs a handler through the application's
// dispatcher. Return and Enter click the focused button, as Space does.
#pragma once

#include "platform/qt/text/fitted_button.h"

#include <QPushButton>

#include <functional>

namespace platform::qt {

class Button : public FittedButton<QPushButton> {
public:
    Button(QWidget* parent, const QString& text);

    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform::qt
