// Cost of one animation tick: the whole handler with both arrow kinds on (with
// and without the repaint it causes), and the model's share of it alone.
#include "model/motion.h"
#include "platform/qt/interface/native.h"
#include "ui/main_form.h"
#include "ui/measurement_panel.h"

#include <QCheckBox>

#include <benchmark/benchmark.h>

namespace {

// A run with both arrows on, restarted every few seconds of simulated time so
// the body stays on the plot.
void prepareRun(TfrmMain& form)
{
    using platform::qt::native;
    native(form.trbSX0)->setPosition(-30);
    native(form.trbVX0)->setPosition(40);
    native(form.trbVY0)->setPosition(-40);
    native(form.trbAY0)->setPosition(20);
    native(form.chbV)->setChecked(true);
    native(form.chbSlozky)->setChecked(true);
    form.btnStartClick();
    form.tmrMain->setEnabled(false);  // ticks are driven by the benchmark
}

void BM_TickHandler(benchmark::State& state)
{
    TfrmMain form(nullptr);
    prepareRun(form);
    for (auto _ : state) {
        form.tmrMainTimer();
        if (form.run().time() > 3.0)
            form.run().setClock(0);
    }
}
BENCHMARK(BM_TickHandler);
// A fixed count, for bench/tick_instructions.sh: 1000 ticks are 15.6 s of a run.
BENCHMARK(BM_TickHandler)->Iterations(1000);

// One tick and its repaint, on its own so that bench/tick_instructions.sh can
// count the instructions of exactly this.
[[gnu::noinline]] void tickWithRepaint(TfrmMain& form)
{
    form.tmrMainTimer();
    QCoreApplication::processEvents();
}

// The same with the measurement panel open (its values change at every
// tick) and the time marks on.
[[gnu::noipa]] void tickWithRepaintMeasured(TfrmMain& form) { tickWithRepaint(form); }
// And with the table of values shown instead of the graphs. Not folded into
// one function by the compiler, so that each is counted apart.
[[gnu::noipa]] void tickWithRepaintTable(TfrmMain& form) { tickWithRepaint(form); }

enum class Measuring { No, Graphs, Table };

void repaintedTicks(benchmark::State& state, Measuring measuring)
{
    TfrmMain form(nullptr);
    form.show();
    prepareRun(form);
    if (measuring != Measuring::No) {
        form.toggleMeasurement();
        form.showTimeMarks(true);
        form.measurement()->showTable(measuring == Measuring::Table);
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (measuring == Measuring::Graphs)
            tickWithRepaintMeasured(form);
        else if (measuring == Measuring::Table)
            tickWithRepaintTable(form);
        else
            tickWithRepaint(form);
        if (form.run().time() > 3.0)
            form.run().setClock(0);
    }
}

void BM_TickWithRepaint(benchmark::State& state) { repaintedTicks(state, Measuring::No); }
BENCHMARK(BM_TickWithRepaint);
BENCHMARK(BM_TickWithRepaint)->Iterations(1000);

void BM_TickWithRepaintMeasured(benchmark::State& state) { repaintedTicks(state, Measuring::Graphs); }
BENCHMARK(BM_TickWithRepaintMeasured);
BENCHMARK(BM_TickWithRepaintMeasured)->Iterations(1000);

void BM_TickWithRepaintTable(benchmark::State& state) { repaintedTicks(state, Measuring::Table); }
BENCHMARK(BM_TickWithRepaintTable);
BENCHMARK(BM_TickWithRepaintTable)->Iterations(1000);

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
