// A run left going over a break and beyond: the largest accelerations, hours
// of continuous ticks, then days of simulated time. The panel keeps
// responding, Pause and Reset still work, and nothing is undefined.
#include "offscreen_main.h"

#include "form_fixture.h"

#include "platform/qt/interface/native.h"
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
        QTRY_VERIFY_WITH_TIMEOUT(form->run().time() > before, kPatienceMs);
        click(native(form->btnPauza));
        QCOMPARE(native(form->btnPauza)->text(), QString::fromUtf8("Pokračovat"));
        const double paused = form->run().time();
        runEventLoop(50);
        QCOMPARE(form->run().time(), paused);
        click(native(form->btnPauza));
        QVERIFY(form->tmrMain->enabled());
    }

private slots:
    void init()
    {
        createForm();
        form->show();
        for (platform::qt::TrackBar* s : {native(form->trbVX0), native(form->trbAX0), native(form->trbSX0)})
            s->setPosition(50);
        for (platform::qt::TrackBar* s : {native(form->trbVY0), native(form->trbAY0), native(form->trbSY0)})
            s->setPosition(-50);
        native(form->trbRychlost)->setPosition(2);
        native(form->chbV)->setChecked(true);
        native(form->chbSlozky)->setChecked(true);
        click(native(form->btnStart));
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
    QCOMPARE(native(form->lblX)->text(), QString("x = mimo rozsah"));
    QCOMPARE(native(form->lblY)->text(), QString("y = mimo rozsah"));
    QCOMPARE(native(form->shpTeleso)->x(), platform::kPlacementLimit);
    QCOMPARE(native(form->shpTeleso)->y(), -platform::kPlacementLimit);
    qInfo("continuous run reached t = %.1f s", form->run().time());
    stillResponds();
    click(native(form->btnReset));
    QCOMPARE(native(form->shpTeleso)->pos(), QPoint(551, 167));  // back at (5 m, 5 m)
    QVERIFY(!form->tmrMain->enabled());
}

void LongRunTest::daysOfSimulatedTime()
{
    for (double days : {1.0, 3.0, 10.0, 365.0}) {
        form->run().setClock(days * 86'400);
        ticks(1000);
        QCOMPARE(native(form->lblX)->text(), QString("x = mimo rozsah"));
        stillResponds();
        qInfo("run at t = %.0f s (%.0f days) keeps going", form->run().time(), days);
    }
    click(native(form->btnPauza));
    click(native(form->btnReset));
    QCOMPARE(native(form->btnPauza)->text(), QString("Pauza"));
    QVERIFY(native(form->btnStart)->isEnabled());
    click(native(form->btnStart));
    QCOMPARE(form->run().time(), 0.0);
    ticks(1);
    QCOMPARE(native(form->lblX)->text(), QString("x = 5.00 m"));
}

KINOVRA_OFFSCREEN_TEST_MAIN(LongRunTest)
#include "long_run_test.moc"
