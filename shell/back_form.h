// The black backdrop covering the screen. The simulation panel lives inside
// it, centred, so no compositor can misplace it or stack it behind; whenever
// the backdrop is shown or becomes active it puts the panel in front with the
// keyboard focus, unless the program is closing.
#pragma once

#include "platform/controls.h"
#include "platform/window.h"

#include <functional>

class TfrmBack : public platform::Window {
public:
    TfrmBack();

    // The panel it holds and owns: centred, shown, raised and given the
    // focus (back to the control that had it, else to the first) when the
    // backdrop is.
    void holdPanel(platform::Window* panel, std::function<void()> focusFirstControl);

    // A window beside the panel (the measurement panel), or none: placed
    // with the panel so that neither covers the other.
    void holdBeside(platform::Window* beside);
    // The backdrop's own control that opens and closes the measurement panel.
    std::function<void()> OnMeasure;

    void FormActivate();

    // Raised when the panel closes, so that the backdrop, active again, does
    // not bring it back.
    int appClosing = 0;

private:
    void centrePanel();
    // The desktop's close shortcut reaches this window, the only one the
    // desktop sees: it closes the panel (which ends the program) and the
    // program ends.
    void FormClose();

    void placeMeasureButton();

    platform::Window* panel_ = nullptr;
    platform::Window* beside_ = nullptr;
    platform::Button* measure_ = nullptr;
    std::function<void()> focusFirstControl_;
};
