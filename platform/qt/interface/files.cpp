// The clipboard, saved files and warnings on Qt.
#include "platform/qt/interface/native.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

namespace platform {

void copyToClipboard(std::string_view utf8, std::string_view, std::function<void(bool copied)> done)
{
    QGuiApplication::clipboard()->setText(qt::fromUtf8(utf8));
    done(true);
}

namespace {

// Why a file could not be written, in the user's words; the system's own
// words (often English) follow in brackets for whoever helps.
std::string reasonWhy(const QSaveFile& file, int error)
{
    const QFileInfo folder(QFileInfo(file.fileName()).absolutePath());
    QString why;
    if (!folder.isDir())
        why = QString::fromUtf8("složka neexistuje");
    else if (error == EACCES || error == EPERM || error == EROFS)
        why = QString::fromUtf8("do složky nebo souboru nelze zapisovat");
    else if (error == ENOSPC || error == EDQUOT)
        why = QString::fromUtf8("na disku není dost místa");
    else
        why = QString::fromUtf8("zápis se nezdařil");
    return (why + " (" + file.errorString() + ")").toStdString();
}

// The user's documents folder, or the home folder where there is none.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

void saveFile(Window& parent, std::string_view title, std::string_view suggestedName, std::string bytes,
              std::function<void(const SavedFile&)> done)
{
    const QString path = QFileDialog::getSaveFileName(
        qt::widgetOf(&parent), qt::fromUtf8(title), QDir(documentsFolder()).filePath(qt::fromUtf8(suggestedName)),
        QString::fromUtf8("CSV (*.csv)"));
    SavedFile saved;
    if (path.isEmpty()) {
        done(saved);
        return;
    }
    saved.path = path.toStdString();
    // Written beside and renamed over it: a failure leaves any file there whole.
    QSaveFile file(path);
    errno = 0;
    bool ok = file.open(QIODevice::WriteOnly);
    int error = errno;
    if (ok) {
        ok = file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
        error = errno;
        ok = ok && file.commit();
        if (!ok && error == 0)
            error = errno;
    }
    if (ok) {
        saved.outcome = SavedFile::Outcome::Saved;
    } else {
        saved.outcome = SavedFile::Outcome::Failed;
        saved.reason = reasonWhy(file, error);
    }
    done(saved);
}

void showWarning(Window& parent, std::string_view title, std::string_view utf8)
{
    QMessageBox::warning(qt::widgetOf(&parent), qt::fromUtf8(title), qt::fromUtf8(utf8));
}

}  // namespace platform
