// The platform layer: canvas pixels and clipping, and the paced timer on the wall clock.
#include "offscreen_main.h"

#include "model/colours.h"
#include "model/readout_format.h"
#include "platform/core/marker.h"
#include "platform/core/raster_canvas.h"
#include "platform/core/timer_slots.h"
#include "platform/qt/drawing/canvas.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/drawing/overlay.h"
#include "platform/qt/drawing/shape.h"
#include "platform/qt/system/timer.h"
#include "canvas_pixels.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

using model::Colour;
using platform::qt::Canvas;

namespace {


Canvas Blank()
{
    Canvas c(100, 100);
    c.setBrushColour(model::kWindowBackground);
    c.fillRect(0, 0, 100, 100);
    c.takeDirty();
    return c;
}
}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void fillCoversTheWholeSurface();
    void zeroLengthLineLeavesNoMark();
    void wideLineWithRoundCaps();
    void clearPenDrawsNoLineButMoves();
    void polygonWithClearPenHasNoOutline();
    void farAwayEndPointsKeepTheirDirection_data();
    void farAwayEndPointsKeepTheirDirection();
    void dirtyAreaCoversWhatWasDrawn();
    void repeatedShapesMatchThePainter_data();
    void repeatedShapesMatchThePainter();
    void markerFollowsThePainter();
    void rasterCanvasFollowsThePainter_data();
    void rasterCanvasFollowsThePainter();
    void refillChangesOnlyWhatWasDrawn();
    void transparentColourIsKeptClear();
    void panelShowsWhereAnImageDrawsNothing();
    void overlayShowsWhatIsDrawnNowWhereItIsNow();
    void timerPacing();
    void startUpFailureExitsNonZero();
};

void PlatformTest::fillCoversTheWholeSurface()
{
    Canvas c = Blank();
    QCOMPARE(CountPixels(c, model::kWindowBackground), 100 * 100);
}

void PlatformTest::zeroLengthLineLeavesNoMark()
{
    Canvas c = Blank();
    c.setPenColour(model::kRed);
    c.setPenWidth(4);
    c.moveTo({50, 50});
    c.lineTo({50, 50});
    QCOMPARE(CountPixels(c, model::kRed), 0);
    QCOMPARE(c.penPos(), (model::PixelPoint{50, 50}));
}

void PlatformTest::wideLineWithRoundCaps()
{
    Canvas c = Blank();
    c.setPenColour(model::kRed);
    c.setPenWidth(4);
    c.moveTo({20, 50});
    c.lineTo({80, 50});
    QCOMPARE(c.pixel(50, 48), model::kRed);
    QCOMPARE(c.pixel(50, 51), model::kRed);
    QCOMPARE(c.pixel(50, 53), model::kWindowBackground);
    QCOMPARE(c.pixel(19, 50), model::kRed);  // the cap reaches past the end point
    QCOMPARE(c.pixel(18, 49), model::kRed);
    QCOMPARE(c.pixel(18, 48), model::kWindowBackground);  // and is rounded
    QCOMPARE(c.penPos(), (model::PixelPoint{80, 50}));
    // A one-pixel segment is visible.
    Canvas d = Blank();
    d.setPenColour(model::kRed);
    d.setPenWidth(4);
    d.moveTo({50, 50});
    d.lineTo({51, 50});
    QVERIFY(CountPixels(d, model::kRed) >= 8);
}

void PlatformTest::clearPenDrawsNoLineButMoves()
{
    Canvas c = Blank();
    c.setPenStyle(model::PenStyle::Clear);
    c.moveTo({10, 10});
    c.lineTo({90, 90});
    QCOMPARE(CountPixels(c, model::kWindowBackground), 100 * 100);
    QCOMPARE(c.penPos(), (model::PixelPoint{90, 90}));
}

void PlatformTest::polygonWithClearPenHasNoOutline()
{
    Canvas c = Blank();
    c.setPenColour(model::kRed);
    c.setPenStyle(model::PenStyle::Clear);
    c.setBrushColour(model::kBlack);
    const model::PixelPoint tri[] = {{58, 50}, {47, 56}, {46, 44}};
    c.fillPolygon(tri, 3);
    QCOMPARE(CountPixels(c, model::kRed), 0);
    QCOMPARE(c.pixel(50, 50), model::kBlack);
    QVERIFY(CountPixels(c, model::kBlack) > 40);
}

void PlatformTest::farAwayEndPointsKeepTheirDirection_data()
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("onTheLine");
    QTest::addColumn<QPoint>("offTheLine");
    QTest::newRow("far right") << QPoint(kMax, 10) << QPoint(95, 10) << QPoint(95, 30);
    QTest::newRow("far down-right diagonal") << QPoint(kMax, kMax) << QPoint(70, 70) << QPoint(70, 40);
    QTest::newRow("far up-left") << QPoint(kMin, kMin) << QPoint(5, 5) << QPoint(5, 30);
    QTest::newRow("steep") << QPoint(kMax / 16, kMax) << QPoint(15, 90) << QPoint(40, 90);
}

void PlatformTest::farAwayEndPointsKeepTheirDirection()
{
    QFETCH(QPoint, to);
    QFETCH(QPoint, onTheLine);
    QFETCH(QPoint, offTheLine);
    Canvas c = Blank();
    c.setPenColour(model::kRed);
    c.setPenWidth(4);
    c.moveTo({10, 10});
    c.lineTo({to.x(), to.y()});
    QCOMPARE(c.pixel(onTheLine.x(), onTheLine.y()), model::kRed);
    QCOMPARE(c.pixel(offTheLine.x(), offTheLine.y()), model::kWindowBackground);
    // Onwards from far away and back: no mark, no failure.
    c.lineTo({-(to.x() / 2), to.y()});
    c.lineTo({10, 10});
}

void PlatformTest::dirtyAreaCoversWhatWasDrawn()
{
    Canvas c = Blank();
    c.setPenColour(model::kRed);
    c.setPenWidth(4);
    c.moveTo({20, 30});
    c.lineTo({40, 35});
    const QRect dirty = c.takeDirty();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (c.pixel(x, y) == model::kRed)
                QVERIFY(dirty.contains(x, y));
    QVERIFY(dirty.width() < 40 && dirty.height() < 20);
    QVERIFY(c.takeDirty().isEmpty());
}

// A shape drawn everywhere on the image, also where it is cut off at its
// edges, each time after a refill that clears only what was drawn: the
// pixels are the painter's own, with nothing left of the shape before.
void PlatformTest::repeatedShapesMatchThePainter_data()
{
    QTest::addColumn<QPolygon>("shape");  // two points: a line; more: a polygon
    QTest::addColumn<int>("width");       // 0: a polygon without an outline
    QTest::newRow("trail step") << QPolygon({QPoint(0, 0), QPoint(1, 0)}) << 4;
    QTest::newRow("trail diagonal") << QPolygon({QPoint(0, 0), QPoint(2, -3)}) << 4;
    QTest::newRow("trail upwards") << QPolygon({QPoint(0, 0), QPoint(0, -1)}) << 4;
    QTest::newRow("odd width") << QPolygon({QPoint(0, 0), QPoint(-3, 2)}) << 3;
    QTest::newRow("arrow shaft") << QPolygon({QPoint(0, 0), QPoint(22, -9)}) << 2;
    QTest::newRow("arrow shaft steep") << QPolygon({QPoint(0, 0), QPoint(-5, 27)}) << 2;
    QTest::newRow("hairline") << QPolygon({QPoint(0, 0), QPoint(17, 6)}) << 1;
    QTest::newRow("arrow head") << QPolygon({QPoint(0, 0), QPoint(-11, 6), QPoint(-12, -6)}) << 0;
    QTest::newRow("arrow head up") << QPolygon({QPoint(0, -8), QPoint(6, 4), QPoint(-7, 4)}) << 0;
    QTest::newRow("outlined polygon") << QPolygon({QPoint(0, 0), QPoint(9, 3), QPoint(2, 11), QPoint(-4, 5)}) << 3;
}

void PlatformTest::repeatedShapesMatchThePainter()
{
    QFETCH(QPolygon, shape);
    QFETCH(int, width);
    constexpr int kSide = 48;
    Canvas c(kSide, kSide);
    c.setBrushColour(model::kWindowBackground);
    c.fillRect(0, 0, kSide, kSide);
    const QColor paper = platform::qt::toQColor(model::kWindowBackground);
    const QColor pen = platform::qt::toQColor(model::kRed);
    const QColor brush = platform::qt::toQColor(model::kBlue);
    QStringList wrong;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = -6; y < kSide + 6; y += 3) {
            for (int x = -6; x < kSide + 6; x += 5) {
                const QPolygon at = shape.translated(x, y);
                QImage expected(kSide, kSide, QImage::Format_RGB32);
                expected.fill(paper);
                QPainter painter(&expected);
                if (at.size() == 2) {
                    QPen p(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
                    p.setCosmetic(width <= 1);
                    painter.setPen(p);
                    painter.drawLine(at[0], at[1]);
                } else {
                    painter.setPen(width == 0 ? QPen(Qt::NoPen) : QPen(pen, width));
                    painter.setBrush(brush);
                    painter.drawPolygon(at);
                }
                painter.end();

                c.setPenColour(model::kRed);
                c.setBrushColour(model::kBlue);
                c.setPenWidth(std::max(width, 1));
                c.setPenStyle(width == 0 ? model::PenStyle::Clear : model::PenStyle::Solid);
                if (at.size() == 2) {
                    c.moveTo({at[0].x(), at[0].y()});
                    c.lineTo({at[1].x(), at[1].y()});
                } else {
                    std::vector<model::PixelPoint> points;
                    for (const QPoint& q : at)
                        points.push_back({q.x(), q.y()});
                    c.fillPolygon(points.data(), static_cast<int>(points.size()));
                }
                if (c.image() != expected)
                    wrong << QString("(%1, %2)").arg(x).arg(y);
                c.setPenStyle(model::PenStyle::Solid);
                c.setBrushColour(model::kWindowBackground);
                c.fillRect(0, 0, kSide, kSide);
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QString("differs at %1 places, first at %2").arg(wrong.size()).arg(wrong.value(0))));
}

void PlatformTest::refillChangesOnlyWhatWasDrawn()
{
    Canvas c = Blank();
    c.setPenColour(model::kRed);
    c.setPenWidth(4);
    c.moveTo({20, 30});
    c.lineTo({40, 35});
    c.setBrushColour(model::kBlue);
    c.fillRect(70, 70, 80, 90);
    const QRect drawn = c.takeDirty();

    // The same colour again: all of the image has it, only what was drawn changed.
    c.setBrushColour(model::kWindowBackground);
    c.fillRect(0, 0, 100, 100);
    QCOMPARE(CountPixels(c, model::kWindowBackground), 100 * 100);
    QCOMPARE(c.takeDirty(), drawn);
    c.fillRect(0, 0, 100, 100);
    QVERIFY(c.takeDirty().isEmpty());

    // Another colour: everything changed.
    c.setBrushColour(model::kBlack);
    c.fillRect(-5, -5, 120, 120);
    QCOMPARE(CountPixels(c, model::kBlack), 100 * 100);
    QCOMPARE(c.takeDirty(), QRect(0, 0, 100, 100));
}

// An overlay's surface: the transparent colour is stored clear, however it is
// drawn (filled, or by the painter, also where a shape is cut off at the
// edge), and reads back as that colour.
void PlatformTest::transparentColourIsKeptClear()
{
    Canvas c(100, 100);
    c.setTransparentColour(model::kWindowBackground);
    QCOMPARE(c.image().pixel(5, 5), qRgb(255, 255, 255));  // white until filled
    c.setBrushColour(model::kWindowBackground);
    c.fillRect(0, 0, 100, 100);
    c.setPenColour(model::kRed);
    c.setPenWidth(4);
    c.moveTo({10, 50});
    c.lineTo({60, 50});
    QCOMPARE(c.image().pixel(30, 50), platform::qt::toQColor(model::kRed).rgb());
    QCOMPARE(c.image().pixel(30, 70), 0u);
    QCOMPARE(c.pixel(30, 70), model::kWindowBackground);

    // The transparent colour drawn over the line, inside the surface and cut off at its edge.
    c.setPenColour(model::kWindowBackground);
    c.moveTo({10, 50});
    c.lineTo({40, 50});
    c.lineTo({150, 50});
    const model::PixelPoint tri[] = {{0, 0}, {20, 0}, {0, 20}};
    c.setBrushColour(model::kWindowBackground);
    c.fillPolygon(tri, 3);
    QCOMPARE(CountPixels(c, model::kWindowBackground), 100 * 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            QCOMPARE(c.image().pixel(x, y), 0u);

    // Another transparent colour: the old one becomes a colour like any other.
    c.setPenColour(model::kBlue);
    c.moveTo({20, 20});
    c.lineTo({30, 20});
    c.setTransparentColour(model::kBlue);
    QCOMPARE(c.image().pixel(25, 20), 0u);
    QCOMPARE(c.pixel(25, 20), model::kBlue);
    QCOMPARE(c.image().pixel(60, 60), platform::qt::toQColor(model::kWindowBackground).rgb());
}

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
        Canvas& c = overlay.canvas();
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
    timer.onTimer = [&] { at << clock.nsecsElapsed(); };
    clock.start();
    timer.setEnabled(true);
    const qint64 enabled = clock.nsecsElapsed();
    RunEventLoop(1000);
    timer.setEnabled(false);
    const qint64 stopped = clock.nsecsElapsed();
    const auto count = at.size();
    RunEventLoop(50);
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
// The page draws the body's marker itself: the same pixels as the painter's
// circle at the designed size.
void PlatformTest::markerFollowsThePainter()
{
    QWidget panel;
    panel.setPalette(QPalette(platform::qt::toQColor(model::kWindowBackground)));
    panel.setAutoFillBackground(true);
    panel.resize(40, 40);
    platform::qt::Shape shape(&panel, model::kWhite, model::kBlack);
    shape.setGeometry(10, 10, 20, 20);
    const QImage painted = panel.grab().toImage();

    platform::RasterCanvas raster(20, 20);
    raster.setBrushColour(model::kWindowBackground);
    raster.fillRect(0, 0, 20, 20);
    platform::drawMarker(raster, model::kWhite, model::kBlack);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            QVERIFY2(platform::qt::fromQColor(painted.pixelColor(10 + x, 10 + y)) == raster.pixel(x, y),
                     qPrintable(QString("marker pixel (%1,%2)").arg(x).arg(y)));
}

// The page's canvas draws with its own rasteriser: wide lines (the axes, the
// trail) land on the painter's pixels exactly, one-pixel lines and polygons
// (the arrows) within one pixel of them.
void PlatformTest::rasterCanvasFollowsThePainter_data()
{
    using Draw = std::function<void(model::Surface&)>;
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<bool>("exact");
    auto line = [](int width, std::vector<model::PixelPoint> path) {
        return Draw([=](model::Surface& s) {
            s.setPenWidth(width);
            s.moveTo(path.front());
            for (std::size_t i = 1; i < path.size(); ++i)
                s.lineTo(path[i]);
        });
    };
    QTest::newRow("axis across") << line(2, {{-5, 50}, {130, 50}}) << true;
    QTest::newRow("axis down") << line(2, {{37, 0}, {37, 100}}) << true;
    QTest::newRow("trail bends") << line(4, {{10, 10}, {17, 13}, {30, 30}, {31, 60}, {90, 61}}) << true;
    QTest::newRow("trail off the edge") << line(4, {{90, 90}, {104, 97}}) << true;
    QTest::newRow("shallow arrow shaft") << line(1, {{5, 5}, {60, 33}}) << false;
    QTest::newRow("steep arrow shaft") << line(1, {{50, 5}, {43, 80}}) << false;
    QTest::newRow("shaft up and left") << line(1, {{70, 70}, {12, 40}}) << false;
    auto head = [](std::vector<model::PixelPoint> points) {
        return Draw([=](model::Surface& s) {
            s.setPenStyle(model::PenStyle::Clear);
            s.fillPolygon(points.data(), static_cast<int>(points.size()));
        });
    };
    QTest::newRow("head right") << head({{50, 50}, {40, 45}, {42, 58}}) << false;
    QTest::newRow("head down") << head({{20, 70}, {31, 64}, {29, 77}}) << false;
    QTest::newRow("outlined") << Draw([](model::Surface& s) {
        const model::PixelPoint square[] = {{20, 20}, {60, 20}, {60, 60}, {20, 60}};
        s.fillPolygon(square, 4);
    }) << false;
}

void PlatformTest::rasterCanvasFollowsThePainter()
{
    QFETCH(std::function<void(model::Surface&)>, draw);
    QFETCH(bool, exact);
    Canvas painted(100, 100);
    platform::RasterCanvas raster(100, 100);
    for (model::Surface* s : {static_cast<model::Surface*>(&painted), static_cast<model::Surface*>(&raster)}) {
        s->setPenColour(model::kRed);
        s->setBrushColour(model::kBlue);
        draw(*s);
    }
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const Colour mine = raster.pixel(x, y), theirs = painted.pixel(x, y);
            if (mine == theirs)
                continue;
            ++differing;
            // A pixel one image has is within one pixel of the same colour in the other.
            const bool painterDrew = theirs != model::kWhite;
            const Colour drawn = painterDrew ? theirs : mine;
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < 100 && ny < 100)
                        near |= (painterDrew ? raster.pixel(nx, ny) : painted.pixel(nx, ny)) == drawn;
                }
            QVERIFY2(near, qPrintable(QString("pixel (%1,%2): painter %3, raster %4")
                                          .arg(x).arg(y).arg(theirs, 6, 16, QChar('0')).arg(mine, 6, 16, QChar('0'))));
        }
    if (exact)
        QCOMPARE(differing, 0);
}

#include "platform_test.moc"
