// The panel's controls on Qt widgets.
#include "platform/qt/interface/native.h"

#include "platform/core/placement.h"

#include <QFont>
#include <QSignalBlocker>

#include <utility>

namespace platform {

namespace {

// Builds each neutral control on one Qt widget: the constructor makes it on the owner's widget and
// passes it to Control, whose destructor deletes it. Calls from the program go down through
// qt::native(), which gives the held pointer back as the type made here. Events come up through
// handlers set on the widget, which capture this and call the control's callbacks. Overlay works
// alike but is a Component, with a Native and destructor of its own.
std::unique_ptr<Control::Native> hold(QWidget* widget)
{
    return std::make_unique<Control::Native>(Control::Native{widget});
}

}  // namespace

int Bitmap::width() const { return native_ ? native_->pixmap.width() : 0; }
int Bitmap::height() const { return native_ ? native_->pixmap.height() : 0; }

Label::Label(Window* owner) : Control(owner, hold(new qt::Label(qt::widgetOf(owner)))) {}

std::string Label::text() const { return qt::native(this)->text().toStdString(); }
void Label::setText(std::string_view utf8) { qt::native(this)->setText(qt::fromUtf8(utf8)); }
void Label::setChangesSpoken(bool on) { qt::native(this)->setChangesSpoken(on); }
void Label::setTransparent(bool on) { qt::native(this)->setTransparent(on); }
void Label::setAutoSize(bool on) { qt::native(this)->setAutoSize(on); }
void Label::setLimit(int width, int height) { qt::native(this)->setLimit(QSize(width, height)); }

void Label::setFontPixels(std::string_view family, int pixels, bool bold)
{
    qt::native(this)->setFontPixels(qt::fromUtf8(family), pixels, bold);
}

// Points scale with the logical resolution, unlike the pixel size above: 12 points are 16 pixels
// at 96 dots per inch.
void Label::setFontPoints(std::string_view family, int points)
{
    QFont font(qt::fromUtf8(family));
    font.setPointSize(points);
    qt::native(this)->setFont(font);
}

Image::Image(Window* owner) : Control(owner, hold(new qt::Image(qt::widgetOf(owner))))
{
    qt::native(this)->onLeftRelease = [this](bool inside) { leftReleased(inside); };
    qt::native(this)->onActivate = [this] { activated(); };
}

void Image::setPicture(const Bitmap& picture)
{
    picture_ = picture;
    qt::native(this)->setPicture(qt::pixmap(picture));
}


void Image::setTracksPointer(bool on)
{
    qt::Image* image = qt::native(this);
    image->setMouseTracking(on);
    if (on) {
        image->onPointerMove = [this] { pointerMoved(); };
        image->onPointerLeave = [this] { pointerLeft(); };
    } else {
        // Without tracking Qt still reports moves while a button is held, and the pointer leaving
        // at any time, so the handlers have to go as well.
        image->onPointerMove = nullptr;
        image->onPointerLeave = nullptr;
    }
}

void Image::setPressable() { qt::native(this)->setPressable(); }

// The widget is a qt::Marker, not a qt::Shape, and native() below casts to Marker: the two must
// change together.
Shape::Shape(Window* owner, model::Colour fill, model::Colour outline)
    : Control(owner, hold(new qt::Marker(qt::widgetOf(owner), fill, outline)))
{
}

TrackBar::TrackBar(Window* owner, Orientation orientation, int min, int max, int position, int tickEvery,
                   int pageSize)
    : Control(owner, hold(new qt::TrackBar(qt::widgetOf(owner),
                                           orientation == Orientation::Vertical ? Qt::Vertical : Qt::Horizontal,
                                           min, max, position, tickEvery, pageSize)))
{
    // The toolkit's control runs this through the dispatcher already.
    qt::native(this)->onChange = [this](int moved) {
        // Looked up at each change, so onChange may be set or replaced after construction. The
        // starting position is given before this handler exists and is not reported.
        if (onChange)
            onChange(moved);
    };
}

void TrackBar::setSpokenRange(double min, double max, double step) { qt::native(this)->setSpokenRange(min, max, step); }

void TrackBar::setSpokenValue(double value, std::string_view utf8)
{
    qt::native(this)->setSpokenValue(value, qt::fromUtf8(utf8));
}

Button::Button(Window* owner, std::string_view utf8)
    : Control(owner, hold(new qt::Button(qt::widgetOf(owner), qt::fromUtf8(utf8))))
{
    qt::native(this)->onClick = [this] {
        if (onClick)
            onClick();
    };
}

void Button::setText(std::string_view utf8) { qt::native(this)->setWholeText(qt::fromUtf8(utf8)); }

// The first call makes the button a toggle for good. That has to come before setChecked, which has
// no effect on a button that is not checkable.
void Button::setPressed(bool on)
{
    qt::Button* b = qt::native(this);
    b->setCheckable(true);  // said as a toggle button, pressed or not
    // Blocked to the end of the scope, so a state set by the program is not signalled as a change.
    const QSignalBlocker quiet(b);
    b->setChecked(on);
}

Table::Table(Window* owner, const std::vector<std::string>& headings)
    : Control(owner, hold(new qt::Table(qt::widgetOf(owner), headings)))
{
    qt::Table* t = qt::native(this);
    // The table asks for a row's contents by index; while rowAt is unset it gets an empty Row.
    t->rows().rowAt = [this](std::size_t row) { return rowAt ? rowAt(row) : Row{}; };
    t->onSelect = [this](const std::vector<std::size_t>& rows) {
        if (onSelect)
            onSelect(rows);
    };
    t->onCopy = [this] {
        if (onCopy)
            onCopy();
    };
}

void Table::setRowCount(std::size_t rows) { qt::native(this)->setRowCount(rows); }

CheckBox::CheckBox(Window* owner, std::string_view utf8)
    : Control(owner, hold(new qt::CheckBox(qt::fromUtf8(utf8), qt::widgetOf(owner))))
{
    // A plain Qt signal, so dispatch is called here. The inner lambda borrows checked by reference
    // and relies on dispatch running it before returning. The connection ends with the widget.
    QObject::connect(qt::native(this), &QCheckBox::toggled, [this](bool checked) {
        if (onChange)
            Application::dispatch([&] { onChange(checked); });
    });
}

void CheckBox::setText(std::string_view utf8) { qt::native(this)->setWholeText(qt::fromUtf8(utf8)); }

void CheckBox::setWidthLimit(int width) { qt::native(this)->setWidthLimit(width); }

void CheckBox::setChecked(bool on)
{
    // Without the block, toggled would call onChange for a value the program set itself.
    const QSignalBlocker quiet(qt::native(this));
    qt::native(this)->setChecked(on);
}

Overlay::Overlay(Window* owner, int left, int top, int width, int height, model::Colour transparent)
    : Component(owner),
      native_(std::make_unique<Native>(
          Native{new qt::Overlay(qt::widgetOf(owner), QRect(left, top, width, height), transparent)}))
{
}

// The overlay may have been deleted with its parent widget first; the QPointer is then null and
// delete does nothing.
Overlay::~Overlay() { delete native_->overlay.data(); }

int Overlay::x() const { return native_->overlay->x(); }
int Overlay::y() const { return native_->overlay->y(); }
int Overlay::width() const { return native_->overlay->width(); }
int Overlay::height() const { return native_->overlay->height(); }
// Afterwards x() and y() report what heldPlacement returned, not necessarily the arguments.
void Overlay::move(int left, int top) { native_->overlay->move(heldPlacement(left), heldPlacement(top)); }
void Overlay::setVisible(bool on) { native_->overlay->setVisible(on); }
bool Overlay::isHidden() const { return native_->overlay->isHidden(); }

DrawnSurface& surfaceOf(const Image& image) { return qt::native(&image)->surface(); }
DrawnSurface& surfaceOf(const Overlay& overlay) { return overlay.native().overlay->surface(); }

namespace qt {

// These casts are unchecked: each is right because the matching constructor above made that very
// type. Once Qt has deleted the widget they return null.
Label* native(const platform::Label* label) { return static_cast<Label*>(label->native().widget.data()); }
Image* native(const platform::Image* image) { return static_cast<Image*>(image->native().widget.data()); }
Marker* native(const platform::Shape* shape) { return static_cast<Marker*>(shape->native().widget.data()); }
TrackBar* native(const platform::TrackBar* slider) { return static_cast<TrackBar*>(slider->native().widget.data()); }
Button* native(const platform::Button* button) { return static_cast<Button*>(button->native().widget.data()); }
CheckBox* native(const platform::CheckBox* box) { return static_cast<CheckBox*>(box->native().widget.data()); }
Table* native(const platform::Table* table) { return static_cast<Table*>(table->native().widget.data()); }
Overlay* native(const platform::Overlay* overlay) { return overlay->native().overlay; }
// A Bitmap without a native part gives a null pixmap, which measures 0 by 0 just as the Bitmap
// does.
QPixmap pixmap(const platform::Bitmap& bitmap) { return bitmap.native() ? bitmap.native()->pixmap : QPixmap(); }

platform::Bitmap bitmap(const QPixmap& pixmap)
{
    return platform::Bitmap(std::make_shared<const platform::Bitmap::Native>(platform::Bitmap::Native{pixmap}));
}

}  // namespace qt

}  // namespace platform
