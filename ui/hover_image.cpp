/*
 * Turns the platform's pointer reports into single enter, leave and click events, and can fit the
 * control to its picture. FMouseOutside starts true and remembers which side was last reported, so
 * repeated moves give one enter.
 */
#include "hover_image.h"

#include "platform/system.h"

namespace {
constexpr int kEmptyPictureSize = 30;  // px, each side
}

THoverImage::THoverImage(platform::Window* owner) : platform::Image(owner) { setTracksPointer(true); }

void THoverImage::SetAutoSize(bool value)
{
    FAutoSize = value;
    if (FAutoSize)
        resizeToPicture();
}

void THoverImage::SetPicture(const platform::Bitmap& value)
{
    // The new picture must be in place first, as resizeToPicture() measures the one held.
    setPicture(value);
    if (FAutoSize)
        resizeToPicture();
}

void THoverImage::resizeToPicture()
{
    int w = Picture().width();
    int h = Picture().height();
    // Without a picture the control would shrink to nothing and leave no area to point at.
    if (w == 0 && h == 0)
        w = h = kEmptyPictureSize;
    resize(w, h);
}

void THoverImage::fire(const TNotifyEvent& handler) { platform::Application::dispatch(handler); }

void THoverImage::pointerMoved()
{
    if (FMouseOutside) {
        fire(OnMouseEnter);
        FMouseOutside = false;
    }
}

void THoverImage::pointerLeft()
{
    // Leave is reported only once an enter asked for it.
    if (!FMouseOutside) {
        fire(OnMouseLeave);
        FMouseOutside = true;
    }
}

void THoverImage::leftReleased(bool) { fire(OnClick); }
void THoverImage::activated() { fire(OnClick); }
