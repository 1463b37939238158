// The black backdrop covering the screen. The simulation panel lives inside
// it, fitted to the screen, so no compositor can misplace it or stack it
// behind; whenever the backdrop is shown or becomes active it puts the panel
// in front with the keyboard focus, unless the program is closing.
#pragma once

#include "platform/controls.h"
#include "platform/window.h"
#include "text/catalogue.h"

#include <functional>
#include <optional>

class TfrmBack : public platform::Window {
public:
    // At this many of the system's pixels per designed pixel, or fitted.
    explicit TfrmBack(std::optional<double> fixedScale = std::nullopt);

    // The panel it holds and owns: centred, shown, raised and given the
    // focus (back to the control that had it, else to the first) when the
    // backdrop is.
    void holdPanel(platform::Window* panel, std::function<void()> focusFirstControl);

    // A panel beside the panel (the measurement panel), or none: placed
    // with the panel so that neither covers the other.
    void holdBeside(platform::Window* beside);
    // The backdrop's own controls: the measurement panel opened or closed,
    // the list of keys shown or closed.
    std::function<void()> OnMeasure;
    std::function<void()> OnKeys;
    // A language picked from the list its language control opens: the texts
    // of the backdrop are in it already, and it is kept where the face keeps
    // it; whatever else shows texts follows.
    std::function<void(const text::Language&)> OnLanguage;
    // Its texts again, in the language now in use.
    void showTexts();
    // The language control, and the list it opens (once opened).
    platform::Button* languageControl() const { return language_; }
    class LanguageList* languageList() const { return languages_; }
    // Where everything went, as last laid out.
    const platform::ScreenLayout& layout() const { return layout_; }

    void FormActivate();

    // Raised when the panel closes, so that the backdrop, active again, does
    // not bring it back.
    int appClosing = 0;

private:
    void layOut();
    void raiseControls();
    void toggleLanguages();
    void placeLanguages();
    // The desktop's close shortcut reaches this window, the only one the
    // desktop sees: it closes the panel (which ends the program) and the
    // program ends.
    void FormClose();

    platform::Window* panel_ = nullptr;
    platform::Window* beside_ = nullptr;
    platform::Button* measure_ = nullptr;
    platform::Button* keys_ = nullptr;
    platform::Button* language_ = nullptr;
    class LanguageList* languages_ = nullptr;
    std::function<void()> focusFirstControl_;
    std::optional<double> fixedScale_;
    platform::ScreenLayout layout_;
    bool layingOut_ = false;
};
