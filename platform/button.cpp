/*
 * Runs a button's click handler through the application's dispatcher; the connection ends when the
 * button is destroyed.
 */
#include "button.h"

#include "application.h"

namespace platform {

void OnClick(QAbstractButton* button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { Application::Dispatch(handler); });
}

}  // namespace platform
