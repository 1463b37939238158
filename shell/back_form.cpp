#include "back_form.h"

#include "platform/application.h"
#include "ui/main_form.h"

#include <QCloseEvent>
#include <QEvent>

int appClosing = 0;
TfrmBack* frmBack = nullptr;

TfrmBack::TfrmBack() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    appClosing = 0;
    setWindowTitle("frmBack");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);
}

void TfrmBack::FormActivate()
{
    if (appClosing != 0 || frmMain == nullptr)
        return;
    frmMain->show();
    frmMain->raise();
    frmMain->activateWindow();
}

bool TfrmBack::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

// The backdrop is the main window: closing it ends the program.
void TfrmBack::closeEvent(QCloseEvent* event)
{
    platform::Application::PostQuit(0);
    event->accept();
}
