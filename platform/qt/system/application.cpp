#include "platform/qt/system/application.h"

#include "platform/core/handlers.h"
#include "platform/qt/controls/accessibility.h"
#include "platform/qt/controls/panel_style.h"
#include "platform/system.h"
#include "text/catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace platform::qt {

namespace {
Q_LOGGING_CATEGORY(lcLanguage, "kinovra.language")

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

// The names of the platform plug-ins the toolkit's loader reports in this form
// (its words in Qt 6), with the folder it names after them.
QList<std::pair<QString, QString>> reportedPlatforms(const QRegularExpression& form)
{
    QList<std::pair<QString, QString>> platforms;
    for (const HeldMessage& m : heldMessages) {
        const QRegularExpressionMatch match = form.match(m.text);
        if (m.category == "qt.qpa.plugin" && match.hasMatch())
            platforms.append({match.captured(1), match.captured(2)});
    }
    return platforms;
}

// Why the plug-in named by `name` cannot be loaded, looked for where the
// toolkit looks (its plug-in folders, then the one the loader names); empty
// when it loads.
QString loadError(const QString& name, const QString& folder)
{
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + "/platforms";
    if (!folder.isEmpty())
        folders << folder;
    for (const QString& path : std::as_const(folders)) {
        const QDir dir(path);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonArray keys =
                QPluginLoader(dir.filePath(file)).metaData().value("MetaData").toObject().value("Keys").toArray();
            if (!keys.toVariantList().contains(name))
                continue;
            // A library of its own: the loader's plug-in keeps its failure but not why.
            QLibrary library(dir.filePath(file));
            return library.load() ? QString() : library.errorString();
        }
    }
    return {};
}

// The plug-ins of the desktops the program is made for: when they start and
// fail, the desktop is out of reach.
bool isDesktopPlatform(const QString& name) { return name == "xcb" || name.startsWith("wayland"); }

// The one line that tells why the toolkit could not start, from its fatal
// message and what it said before: a platform plug-in not installed, one that
// cannot be loaded or one that failed to start is named; a desktop's own
// plug-in that found no desktop is a desktop out of reach.
QString startFailure(const QString& fatal)
{
    static const QRegularExpression notFound(R"re(^Could not find the Qt platform plugin "([^"]*)" in "([^"]*)")re");
    static const QRegularExpression notStarted(
        R"re(^Could not load the Qt platform plugin "([^"]*)" in "([^"]*)" even though it was found)re");
    static const QRegularExpression installed(R"(Available platform plugins are: ([^\n]*)\.)");
    const auto words = [](std::string_view czech) { return QString::fromUtf8(czech.data(), static_cast<qsizetype>(czech.size())); };
    const QString noDesktop = words(text::tr("nenašla grafické prostředí, potřebuje X11 nebo Wayland "
                                             "(needs a graphical desktop, X11 or Wayland, and found none)"));

    QStringList missing;
    for (const auto& [name, folder] : reportedPlatforms(notFound))
        missing << name;
    if (!missing.isEmpty()) {
        const QString names = "'" + missing.join("', '") + "'";
        if (const QRegularExpressionMatch match = installed.match(fatal); match.hasMatch())
            return words(text::tr("platforma Qt %1 není nainstalována (the Qt platform plugin %1 is not installed); "
                                  "nainstalované (installed): %2"))
                .arg(names, match.captured(1));
        return words(text::tr("platforma Qt %1 není nainstalována (the Qt platform plugin %1 is not installed)")).arg(names);
    }
    const QString notStartedLine = words(text::tr("platforma Qt '%1' se nespustila (the Qt platform plugin '%1' failed to start)"));
    const QList<std::pair<QString, QString>> tried = reportedPlatforms(notStarted);
    for (const auto& [name, folder] : tried) {
        if (const QString error = loadError(name, folder); !error.isEmpty())
            return words(text::tr("platformu Qt '%1' nelze načíst (cannot load the Qt platform plugin '%1'): %2"))
                .arg(name, error);
    }
    for (const auto& [name, folder] : tried) {
        if (!isDesktopPlatform(name))
            return notStartedLine.arg(name);
    }
    if (tried.isEmpty()) {
        // The plug-in itself gave up, in its own words: the one the user chose.
        for (const QString& choice : qEnvironmentVariable("QT_QPA_PLATFORM").split(';', Qt::SkipEmptyParts)) {
            if (const QString name = choice.section(':', 0, 0).toLower(); !isDesktopPlatform(name))
                return words(text::tr("platforma Qt '%1' se nespustila (the Qt platform plugin '%1' failed to start): %2"))
                    .arg(name, fatal.section('\n', 0, 0));
        }
    }
    return noDesktop;
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Fatal while starting: the platform cannot start. One line instead of
        // the toolkit's report and an abort.
        std::fprintf(stderr, "kinovra: %s\n", qUtf8Printable(startFailure(text)));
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
    translateToolkit();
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

void Application::translateToolkit()
{
    DecimalSeparator::refresh();  // numbers as the language writes them
    static QTranslator* installed = nullptr;
    const std::string_view code = text::language().code;
    const QLocale language(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete std::exchange(installed, nullptr);
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(language, "qtbase", "_", folder)) {
        installed = translator.release();
        QCoreApplication::installTranslator(installed);
    } else if (language.language() != QLocale::English) {
        qCInfo(lcLanguage, "no translation of the toolkit's dialogs for %s in %s; they stay in English",
               qUtf8Printable(language.name()), qUtf8Printable(folder));
    }
}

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
