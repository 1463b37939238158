#include "platform/qt/controls/announcer.h"

namespace platform::qt {

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    // No size, no focus, no pointer: nothing of the panel changes.
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::say(const QString& text)
{
    text_ = text;
    hide();
    show();
}

}  // namespace platform::qt
