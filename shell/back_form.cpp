#include "back_form.h"

#include "platform/qt/controls/panel_style.h"
#include "platform/qt/system/application.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>

TfrmBack::TfrmBack() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle("frmBack");
    setPalette(platform::PanelStyle::PaletteWithWindow(Qt::black));
    setAutoFillBackground(true);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);
}

void TfrmBack::holdPanel(QWidget* panel, std::function<void()> focusFirstControl)
{
    panel_ = panel;
    focusFirstControl_ = std::move(focusFirstControl);
    panel_->setParent(this);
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
    activateWindow();
    // Back to the control that had the focus, or the first one on a new panel.
    QWidget* focus = panel_->focusWidget();
    if (focus == nullptr || !focus->isEnabled())
        focusFirstControl_();
    else
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmBack::showCoveringScreen()
{
    QScreen* s = screen();
    setGeometry(s->geometry());
    connect(s, &QScreen::geometryChanged, this, [this](const QRect& g) {
        if (isFullScreen())
            setGeometry(g);
    });
    showFullScreen();
}

bool TfrmBack::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Not every desktop activates a new window (Wayland compositors, focus
    // stealing prevention): being shown is enough to bring the panel up.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        FormActivate();
    return handled;
}

void TfrmBack::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centrePanel();
}

void TfrmBack::centrePanel()
{
    if (panel_ != nullptr)
        panel_->move((width() - panel_->width()) / 2, (height() - panel_->height()) / 2);
}

// The desktop's close shortcut reaches this window, the only one the desktop
// sees: it closes the panel (which ends the program) and the program ends.
void TfrmBack::closeEvent(QCloseEvent* event)
{
    if (panel_ != nullptr && panel_->isVisible())
        panel_->close();
    platform::Application::postQuit(0);
    event->accept();
}
