/*
 * Sends each click, by pointer or key, through Application::dispatch to onClick.
 */
#include "platform/qt/controls/button.h"

#include "platform/qt/system/application.h"

#include <QKeyEvent>

namespace platform::qt {

Button::Button(QWidget* parent, const QString& text) : FittedButton<QPushButton>(text, parent)
{
    // Reads onClick at each click, so it may be set after construction.
    connect(this, &QAbstractButton::clicked, this, [this] { Application::dispatch(onClick); });
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // A held Return clicks once; its repeats go to QPushButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        // A toolkit button outside a dialog ignores Return; ours clicks.
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace platform::qt
