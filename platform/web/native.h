// The browser back end's objects behind the toolkit-neutral interface: page
// elements known to the page script by number, and what the page tells them.
#pragma once

#include "platform/controls.h"
#include "platform/core/raster_canvas.h"
#include "platform/system.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::web {

// What the page reports to an element (page.js sends the same numbers).
enum class Event : int {
    Change = 1,       // a slider's value
    Click = 2,        // a button, an image clicked
    PointerMove = 3,  // over an image
    PointerLeave = 4,
    LeftRelease = 5,  // arg: 1 when released inside
    Activate = 6,     // a window shown or focused
    Resize = 7,       // the backdrop with the browser window
    Timer = 8,
};

// Routes the page's reports for element id to handler until unlisten.
void listen(int id, std::function<void(Event, int)> handler);
void unlisten(int id);

// The element a control made on this window lies in; 0 for the page itself.
int idOf(const platform::Window* owner);

}  // namespace platform::web

struct platform::Control::Native {
    int id = 0;  // the page element's number
    int x = 0, y = 0, width = 0, height = 0;
    bool hidden = false;
    bool enabled = true;
    // A label's text and font; a picture's drawing surface.
    std::string text;
    std::string font;  // CSS shorthand
    int textHeight = 0;
    bool autoSize = true;
    bool transparent = false;
    bool tracksPointer = false;
    int describes = 0;  // a label's text is that control's value text
    std::unique_ptr<platform::RasterCanvas> canvas;
    // Told when the size changes (the marker draws itself anew), and when
    // it is shown after being hidden (a window counts as activated).
    std::function<void()> resized;
    std::function<void()> shown;
};

struct platform::Bitmap::Native {
    int id = 0;  // the page's picture
    int width = 0, height = 0;
};

struct platform::Overlay::Native {
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool hidden = false;
    model::Colour transparent = 0;
    std::unique_ptr<platform::RasterCanvas> canvas;
};
