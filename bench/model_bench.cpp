// The model's share of a tick: the positions, both readouts and the three
// arrow heads of a fixed flight, on the extended type this build uses.
#include "view/arrow.h"
#include "model/motion.h"
#include "model/readout_format.h"
#include "view/tick_frame.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TickModel(benchmark::State& state)
{
    // The whole-program benchmark's flight: from x = −5 m at 1.5 m/s, up at 4 m/s, falling at 1.2 m/s².
    const model::MotionParameters p{-5.0, 1.5, 0.0, 0.0, 4.0, -1.2};
    const model::PixelPoint origin{345, 250};
    const model::PixelPoint centre{150, 150};
    double t = 0;
    for (auto _ : state) {
        const model::BodyState s = model::stateAt(p, t);
        const view::TickFrame frame = view::frameFor(s, origin, centre);
        benchmark::DoNotOptimize(model::positionReadout('x', s.x, U'.', "m", "mimo rozsah"));
        benchmark::DoNotOptimize(model::positionReadout('y', s.y, U'.', "m", "mimo rozsah"));
        benchmark::DoNotOptimize(view::arrowHead(centre, frame.velocityTip));
        benchmark::DoNotOptimize(view::arrowHead(centre, frame.horizontalTip));
        benchmark::DoNotOptimize(view::arrowHead(centre, frame.verticalTip));
        t = model::advanceClock(t, model::kTimeStepNormal);
        if (t > 10.0)
            t = 0;
    }
}
BENCHMARK(BM_TickModel);

}  // namespace

BENCHMARK_MAIN();
