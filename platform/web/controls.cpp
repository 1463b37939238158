// The panel's controls as page elements: real page controls for what the user
// operates, canvases showing the shared rasteriser's pixels for what is drawn.
#include "platform/core/marker.h"
#include "platform/core/placement.h"
#include "platform/core/text_fit.h"
#include "platform/web/native.h"
#include "platform/web/page.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace platform {

namespace web {

namespace {
// The surface of each living PageSurface by its element's number, not owned. The constructor
// enters it and the destructor takes it out, so rescaleSurfaces() never reaches a destroyed one.
std::map<int, DrawnSurface*>& surfaces()
{
    static std::map<int, DrawnSurface*> made;
    return made;
}
}  // namespace

// surface_ is declared last in the class, so id_ and controlSize_ are already set when it is given
// this object as its host.
PageSurface::PageSurface(int id, std::function<Size()> controlSize) : id_(id), controlSize_(std::move(controlSize))
{
    surfaces()[id_] = &surface_;
}

PageSurface::~PageSurface() { surfaces().erase(id_); }

double PageSurface::screenScale() const { return kinovra_scale(); }

void PageSurface::present(const RasterCanvas& canvas, const RasterCanvas::Box& changed)
{
    kinovra_canvas_show(id_, canvas.rgba(), canvas.deviceWidth(), canvas.deviceHeight(), changed.left, changed.top,
                        changed.right, changed.bottom);
}

// The page's scale changed.
void rescaleSurfaces()
{
    for (const auto& [id, surface] : surfaces()) {
        surface->followScreen();
        surface->flush();
    }
}

}  // namespace web

namespace {

std::unique_ptr<Control::Native> element(int id)
{
    auto n = std::make_unique<Control::Native>();
    n->id = id;
    return n;
}

// An element showing a drawn surface the element's size.
std::unique_ptr<Control::Native> drawnElement(int id)
{
    auto n = element(id);
    Control::Native& held = *n;
    // The lambda refers to the Native itself, not to the pointer n, which is moved out on return
    // while the object stays where it is. The surface belongs to that same Native, so the
    // reference lasts as long as it is needed, and the size is read afresh at each call.
    n->surface = std::make_unique<web::PageSurface>(id, [&held] { return SurfaceHost::Size{held.width, held.height}; });
    return n;
}

// A text fitted into a box by the shared rule, measured with the page's font.
FittedText fitted(const std::string& text, int pixels, bool bold, int width, int height)
{
    // The view is copied into a string because the page's function takes a terminated one, and a
    // view of part of a text has no terminator of its own.
    return fitText(
        text, pixels, width, height,
        [bold](std::string_view t, int p) { return kinovra_text_width(p, bold, std::string(t).c_str()); },
        [bold](int p) { return kinovra_font_height(p, bold); });
}

std::string joined(const std::vector<std::string>& lines, char between)
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i > 0 ? std::string(1, between) : "") + lines[i];
    return out;
}

// A label sized to its text, when it sizes itself; up to its limit, into
// which a longer text is fitted.
void fitText(Label& label)
{
    // Three ways out: a label that does not size itself just shows the text, one whose text is
    // within its limit takes the text's size, and a longer text is fitted by size and lines into
    // the limit.
    Control::Native& n = label.native();
    if (!n.autoSize) {
        kinovra_label_text(n.id, n.text.c_str());
        return;
    }
    const int width = kinovra_text_width(n.fontPixels, n.bold, n.text.c_str());
    if (n.limitWidth <= 0 || width <= n.limitWidth) {
        // Styled again only after a fitted text: a readout changes at every tick.
        if (n.styledPixels != n.fontPixels)
            kinovra_label_style(n.id, n.styledPixels = n.fontPixels, n.bold, n.transparent, n.textHeight);
        kinovra_label_text(n.id, n.text.c_str());
        label.resize(width, n.textHeight);
        return;
    }
    // The fitting works in whole pixels, so a font of 10 points, 13.33 px, is fitted from 13.
    const FittedText fit = fitted(n.text, static_cast<int>(n.fontPixels), n.bold, n.limitWidth, n.limitHeight);
    const int line = kinovra_font_height(fit.pixels, n.bold);
    int widest = 0;
    for (const std::string& l : fit.lines)
        widest = std::max(widest, kinovra_text_width(fit.pixels, n.bold, l.c_str()));
    // styledPixels keeps the size really shown. After a text fitted at 9 px in an 11 px label, the
    // next short text finds 9 and 11 different and puts the style back.
    kinovra_label_style(n.id, n.styledPixels = fit.pixels, n.bold, n.transparent, line);
    kinovra_label_text(n.id, joined(fit.lines, '\n').c_str());
    // A line still wider than the limit does not make the label wider than it.
    label.resize(std::min(widest, n.limitWidth), line * static_cast<int>(fit.lines.size()));
}

// A button's or check box's text fitted into its box: its width less the
// border, or less the box and its gap beside a check box's text. Where the
// text would be smaller or on more lines, as wide as its limit first.
void fitControlText(Control& control, int besideText, void (*show)(int, const char*))
{
    Control::Native& n = control.native();
    // The resize() below comes back here through the control's resized handler; the flag ends that
    // inner call.
    if (n.widening)
        return;
    // A width other than the one set here last came from outside and is the new designed width.
    // With 80 given and a limit of 120, a long text may widen the control to 120; the next text
    // finds 120 equal to widenedTo and starts from 80 again, so a short one narrows it back.
    if (n.designedWidth < 0 || n.width != n.widenedTo)
        n.designedWidth = n.width;  // given anew
    // A new control has width 0 and stops here; the resize that places it runs the fit.
    if (n.designedWidth <= 0)
        return;  // placed later
    const int designed = control.owner() ? static_cast<int>(control.owner()->native().fontPixels) : 11;
    const auto asDesigned = [designed](const FittedText& f) { return f.pixels == designed && f.lines.size() == 1; };
    FittedText fit = fitted(n.text, designed, false, n.designedWidth - besideText, n.height);
    int width = n.designedWidth;
    // The limit is tried once, at its full width, and the text is then fitted into that even if it
    // still has to shrink or break.
    if (!asDesigned(fit) && n.widthLimit > width) {
        width = n.widthLimit;
        fit = fitted(n.text, designed, false, width - besideText, n.height);
    }
    n.widening = true;
    n.widenedTo = width;
    control.resize(width, n.height);
    n.widening = false;
    kinovra_control_font(n.id, asDesigned(fit) ? 0 : fit.pixels, kinovra_font_height(fit.pixels, false));
    show(n.id, joined(fit.lines, '\n').c_str());
}

constexpr int kButtonBorders = 2 + 2;  // px, and a px inside each
// A check box 100 px wide thus leaves 83 px for its text.
constexpr int kBesideCheckText = 13 + 4;  // px: the box and the gap

// Every family the design names (Arial, MS Sans Serif) is shown in the
// Liberation Sans shipped with the page, which has Arial's metrics, as the
// desktop substitutes it.
void setLabelFont(Label& label, double pixels, bool bold)
{
    Control::Native& n = label.native();
    n.fontPixels = pixels;
    n.bold = bold;
    n.textHeight = kinovra_font_height(pixels, bold);
    // Styled before fitText(), which then finds styledPixels equal to the font's size and styles
    // again only if the text has to be fitted.
    kinovra_label_style(n.id, n.styledPixels = pixels, bold, n.transparent, n.textHeight);
    fitText(label);
}

}  // namespace

int Bitmap::width() const { return native_ ? native_->width : 0; }
int Bitmap::height() const { return native_ ? native_->height : 0; }

// ---- Label

Label::Label(Window* owner) : Control(owner, element(kinovra_label_create(web::idOf(owner))))
{
    // Also measures textHeight, which is 0 until a font is set and which fitText() uses as the
    // label's height.
    setFontPixels("MS Sans Serif", 11);
}

std::string Label::text() const { return native().text; }

void Label::setText(std::string_view utf8)
{
    Native& n = native();
    // An unchanged text costs no measuring and no call to the page.
    if (n.text == utf8)
        return;
    n.text = utf8;
    fitText(*this);
}

void Label::setChangesSpoken(bool on) { kinovra_label_spoken(native().id, on ? 1 : 0); }

void Label::setTransparent(bool on)
{
    Native& n = native();
    n.transparent = on;
    // This puts the label at its full font size, even if its text was fitted smaller, so fitText()
    // must follow to fit it again.
    kinovra_label_style(n.id, n.styledPixels = n.fontPixels, n.bold, on, n.textHeight);
    fitText(*this);
}

void Label::setAutoSize(bool on)
{
    native().autoSize = on;
    fitText(*this);
}

void Label::setLimit(int width, int height)
{
    native().limitWidth = width;
    native().limitHeight = height;
    fitText(*this);
}

void Label::setFontPixels(std::string_view, int pixels, bool bold) { setLabelFont(*this, pixels, bold); }

// Points at the page's 96 pixels to the inch, as the desktop's at 96 dpi.
void Label::setFontPoints(std::string_view, int points) { setLabelFont(*this, points * 96.0 / 72.0, false); }

// ---- Image

Image::Image(Window* owner) : Control(owner, drawnElement(kinovra_image_create(web::idOf(owner))))
{
    // tracksPointer is looked up at each report, so setTracksPointer() takes effect without
    // listening anew.
    web::listen(native().id, [this](web::Event e, int arg) {
        if (e == web::Event::LeftRelease)
            Application::dispatch([&] { leftReleased(arg != 0); });
        else if (e == web::Event::PointerMove && native().tracksPointer)
            Application::dispatch([this] { pointerMoved(); });
        else if (e == web::Event::PointerLeave && native().tracksPointer)
            Application::dispatch([this] { pointerLeft(); });
        else if (e == web::Event::Click)
            activated();
    });
}

void Image::setPicture(const Bitmap& picture)
{
    picture_ = picture;
    // An empty picture has no native object and goes to the page as number 0.
    kinovra_image_picture(native().id, picture.native() ? picture.native()->id : 0);
}

void Image::setTracksPointer(bool on) { native().tracksPointer = on; }
void Image::setPressable() { kinovra_pressable(native().id); }

// ---- Shape: the marker, drawn anew at each size.

Shape::Shape(Window* owner, model::Colour fill, model::Colour outline)
    : Control(owner, drawnElement(kinovra_image_create(web::idOf(owner))))
{
    // The colours are captured by value, as the painter runs long after the constructor's
    // arguments are gone.
    native().surface->surface().setPainter([fill, outline](RasterCanvas& c) { drawMarker(c, fill, outline); });
}

// ---- TrackBar, Button, CheckBox: the page's own controls.

TrackBar::TrackBar(Window* owner, Orientation orientation, int min, int max, int position, int tickEvery,
                   int pageSize)
    : Control(owner, element(kinovra_slider_create(web::idOf(owner), orientation == Orientation::Vertical, min, max,
                                                    position, tickEvery, pageSize)))
{
    // onChange is looked up when the report comes, so it may be set or replaced after
    // construction.
    web::listen(native().id, [this](web::Event e, int moved) {
        if (e == web::Event::Change && onChange)
            Application::dispatch([&] { onChange(moved); });
    });
}

void TrackBar::setSpokenRange(double min, double max, double) { kinovra_slider_range(native().id, min, max); }

void TrackBar::setSpokenValue(double value, std::string_view utf8)
{
    kinovra_slider_spoken(native().id, value, std::string(utf8).c_str());
}

Button::Button(Window* owner, std::string_view utf8)
    : Control(owner, element(kinovra_button_create(web::idOf(owner), std::string(utf8).c_str())))
{
    // Kept here as well as on the page, since each later fit starts from the whole text and not
    // from the lines shown.
    native().text = utf8;
    native().resized = [this] { fitControlText(*this, kButtonBorders, kinovra_button_text); };
    web::listen(native().id, [this](web::Event e, int) {
        if (e == web::Event::Click)
            Application::dispatch(onClick);
    });
}

void Button::setText(std::string_view utf8)
{
    native().text = utf8;
    // Sent whole first, because fitControlText() returns without showing anything while the button
    // has no width.
    kinovra_button_text(native().id, native().text.c_str());
    fitControlText(*this, kButtonBorders, kinovra_button_text);
}

void Button::setPressed(bool on) { kinovra_button_pressed(native().id, on ? 1 : 0); }

// ---- Table: the page shows the rows in view, asked for as it scrolls.

namespace {
constexpr int kTableLine = 15;  // px, a row's height

// The page draws the flight's mark by its word; none: the colour fills the cell.
const char* markWord(const std::optional<model::MarkShape>& mark)
{
    if (!mark)
        return "";
    switch (*mark) {
    case model::MarkShape::Circle: return "circle";
    case model::MarkShape::Square: return "square";
    case model::MarkShape::Triangle: return "triangle";
    }
    // Reached only by a value outside the enumeration, which is treated as no mark.
    return "";
}

// Tabs separate the fields of a row, and the headings; the caller ends each row with a newline.
std::string joined(const std::vector<std::string>& fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i > 0 ? "\t" : "") + fields[i];
    return out;
}
}  // namespace

Table::Table(Window* owner, const std::vector<std::string>& headings)
    : Control(owner, element(kinovra_table_create(web::idOf(owner), joined(headings).c_str(), kTableLine)))
{
    web::listen(native().id, [this](web::Event e, int arg) {
        if (e == web::Event::RowsWanted) {
            // The rows in view and one more, below a heading.
            const int lines = native().height / kTableLine + 1;
            // A table 150 px high gets 150 / 15 + 1 = 11 rows, starting at row arg. Without rowAt
            // the loop ends at once and the page is answered with an empty text.
            std::string text;
            for (int r = arg; r < arg + lines && rowAt; ++r) {
                const Row row = rowAt(static_cast<std::size_t>(r));
                // Three fields come before the cells, in this order: colour number, mark word,
                // which may be empty, and colour name.
                std::vector<std::string> fields{std::to_string(row.colour), markWord(row.mark), row.colourName};
                fields.insert(fields.end(), row.cells.begin(), row.cells.end());
                text += joined(fields) + "\n";
            }
            kinovra_table_rows(native().id, arg, text.c_str());
        } else if (e == web::Event::Selected && onSelect) {
            // The selection is one unbroken run: arg is its first row and the page is asked for
            // its last, so 3 and 5 give rows 3, 4 and 5. A negative arg leaves the list empty, and
            // onSelect is still called to tell of it.
            std::vector<std::size_t> rows;
            if (arg >= 0)
                for (int r = arg, last = kinovra_table_selection_last(native().id); r <= last; ++r)
                    rows.push_back(static_cast<std::size_t>(r));
            Application::dispatch([&] { onSelect(rows); });
        } else if (e == web::Event::CopyKey) {
            Application::dispatch(onCopy);
        }
    });
}

void Table::setRowCount(std::size_t rows)
{
    // Row numbers pass to the page as int, so a larger count is held at INT_MAX instead of
    // wrapping to a negative one.
    kinovra_table_count(native().id, static_cast<int>(std::min<std::size_t>(rows, INT_MAX)));
}

CheckBox::CheckBox(Window* owner, std::string_view utf8)
    : Control(owner, element(kinovra_checkbox_create(web::idOf(owner), std::string(utf8).c_str())))
{
    native().text = utf8;
    // The first fit happens when the check box is given its size, as before that it has no width
    // to fit into.
    native().resized = [this] { fitControlText(*this, kBesideCheckText, kinovra_checkbox_text); };
    web::listen(native().id, [this](web::Event e, int on) {
        if (e == web::Event::Toggle && onChange)
            Application::dispatch([&] { onChange(on != 0); });
    });
}

void CheckBox::setText(std::string_view utf8)
{
    native().text = utf8;
    // As with a button, the page has the new text even if the check box is not yet placed.
    kinovra_checkbox_text(native().id, native().text.c_str());
    fitControlText(*this, kBesideCheckText, kinovra_checkbox_text);
}

void CheckBox::setWidthLimit(int width)
{
    native().widthLimit = width;
    // Fitted again from the designed width, not the widened one, so a lower limit narrows the
    // check box as well. A limit no greater than the designed width allows no widening.
    fitControlText(*this, kBesideCheckText, kinovra_checkbox_text);
}

void CheckBox::setChecked(bool on) { kinovra_checkbox_checked(native().id, on); }

// ---- Overlay

Overlay::Overlay(Window* owner, int left, int top, int width, int height, model::Colour transparent)
    : Component(owner), native_(std::make_unique<Native>())
{
    // An overlay is a Component and not a Control, so it keeps its own place and size. The
    // surface's lambda refers to the Native on the heap, which native_ holds as long as the
    // surface exists.
    Native& n = *native_;
    n.id = kinovra_overlay_create(web::idOf(owner));
    n.x = left, n.y = top, n.width = width, n.height = height;
    n.surface = std::make_unique<web::PageSurface>(n.id, [&n] { return SurfaceHost::Size{n.width, n.height}; });
    n.surface->surface().setTransparentColour(transparent);
    kinovra_geometry(n.id, n.x, n.y, n.width, n.height);
}

// The page's element goes first; native_ is destroyed after this body, and its surface then leaves
// the register.
Overlay::~Overlay() { kinovra_destroy(native_->id); }

int Overlay::x() const { return native_->x; }
int Overlay::y() const { return native_->y; }
int Overlay::width() const { return native_->width; }
int Overlay::height() const { return native_->height; }

void Overlay::move(int left, int top)
{
    Native& n = *native_;
    // Held before the comparison, so a move that ends where the overlay already lies sends the
    // page nothing.
    left = heldPlacement(left);
    top = heldPlacement(top);
    if (left == n.x && top == n.y)
        return;
    n.x = left, n.y = top;
    kinovra_geometry(n.id, n.x, n.y, n.width, n.height);
}

void Overlay::setVisible(bool on)
{
    // Noted here so that isHidden() can answer without asking the page.
    native_->hidden = !on;
    kinovra_visible(native_->id, on);
}

bool Overlay::isHidden() const { return native_->hidden; }

// The surface is there from construction on, for an image through drawnElement() and for an
// overlay in its own constructor.
DrawnSurface& surfaceOf(const Image& image) { return image.native().surface->surface(); }
DrawnSurface& surfaceOf(const Overlay& overlay) { return overlay.native().surface->surface(); }

}  // namespace platform
