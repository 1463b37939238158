#include "back_form.h"

#include "platform/system.h"

#include <algorithm>

TfrmBack::TfrmBack() : platform::Window(nullptr)
{
    // The caption is never shown: it names the program to the desktop and screen readers.
    setTitle("Kinovra — Skládání pohybů");
    setBackground(0x000000);
    setFont("MS Sans Serif", 11);
    onActivate = [this] { FormActivate(); };
    onResize = [this] { centrePanel(); };
    onClose = [this] { FormClose(); };

    measure_ = new platform::Button(this, "Měření");
    measure_->setAccessibleDescription("Otevře nebo zavře okno měření (klávesa M)");
    measure_->onClick = [this] {
        if (OnMeasure)
            OnMeasure();
    };
    measure_->hide();
}

void TfrmBack::holdBeside(platform::Window* beside)
{
    beside_ = beside;
    centrePanel();
}

void TfrmBack::holdPanel(platform::Window* panel, std::function<void()> focusFirstControl)
{
    adopt(*panel);
    panel_ = panel;
    focusFirstControl_ = std::move(focusFirstControl);
    centrePanel();
    if (isVisible())
        FormActivate();
}

void TfrmBack::FormActivate()
{
    if (appClosing != 0 || panel_ == nullptr)
        return;
    panel_->show();
    panel_->raise();
    activate();
    // Back to the control that had the focus, or the first one on a new panel.
    if (!panel_->restoreFocus())
        focusFirstControl_();
}

namespace {
constexpr int kBesideGap = 4;    // px between the panel and a window beside it
constexpr int kButtonMargin = 8;  // px
constexpr int kButtonWidth = 75, kButtonHeight = 25;  // px
}  // namespace

// The panel centred; with a window beside it, the two together, the window to
// the right of the panel or below it, whichever lets them be larger on the
// backdrop (the page fits what it holds to the browser window; a desktop's
// screen keeps its size). Where the screen has no room for both, the window
// stands at its right edge.
void TfrmBack::centrePanel()
{
    if (panel_ == nullptr)
        return;
    const int pw = panel_->width(), ph = panel_->height();
    if (beside_ == nullptr) {
        setFittedSize(pw, ph);
        panel_->move((width() - pw) / 2, (height() - ph) / 2);
        placeMeasureButton();
        return;
    }
    const int bw = beside_->width(), bh = beside_->height();
    const int besideW = pw + kBesideGap + bw, besideH = std::max(ph, bh);
    const int belowW = std::max(pw, bw), belowH = ph + kBesideGap + bh;
    // The layout whose fit, min(W / w, H / h), is the larger.
    const auto fit = [this](int w, int h) {
        return std::min(static_cast<double>(width()) / w, static_cast<double>(height()) / h);
    };
    const bool right = fit(besideW, besideH) >= fit(belowW, belowH);
    const int totalW = right ? besideW : belowW, totalH = right ? besideH : belowH;
    setFittedSize(totalW, totalH);  // the page may fit anew: the size is read after
    const int left = std::max(0, (width() - totalW) / 2), top = std::max(0, (height() - totalH) / 2);
    panel_->move(left, top);
    if (right)
        beside_->move(std::min(left + pw + kBesideGap, width() - bw), top);
    else
        beside_->move(left, std::min(top + ph + kBesideGap, height() - bh));
    placeMeasureButton();
}

// In the backdrop's top left corner, where there is room beside the panel.
void TfrmBack::placeMeasureButton()
{
    const bool room = panel_->x() >= kButtonWidth + 2 * kButtonMargin || panel_->y() >= kButtonHeight + 2 * kButtonMargin;
    measure_->setGeometry(kButtonMargin, kButtonMargin, kButtonWidth, kButtonHeight);
    measure_->setVisible(room);
}

void TfrmBack::FormClose()
{
    if (panel_ != nullptr && panel_->isVisible())
        panel_->close();
    platform::Application::postQuit(0);
}
