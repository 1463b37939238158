#include "platform/qt/system/application.h"

#include "platform/core/handlers.h"
#include "platform/qt/controls/accessibility.h"
#include "platform/qt/controls/panel_style.h"
#include "platform/system.h"

#include <QEvent>
#include <QFont>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform::qt {

namespace {
std::function<void(const QString&)>& errorSink()
{
    static std::function<void(const QString&)> sink;
    return sink;
}

// The toolkit's messages while it starts: held, so that a desktop it cannot
// reach is told as one line instead of its plug-in report and an abort.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;
QtMessageHandler beforeStart = nullptr;

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Fatal while starting is the windowing system out of reach.
        std::fputs("kinovra: nenašla grafické prostředí, potřebuje X11 nebo Wayland "
                   "(needs a graphical desktop, X11 or Wayland, and found none)\n",
                   stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, context.category, text});
}

// An environment switch of the toolkit's X11 plug-in, read once as it starts.
// With shared memory the toolkit waits for the X server (a round trip, waking
// two threads) before it paints again where the last frame was, and a running
// readout makes that every tick; frames sent over the connection need no
// wait (bench/README.md has its price either way). A user's own choice stands.
void sendX11FramesOverTheConnection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

// What must happen before the toolkit starts, in the constructor's argument list.
int& beforeToolkit(int& argc)
{
    beforeStart = qInstallMessageHandler(holdWhileStarting);
    sendX11FramesOverTheConnection();
    return argc;
}
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(beforeToolkit(argc), argv)
{
    // Started: what the toolkit said meanwhile goes where it would have gone.
    qInstallMessageHandler(beforeStart);
    for (const HeldMessage& m : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        if (beforeStart)
            beforeStart(m.type, context, m.text);
        else
            qt_message_output(m.type, context, m.text);
    }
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

void Application::dispatch(const std::function<void()>& handler) { runHandler(handler, showException); }

int Application::runGuarded(const std::function<int()>& program) { return runProgram(program, showException); }

void Application::postQuit(int exitCode)
{
    QMetaObject::invokeMethod(qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

void Application::showException(std::exception_ptr error)
{
    const QString message = QString::fromStdString(exceptionMessage(error));
    if (errorSink())
        errorSink()(message);
    else if (!qApp)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    else
        QMessageBox::critical(nullptr, applicationDisplayName(), message);
}

void Application::setErrorSink(std::function<void(const QString&)> sink) { errorSink() = std::move(sink); }

}  // namespace platform::qt
