/*
 * Finds embedded resources by a path built from type and name, and hands them back as plain bytes
 * or a decoded picture.
 */
#include "platform/qt/system/resources.h"

#include <QResource>

namespace platform {

QByteArray resourceBytes(const QString& type, const QString& name)
{
    const QResource resource(QStringLiteral(":/%1/%2").arg(type, name));
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    return resource.uncompressedData();
}

QPixmap resourcePicture(const QString& name)
{
    // A name not found gives a null pixmap.
    return QPixmap(QStringLiteral(":/PICTURE/%1").arg(name));
}

}  // namespace platform
