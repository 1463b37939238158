// A picture control that tells its owner when the pointer enters and leaves it
// and when it is clicked, so the owner can swap in a highlighted look.
#pragma once

#include "platform/controls.h"

#include <functional>

class THoverImage : public platform::Image {
public:
    // The hover button's events carry nothing: entering, leaving and the
    // click are all there is to tell.
    using TNotifyEvent = std::function<void()>;

    explicit THoverImage(platform::Window* owner);

    TNotifyEvent OnClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    const platform::Bitmap& Picture() const { return picture(); }
    void SetPicture(const platform::Bitmap& value);

    // Enter on the first move, leave on the leave report, click on every
    // left-button release this control receives (it holds the pointer from the press).
    void pointerMoved() override;
    void pointerLeft() override;
    void leftReleased(bool inside) override;
    void activated() override;

private:
    void resizeToPicture();
    void fire(const TNotifyEvent& handler);

    bool FAutoSize = false;
    bool FMouseOutside = true;
};
