/*
 * Builds the PacedTimer whose single-shot timeout calls woken().
 */
#include "platform/qt/system/timer.h"

namespace platform {

std::unique_ptr<PacedTimer> makePacedTimer() { return std::make_unique<qt::Timer>(); }

namespace qt {

Timer::Timer()
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { woken(); });
    // nowNs() counts from here; an unstarted QElapsedTimer has no defined reading.
    clock_.start();
}

}  // namespace qt

}  // namespace platform
