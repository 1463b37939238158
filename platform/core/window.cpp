// What every back end does alike for components, controls and windows: a
// component's place among its owner's, a window deleting what it owns, a
// window adopting a panel, and placements held in range.
#include "platform/window.h"

#include "platform/core/placement.h"

#include <algorithm>

namespace platform {

Component::Component(Window* owner) : owner_(owner)
{
    if (owner_)
        owner_->owned_.push_back(this);
}

Component::~Component()
{
    if (owner_)
        std::erase(owner_->owned_, this);
}

void Component::changeOwner(Window* owner)
{
    if (owner_)
        std::erase(owner_->owned_, this);
    owner_ = owner;
    if (owner_)
        owner_->owned_.push_back(this);
}

void Control::move(int left, int top) { setGeometry(heldPlacement(left), heldPlacement(top), width(), height()); }

void Control::resize(int width, int height) { setGeometry(x(), y(), width, height); }

Window::~Window()
{
    forgetNative();
    // Last made, first gone.
    while (!owned_.empty())
        delete owned_.back();
}

void Window::adopt(Window& panel)
{
    if (panel.owner() == this)
        return;
    panel.changeOwner(this);
    adoptNative(panel);
}

}  // namespace platform
