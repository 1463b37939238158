// Components, controls and windows on Qt widgets.
#include "platform/qt/interface/native.h"

#include "platform/qt/controls/accessibility.h"
#include "platform/qt/controls/announcer.h"
#include "platform/qt/controls/panel_style.h"
#include "platform/qt/system/screen_factor.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {

namespace {

// The window's key for a key press in it; Space only where no button-like
// control has the focus (a slider, or nothing but the window).
std::optional<Key> windowKey(const QKeyEvent& e, const QWidget& receiver)
{
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (e.key()) {
    case Qt::Key_Space:
        if (qobject_cast<const QAbstractSlider*>(&receiver) || receiver.isWindow())
            return Key::Space;
        return std::nullopt;
    case Qt::Key_Period: return Key::FullStop;
    case Qt::Key_M: return Key::M;
    case Qt::Key_T: return Key::T;
    case Qt::Key_F1:
    case Qt::Key_Question: return Key::Help;
    case Qt::Key_Escape: return Key::Escape;
    default: return std::nullopt;
    }
}

class WindowWidget;
WindowWidget* keyWindow(const QWidget* receiver);

// A window's widget: tells its neutral window what happens to it.
class WindowWidget : public QWidget {
public:
    WindowWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
    {
        // Keys reach the focused control first: they are looked at on the way.
        qApp->installEventFilter(this);
    }

    Window* window = nullptr;  // none once that is being destroyed

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !window || !window->onKey || !watched->isWidgetType())
            return false;
        const auto* receiver = static_cast<QWidget*>(watched);
        if (receiver->window() != QWidget::window() || keyWindow(receiver) != this)
            return false;
        const std::optional<Key> key = windowKey(*static_cast<QKeyEvent*>(event), *receiver);
        if (!key)
            return false;
        bool used = false;
        Application::dispatch([&] { used = window->onKey(*key); });
        return used;
    }
    bool event(QEvent* event) override
    {
        const bool handled = QWidget::event(event);
        // Not every desktop activates a new window (Wayland compositors, focus
        // stealing prevention): being shown is enough to count as activated.
        if (window && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show))
            Application::dispatch(window->onActivate);
        return handled;
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (window)
            Application::dispatch(window->onResize);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (window)
            Application::dispatch(window->onClose);
        event->accept();
    }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange)
            DecimalSeparator::refresh();
        QWidget::changeEvent(event);
    }
};

// Whose keys they are: the innermost panel the receiver lies on that takes
// keys, else, on a window of its own, the first of its panels that does.
WindowWidget* keyWindow(const QWidget* receiver)
{
    const auto takesKeys = [](const QWidget* w) {
        const auto* ww = dynamic_cast<const WindowWidget*>(w);
        return ww && ww->window && ww->window->onKey ? const_cast<WindowWidget*>(ww) : nullptr;
    };
    for (const QWidget* w = receiver; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (WindowWidget* ww = takesKeys(w))
            return ww;
    }
    for (QWidget* child : receiver->window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (WindowWidget* ww = takesKeys(child))
            return ww;
    }
    return nullptr;
}

// Lying on its owner as a panel (beside another one or not), or a frameless
// window of its own.
WindowWidget* makeWindowWidget(Window* owner)
{
    return owner ? new WindowWidget(qt::widgetOf(owner), Qt::Widget)
                 : new WindowWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
}

}  // namespace

Control::Control(Window* owner, std::unique_ptr<Native> native) : Component(owner), native_(std::move(native)) {}

Control::~Control() { delete native_->widget.data(); }

int Control::x() const { return native_->widget->x(); }
int Control::y() const { return native_->widget->y(); }
int Control::width() const { return native_->widget->width(); }
int Control::height() const { return native_->widget->height(); }

void Control::setGeometry(int left, int top, int width, int height)
{
    native_->widget->setGeometry(left, top, width, height);
}

void Control::setVisible(bool on) { native_->widget->setVisible(on); }
bool Control::isHidden() const { return native_->widget->isHidden(); }
bool Control::isVisible() const { return native_->widget->isVisible(); }
void Control::setEnabled(bool on) { native_->widget->setEnabled(on); }
bool Control::isEnabled() const { return native_->widget->isEnabled(); }
void Control::setFocus() { native_->widget->setFocus(Qt::OtherFocusReason); }
// The window's focus, even while another window is active.
bool Control::hasFocus() const { return native_->widget->window()->focusWidget() == native_->widget; }
void Control::raise() { native_->widget->raise(); }
void Control::stackUnder(const Control& other) { native_->widget->stackUnder(other.native_->widget); }

void Control::setAccessibleName(std::string_view utf8)
{
    native_->widget->setAccessibleName(qt::fromUtf8(utf8));
}

void Control::setAccessibleDescription(std::string_view utf8)
{
    native_->widget->setAccessibleDescription(qt::fromUtf8(utf8));
}

void Control::setAccessibleRole(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Button: qt::setAccessibleRole(native_->widget, QAccessible::Button); break;
    case AccessibleRole::Graphic: qt::setAccessibleRole(native_->widget, QAccessible::Graphic); break;
    case AccessibleRole::Decoration: qt::setDecorative(native_->widget); break;
    }
}

void Control::setPointingCursor() { native_->widget->setCursor(Qt::PointingHandCursor); }

Window::Window(Window* owner, Placement placement)
    : Control(owner, std::make_unique<Native>(Native{makeWindowWidget(owner)}))
{
    static_cast<WindowWidget*>(native().widget.data())->window = this;
    // A panel beside the panel changes at every tick too: a native window of
    // its own, so the toolkit does not join what changes on the two into one
    // rectangle reaching across both.
    if (placement == Placement::BesideOwner)
        native().widget->setAttribute(Qt::WA_NativeWindow);
}

void Window::forgetNative()
{
    if (auto* w = static_cast<WindowWidget*>(native().widget.data()))
        w->window = nullptr;
}

void Window::setTitle(std::string_view utf8)
{
    native().widget->setWindowTitle(qt::fromUtf8(utf8));
}

void Window::setFixedSize(int width, int height) { native().widget->setFixedSize(width, height); }

void Window::setBackground(model::Colour colour)
{
    native().widget->setPalette(qt::PanelStyle::paletteWithWindow(qt::toQColor(colour)));
    native().widget->setAutoFillBackground(true);
}

void Window::setFont(std::string_view family, int pixels)
{
    // Every attribute set, so no per-class font of a desktop theme replaces it.
    QFont font(qt::fromUtf8(family));
    font.setPixelSize(pixels);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    native().widget->setFont(font);
}

void Window::setTabOrder(std::initializer_list<const Control*> order)
{
    tabOrder_.assign(order);
    const Control* previous = nullptr;
    for (const Control* control : order) {
        if (previous)
            QWidget::setTabOrder(previous->native().widget, control->native().widget);
        previous = control;
    }
}

void Window::showCoveringScreen()
{
    QWidget* w = native().widget;
    // Without a window manager to honour full screen, the window itself takes
    // the screen's geometry and follows it when the screen changes.
    w->setGeometry(w->screen()->geometry());
    w->showFullScreen();
    const auto follow = [w](QScreen* s) {
        QObject::connect(s, &QScreen::geometryChanged, w, [w](const QRect& g) {
            if (w->isFullScreen())
                w->setGeometry(g);
        });
    };
    follow(w->screen());
    // Moved to another screen (a whiteboard's): laid out for that one.
    QObject::connect(w->windowHandle(), &QWindow::screenChanged, w, [this, w, follow](QScreen* s) {
        if (!s)
            return;
        follow(s);
        if (w->isFullScreen())
            w->setGeometry(s->geometry());
        Application::dispatch(onResize);
    });
}

// The screen as the system has it, without the factor this program added:
// from its device pixels. The toolkit's own are whole ones at the factor
// (1366 × 768 device pixels are 1164 × 655 at 1.1733, which are 1365.8 ×
// 768.5 again), and the scale made from them drifted from the one before.
ScreenArea Window::screenArea() const
{
    const QScreen* s = native().widget->screen();
    const double system = s->devicePixelRatio() / qt::screenFactor(s);
    const QSize device = s->handle()->geometry().size();
    return {device.width() / system, device.height() / system, system};
}

void Window::setScale(double scale) { qt::setScreenFactor(native().widget->screen(), scale); }

bool Window::hasFullScreenControl() { return false; }
// The toolkit's painter never scales below its device pixels.
double Window::minimumDeviceScale() { return 1; }
void Window::placeFullScreenControl(const std::optional<Box>&) {}
void Window::placeUpdateNote(const Box&) {}  // the package brings a new version, not the program

void Window::activate() { native().widget->activateWindow(); }

void Window::close() { native().widget->close(); }

void Window::focusFirstControl()
{
    QWidget* self = native().widget;
    // The focus chain also holds controls made before the ordered ones.
    for (const Control* control : tabOrder_) {
        QWidget* w = control->native().widget;
        if (w->isEnabled() && w->isVisibleTo(self) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    for (QWidget* w = self->nextInFocusChain(); w != self && self->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (w->isEnabled() && w->isVisibleTo(self) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool Window::restoreFocus()
{
    QWidget* focus = native().widget->focusWidget();
    if (focus == nullptr || !focus->isEnabled())
        return false;
    focus->setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

// A window of its own becomes a plain child, hidden until shown.
void Window::adoptNative(Window& panel) { panel.native().widget->setParent(native().widget); }

void Window::announce(std::string_view utf8)
{
    QWidget* window = native().widget;
    auto* announcer = window->findChild<qt::Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new qt::Announcer(window);
    announcer->say(qt::fromUtf8(utf8));
}

namespace qt {

QWidget* native(const platform::Control* control) { return control->native().widget; }

}  // namespace qt

}  // namespace platform
