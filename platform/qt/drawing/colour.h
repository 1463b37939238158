// The model's 0x00BBGGRR colours as the toolkit's, and back.
#pragma once

#include "model/surface.h"

#include <QColor>

namespace platform::qt {

inline QColor toQColor(model::Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

inline model::Colour fromQColor(QColor c)
{
    return static_cast<model::Colour>(c.red()) | static_cast<model::Colour>(c.green()) << 8 |
           static_cast<model::Colour>(c.blue()) << 16;
}

}  // namespace platform::qt
