// A component's place among its owner's, the same for every back end.
#include "platform/window.h"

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

}  // namespace platform
