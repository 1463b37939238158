// The black backdrop covering the screen; whenever it becomes active it puts
// the simulation panel back in front, unless the program is closing.
#pragma once

#include <QWidget>

extern int appClosing;

class TfrmBack : public QWidget {
public:
    TfrmBack();

    void FormActivate();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

extern TfrmBack* frmBack;
