// The browser back end's objects behind the toolkit-neutral interface: page
// elements known to the page script by number, and what the page tells them.
#pragma once

#include "platform/controls.h"
#include "platform/core/drawn_surface.h"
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

// A drawn surface presented on element id's canvas.
class PageSurface final : private platform::SurfaceHost {
public:
    PageSurface(int id, std::function<Size()> controlSize);
    ~PageSurface();
    PageSurface(const PageSurface&) = delete;
    PageSurface& operator=(const PageSurface&) = delete;

    platform::DrawnSurface& surface() { return surface_; }

private:
    Size controlSize() const override { return controlSize_(); }
    double screenScale() const override;
    void present(const platform::RasterCanvas& canvas, const platform::RasterCanvas::Box& changed) override;

    int id_;
    std::function<Size()> controlSize_;
    platform::DrawnSurface surface_{*this};
};

// Draws every surface made again at the page's scale, and shows it.
void rescaleSurfaces();

}  // namespace platform::web

struct platform::Control::Native {
    int id = 0;  // the page element's number
    int x = 0, y = 0, width = 0, height = 0;
    bool hidden = false;
    bool enabled = true;
    // A label's text and font.
    std::string text;
    double fontPixels = 11;
    bool bold = false;
    int textHeight = 0;
    bool autoSize = true;
    int limitWidth = 0, limitHeight = 0;  // none while 0
    double styledPixels = 0;              // the font's size as the page shows it
    // A button's or check box's width as given, and as widened for its text.
    int designedWidth = -1, widenedTo = -1, widthLimit = 0;
    bool widening = false;
    bool transparent = false;
    // An image's pointer reports, its surface (the marker's too).
    bool tracksPointer = false;
    std::unique_ptr<web::PageSurface> surface;
    // Told when it is shown after being hidden (a window counts as activated),
    // and when it is given a new size (a window lays itself out).
    std::function<void()> shown;
    std::function<void()> resized;
};

struct platform::Bitmap::Native {
    int id = 0;  // the page's decoded picture
    int width = 0, height = 0;
};

struct platform::Overlay::Native {
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool hidden = false;
    std::unique_ptr<web::PageSurface> surface;
};
