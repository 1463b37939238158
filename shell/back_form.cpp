#include "back_form.h"

#include "language_list.h"
#include "platform/system.h"
#include "text/catalogue.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <cmath>

TfrmBack::TfrmBack(std::optional<double> fixedScale) : platform::Window(nullptr), fixedScale_(fixedScale)
{
    // The caption is never shown: it names the program to the desktop and screen readers.
    setBackground(0x000000);
    setFont("MS Sans Serif", 11);
    onActivate = [this] { FormActivate(); };
    onResize = [this] { layOut(); };
    onClose = [this] { FormClose(); };

    measure_ = new platform::Button(this, "");
    measure_->onClick = [this] {
        if (OnMeasure)
            OnMeasure();
    };
    keys_ = new platform::Button(this, "?");
    keys_->onClick = [this] {
        if (OnKeys)
            OnKeys();
    };
    language_ = new platform::Button(this, "");
    language_->onClick = [this] { toggleLanguages(); };
    showTexts();
}

void TfrmBack::showTexts()
{
    // The caption is never shown: it names the program to the desktop and screen readers.
    setTitle(text::tr("Kinovra — Skládání pohybů"));
    measure_->setText(text::tr("Měření"));
    measure_->setAccessibleDescription(text::tr("Otevře nebo zavře okno měření (klávesa M)"));
    keys_->setAccessibleName(text::tr("Klávesy"));
    keys_->setAccessibleDescription(text::tr("Zobrazí nebo zavře seznam kláves (klávesa F1)"));
    // Its code fits a finger's square; its name is heard.
    std::string code(text::language().code);
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    language_->setText(code);
    language_->setAccessibleName(text::format(text::tr("Jazyk: {language}"), {{"language", text::language().ownName}}));
    language_->setAccessibleDescription(text::tr("Vybere jazyk programu"));
}

// The list over the panel's centre, the control keeping its place.
void TfrmBack::toggleLanguages()
{
    if (!languages_) {
        languages_ = new LanguageList(this);
        // The focus back on the control once it has its new name, so that a
        // screen reader reads that, not the old one.
        languages_->OnChosen = [this](const text::Language& chosen) {
            if (&chosen != &text::language()) {
                text::setLanguage(chosen);
                platform::Application::followLanguage();
                platform::rememberLanguage(chosen.code);
                showTexts();
                if (OnLanguage)
                    OnLanguage(chosen);
            }
            language_->setFocus();
        };
        languages_->OnDismissed = [this] { language_->setFocus(); };
    }
    if (!languages_->isHidden()) {
        languages_->hide();
        language_->setFocus();
        return;
    }
    placeLanguages();
    languages_->open();
}

void TfrmBack::placeLanguages()
{
    if (!languages_ || panel_ == nullptr)
        return;
    const platform::Box& p = layout_.panel;
    languages_->move(static_cast<int>(p.left + (p.width - LanguageList::kWidth) / 2),
                     static_cast<int>(p.top + (p.height - LanguageList::height()) / 2));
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
    place(*language_, layout_.language);
    placeLanguages();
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
    language_->raise();
    if (languages_ && !languages_->isHidden())
        languages_->raise();
}

void TfrmBack::FormClose()
{
    if (panel_ != nullptr && panel_->isVisible())
        panel_->close();
    platform::Application::postQuit(0);
}
