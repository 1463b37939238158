// A picture control that tells its owner when the pointer enters and leaves it
// and when it is clicked, so the owner can swap in a highlighted look.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

class THoverImage : public QWidget {
    Q_OBJECT  // a class name of its own, for accessibility

public:
    // Events carry no arguments, as every callback of the platform layer.
    using TNotifyEvent = std::function<void()>;

    explicit THoverImage(QWidget* owner);
    ~THoverImage() override;

    TNotifyEvent OnClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    const QPixmap& Picture() const { return *FPicture; }
    void SetPicture(const QPixmap& value);

protected:
    // Enter on the first move, leave on the leave report, click on every
    // left-button release this control receives (it holds the mouse from the press).
    bool event(QEvent* message) override;
    void paintEvent(QPaintEvent*) override;

private:
    void ResizeToPicture();
    void Fire(const TNotifyEvent& handler);

    bool FAutoSize = false;
    std::unique_ptr<QPixmap> FPicture;
    bool FMouseOutside = true;
};
