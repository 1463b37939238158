// Runs as a user sees them: the state of the controls, trails and their
// colours on the plot, the marker and the velocity arrows on the overlay.
#include "offscreen_main.h"

#include "canvas_pixels.h"
#include "form_fixture.h"

#include "model/colours.h"
#include "model/motion.h"
#include "view/plot_mapping.h"
#include "platform/qt/controls/button.h"
#include "platform/qt/controls/track_bar.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/drawing/overlay.h"
#include "platform/qt/system/timer.h"
#include "platform/qt/text/label.h"
#include "ui/hover_image.h"
#include "ui/main_form.h"

#include <QCheckBox>
#include <QPaintEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using model::Colour;

class RunTest : public QObject, public FormFixture {
    Q_OBJECT

private slots:
    void init() { createForm(); }
    void cleanup() { destroyForm(); }

    void stateTable_data();
    void stateTable();
    void trailColoursCycleAndWipe();
    void plotDrawnAgainFromItsFlights();
    void resetWhilePaused();
    void pauseTwiceLosesNoTick();
    void firstTickAfterStart_data();
    void firstTickAfterStart();
    void uniformMotionAdvancesAboutOnePixelPerTick();
    void velocityArrow();
    void componentArrows();
    void subPixelComponents_data();
    void subPixelComponents();
    void zeroVelocityDrawsNoArrows();
    void overlayShowsThePlotThrough();
    void tickRepaintsOnlyWhatChanged();
    void outOfRangeReadoutWhileMoving();
    void overlayOffTheMarkerWhenLeftIsNegative();
    void hugeTimeSaturates();
};

void RunTest::stateTable_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<bool>("inputs");  // sliders, speed, Start
    QTest::addColumn<bool>("pause");
    QTest::addColumn<QString>("pauseText");
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<bool>("readouts");
    QTest::newRow("editing at start-up") << "" << false << true << false << "Pauza" << true << false;
    QTest::newRow("running") << "S" << true << false << true << "Pauza" << true << true;
    QTest::newRow("paused") << "SP" << false << false << true << QString::fromUtf8("Pokračovat") << true << true;
    QTest::newRow("running again") << "SPP" << true << false << true << "Pauza" << true << true;
    QTest::newRow("editing after Reset") << "SR" << false << true << false << "Pauza" << false << false;
    QTest::newRow("Reset while paused") << "SPR" << false << true << false << "Pauza" << false << false;
    QTest::newRow("Reset while editing") << "R" << false << true << false << "Pauza" << false << false;
    QTest::newRow("second run") << "SRS" << true << false << true << "Pauza" << true << true;
}

void RunTest::stateTable()
{
    QFETCH(QString, actions);
    QFETCH(bool, timer);
    QFETCH(bool, inputs);
    QFETCH(bool, pause);
    QFETCH(QString, pauseText);
    QFETCH(bool, overlay);
    QFETCH(bool, readouts);
    for (QChar a : actions)
        click(a == 'S' ? native(form->btnStart) : a == 'P' ? native(form->btnPauza) : native(form->btnReset));

    QCOMPARE(form->tmrMain->enabled(), timer);
    for (QWidget* w : std::initializer_list<QWidget*>{native(form->trbSX0), native(form->trbVX0), native(form->trbAX0),
                                                      native(form->trbSY0), native(form->trbVY0), native(form->trbAY0),
                                                      native(form->trbRychlost), native(form->btnStart)})
        QCOMPARE(w->isEnabled(), inputs);
    QCOMPARE(native(form->btnPauza)->isEnabled(), pause);
    QCOMPARE(native(form->btnPauza)->text(), pauseText);
    QCOMPARE(!native(form->imgVektor)->isHidden(), overlay);
    QCOMPARE(!native(form->lblX)->isHidden(), readouts);
    QCOMPARE(!native(form->lblY)->isHidden(), readouts);
    // Always available.
    QVERIFY(native(form->btnReset)->isEnabled() && native(form->chbV)->isEnabled() &&
            native(form->chbSlozky)->isEnabled());
    QVERIFY(native(form->imgVyklad)->isEnabled());
}

void RunTest::trailColoursCycleAndWipe()
{
    // Each run moves right at 5 m/s from a different height; a trail pixel
    // at x = 2 m (plot x 390) tells which runs are on the plot and in what colour.
    const int heights[] = {-10, 10, 10};  // Up presses: y0 = 1 m, 0 m, -1 m
    const Colour expected[] = {model::kTrailOrange, model::kTrailBrickRed, model::kTrailBlue};
    press(native(form->trbVX0), Qt::Key_Right, 50);
    for (int run = 0; run < 3; ++run) {
        press(native(form->trbSY0), heights[run] < 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(heights[run]));
        click(native(form->btnStart));
        ticks(60);
        click(native(form->btnReset));
    }
    QCOMPARE(plot().pixel(390, 228), expected[0]);  // y = 1 m: 250 − 22.5
    QCOMPARE(plot().pixel(390, 251), expected[1]);  // y = 0, next to the axis row
    QCOMPARE(plot().pixel(390, 273), expected[2]);  // y = −1 m

    // The fourth Start wipes the plot and draws orange again.
    click(native(form->btnStart));
    QCOMPARE(countPixels(plot(), expected[1]), 0);
    QCOMPARE(countPixels(plot(), expected[2]), 0);
    QCOMPARE(countPixels(plot(), expected[0]), 0);
    ticks(60);
    QCOMPARE(plot().pixel(390, 273), model::kTrailOrange);
    QCOMPARE(plot().pixel(390, 228), model::kWindowBackground);
}

// A new scale of the screen draws the plot again from the flights it shows:
// the wiped ones gone, the others in their colours, and back at the first
// scale the same to the pixel; the run then goes on from where it was, as on
// a panel whose scale never changed.
void RunTest::plotDrawnAgainFromItsFlights()
{
    const auto fly = [](TfrmMain& panel, bool rescaled) {
        press(native(panel.trbVX0), Qt::Key_Right, 30);
        press(native(panel.trbVY0), Qt::Key_Up, 40);
        press(native(panel.trbAY0), Qt::Key_Down, 25);
        for (int run = 0; run < 5; ++run) {  // the fourth Start wipes the first three
            press(native(panel.trbSY0), Qt::Key_Down, 7);
            click(native(panel.btnStart));
            for (int i = 0; i < 90; ++i)
                panel.tmrMainTimer();
            if (run < 4)
                click(native(panel.btnReset));
        }
        platform::RasterCanvas& plot = native(panel.imgPaint)->canvas();
        if (rescaled) {
            plot.setScale(2);
            QCOMPARE(plot.deviceWidth(), 2 * 690);
            QVERIFY(countPixels(plot, model::kTrailOrange) > 0);
            QVERIFY(countPixels(plot, model::kTrailBrickRed) > 0);
            QCOMPARE(countPixels(plot, model::kTrailBlue), 0);
            plot.setScale(1);
        }
        for (int i = 0; i < 40; ++i)
            panel.tmrMainTimer();
    };
    TfrmMain steady(nullptr);
    fly(steady, false);
    fly(*form, true);
    const platform::RasterCanvas& once = native(steady.imgPaint)->canvas();
    QVERIFY(countPixels(plot(), model::kTrailBrickRed) > 0);
    QVERIFY(std::equal(plot().rgba(), plot().rgba() + 4 * 690 * 500, once.rgba()));
}

void RunTest::resetWhilePaused()
{
    press(native(form->trbVX0), Qt::Key_Right, 10);
    click(native(form->btnStart));
    ticks(20);
    click(native(form->btnPauza));
    click(native(form->btnReset));
    QCOMPARE(native(form->btnPauza)->text(), QString("Pauza"));
    QVERIFY(!form->tmrMain->enabled());
    QCOMPARE(native(form->shpTeleso)->pos(), QPoint(439, 280));      // back at the start point
    QVERIFY(form->run().time() > 0);                                 // Reset leaves the clock
    click(native(form->btnStart));
    QCOMPARE(form->run().time(), 0.0);
    ticks(1);
    QCOMPARE(native(form->lblX)->text(), QString("x = 0.00 m"));
}

void RunTest::pauseTwiceLosesNoTick()
{
    press(native(form->trbVX0), Qt::Key_Right, 20);
    click(native(form->btnStart));
    ticks(30);
    click(native(form->btnPauza));
    const double frozen = form->run().time();
    const QPoint marker = native(form->shpTeleso)->pos();
    click(native(form->btnPauza));
    QCOMPARE(form->run().time(), frozen);
    QCOMPARE(native(form->shpTeleso)->pos(), marker);
    ticks(30);

    TfrmMain straight(nullptr);
    press(native(straight.trbVX0), Qt::Key_Right, 20);
    QTest::mouseClick(native(straight.btnStart), Qt::LeftButton);
    for (int i = 0; i < 60; ++i)
        straight.tmrMainTimer();
    QCOMPARE(form->run().time(), straight.run().time());
    QCOMPARE(native(form->shpTeleso)->pos(), native(straight.shpTeleso)->pos());
    QCOMPARE(platform::qt::imageOf(plot()), platform::qt::imageOf(native(straight.imgPaint)->canvas()));
}

void RunTest::firstTickAfterStart_data()
{
    QTest::addColumn<int>("leftPresses");  // x0 = −0.1 m per press
    QTest::addColumn<int>("step");
    QTest::newRow("-2.0 m steps a pixel") << 20 << 1;
    QTest::newRow("-3.6 m steps a pixel") << 36 << 1;
    QTest::newRow("-4.0 m steps a pixel") << 40 << 1;
    QTest::newRow("0 m stays") << 0 << 0;
    QTest::newRow("-3.0 m stays") << 30 << 0;
}

void RunTest::firstTickAfterStart()
{
    QFETCH(int, leftPresses);
    QFETCH(int, step);
    press(native(form->trbSX0), Qt::Key_Left, leftPresses);
    click(native(form->btnStart));
    const QPoint before = native(form->shpTeleso)->pos();
    const QImage axes = platform::qt::imageOf(plot()).copy();
    ticks(1);
    QCOMPARE(native(form->shpTeleso)->x(), before.x() + step);
    QCOMPARE(native(form->shpTeleso)->y(), before.y());
    const int trail = countPixels(plot(), model::kTrailOrange);
    if (step == 0)
        QCOMPARE(platform::qt::imageOf(plot()), axes);  // a line from the start point to itself
    else
        QVERIFY(trail > 0);
}

void RunTest::uniformMotionAdvancesAboutOnePixelPerTick()
{
    press(native(form->trbVX0), Qt::Key_Right, 50);
    click(native(form->btnStart));
    ticks(1);
    int last = native(form->shpTeleso)->x();
    int ones = 0, twos = 0;
    for (int i = 0; i < 80; ++i) {
        ticks(1);
        const int step = native(form->shpTeleso)->x() - last;
        last = native(form->shpTeleso)->x();
        QVERIFY2(step == 1 || step == 2, qPrintable(QString("step %1 at tick %2").arg(step).arg(i)));
        (step == 1 ? ones : twos)++;
    }
    // 1.125 px a tick: one tick in eight steps two pixels.
    QVERIFY(twos >= 9 && twos <= 11);
    QCOMPARE(native(form->shpTeleso)->y(), 280);
}

void RunTest::velocityArrow()
{
    press(native(form->trbVX0), Qt::Key_Right, 20);  // 2 m/s
    native(form->chbV)->setChecked(true);
    click(native(form->btnStart));
    ticks(1);
    // Red shaft from (150, 150) to (172, 150), 2 px, black head beyond.
    QCOMPARE(overlay().pixel(160, 150), model::kRed);
    QCOMPARE(overlay().pixel(160, 152), model::kWindowBackground);
    QCOMPARE(overlay().pixel(176, 150), model::kBlack);
    QCOMPARE(overlay().pixel(182, 150), model::kWindowBackground);
    QCOMPARE(overlay().pixel(140, 150), model::kWindowBackground);
    QCOMPARE(countPixels(overlay(), model::kBlue), 0);
}

void RunTest::componentArrows()
{
    press(native(form->trbVX0), Qt::Key_Left, 30);  // −3 m/s
    press(native(form->trbVY0), Qt::Key_Up, 40);    // +4 m/s
    native(form->chbSlozky)->setChecked(true);
    click(native(form->btnStart));
    ticks(1);
    // Blue shafts to (116, 150) and (150, 105), each with a black head.
    QCOMPARE(overlay().pixel(130, 150), model::kBlue);
    QCOMPARE(overlay().pixel(150, 125), model::kBlue);
    QCOMPARE(overlay().pixel(112, 150), model::kBlack);
    QCOMPARE(overlay().pixel(150, 101), model::kBlack);
    QCOMPARE(overlay().pixel(105, 150), model::kWindowBackground);
    QCOMPARE(overlay().pixel(150, 95), model::kWindowBackground);
    QCOMPARE(countPixels(overlay(), model::kRed), 0);

    native(form->chbV)->setChecked(true);
    ticks(1);
    // The velocity arrow goes to (116, 105), above the component arrows.
    QCOMPARE(overlay().pixel(133, 128), model::kRed);
}

// A velocity passing through zero: ±0.1 m/s braked by 5 m/s² is ±0.05 m/s on
// the second tick, under a pixel at 11.25 px per m/s.
void RunTest::subPixelComponents_data()
{
    QTest::addColumn<QString>("slider");  // the velocity's; its acceleration's follows it
    QTest::addColumn<int>("velocity");    // slider positions
    QTest::addColumn<int>("acceleration");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("leftward under a pixel") << "x" << -1 << 50 << true;
    QTest::newRow("upward under a pixel") << "y" << -1 << 50 << true;
    QTest::newRow("rightward under a pixel") << "x" << 1 << -50 << false;
    QTest::newRow("downward under a pixel") << "y" << 1 << -50 << false;
}

void RunTest::subPixelComponents()
{
    QFETCH(QString, slider);
    QFETCH(int, velocity);
    QFETCH(int, acceleration);
    QFETCH(bool, drawn);
    (slider == "x" ? native(form->trbVX0) : native(form->trbVY0))->setPosition(velocity);
    (slider == "x" ? native(form->trbAX0) : native(form->trbAY0))->setPosition(acceleration);
    native(form->chbSlozky)->setChecked(true);
    click(native(form->btnStart));
    ticks(2);
    const double v = slider == "x" ? form->run().lastTick()->vx : form->run().lastTick()->vy;
    QVERIFY2(std::abs(v * 11.25) < 1, qPrintable(QString::number(v)));
    QCOMPARE(countPixels(overlay(), model::kBlack) > 0, drawn);
}

void RunTest::zeroVelocityDrawsNoArrows()
{
    native(form->chbV)->setChecked(true);
    native(form->chbSlozky)->setChecked(true);
    click(native(form->btnStart));
    ticks(3);
    QCOMPARE(countPixels(overlay(), model::kWindowBackground), 300 * 300);
    QCOMPARE(native(form->lblX)->text(), QString("x = 0.00 m"));
    QCOMPARE(native(form->lblY)->text(), QString("y = 0.00 m"));
}

void RunTest::overlayShowsThePlotThrough()
{
    press(native(form->trbVX0), Qt::Key_Right, 20);
    native(form->chbV)->setChecked(true);
    click(native(form->btnStart));
    ticks(1);
    const QImage screen = native(form.get())->grab().toImage();
    auto at = [&](int x, int y) { return platform::qt::fromQColor(screen.pixelColor(x, y)); };
    // Window coordinates: the overlay spans (299…598, 140…439) around the body.
    QCOMPARE(at(449 - 1, 200), model::kBlack);             // y axis under the overlay
    QCOMPARE(at(300, 200), model::kWindowBackground);      // plot background through it
    QCOMPARE(at(445, 284), model::kWhite);                 // the marker below it
    QCOMPARE(at(449 + 12, 290 - 1), model::kRed);          // the arrow on top
}

// Collects what the panel and every control on it repaint, in the panel's coordinates.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* panel) : panel_(panel) { qApp->installEventFilter(this); }
    ~PaintSpy() override { qApp->removeEventFilter(this); }
    QRegion painted;
    long pixels() const
    {
        long n = 0;
        for (const QRect& r : painted)
            n += r.width() * r.height();
        return n;
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint && w && (w == panel_ || panel_->isAncestorOf(w))) {
            const QRegion r = static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(panel_, QPoint(0, 0)));
            painted += r;
        }
        return false;
    }

private:
    QWidget* panel_;
};

void RunTest::tickRepaintsOnlyWhatChanged()
{
    press(native(form->trbVX0), Qt::Key_Right, 30);
    press(native(form->trbVY0), Qt::Key_Up, 20);
    press(native(form->trbRychlost), Qt::Key_Right, 1);  // 0.1 s a tick: the body moves 6.75 px right
    native(form->chbV)->setChecked(true);
    native(form->chbSlozky)->setChecked(true);
    form->show();
    click(native(form->btnStart));
    ticks(2);
    QCoreApplication::processEvents();
    PaintSpy spy(native(form.get()));
    ticks(1);
    QCoreApplication::processEvents();
    // The two readouts, the marker's and the arrows' old and new places with
    // the trail between: a few thousand pixels, where the overlay alone is
    // 90,000 and the plot 345,000.
    QVERIFY(!spy.painted.isEmpty());
    QVERIFY2(spy.pixels() < 6'000, qPrintable(QString("%1 px painted in %2 rectangles, within %3")
                                                         .arg(spy.pixels())
                                                         .arg(spy.painted.rectCount())
                                                         .arg(QDebug::toString(spy.painted.boundingRect()))));
}

void RunTest::outOfRangeReadoutWhileMoving()
{
    press(native(form->trbVX0), Qt::Key_Right, 50);
    press(native(form->trbAX0), Qt::Key_Right, 50);
    press(native(form->trbRychlost), Qt::Key_Right, 1);  // 0.1 s a tick
    click(native(form->btnStart));
    // x = 5t + 2.5t² passes 1000 m just after t = 19.05 s.
    ticks(191);
    QCOMPARE(native(form->lblX)->text(), QString("x = 997.50 m"));  // at t = 19.0 s
    const int left = native(form->shpTeleso)->x();
    ticks(1);
    QCOMPARE(native(form->lblX)->text(), QString("x = mimo rozsah"));
    QCOMPARE(native(form->lblY)->text(), QString("y = 0.00 m"));
    ticks(1);
    QVERIFY(native(form->shpTeleso)->x() > left);
    QVERIFY(native(form->imgVektor)->x() > left);
}

void RunTest::overlayOffTheMarkerWhenLeftIsNegative()
{
    press(native(form->trbSX0), Qt::Key_Left, 50);
    press(native(form->trbVX0), Qt::Key_Left, 50);
    click(native(form->btnStart));
    int checkedNegative = 0, checkedPositive = 0;
    for (int i = 0; i < 300; ++i) {
        const model::MotionParameters& p = form->run().parameters();
        const double xs = view::storedOffset(model::positionAt(p.sx0, p.vx0, p.ax0, form->run().time()));
        ticks(1);
        const int markerCentre = native(form->shpTeleso)->x() + 10;
        const int overlayCentre = native(form->imgVektor)->x() + 150;
        const bool fractional = xs != std::floor(xs);
        // Only the overlay's Left is negative: it alone truncates upwards.
        if (449 + xs - 150 < 0 && 449 + xs - 10 > 0 && fractional) {
            QCOMPARE(overlayCentre - markerCentre, 1);
            ++checkedNegative;
        } else if (449 + xs - 150 > 0) {
            QCOMPARE(overlayCentre, markerCentre);
            ++checkedPositive;
        }
    }
    QVERIFY(checkedNegative > 10 && checkedPositive > 10);
}

void RunTest::hugeTimeSaturates()
{
    press(native(form->trbAX0), Qt::Key_Right, 50);
    press(native(form->trbAY0), Qt::Key_Up, 50);
    native(form->chbV)->setChecked(true);
    native(form->chbSlozky)->setChecked(true);
    click(native(form->btnStart));
    ticks(2);
    form->run().setClock(1e12);  // a run left going far beyond the int range of pixels
    ticks(3);
    QCOMPARE(native(form->lblX)->text(), QString("x = mimo rozsah"));
    QCOMPARE(native(form->lblY)->text(), QString("y = mimo rozsah"));
    QVERIFY(native(form->shpTeleso)->x() > 800);
    QVERIFY(native(form->shpTeleso)->y() < 0);
    click(native(form->btnPauza));
    QVERIFY(!form->tmrMain->enabled());
    click(native(form->btnReset));
    QCOMPARE(native(form->shpTeleso)->pos(), QPoint(439, 280));
}

KINOVRA_OFFSCREEN_TEST_MAIN(RunTest)
#include "run_test.moc"
