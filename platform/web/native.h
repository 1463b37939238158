// The browser back end's objects behind the toolkit-neutral interface: page
// elements known to the page script by number, and what the page tells them.
#pragma once

#include "platform/controls.h"
#include "platform/core/raster_canvas.h"
#include "platform/system.h"
#include "platform/web/page_codes.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::web {

// Routes the page's reports for element id to handler until unlisten; id 0
// is the page itself.
void listen(int id, std::function<void(Event, int)> handler);
void unlisten(int id);

// The element a control made on this window lies in; 0 for the page itself.
int idOf(const platform::Window* owner);

// A drawing surface shown on element id's canvas, drawn again whenever the
// page's scale changes; shows what changed on it.
void showSurface(int id, platform::RasterCanvas& canvas);
void forgetSurface(int id);
// Draws every surface shown again at the page's scale.
void rescaleSurfaces();

}  // namespace platform::web

struct platform::Control::Native {
    int id = 0;  // the page element's number
    int x = 0, y = 0, width = 0, height = 0;
    bool hidden = false;
    bool enabled = true;
    bool besideOwner = false;  // a window beside its owner, not fitted by its own size
    // A label's text and font.
    std::string text;
    double fontPixels = 11;
    bool bold = false;
    int textHeight = 0;
    bool autoSize = true;
    bool transparent = false;
    // An image's pointer reports, a picture's surface.
    bool tracksPointer = false;
    std::unique_ptr<platform::RasterCanvas> canvas;
    // Told when the size changes (the marker draws itself anew), and when
    // it is shown after being hidden (a window counts as activated).
    std::function<void()> resized;
    std::function<void()> shown;
};

struct platform::Bitmap::Native {
    int id = 0;  // the page's decoded picture
    int width = 0, height = 0;
};

struct platform::Overlay::Native {
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool hidden = false;
    model::Colour transparent = 0;
    std::unique_ptr<platform::RasterCanvas> canvas;
};
