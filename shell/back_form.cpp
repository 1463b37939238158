#include "back_form.h"

#include "platform/system.h"

TfrmBack::TfrmBack() : platform::Window(nullptr)
{
    // The caption is never shown: it names the program to the desktop and screen readers.
    setTitle("Kinovra — Skládání pohybů");
    setBackground(0x000000);
    setFont("MS Sans Serif", 11);
    onActivate = [this] { FormActivate(); };
    onResize = [this] { centrePanel(); };
    onClose = [this] { FormClose(); };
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

void TfrmBack::centrePanel()
{
    if (panel_ != nullptr)
        panel_->move((width() - panel_->width()) / 2, (height() - panel_->height()) / 2);
}

void TfrmBack::FormClose()
{
    if (panel_ != nullptr && panel_->isVisible())
        panel_->close();
    platform::Application::postQuit(0);
}
