// "Zastavit na okraji": a flight pauses by itself at the tick its body leaves
// the plot, as if Pauza were pressed then, its table ending inside the plot;
// it goes on when asked and pauses again only after coming back; off, the
// flight never stops by itself.
#include "offscreen_main.h"

#include "form_fixture.h"

#include "model/flight.h"
#include "view/tick_frame.h"
#include "platform/qt/controls/announcer.h"
#include "ui/main_form.h"
#include "ui/measurement_panel.h"

#include <QCheckBox>
#include <QRect>

#include <cmath>
#include <optional>
#include <utility>

class StopAtEdgeTest : public QObject, public FormFixture {
    Q_OBJECT

private slots:
    void init()
    {
        createForm();
        form->show();
        form->toggleMeasurement();
        click(m()->btnTable);
    }
    void cleanup() { destroyForm(); }

    void pausesWhereItLeaves_data();
    void pausesWhereItLeaves();
    void offByDefaultAndWhenSwitchedOff();
    void pausesAgainAfterComingBack();
    void stepsAcrossTheEdge();

private:
    MeasurementPanel* m() { return form->measurement(); }
    // Clicked on its box: the check box is as wide as the panel, its text not.
    void switchStopAtEdge()
    {
        QCheckBox* box = native(m()->chbStopAtEdge);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    QString announced()
    {
        auto* announcer = native(form.get())->findChild<platform::qt::Announcer*>();
        return announcer ? announcer->text() : QString();
    }
    bool paused()
    {
        return form->run().state() == model::RunState::Paused &&
               native(form->btnPauza)->text() == QString::fromUtf8("Pokračovat") && !form->tmrMain->enabled();
    }
    // Ticks while the flight runs, up to a limit; how many it made.
    long ticksWhileRunning(long limit)
    {
        long n = 0;
        while (n < limit && form->run().state() == model::RunState::Running) {
            form->tmrMainTimer();
            ++n;
        }
        return n;
    }
    // Where the newest flight's last two ticks put the body: the trail's
    // point on the plot, before and at the last tick.
    std::pair<QPoint, QPoint> lastTwoTrailPoints()
    {
        const model::Flight& f = form->run().flights().back();
        QPoint before, last;
        f.forEachTick([&](std::size_t i, const model::BodyState& s) {
            const model::PixelPoint p =
                view::frameFor(s, {form->originX, form->originY}, {150, 150}).trail;
            if (i + 2 == f.ticks())
                before = {p.x, p.y};
            if (i + 1 == f.ticks())
                last = {p.x, p.y};
        });
        return {before, last};
    }
    double cellValue(int row, int column)
    {
        auto* table = native(m()->tblValues);
        return table->model()->index(row, column).data().toString().replace(',', '.').toDouble();
    }
};

void StopAtEdgeTest::pausesWhereItLeaves_data()
{
    QTest::addColumn<int>("key");  // on the velocity's slider that takes it out
    QTest::newRow("right") << int(Qt::Key_Right);
    QTest::newRow("left") << int(Qt::Key_Left);
    QTest::newRow("top") << int(Qt::Key_Up);
    QTest::newRow("bottom") << int(Qt::Key_Down);
}

// At 5 m/s one way from the origin, with the option switched on in the panel.
void StopAtEdgeTest::pausesWhereItLeaves()
{
    QFETCH(int, key);
    const bool across = key == Qt::Key_Right || key == Qt::Key_Left;
    press(native(across ? form->trbVX0 : form->trbVY0), Qt::Key(key), 50);
    switchStopAtEdge();
    QVERIFY(native(m()->chbStopAtEdge)->isChecked());
    click(form->btnStart);

    const long flown = ticksWhileRunning(1000);
    QVERIFY2(paused(), qPrintable(QString("not paused after %1 ticks").arg(flown)));
    const QRect plot = native(form->imgPaint)->rect();
    const auto [before, last] = lastTwoTrailPoints();
    QVERIFY2(!plot.contains(last), qPrintable(QString("last tick at %1, %2").arg(last.x()).arg(last.y())));
    QVERIFY2(plot.contains(before), qPrintable(QString("tick before at %1, %2").arg(before.x()).arg(before.y())));
    // The sliders stay locked, as in any pause; and it was heard why it paused.
    QVERIFY(native(form->btnPauza)->isEnabled() && !native(form->btnStart)->isEnabled());
    QVERIFY2(announced().startsWith(QString::fromUtf8("Těleso opustilo graf. Pauza, t = ")), qPrintable(announced()));

    // The table holds the flight up to that instant: its last row on the plot
    // or on its edge (half its size each way from the origin, in metres).
    auto* table = native(m()->tblValues);
    const int rows = table->model()->rowCount();
    QVERIFY(rows > 0);
    const double halfWidth = plot.width() / 2 / 22.5, halfHeight = plot.height() / 2 / 22.5;
    const double x = cellValue(rows - 1, 2), y = cellValue(rows - 1, 3);
    QVERIFY2(std::abs(x) <= halfWidth && std::abs(y) <= halfHeight,
             qPrintable(QString("last row at x = %1, y = %2").arg(x).arg(y)));
    QVERIFY(cellValue(rows - 1, 1) <= form->run().lastTick()->t);

    // Pokračovat: on beyond the edge, not paused again while it stays out.
    click(form->btnPauza);
    QCOMPARE(native(form->btnPauza)->text(), QString("Pauza"));
    QCOMPARE(ticksWhileRunning(200), 200L);
    QVERIFY(!plot.contains(lastTwoTrailPoints().second));
}

// Off as the panel first opens, and off again once switched on and off: the
// flight goes out of the plot running, and its leaving is still said.
void StopAtEdgeTest::offByDefaultAndWhenSwitchedOff()
{
    QVERIFY(!native(m()->chbStopAtEdge)->isChecked());
    press(native(form->trbVX0), Qt::Key_Right, 50);
    for (bool switched : {false, true}) {
        if (switched) {
            switchStopAtEdge();
            switchStopAtEdge();
        }
        click(form->btnStart);
        QCOMPARE(ticksWhileRunning(500), 500L);
        QVERIFY(!native(form->imgPaint)->rect().contains(lastTwoTrailPoints().second));
        QCOMPARE(announced(), QString::fromUtf8("Těleso opustilo graf"));
        click(form->btnReset);
    }
}

// Out on the right, back, and out on the left: a pause at each leaving, and
// the coming back said while it runs.
void StopAtEdgeTest::pausesAgainAfterComingBack()
{
    press(native(form->trbVX0), Qt::Key_Right, 50);  // 5 m/s
    press(native(form->trbAX0), Qt::Key_Left, 5);     // −0.5 m/s²: turns at 25 m
    native(form->trbRychlost)->setPosition(2);
    switchStopAtEdge();
    click(form->btnStart);
    ticksWhileRunning(1000);
    QVERIFY(paused());
    QVERIFY(form->run().lastTick()->x > 0);
    click(form->btnPauza);
    bool heardBack = false;
    for (long n = 0; n < 1000 && form->run().state() == model::RunState::Running; ++n) {
        form->tmrMainTimer();
        heardBack = heardBack || announced() == QString::fromUtf8("Těleso je zpět v grafu");
    }
    QVERIFY(heardBack);
    QVERIFY(paused());
    QVERIFY(form->run().lastTick()->x < 0);
    QVERIFY(announced().startsWith(QString::fromUtf8("Těleso opustilo graf. Pauza")));
}

// Krok by Krok across the edge: paused throughout, the step that leaves
// heard with its leaving; the next step heard as any other.
void StopAtEdgeTest::stepsAcrossTheEdge()
{
    press(native(form->trbVX0), Qt::Key_Right, 50);
    switchStopAtEdge();
    click(m()->btnStep);
    QVERIFY(paused());
    const QRect plot = native(form->imgPaint)->rect();
    long steps = 0;
    while (steps < 1000 && plot.contains(lastTwoTrailPoints().second)) {
        click(m()->btnStep);
        ++steps;
    }
    QVERIFY(paused());
    QVERIFY2(announced().startsWith(QString::fromUtf8("Těleso opustilo graf. Pauza, t = ")), qPrintable(announced()));
    click(m()->btnStep);
    QVERIFY(paused());
    QVERIFY2(announced().startsWith(QString::fromUtf8("Pauza, t = ")), qPrintable(announced()));
    // Pokračovat runs on out of the plot.
    click(form->btnPauza);
    QCOMPARE(ticksWhileRunning(100), 100L);
}

KINOVRA_OFFSCREEN_TEST_MAIN(StopAtEdgeTest)
#include "stop_at_edge_test.moc"
