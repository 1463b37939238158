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
#include "platform/qt/text/label.h"

#include <QPainter>
#include <QScreen>
#include <QTextLayout>

#include <stdexcept>

using model::Colour;

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void panelShowsWhereAnImageDrawsNothing();
    void overlayShowsWhatIsDrawnNowWhereItIsNow();
    void labelShowsItsWholeNewText_data();
    void labelShowsItsWholeNewText();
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
        overlay.surface().flush();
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

void PlatformTest::labelShowsItsWholeNewText_data()
{
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QStringList>("texts");
    const QStringList readouts = {"x = 1,23 m",      "x = 1,24 m",    "x = 1,31 m",      "x = 11,31 m",
                                  "x = 9,99 m",      "x = 11,11 m",   "x = 1,11 m",      "x = –",
                                  "x = mimo rozsah", "x = −0,01 m",   "vy = −10,5 m/s",  "|v| = 7,25 m/s",
                                  "t = 0,015 s",     "t = 10,000 s",  "vx = 1,00 m/s"};
    // Kerned pairs and joined letters appearing and leaving beside what
    // stays, and beside spaces.
    const QStringList pairs = {"AVAV 11", "AVWA 11", "AWAV 17", "office 1", "offi1e 1", "Tý 1", "Ty 11", "",
                               "Ťý",      " A T ",   "A  V",    "T Y A",    "1 1 1",    "Ty. Y' ",  "W A"};
    for (bool autoSize : {true, false}) {
        QTest::addRow("readouts%s", autoSize ? "" : ", fixed width") << autoSize << readouts;
        QTest::addRow("pairs%s", autoSize ? "" : ", fixed width") << autoSize << pairs;
    }
}

// A label repaints only where a new text differs from the old one, and
// shapes apart the words it keeps: what the window shows after each change is
// the whole new text, as drawn afresh and as the text shaped whole draws it.
void PlatformTest::labelShowsItsWholeNewText()
{
    QFETCH(bool, autoSize);
    QFETCH(QStringList, texts);
    QWidget panel;
    panel.setGeometry(0, 0, 200, 40);
    panel.setAutoFillBackground(true);
    platform::qt::Label label(&panel);
    label.setFontPixels("Arial", 13);
    label.move(10, 10);
    if (!autoSize) {
        label.setAutoSize(false);
        label.resize(150, label.height());
    }
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    for (const QString& text : texts) {
        label.setText(text);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QImage shown = panel.screen()->grabWindow(panel.winId()).toImage().copy(label.geometry());
        const QImage fresh = label.grab().toImage().convertToFormat(shown.format());
        QVERIFY2(shown == fresh, qPrintable("after \"" + text + "\""));
        QImage whole(label.size(), shown.format());
        whole.fill(label.palette().color(QPalette::Window));
        QPainter painter(&whole);
        painter.setPen(label.palette().color(QPalette::WindowText));
        QTextLayout layout(text, QFont(label.font(), &label));
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        layout.draw(&painter, QPointF(0, QFontMetrics(label.font()).ascent() - line.ascent()));
        painter.end();
        QVERIFY2(fresh == whole, qPrintable("\"" + text + "\" shaped in words"));
    }
}

namespace {
// The toolkit's timer with its own clock readable, so that ticks are timed
// on the clock its grid is laid on.
struct ClockedTimer : platform::qt::Timer {
    using platform::qt::Timer::nowNs;
};
}  // namespace

void PlatformTest::timerPacing()
{
    constexpr qint64 kSlot = platform::TimerSlots::kGranularityNs;
    ClockedTimer timer;
    timer.setInterval(1);
    struct Tick { qint64 due, at; };
    QList<Tick> ticks;
    timer.onTick = [&] {
        ticks << Tick{timer.dueNs(), timer.nowNs()};
        // One handler busy for two and a half slots: the slots it passes
        // must be dropped, not made up for in a burst.
        if (ticks.size() == 3)
            for (const qint64 until = timer.nowNs() + 5 * kSlot / 2; timer.nowNs() < until;) {
            }
    };
    timer.setEnabled(true);
    // The grid as the timer laid it, however long this thread was held up
    // around setEnabled().
    const qint64 grid = timer.dueNs();
    runEventLoop(1000);
    timer.setEnabled(false);
    const qint64 stopped = timer.nowNs();
    const auto count = ticks.size();
    runEventLoop(50);
    QCOMPARE(ticks.size(), count);  // stopped means stopped
    QVERIFY(count > 3);
    // A 1 ms timer ticks on a grid of 15.625 ms slots from one slot after it
    // was enabled: never before its slot, never twice in one slot, and a late
    // tick is followed by the next slot still ahead, however late a busy
    // machine wakes it.
    qint64 previousSlot = -1;
    qint64 previousAt = grid - 1;
    for (const Tick& t : ticks) {
        QVERIFY2(t.due >= grid && (t.due - grid) % kSlot == 0,
                 qPrintable(QString("a tick due off the grid, %1 ns from it").arg(t.due - grid)));
        QVERIFY2(t.at >= t.due, qPrintable(QString("a tick %1 ns before its slot").arg(t.due - t.at)));
        const qint64 slot = (t.at - grid) / kSlot;
        QVERIFY2(slot > previousSlot, qPrintable(QString("two ticks in slot %1").arg(slot)));
        QVERIFY2(t.due > previousAt, qPrintable(QString("a tick due %1 ns before the last one").arg(previousAt - t.due)));
        previousSlot = slot;
        previousAt = t.at;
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
