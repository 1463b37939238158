#include "platform/qt/system/screen_factor.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <QWindow>
// Qt 6.4 has no public way to change a screen's scale while windows are
// open; its high-DPI scaling does, and the package pins the Qt it was built with.
#include <QtGui/private/qhighdpiscaling_p.h>

#include <cmath>

namespace platform::qt {

namespace {
// By the screen's name: a screen unplugged and plugged again is a new object.
QHash<QString, double>& factors()
{
    static QHash<QString, double> f;
    return f;
}
}  // namespace

double screenFactor(const QScreen* screen) { return screen ? factors().value(screen->name(), 1.0) : 1.0; }

void setScreenFactor(QScreen* screen, double factor)
{
    if (!screen || std::abs(screenFactor(screen) - factor) < 1e-9)
        return;
    factors().insert(screen->name(), factor);
    QHighDpiScaling::setScreenFactor(screen, factor);
    // The toolkit re-reads the screen's geometry but tells no widget: each
    // window on it takes the screen's new logical size (full screen ones) and
    // its new ratio.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->screen() != screen || !w->isVisible())
            continue;
        if (w->isFullScreen())
            w->setGeometry(screen->geometry());
        // As when the window moves to another screen: every widget told, the
        // backing store's pixels at the old ratio thrown away and drawn anew.
        QEvent changed(QEvent::ScreenChangeInternal);
        if (QWindow* window = w->windowHandle())
            QCoreApplication::sendEvent(window, &changed);
        // What was shown at the old ratio (a panel hidden just before) is
        // drawn over once the window has its new size.
        QMetaObject::invokeMethod(
            w,
            [w] {
                const QRect g = w->geometry();
                w->setGeometry(g.adjusted(0, 0, -1, 0));
                w->setGeometry(g);
            },
            Qt::QueuedConnection);
    }
}

}  // namespace platform::qt
