// The panel's timer on the back end's paced timer.
#include "platform/core/paced_timer.h"
#include "platform/system.h"

namespace platform {

Timer::Timer(Window* owner) : Component(owner), paced_(makePacedTimer())
{
    paced_->onTick = [this] { Application::dispatch(onTimer); };
}

Timer::~Timer() = default;

void Timer::setInterval(int ms) { paced_->setInterval(ms); }
int Timer::interval() const { return paced_->interval(); }
void Timer::setEnabled(bool on) { paced_->setEnabled(on); }
bool Timer::enabled() const { return paced_->enabled(); }

}  // namespace platform
