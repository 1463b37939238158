// The Qt back end's objects behind the toolkit-neutral interface: what each
// neutral type holds, and a way for tests and tools to reach the widget.
#pragma once

#include "platform/controls.h"
#include "platform/qt/controls/button.h"
#include "platform/qt/controls/table.h"
#include "platform/qt/controls/track_bar.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/drawing/colour.h"
#include "platform/qt/drawing/overlay.h"
#include "platform/qt/system/application.h"
#include "platform/qt/system/sound_player.h"
#include "platform/qt/system/timer.h"
#include "platform/qt/text/label.h"
#include "platform/system.h"

#include <QCheckBox>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <string_view>

struct platform::Control::Native {
    // The widget is its parent's child too, and may be deleted with it first.
    QPointer<QWidget> widget;
};

struct platform::Bitmap::Native {
    QPixmap pixmap;
};

struct platform::Overlay::Native {
    QPointer<qt::Overlay> overlay;
};

struct platform::SoundPlayer::Native {
    qt::SoundPlayer player;
};

namespace platform::qt {

inline QString fromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The widget a control made on this window lies on; none for a window of its own.
inline QWidget* widgetOf(const platform::Window* owner) { return owner ? owner->native().widget.data() : nullptr; }

QWidget* native(const platform::Control* control);
Label* native(const platform::Label* label);
Image* native(const platform::Image* image);
Marker* native(const platform::Shape* shape);
TrackBar* native(const platform::TrackBar* slider);
Button* native(const platform::Button* button);
CheckBox* native(const platform::CheckBox* box);
Table* native(const platform::Table* table);
Overlay* native(const platform::Overlay* overlay);
QPixmap pixmap(const platform::Bitmap& bitmap);
platform::Bitmap bitmap(const QPixmap& pixmap);

}  // namespace platform::qt
