// Cost of one animation tick: the whole handler with both arrow kinds on (with
// and without the repaint it causes), and the model's share of it alone.
#include "model/arrow.h"
#include "model/motion.h"
#include "model/plot_mapping.h"
#include "model/readout_format.h"
#include "model/vector2d.h"
#include "platform/button.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/track_bar.h"
#include "ui/main_form.h"

#include <QCheckBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

// A run with both arrows on, restarted every few seconds of simulated time so
// the body stays on the plot.
void PrepareRun(TfrmMain& form)
{
    form.trbSX0->setValue(-30);
    form.trbVX0->setValue(40);
    form.trbVY0->setValue(-40);
    form.trbAY0->setValue(20);
    form.chbV->setChecked(true);
    form.chbSlozky->setChecked(true);
    form.btnStartClick();
    form.tmrMain->setEnabled(false);  // ticks are driven by the benchmark
}

void BM_TickHandler(benchmark::State& state)
{
    TfrmMain form(nullptr);
    PrepareRun(form);
    for (auto _ : state) {
        form.tmrMainTimer();
        if (form.t > 3.0)
            form.t = 0;
    }
}
BENCHMARK(BM_TickHandler);

void BM_TickWithRepaint(benchmark::State& state)
{
    TfrmMain form(nullptr);
    form.show();
    PrepareRun(form);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.tmrMainTimer();
        QCoreApplication::processEvents();
        if (form.t > 3.0)
            form.t = 0;
    }
}
BENCHMARK(BM_TickWithRepaint);

// What the model computes in one tick: positions, pixel offsets, readouts,
// placements, velocity and three arrow heads.
void BM_TickModel(benchmark::State& state)
{
    const double sx0 = -3, vx0 = 4, ax0 = 0, sy0 = 0, vy0 = 4, ay0 = -2, dt = model::kTimeStepNormal;
    double t = 0;
    for (auto _ : state) {
        const double x = model::PositionAt(sx0, vx0, ax0, t);
        const double y = model::PositionAt(sy0, vy0, ay0, t);
        const double xs = model::StoredOffset(x), ys = model::StoredOffset(y);
        benchmark::DoNotOptimize(model::PositionReadout('x', x, U'.'));
        benchmark::DoNotOptimize(model::PositionReadout('y', y, U'.'));
        benchmark::DoNotOptimize(model::PlotPixelX(345, xs) + model::PlotPixelY(250, ys));
        benchmark::DoNotOptimize(model::CentredLeft(104, 345, xs, 20) + model::CentredTop(40, 250, ys, 20));
        benchmark::DoNotOptimize(model::CentredLeft(104, 345, xs, 300) + model::CentredTop(40, 250, ys, 300));
        const model::TVector2D v =
            model::TVector2D(model::VelocityAt(vx0, ax0, t), model::VelocityAt(vy0, ay0, t)) * 11.25;
        const model::PixelPoint c{150, 150};
        const model::PixelPoint tip{model::TruncToInt(150.0L + v.x), model::TruncToInt(150.0L - v.y)};
        benchmark::DoNotOptimize(model::ArrowHead(c, tip));
        benchmark::DoNotOptimize(model::ArrowHead(c, {tip.x, 150}));
        benchmark::DoNotOptimize(model::ArrowHead(c, {150, tip.y}));
        t = model::AdvanceClock(t, dt);
        if (t > 3.0)
            t = 0;
    }
}
BENCHMARK(BM_TickModel);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
