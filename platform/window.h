// What the panel and the shell are built of, whatever the toolkit: components
// owned by a window, controls placed on it in pixels, and windows, which are
// controls holding others. A back end (Qt on the desktop, the page in a
// browser) gives each its native object; the interface names none of them.
#pragma once

#include "model/surface.h"
#include "platform/core/screen_layout.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Window;

// Owned by its window, which deletes it with itself; without an owner, by
// whoever made it.
class Component {
public:
    explicit Component(Window* owner);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Window* owner() const { return owner_; }

protected:
    // Passes it into another owner's keeping.
    void changeOwner(Window* owner);

private:
    friend class Window;
    Window* owner_;
};

// Places far off the window are held inside this range; they stay invisible.
constexpr int kPlacementLimit = 1 << 24;  // px

// Decoration: shown only; a screen reader neither lists nor reads it.
enum class AccessibleRole { Button, Graphic, Decoration };

// A rectangle on its window, in the window's pixels, in the stacking order
// of creation (later ones above).
class Control : public Component {
public:
    // The back end's object (a widget, a page element).
    struct Native;

    ~Control() override;

    int x() const;
    int y() const;
    int width() const;
    int height() const;
    // Places far off are held within kPlacementLimit.
    void move(int left, int top);
    void resize(int width, int height);
    void setGeometry(int left, int top, int width, int height);

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setVisible(bool on);
    // Hidden by itself, whatever its window.
    bool isHidden() const;
    // Shown, and so is every window it lies on.
    bool isVisible() const;
    void setEnabled(bool on);
    bool isEnabled() const;
    // The keyboard focus, taken by a shown, enabled control.
    void setFocus();
    bool hasFocus() const;
    void raise();
    void stackUnder(const Control& other);

    // What a screen reader says of it.
    void setAccessibleName(std::string_view utf8);
    void setAccessibleDescription(std::string_view utf8);
    void setAccessibleRole(AccessibleRole role);
    // The pointer shows that a click does something.
    void setPointingCursor();

    Native& native() const { return *native_; }

protected:
    Control(Window* owner, std::unique_ptr<Native> native);

private:
    std::unique_ptr<Native> native_;
};

// Keys a window takes whatever control has the focus: Space, the full stop,
// the letters M and T in either case, "?" or F1, and Esc.
enum class Key { Space, FullStop, M, T, Help, Escape };

// Where a window with an owner stands: lying on it as a panel, or as a panel
// beside that one, which the keyboard reaches after it.
enum class Placement { OnOwner, BesideOwner };

// The screen a window lies on (the browser window, on the page).
struct ScreenArea {
    double width, height;  // the system's pixels
    double deviceScale;    // device pixels in one of them
};

// A window: on its own, frameless, or with an owner as its placement says.
class Window : public Control {
public:
    explicit Window(Window* owner, Placement placement = Placement::OnOwner);
    ~Window() override;

    void setTitle(std::string_view utf8);
    void setFixedSize(int width, int height);
    // Filled with this colour; the designed light look for its controls.
    void setBackground(model::Colour colour);
    // The font its controls take unless given one.
    void setFont(std::string_view family, int pixels);
    // Keyboard focus moves through these in this order.
    void setTabOrder(std::initializer_list<const Control*> order);

    // Full screen, and following the screen when it changes (onResize is
    // told, also when the window moves to another screen).
    void showCoveringScreen();
    ScreenArea screenArea() const;
    // Everything on it shown at this many of the system's pixels per
    // designed pixel; its size, in designed pixels, follows.
    void setScale(double scale);
    // The page's full-screen control, where the browser has one: placed in
    // designed pixels, or hidden.
    static bool hasFullScreenControl();
    // The fewest device pixels per designed pixel this face draws at.
    static double minimumDeviceScale();
    void placeFullScreenControl(const std::optional<Box>& place);
    // The page's offer of its new version, when it shows: in designed pixels.
    void placeUpdateNote(const Box& place);
    // Asks to be the window the user works in.
    void activate();
    // Asks to close, as the desktop's close shortcut does.
    void close();
    // The first enabled control in the tab order takes the keyboard focus.
    void focusFirstControl();
    // The control that had the focus takes it again; false when none
    // had it or it is disabled now.
    bool restoreFocus();
    // Takes another window as a panel lying on this one, and owns it.
    void adopt(Window& panel);
    // Said by a screen reader when it is free (a polite live region), and
    // shown nowhere; the same text said again is said again.
    void announce(std::string_view utf8);

    // Told when it closes (it then closes), when it becomes active or is
    // shown, and when its size changes.
    std::function<void()> onClose;
    std::function<void()> onActivate;
    std::function<void()> onResize;
    // Told of those keys pressed in its window (its owner's, for a panel)
    // before the focused control is; true when used, and the control then
    // never gets it. A focused button, check box or pressable picture keeps
    // Space for itself, and keys held with Ctrl, Alt or the system key are
    // never offered.
    std::function<bool(Key)> onKey;

private:
    friend class Component;
    // The back end's part: its window stops reporting to this one; the
    // panel's native window moves onto this one's.
    void forgetNative();
    void adoptNative(Window& panel);

    std::vector<Component*> owned_;
    std::vector<const Control*> tabOrder_;  // its own controls, as set
};

}  // namespace platform
