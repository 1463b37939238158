// What the toolkit alone costs at the program's pace, as a floor for the
// program's own figure: the same application object and timer, a window the
// size of the panel, and each tick two 12 x 12 px boxes repainted as two
// frames, as a tick sends the readouts and the plot's changes. Prints the CPU
// used over 640 ticks (10 s) after 64 to settle; then over as many ticks that
// repaint one box, one frame a tick (the least a tick that changes a readout
// can send); then over as many that repaint nothing: what waking at that pace
// alone costs. Asserts nothing.
// usage: toolkit_floor (on a display)
#include "platform/qt/system/application.h"
#include "platform/qt/system/timer.h"

#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double wallSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

class Box : public QWidget {
public:
    using QWidget::QWidget;
    int shade = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(shade & 255, 0, 0)); }
};
}  // namespace

int main(int argc, char** argv)
{
    platform::qt::Application app(argc, argv);
    QWidget panel;
    panel.setGeometry(0, 0, 800, 600);
    panel.setAutoFillBackground(true);
    Box first(&panel), second(&panel);
    first.setGeometry(700, 540, 12, 12);
    second.setGeometry(300, 300, 12, 12);
    panel.show();

    constexpr int kSettle = 64, kTicks = 640;
    enum Phase { TwoFrames, OneFrame, Waking, Done };
    static const char* const kLabels[] = {
        "toolkit floor CPU          ",
        "  with one frame a tick    ",
        "  of which waking alone    ",
    };
    int ticks = 0;
    Phase phase = TwoFrames;
    double cpuStart = 0, wallStart = 0;
    platform::qt::Timer timer;
    timer.setInterval(15);
    timer.onTick = [&] {
        if (++ticks == kSettle) {
            cpuStart = cpuSeconds();
            wallStart = wallSeconds();
        }
        if (phase != Waking) {
            first.shade = second.shade = ticks;
            first.update();
        }
        if (phase == TwoFrames) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            second.update();
        }
        if (ticks == kSettle + kTicks) {
            const double percent = (cpuSeconds() - cpuStart) / (wallSeconds() - wallStart) * 100;
            std::printf("%s%.1f %% of a core\n", kLabels[phase], percent);
            std::fflush(stdout);
            phase = static_cast<Phase>(phase + 1);
            ticks = 0;
            if (phase == Done)
                QCoreApplication::quit();
        }
    };
    timer.setEnabled(true);
    return app.exec();
}
