// The Qt back end's drawing and timing: pictures and overlays show the
// rasteriser's pixels and what lies beneath, and the paced timer on the wall clock.
#include "offscreen_main.h"

#include "model/colours.h"
#include "platform/core/raster_canvas.h"
#include "platform/core/timer_slots.h"
#include "platform/qt/drawing/colour.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/drawing/overlay.h"
#include "platform/qt/system/timer.h"

#include <QElapsedTimer>
#include <QScreen>

#include <stdexcept>

using model::Colour;

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void panelShowsWhereAnImageDrawsNothing();
    void overlayShowsWhatIsDrawnNowWhereItIsNow();
    void timerPacing();
    void startUpFailureExitsNonZero();
};

// An image paints only where its surface is and where the surface is not
// clear; elsewhere what lies beneath shows, repainted, not left from before.
void PlatformTest::panelShowsWhereAnImageDrawsNothing()
{
    QWidget panel;
    panel.setGeometry(0, 0, 60, 60);
    panel.setAutoFillBackground(true);
    auto setPanelColour = [&](Qt::GlobalColor c) {
        QPalette p = panel.palette();
        p.setColor(QPalette::Window, c);
        panel.setPalette(p);
    };
    setPanelColour(Qt::red);
    platform::qt::Image grown(&panel), clear(&panel);
    grown.setGeometry(0, 0, 20, 20);
    clear.setGeometry(30, 0, 20, 20);
    grown.canvas().setBrushColour(model::kBlue);
    grown.canvas().fillRect(0, 0, 20, 20);
    grown.resize(30, 30);  // the surface keeps its size
    clear.canvas().setTransparentColour(model::kWindowBackground);
    clear.canvas().setBrushColour(model::kWindowBackground);
    clear.canvas().fillRect(0, 0, 20, 20);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    setPanelColour(Qt::green);
    panel.repaint();
    const QImage shown = panel.screen()->grabWindow(panel.winId()).toImage();
    QCOMPARE(shown.pixel(10, 10), platform::qt::toQColor(model::kBlue).rgb());
    QCOMPARE(shown.pixel(25, 25), QColor(Qt::green).rgb());
    QCOMPARE(shown.pixel(40, 10), QColor(Qt::green).rgb());
}

// An overlay's drawing grows past all it drew before, then shrinks and moves
// with the overlay: each repaint shows exactly the new drawing at the new
// place, nothing left from before.
void PlatformTest::overlayShowsWhatIsDrawnNowWhereItIsNow()
{
    QWidget panel;
    panel.setGeometry(0, 0, 100, 100);
    panel.setAutoFillBackground(true);
    QPalette p = panel.palette();
    p.setColor(QPalette::Window, Qt::green);
    panel.setPalette(p);
    platform::qt::Overlay overlay(&panel, QRect(10, 10, 60, 60), model::kWindowBackground);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    const QRgb green = QColor(Qt::green).rgb();
    const QRgb red = platform::qt::toQColor(model::kRed).rgb();
    const QRgb blue = platform::qt::toQColor(model::kBlue).rgb();
    auto draw = [&](Colour colour, QRect r) {
        platform::RasterCanvas& c = overlay.canvas();
        c.setBrushColour(model::kWindowBackground);
        c.fillRect(0, 0, 60, 60);
        c.setBrushColour(colour);
        c.fillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        overlay.flush();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        return panel.screen()->grabWindow(panel.winId()).toImage();
    };
    auto colourOf = [](const QImage& shown, QRect r) {
        // One colour over all of r, or 0 when it is not uniform.
        const QRgb first = shown.pixel(r.topLeft());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shown.pixel(x, y) != first)
                    return QRgb(0);
        return first;
    };

    QImage shown = draw(model::kRed, QRect(5, 5, 10, 10));
    QCOMPARE(colourOf(shown, QRect(15, 15, 10, 10)), red);
    QCOMPARE(colourOf(shown, QRect(25, 10, 75, 90)), green);

    shown = draw(model::kBlue, QRect(0, 0, 50, 50));  // larger than anything before
    QCOMPARE(colourOf(shown, QRect(10, 10, 50, 50)), blue);
    QCOMPARE(colourOf(shown, QRect(60, 0, 40, 100)), green);
    QCOMPARE(colourOf(shown, QRect(0, 60, 60, 40)), green);

    overlay.move(30, 20);
    shown = draw(model::kRed, QRect(40, 40, 10, 10));
    QCOMPARE(colourOf(shown, QRect(70, 60, 10, 10)), red);
    QCOMPARE(colourOf(shown, QRect(0, 0, 100, 60)), green);
    QCOMPARE(colourOf(shown, QRect(0, 60, 70, 40)), green);
}

void PlatformTest::timerPacing()
{
    platform::qt::Timer timer;
    timer.setInterval(1);
    QElapsedTimer clock;
    QList<qint64> at;
    timer.onTick = [&] { at << clock.nsecsElapsed(); };
    clock.start();
    timer.setEnabled(true);
    const qint64 enabled = clock.nsecsElapsed();
    runEventLoop(1000);
    timer.setEnabled(false);
    const qint64 stopped = clock.nsecsElapsed();
    const auto count = at.size();
    runEventLoop(50);
    QCOMPARE(at.size(), count);  // stopped means stopped
    QVERIFY(count > 0);
    // A 1 ms timer ticks on a grid of 15.625 ms slots from one slot after it
    // was enabled: never before its slot, never twice in one slot (a late tick
    // is not followed by a burst), however late a busy machine wakes it.
    // The grid starts between clock.start() and `enabled`, a few microseconds.
    constexpr qint64 kSlot = platform::TimerSlots::kGranularityNs;
    const qint64 grid = enabled + kSlot;
    qint64 previousSlot = -1;
    for (const qint64 t : at) {
        QVERIFY2(t >= kSlot, qPrintable(QString("a tick %1 ns before the first slot").arg(kSlot - t)));
        const qint64 slot = t < grid ? 0 : (t - grid) / kSlot;
        QVERIFY2(slot > previousSlot, qPrintable(QString("two ticks in slot %1").arg(slot)));
        previousSlot = slot;
    }
    QVERIFY2(count <= (stopped - grid) / kSlot + 1, qPrintable(QString::number(count)));
}

// An exception escaping start-up is shown, and the program does not claim success.
void PlatformTest::startUpFailureExitsNonZero()
{
    QStringList shown;
    platform::qt::Application::setErrorSink([&](const QString& message) { shown << message; });
    QCOMPARE(platform::qt::Application::runGuarded([] { return 0; }), 0);
    QCOMPARE(platform::qt::Application::runGuarded([] { return 3; }), 3);
    QCOMPARE(platform::qt::Application::runGuarded([]() -> int { throw std::runtime_error("no picture"); }), 1);
    QCOMPARE(platform::qt::Application::runGuarded([]() -> int { throw 42; }), 1);
    platform::qt::Application::setErrorSink(nullptr);
    QCOMPARE(shown, QStringList({"no picture", ""}));
}

KINOVRA_OFFSCREEN_TEST_MAIN(PlatformTest)
#include "platform_test.moc"
