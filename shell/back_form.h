// The black backdrop covering the screen. The simulation panel lives inside
// it, centred, so no compositor can misplace it or stack it behind; whenever
// the backdrop is shown or becomes active it puts the panel in front with the
// keyboard focus, unless the program is closing.
#pragma once

#include <QWidget>

extern int appClosing;

class TfrmBack : public QWidget {
public:
    TfrmBack();

    void FormActivate();
    // Full screen; without a window manager to honour that, the window itself
    // takes the screen's geometry and follows it when the screen changes.
    void ShowCoveringScreen();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CentrePanel();
};

extern TfrmBack* frmBack;
