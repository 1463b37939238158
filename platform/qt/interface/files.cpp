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
#include <string_view>

#include <unistd.h>

namespace platform {

void copyToClipboard(std::string_view utf8, std::string_view, std::function<void(bool copied)> done)
{
    QGuiApplication::clipboard()->setText(qt::fromUtf8(utf8));
    done(true);
}

namespace {

struct Failure {
    SavedFile::Problem problem = SavedFile::Problem::None;
    std::string systemWords;
};

// Why a file could not be written, and the system's own words.
Failure failureOf(const QSaveFile& file, int error)
{
    using Problem = SavedFile::Problem;
    const QFileInfo folder(QFileInfo(file.fileName()).absolutePath());
    const Problem problem = !folder.isDir()                                            ? Problem::FolderMissing
                            : error == EACCES || error == EPERM || error == EROFS    ? Problem::NotWritable
                            : error == ENOSPC || error == EDQUOT                      ? Problem::DiskFull
                                                                                      : Problem::WriteFailed;
    // A short write leaves the file's own words unset ("Unknown error").
    const QString system = error != 0 ? qt_error_string(error) : file.errorString();
    return {problem, system.toStdString()};
}

// Writes the bytes whole over the file at path, or leaves what was there as
// it was and no file beside it: no problem, else why. Every
// file the program writes goes through here. QSaveFile's commit flushes its
// buffer and syncs without looking at either, so a small file that does not
// fit would replace the old one cut short: writes go straight to the file
// and each step is checked before the rename.
Failure writeWhole(const QString& path, std::string_view bytes)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureOf(file, errno);
    const auto failed = [&file](int error) {
        Failure why = failureOf(file, error);
        file.cancelWriting();
        file.commit();  // cancelled: removes the file beside, keeps the old one
        return why;
    };
    errno = 0;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.flush())
        return failed(errno);
    // A file system that cannot sync says EINVAL; any other failure may have lost the bytes.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return failed(errno);
    errno = 0;
    if (!file.commit())
        return failureOf(file, errno);
    return {};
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
    const Failure failure = writeWhole(path, bytes);
    saved.problem = failure.problem;
    saved.systemWords = failure.systemWords;
    saved.outcome = saved.problem == SavedFile::Problem::None ? SavedFile::Outcome::Saved : SavedFile::Outcome::Failed;
    done(saved);
}

void showWarning(Window& parent, std::string_view title, std::string_view utf8)
{
    QMessageBox::warning(qt::widgetOf(&parent), qt::fromUtf8(title), qt::fromUtf8(utf8));
}

}  // namespace platform
