// A run left going over a break and beyond: the largest accelerations, hours
// of continuous ticks, then days of simulated time. The panel keeps
// responding, Pause and Reset still work, and nothing is undefined.
#include "offscreen_main.h"

#include "form_fixture.h"

#include "platform/qt/controls/button.h"
#include "platform/qt/controls/control_placement.h"
#include "platform/qt/controls/track_bar.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/drawing/shape.h"
#include "platform/qt/system/timer.h"
#include "platform/qt/text/label.h"
#include "ui/main_form.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <memory>


class LongRunTest : public QObject, public FormFixture {
    Q_OBJECT

    void stillResponds()
    {
        // The real timer still delivers ticks, and Pause stops them.
        const double before = form->run().time();
        RunEventLoop(100);
        QVERIFY(form->run().time() > before);
        click(form->btnPauza);
        QCOMPARE(form->btnPauza->text(), QString::fromUtf8("Pokračovat"));
        const double paused = form->run().time();
        RunEventLoop(50);
        QCOMPARE(form->run().time(), paused);
        click(form->btnPauza);
        QVERIFY(form->tmrMain->enabled());
    }

private slots:
    void init()
    {
        createForm();
        form->show();
        for (platform::TrackBar* s : {form->trbVX0, form->trbAX0, form->trbSX0})
            s->setPosition(50);
        for (platform::TrackBar* s : {form->trbVY0, form->trbAY0, form->trbSY0})
            s->setPosition(-50);
        form->trbRychlost->setPosition(2);
        form->chbV->setChecked(true);
        form->chbSlozky->setChecked(true);
        click(form->btnStart);
    }
    void cleanup() { destroyForm(); }

    void hoursOfContinuousTicks();
    void daysOfSimulatedTime();
};

void LongRunTest::hoursOfContinuousTicks()
{
    // 100 000 ticks of 0.1 s: about 2.8 hours, past the point (about 6200 s)
    // where pixel coordinates leave the int range.
    ticks(100'000);
    QVERIFY(form->run().time() > 9999.0);
    QCOMPARE(form->lblX->text(), QString("x = mimo rozsah"));
    QCOMPARE(form->lblY->text(), QString("y = mimo rozsah"));
    QCOMPARE(form->shpTeleso->x(), platform::kPlacementLimit);
    QCOMPARE(form->shpTeleso->y(), -platform::kPlacementLimit);
    qInfo("continuous run reached t = %.1f s", form->run().time());
    stillResponds();
    click(form->btnReset);
    QCOMPARE(form->shpTeleso->pos(), QPoint(551, 167));  // back at (5 m, 5 m)
    QVERIFY(!form->tmrMain->enabled());
}

void LongRunTest::daysOfSimulatedTime()
{
    for (double days : {1.0, 3.0, 10.0, 365.0}) {
        form->run().setClock(days * 86'400);
        ticks(1000);
        QCOMPARE(form->lblX->text(), QString("x = mimo rozsah"));
        stillResponds();
        qInfo("run at t = %.0f s (%.0f days) keeps going", form->run().time(), days);
    }
    click(form->btnPauza);
    click(form->btnReset);
    QCOMPARE(form->btnPauza->text(), QString("Pauza"));
    QVERIFY(form->btnStart->isEnabled());
    click(form->btnStart);
    QCOMPARE(form->run().time(), 0.0);
    ticks(1);
    QCOMPARE(form->lblX->text(), QString("x = 5.00 m"));
}

KINOVRA_OFFSCREEN_TEST_MAIN(LongRunTest)
#include "long_run_test.moc"
