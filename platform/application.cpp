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
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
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
