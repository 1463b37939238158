#include "back_form.h"

#include "platform/system.h"
#include "text/catalogue.h"

#include <cmath>

TfrmBack::TfrmBack(std::optional<double> fixedScale) : platform::Window(nullptr), fixedScale_(fixedScale)
{
    // The caption is never shown: it names the program to the desktop and screen readers.
    setTitle(text::tr("Kinovra — Skládání pohybů"));
    setBackground(0x000000);
    setFont("MS Sans Serif", 11);
    onActivate = [this] { FormActivate(); };
    onResize = [this] { layOut(); };
    onClose = [this] { FormClose(); };

    measure_ = new platform::Button(this, text::tr("Měření"));
    measure_->setAccessibleDescription(text::tr("Otevře nebo zavře okno měření (klávesa M)"));
    measure_->onClick = [this] {
        if (OnMeasure)
            OnMeasure();
    };
    keys_ = new platform::Button(this, "?");
    keys_->setAccessibleName(text::tr("Klávesy"));
    keys_->setAccessibleDescription(text::tr("Zobrazí nebo zavře seznam kláves (klávesa F1)"));
    keys_->onClick = [this] {
        if (OnKeys)
            OnKeys();
    };
}

void TfrmBack::holdBeside(platform::Window* beside)
{
    beside_ = beside;
    layOut();
}

void TfrmBack::holdPanel(platform::Window* panel, std::function<void()> focusFirstControl)
{
    adopt(*panel);
    panel_ = panel;
    focusFirstControl_ = std::move(focusFirstControl);
    layOut();
    if (isVisible())
        FormActivate();
}

void TfrmBack::FormActivate()
{
    if (appClosing != 0 || panel_ == nullptr)
        return;
    panel_->show();
    panel_->raise();
    raiseControls();
    activate();
    // Back to the control that had the focus, or the first one on a new panel.
    if (!panel_->restoreFocus())
        focusFirstControl_();
}

namespace {
void place(platform::Control& c, const platform::Box& b)
{
    const auto left = static_cast<int>(std::lround(b.left)), top = static_cast<int>(std::lround(b.top));
    c.setGeometry(left, top, static_cast<int>(std::lround(b.right())) - left,
                  static_cast<int>(std::lround(b.bottom())) - top);
}
}  // namespace

// Everything where the layout rule puts it for this screen and what is open.
void TfrmBack::layOut()
{
    if (panel_ == nullptr || layingOut_)
        return;
    layingOut_ = true;  // a new scale resizes the backdrop, which lays out again
    const platform::ScreenArea area = screenArea();
    platform::ScreenRequest request;
    request.width = area.width;
    request.height = area.height;
    request.deviceScale = area.deviceScale;
    request.measurementOpen = beside_ != nullptr;
    request.fullScreenControl = hasFullScreenControl();
    request.fixedScale = fixedScale_;
    request.minimumDeviceScale = minimumDeviceScale();
    layout_ = platform::layOutScreen(request);
    setScale(layout_.scale);
    panel_->move(static_cast<int>(layout_.panel.left), static_cast<int>(layout_.panel.top));
    if (beside_ != nullptr && layout_.measurement)
        place(*beside_, *layout_.measurement);
    place(*measure_, layout_.measure);
    place(*keys_, layout_.keys);
    raiseControls();
    placeFullScreenControl(layout_.fullScreen);
    placeUpdateNote(layout_.note);
    layingOut_ = false;
}

// The backdrop's controls may lie over the panel's free places: above it.
void TfrmBack::raiseControls()
{
    measure_->raise();
    keys_->raise();
}

void TfrmBack::FormClose()
{
    if (panel_ != nullptr && panel_->isVisible())
        panel_->close();
    platform::Application::postQuit(0);
}
