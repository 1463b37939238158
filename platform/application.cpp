#include "application.h"

#include "accessibility.h"
#include "decimal_separator.h"
#include "panel_style.h"

#include <QEvent>
#include <QFont>
#include <QMessageBox>

#include <cstdio>

namespace platform {

namespace {
std::function<void(const QString&)>& ErrorSink()
{
    static std::function<void(const QString&)> sink;
    return sink;
}

// Settings the toolkit reads only while the application object is made.
int& BeforeToolkit(int& argc)
{
    // On X11 the toolkit sends frames through shared memory, and then waits
    // for the X server (a round trip, waking two threads) before it paints
    // again where the last frame was: a running readout makes that every
    // tick. Frames sent over the connection need no wait; for a few hundred
    // changed pixels a tick the copying costs far less. A user's own choice
    // stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    return argc;
}
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(BeforeToolkit(argc), argv)
{
    // Closing the panel hides it but the backdrop stays; quitting is explicit.
    setQuitOnLastWindowClosed(false);
    // Designed layouts name this bitmap font, which Linux does not have.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    // Our own look, not the desktop's style or dark colour scheme: the panel is
    // designed black on cream and must stay readable everywhere.
    setStyle(new PanelStyle);
    setPalette(style()->standardPalette());
    DecimalSeparator::refresh();
    installAccessibility();
}

void Application::setTitle(const QString& title)
{
    setApplicationName(title);
    setApplicationDisplayName(title);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(std::current_exception());
        return false;
    }
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        DecimalSeparator::refresh();
    return QApplication::event(event);
}

void Application::dispatch(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (...) {
        showException(std::current_exception());
    }
}

void Application::postQuit(int exitCode)
{
    QMetaObject::invokeMethod(qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

void Application::showException(std::exception_ptr error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        // An exception of unknown type is shown with an empty message.
    }
    if (ErrorSink())
        ErrorSink()(message);
    else if (!qApp)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    else
        QMessageBox::critical(nullptr, applicationDisplayName(), message);
}

void Application::setErrorSink(std::function<void(const QString&)> sink) { ErrorSink() = std::move(sink); }

}  // namespace platform
