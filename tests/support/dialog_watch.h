// A modal dialog answered as a user would, from the event loop it runs in.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the first dialog of this kind shown; after the deadline any modal
// dialog is rejected, so that nothing waits for ever. The watch ends with its
// owner, or when deleted.
template <typename Dialog>
QTimer* whenShown(QObject* owner, std::function<void(Dialog*)> act, bool* seen)
{
    auto* poll = new QTimer(owner);
    const QDeadlineTimer deadline(30'000);
    QObject::connect(poll, &QTimer::timeout, [poll, act, seen, deadline] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible()) {
                poll->deleteLater();
                *seen = true;
                act(d);
                return;
            }
        if (deadline.hasExpired()) {
            poll->deleteLater();
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        }
    });
    poll->start(10);
    return poll;
}

// The file a user picks: the folder first, then the name typed. A whole path
// given at once changes the folder only once the dialog's model has read it,
// so a dialog accepted at once could save under the old folder.
inline void chooseFile(QFileDialog* dialog, const QString& path)
{
    const QFileInfo file(path);
    dialog->setDirectory(file.absolutePath());
    dialog->selectFile(file.fileName());
}
