// The black backdrop covering the screen. The simulation panel lives inside
// it, centred, so no compositor can misplace it or stack it behind; whenever
// the backdrop is shown or becomes active it puts the panel in front with the
// keyboard focus, unless the program is closing.
#pragma once

#include <QWidget>

#include <functional>

class TfrmBack : public QWidget {
public:
    TfrmBack();

    // The panel it holds, as a child: shown, raised and given the focus (back
    // to the control that had it, else to the first) when the backdrop is.
    void holdPanel(QWidget* panel, std::function<void()> focusFirstControl);

    void FormActivate();
    // Full screen; without a window manager to honour that, the window itself
    // takes the screen's geometry and follows it when the screen changes.
    void showCoveringScreen();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    // Raised when the panel closes, so that the backdrop, active again, does
    // not bring it back.
    int appClosing = 0;

private:
    void centrePanel();

    QWidget* panel_ = nullptr;
    std::function<void()> focusFirstControl_;
};
