// Resources embedded in the program, found by type and name (":/TYPE/NAME").
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace platform {

// The bytes of a resource, empty if there is none. Uncompressed resources are
// returned as a view of the program's own data, valid for its whole life.
QByteArray resourceBytes(const QString& type, const QString& name);

QPixmap resourcePicture(const QString& name);

}  // namespace platform
