// Components, controls and windows as page elements.
#include "platform/web/native.h"
#include "platform/web/page.h"

#include <emscripten.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

namespace web {

namespace {
std::unordered_map<int, std::function<void(Event, int)>>& listeners()
{
    static std::unordered_map<int, std::function<void(Event, int)>> all;
    return all;
}

// Windows by element, for the keys the page offers them.
std::unordered_map<int, Window*>& windows()
{
    static std::unordered_map<int, Window*> all;
    return all;
}

// A window covering the browser window, which changed size, density or
// zoom: laid out again, whether or not its size in designed pixels changed
// (a new size tells it).
void coverViewport(Window& window)
{
    const int w = window.width(), h = window.height();
    window.setGeometry(0, 0, kinovra_viewport_width(), kinovra_viewport_height());
    if (window.width() == w && window.height() == h)
        Application::dispatch(window.onResize);
}
}  // namespace

void listen(int id, std::function<void(Event, int)> handler) { listeners()[id] = std::move(handler); }
void unlisten(int id) { listeners().erase(id); }

int idOf(const Window* owner) { return owner ? owner->native().id : 0; }

}  // namespace web

Control::Control(Window* owner, std::unique_ptr<Native> native) : Component(owner), native_(std::move(native)) {}

Control::~Control()
{
    web::unlisten(native_->id);
    kinovra_destroy(native_->id);
}

int Control::x() const { return native_->x; }
int Control::y() const { return native_->y; }
int Control::width() const { return native_->width; }
int Control::height() const { return native_->height; }

void Control::setGeometry(int left, int top, int width, int height)
{
    Native& n = *native_;
    if (n.x == left && n.y == top && n.width == width && n.height == height)
        return;
    const bool newSize = n.width != width || n.height != height;
    n.x = left, n.y = top, n.width = std::max(width, 0), n.height = std::max(height, 0);
    kinovra_geometry(n.id, n.x, n.y, n.width, n.height);
    if (newSize && n.surface)
        n.surface->surface().resized();
    if (newSize && n.resized)
        n.resized();
}

void Control::setVisible(bool on)
{
    const bool wasHidden = native_->hidden;
    native_->hidden = !on;
    kinovra_visible(native_->id, on);
    if (on && wasHidden && native_->shown)
        native_->shown();
}

bool Control::isHidden() const { return native_->hidden; }

bool Control::isVisible() const
{
    for (const Control* c = this; c; c = c->owner())
        if (c->native_->hidden)
            return false;
    return true;
}

void Control::setEnabled(bool on)
{
    native_->enabled = on;
    kinovra_enabled(native_->id, on);
}

bool Control::isEnabled() const { return native_->enabled; }
void Control::setFocus() { kinovra_focus(native_->id); }
bool Control::hasFocus() const { return kinovra_has_focus(native_->id) != 0; }
void Control::raise() { kinovra_raise(native_->id); }
void Control::stackUnder(const Control& other) { kinovra_stack_under(native_->id, other.native_->id); }
void Control::setAccessibleName(std::string_view utf8)
{
    kinovra_accessible(native_->id, static_cast<int>(web::Accessible::Name), std::string(utf8).c_str());
}

void Control::setAccessibleDescription(std::string_view utf8)
{
    kinovra_accessible(native_->id, static_cast<int>(web::Accessible::Description), std::string(utf8).c_str());
}

void Control::setAccessibleRole(AccessibleRole role)
{
    if (role == AccessibleRole::Decoration)
        kinovra_accessible(native_->id, static_cast<int>(web::Accessible::Hidden), "true");
    else
        kinovra_accessible(native_->id, static_cast<int>(web::Accessible::Role),
                           role == AccessibleRole::Button ? "button" : "img");
}

void Control::setPointingCursor() { kinovra_pointing(native_->id); }

Window::Window(Window* owner, Placement placement)
    : Control(owner, std::make_unique<Native>(Native{
                         .id = kinovra_window_create(web::idOf(owner), placement == Placement::BesideOwner)}))
{
    // Shown counts as activated, as on desktops that do not activate new windows.
    native().shown = [this] { Application::dispatch(onActivate); };
    // A window given a new size lays itself out for it, as a desktop's does.
    native().resized = [this] { Application::dispatch(onResize); };
    web::windows()[native().id] = this;
    web::listen(native().id, [this](web::Event e, int) {
        if (e == web::Event::Activate)
            Application::dispatch(onActivate);
        else if (e == web::Event::Resize)
            web::coverViewport(*this);
    });
}

void Window::forgetNative()
{
    web::windows().erase(native().id);
    web::unlisten(native().id);
    native().shown = nullptr;
    native().resized = nullptr;
}

void Window::setTitle(std::string_view utf8) { kinovra_title(native().id, std::string(utf8).c_str()); }
void Window::setFixedSize(int width, int height) { resize(width, height); }
void Window::setBackground(model::Colour colour) { kinovra_window_background(native().id, colour); }

// Shown in the Liberation Sans shipped with the page, as every text.
void Window::setFont(std::string_view, int pixels)
{
    native().fontPixels = pixels;
    kinovra_window_font(native().id, pixels);
}

void Window::setTabOrder(std::initializer_list<const Control*> order)
{
    std::vector<int> ids;
    for (const Control* c : order)
        ids.push_back(c->native().id);
    kinovra_tab_order(ids.data(), static_cast<int>(ids.size()));
}

void Window::showCoveringScreen()
{
    kinovra_cover_screen(native().id);
    web::coverViewport(*this);
    show();
}

ScreenArea Window::screenArea() const
{
    return {kinovra_screen_width(), kinovra_screen_height(), kinovra_device_scale()};
}

// The backdrop holds as many designed pixels as the browser window at the
// new scale: its size follows at once, not at the next change of the window.
void Window::setScale(double scale)
{
    kinovra_set_scale(scale);
    setGeometry(0, 0, kinovra_viewport_width(), kinovra_viewport_height());
}

bool Window::hasFullScreenControl() { return kinovra_full_screen_enabled() != 0; }
// The browser draws at any scale.
double Window::minimumDeviceScale() { return 0; }

void Window::placeFullScreenControl(const std::optional<Box>& place)
{
    if (place)
        kinovra_full_screen_place(1, place->left, place->top, place->width, place->height);
    else
        kinovra_full_screen_place(0, 0, 0, 0, 0);
}

void Window::placeUpdateNote(const Box& place)
{
    kinovra_update_note_place(place.left, place.top, place.width, place.height);
}

void Window::activate() {}

void Window::close()
{
    if (isHidden())
        return;
    Application::dispatch(onClose);
    hide();
}

void Window::focusFirstControl() { kinovra_focus_first(native().id); }
bool Window::restoreFocus() { return kinovra_restore_focus(native().id) != 0; }

void Window::adoptNative(Window& panel) { kinovra_reparent(panel.native().id, native().id); }

void Window::announce(std::string_view utf8) { kinovra_announce(native().id, std::string(utf8).c_str()); }

}  // namespace platform

// A key the page offers a window (page_codes.h's KeyCode); 1 when it used it.
extern "C" EMSCRIPTEN_KEEPALIVE int kinovra_key(int id, int code)
{
    using platform::Key;
    static constexpr Key kKeys[] = {Key::Space, Key::FullStop, Key::M, Key::T, Key::Help, Key::Escape};
    const auto found = platform::web::windows().find(id);
    if (found == platform::web::windows().end() || code < 1 || code > static_cast<int>(std::size(kKeys)))
        return 0;
    platform::Window* window = found->second;
    bool used = false;
    if (window->onKey)
        platform::Application::dispatch([&] { used = window->onKey(kKeys[code - 1]); });
    return used ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE void kinovra_event(int id, int kind, int arg)
{
    auto& all = platform::web::listeners();
    const auto found = all.find(id);
    if (found == all.end())
        return;
    // A copy: the handler may end its own element.
    const auto handler = found->second;
    handler(static_cast<platform::web::Event>(kind), arg);
}
