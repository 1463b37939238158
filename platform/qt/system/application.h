// The application object: event loop, title, and a dispatcher that shows an
// exception escaping any handler in a standard error box and carries on.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

namespace platform::qt {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    void setTitle(const QString& title);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs an event handler; an exception escaping it is shown and the
    // program carries on. Handlers are run through here so that no exception
    // unwinds through the toolkit's own frames.
    static void dispatch(const std::function<void()>& handler);

    // Runs the program's start-up and event loop and returns its exit code;
    // an exception escaping them is shown, and the exit code is then 1.
    static int runGuarded(const std::function<int()>& program);

    // Asks the event loop to end with this exit code once pending events are done.
    static void postQuit(int exitCode);

    // The toolkit's own texts (its dialogs' buttons and labels) in the
    // language of ours, from the translations Debian ships; without them,
    // English.
    static void translateToolkit();

    // Shows the message of an exception (empty for one of unknown type).
    static void showException(std::exception_ptr error);

    // Where error messages go; a message box unless replaced (tests).
    static void setErrorSink(std::function<void(const QString&)> sink);

protected:
    bool event(QEvent* event) override;
};

}  // namespace platform::qt
