// The panel's own keys and the time marks, as a user meets them: Space and
// the full stop in every state of a run, a focused button keeping Space,
// keys with Ctrl left alone; marks on the trails, for flights already drawn,
// wiped with the plot, of one designed size at every scale, and gone again
// without a trace.
#include "offscreen_main.h"

#include "canvas_pixels.h"
#include "form_fixture.h"

#include "model/colours.h"
#include "model/flight.h"
#include "model/motion.h"
#include "view/plot_mapping.h"
#include "model/readout_format.h"
#include "view/tick_frame.h"
#include "platform/qt/controls/announcer.h"
#include "platform/qt/controls/button.h"
#include "platform/qt/controls/track_bar.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/system/timer.h"
#include "platform/qt/text/label.h"
#include "shell/back_form.h"
#include "ui/keys_help.h"
#include "ui/main_form.h"
#include "ui/measurement_panel.h"

#include <QCheckBox>
#include <QImage>

class KeysAndMarksTest : public QObject, public FormFixture {
    Q_OBJECT

private slots:
    void init() { createForm(); }
    void cleanup() { destroyForm(); }

    void spaceDrivesTheRun();
    void focusedButtonsKeepSpace();
    void stepInEveryState_data();
    void stepInEveryState();
    void keysWithCtrlAreNotThePanels();
    void marksOnTheTrail();
    void marksForFlightsDrawnAndWiped();
    void marksOffLeaveNoTrace();
    void marksKeepTheirSizeAtEveryScale();
    void measurementOpensAndCloses();
    void keysListed();
    void valuesOfTheInstant_data();
    void valuesOfTheInstant();
    void measurementBesideThePanel();
    void keyStorm();

private:
    QWidget* panel() { return native(form.get()); }
    void key(QWidget* to, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(to, k, m); }
    bool running() const { return form->run().state() == model::RunState::Running; }
    platform::RasterCanvas& marks() { return native(form->timeMarks)->canvas(); }
    // 5 m/s to the right from the origin: a mark every 0.1 s, 11.25 px on.
    void setFlight() { press(native(form->trbVX0), Qt::Key_Right, 50); }
    QWidget* focused() { return panel()->focusWidget(); }
    QString announced()
    {
        auto* announcer = panel()->findChild<platform::qt::Announcer*>();
        return announcer ? announcer->text() : QString();
    }
};

void KeysAndMarksTest::spaceDrivesTheRun()
{
    native(form->trbSX0)->setFocus();
    key(native(form->trbSX0), Qt::Key_Space);
    QVERIFY(running());
    QCOMPARE(focused(), native(form->btnPauza));  // the button that now acts
    // With the focus on no control, Space is Pauza, then Pokračovat.
    panel()->setFocus();
    key(panel(), Qt::Key_Space);
    QCOMPARE(form->run().state(), model::RunState::Paused);
    QCOMPARE(native(form->btnPauza)->text(), QString::fromUtf8("Pokračovat"));
    key(panel(), Qt::Key_Space);
    QVERIFY(running());
    QCOMPARE(native(form->btnPauza)->text(), QString("Pauza"));
}

void KeysAndMarksTest::focusedButtonsKeepSpace()
{
    native(form->chbV)->setFocus();
    key(native(form->chbV), Qt::Key_Space);
    QVERIFY(native(form->chbV)->isChecked());
    QCOMPARE(form->run().state(), model::RunState::Editing);
    native(form->btnReset)->setFocus();
    key(native(form->btnReset), Qt::Key_Space);
    QCOMPARE(form->run().state(), model::RunState::Editing);
}

void KeysAndMarksTest::stepInEveryState_data()
{
    QTest::addColumn<QString>("before");  // S Start, P Pauza
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<int>("ticked");      // by the full stop
    QTest::newRow("editing: Start, one tick, paused") << "" << 0 << 1;
    QTest::newRow("paused: one tick") << "SP" << 30 << 1;
    QTest::newRow("running: pause") << "S" << 30 << 0;
}

// One step is one tick as the timer's: the clock, the readouts and the
// marker one tick on, and the run paused.
void KeysAndMarksTest::stepInEveryState()
{
    QFETCH(QString, before);
    QFETCH(int, ticksBefore);
    QFETCH(int, ticked);
    setFlight();
    for (const QChar a : before)
        click(a == 'S' ? form->btnStart : form->btnPauza);
    if (before == "SP")
        click(form->btnPauza), ticks(ticksBefore), click(form->btnPauza);
    else
        ticks(ticksBefore);
    const double t = form->run().time();
    const QPoint marker = native(form->shpTeleso)->pos();
    panel()->setFocus();
    key(panel(), Qt::Key_Period);
    QCOMPARE(form->run().state(), model::RunState::Paused);
    QVERIFY(!form->tmrMain->enabled());
    QCOMPARE(native(form->btnPauza)->text(), QString::fromUtf8("Pokračovat"));
    const double stepped = before.isEmpty() ? 0 : t;
    QCOMPARE(form->run().time(), ticked ? model::advanceClock(stepped, model::kTimeStepNormal) : t);
    QVERIFY(form->run().lastTick());
    // Stepped, the tick shown is the one made at the clock before; paused
    // while running, the timer's last, one step behind the clock.
    if (ticked)
        QCOMPARE(form->run().lastTick()->t, stepped);
    else
        QCOMPARE(model::advanceClock(form->run().lastTick()->t, model::kTimeStepNormal), t);
    const model::BodyState& shown = *form->run().lastTick();
    QCOMPARE(native(form->lblX)->text(), QString::fromStdString(model::positionReadout('x', shown.x, U'.', "m", "mimo rozsah")));
    QVERIFY(native(form->lblX)->isVisibleTo(panel()));
    const double xs = view::frameFor(shown, {345, 250}, {150, 150}).xs;
    QCOMPARE(native(form->shpTeleso)->x(), view::centredLeft(104, 345, xs, 20));
    QVERIFY(ticked == 0 || before.isEmpty() || native(form->shpTeleso)->pos() != marker);
}

void KeysAndMarksTest::keysWithCtrlAreNotThePanels()
{
    panel()->setFocus();
    key(panel(), Qt::Key_Space, Qt::ControlModifier);
    key(panel(), Qt::Key_Period, Qt::ControlModifier);
    key(panel(), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(form->run().state(), model::RunState::Editing);
    QVERIFY(native(form->timeMarks)->isHidden());
}

// A dot every tenth of a second, a larger one every second, in the flight's
// colour with a dark outline; the layer shows only them.
void KeysAndMarksTest::marksOnTheTrail()
{
    setFlight();
    panel()->setFocus();
    key(panel(), Qt::Key_T);
    QVERIFY(!native(form->timeMarks)->isHidden());
    click(form->btnStart);
    ticks(201);  // 2 s
    // t = 1 s at x = 5 m: plot pixel 345 + 112; t = 0.5 s at 401.
    QCOMPARE(marks().pixel(457, 250), model::kTrailOrange);
    QCOMPARE(marks().pixel(457 - 5, 250), model::kBlack);  // a second's dot: 10 px across
    QCOMPARE(marks().pixel(457 - 6, 250), model::kWindowBackground);
    QCOMPARE(marks().pixel(401, 250), model::kTrailOrange);  // 0.5 s
    QCOMPARE(marks().pixel(401 - 3, 250), model::kBlack);    // a tenth's: 6 px
    QCOMPARE(marks().pixel(401 - 4, 250), model::kWindowBackground);
    int dots = 0;
    for (int x = 330; x < 690; ++x)
        dots += marks().pixel(x, 250) == model::kWindowBackground && marks().pixel(x + 1, 250) == model::kBlack;
    QCOMPARE(dots, 21);  // 0 to 2 s, each dot's left edge
}

void KeysAndMarksTest::marksForFlightsDrawnAndWiped()
{
    setFlight();
    for (int run = 0; run < 3; ++run) {
        press(native(form->trbSY0), Qt::Key_Down, 10);  // each 1 m lower
        click(form->btnStart);
        ticks(101);
        click(form->btnReset);
    }
    QCOMPARE(countPixels(marks(), model::kTrailBlue), 0);
    panel()->setFocus();
    key(panel(), Qt::Key_T);  // the flights already drawn get theirs
    QCOMPARE(marks().pixel(457, 250 + 23), model::kTrailOrange);  // y = -1 m
    QCOMPARE(marks().pixel(457, 250 + 45), model::kTrailBrickRed);
    QCOMPARE(marks().pixel(457, 250 + 68), model::kTrailBlue);
    click(form->btnStart);  // the fourth wipes the plot and its marks
    QCOMPARE(countPixels(marks(), model::kTrailBrickRed), 0);
    QCOMPARE(countPixels(marks(), model::kTrailBlue), 0);
    QCOMPARE(countPixels(marks(), model::kTrailOrange), 0);
}

// Off again, the panel shows exactly what it showed without marks.
void KeysAndMarksTest::marksOffLeaveNoTrace()
{
    setFlight();
    press(native(form->trbVY0), Qt::Key_Up, 30);
    press(native(form->trbAY0), Qt::Key_Down, 30);
    click(form->btnStart);
    ticks(150);
    click(form->btnPauza);
    panel()->grab();
    const QImage without = panel()->grab().toImage();
    panel()->setFocus();
    key(panel(), Qt::Key_T);
    QVERIFY(panel()->grab().toImage() != without);
    key(panel(), Qt::Key_T);
    QCOMPARE(panel()->grab().toImage(), without);
}

// A second's dot is 10 designed pixels across at every scale.
void KeysAndMarksTest::marksKeepTheirSizeAtEveryScale()
{
    setFlight();
    panel()->setFocus();
    key(panel(), Qt::Key_T);
    click(form->btnStart);
    ticks(101);
    for (const double s : {1.0, 1.5, 2.0}) {
        marks().setScale(s);
        const int y = static_cast<int>(250.5 * s);
        int across = 0;
        for (int x = static_cast<int>(450 * s); x < static_cast<int>(464 * s); ++x)
            across += marks().pixel(x, y) != model::kWindowBackground;
        QVERIFY2(std::abs(across - 10 * s) <= 1, qPrintable(QString("scale %1: %2 px").arg(s).arg(across)));
    }
}

// M opens it and closes it, Esc in it closes it, and so does its "×", each
// said; its Krok steps, its check box and the T key switch the same marks.
void KeysAndMarksTest::measurementOpensAndCloses()
{
    QVERIFY(!form->measurement());  // closed by default: not even made
    panel()->setFocus();
    key(panel(), Qt::Key_M);
    MeasurementPanel* m = form->measurement();
    QVERIFY(m && m->isVisible());
    QCOMPARE(native(m)->windowTitle(), QString::fromUtf8("Měření"));
    QVERIFY(native(m)->isWindow());  // a window of its own, movable
    key(native(m->btnStep), Qt::Key_Escape);
    QVERIFY(m->isHidden());
    key(panel(), Qt::Key_M);
    QVERIFY(m->isVisible());
    key(panel(), Qt::Key_M);
    QVERIFY(m->isHidden());
    QCOMPARE(announced(), QString::fromUtf8("Měření zavřeno"));
    key(panel(), Qt::Key_M);
    QCOMPARE(announced(), QString::fromUtf8("Měření otevřeno"));
    click(m->btnClose);
    QVERIFY(m->isHidden());
    QCOMPARE(announced(), QString::fromUtf8("Měření zavřeno"));
    key(panel(), Qt::Key_M);

    setFlight();
    click(m->btnStep);  // from editing: Start, a tick, paused
    QCOMPARE(form->run().state(), model::RunState::Paused);
    QCOMPARE(form->run().time(), model::kTimeStepNormal);
    key(native(m->btnStep), Qt::Key_T);  // the panel's keys work from this window too
    QVERIFY(native(m->chbMarks)->isChecked());
    QVERIFY(!native(form->timeMarks)->isHidden());
    click(m->chbMarks);
    QVERIFY(native(form->timeMarks)->isHidden());
    // Every value named for a screen reader.
    for (platform::Label* value : m->lblValues)
        QVERIFY(!native(value)->accessibleName().isEmpty());
    QCOMPARE(native(m->lblValues[5])->accessibleName(), QString("Velikost rychlosti"));
}

// "?" and F1 list every key, the sliders' too; Esc, the same key or the
// list's own button close it, and the designed panel works on as before.
void KeysAndMarksTest::keysListed()
{
    panel()->setFocus();
    QTest::keyClick(panel(), '?');
    KeysHelp* help = form->keysHelp();
    QVERIFY(help && !help->isHidden());
    QStringList keys;
    for (platform::Label* k : help->lblKeys)
        keys << native(k)->text();
    for (const char* k : {"Mezerník", "Tečka", "M", "T", "? nebo F1", "Esc", "Šipky", "Home, End"})
        QVERIFY2(keys.contains(QString::fromUtf8(k)), k);
    QVERIFY(QString::fromStdString(help->spoken()).contains(QString::fromUtf8("Tečka: Krok")));
    key(native(help->btnClose), Qt::Key_Escape);
    QVERIFY(help->isHidden());
    key(panel(), Qt::Key_F1);
    QVERIFY(!help->isHidden());
    key(native(help->btnClose), Qt::Key_F1);
    QVERIFY(help->isHidden());
    key(panel(), Qt::Key_F1);
    click(help->btnClose);
    QVERIFY(help->isHidden());
    key(panel(), Qt::Key_Space);
    QVERIFY(running());
}

void KeysAndMarksTest::valuesOfTheInstant_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("shown");
    // 5 m/s along x, 4 m/s up, falling at 5 m/s².
    QTest::newRow("speed 1, the first tick") << 1 << 1
        << QStringList{"t = 0.00 s", "x = 0.00 m", "y = 0.00 m", "vx = 5.00 m/s", "vy = 4.00 m/s", "|v| = 6.40 m/s"};
    QTest::newRow("speed 1, 101 ticks") << 1 << 101
        << QStringList{"t = 1.00 s", "x = 5.00 m", "y = 1.50 m", "vx = 5.00 m/s", "vy = -1.00 m/s", "|v| = 5.10 m/s"};
    QTest::newRow("speed 0: the clock in thousandths") << 0 << 3
        << QStringList{"t = 0.002 s", "x = 0.01 m", "y = 0.01 m", "vx = 5.00 m/s", "vy = 3.99 m/s", "|v| = 6.40 m/s"};
}

// The values after steps are the model's state of the last tick, to the digit.
void KeysAndMarksTest::valuesOfTheInstant()
{
    QFETCH(int, speed);
    QFETCH(int, steps);
    QFETCH(QStringList, shown);
    setFlight();
    press(native(form->trbVY0), Qt::Key_Up, 40);
    press(native(form->trbAY0), Qt::Key_Down, 50);
    native(form->trbRychlost)->setPosition(speed);
    panel()->setFocus();
    key(panel(), Qt::Key_M);
    for (int i = 0; i < steps; ++i)
        key(panel(), Qt::Key_Period);
    QStringList values;
    for (platform::Label* value : form->measurement()->lblValues)
        values << native(value)->text();
    QCOMPARE(values, shown);
    QCOMPARE(native(form->measurement()->imgColour)->canvas().pixel(6, 6), model::kTrailOrange);
}

// On the backdrop the panel and the measurement panel stand where the
// layout rule puts them for the screen, both on it; closed, the panel is
// back where it was. (Real screens' sizes: the fitted desktop test.)
void KeysAndMarksTest::measurementBesideThePanel()
{
    TfrmBack back;
    TfrmMain* main = form.release();
    back.holdPanel(main, [main] { main->focusFirstControl(); });
    main->OnMeasurement = [&back](platform::Window* opened) { back.holdBeside(opened); };
    back.show();
    const QPoint closed = native(main)->pos();
    main->toggleMeasurement();
    const QRect screen(0, 0, int(back.layout().width), int(back.layout().height));
    const QRect p = native(main)->geometry();
    const QRect m = native(main->measurement())->geometry();
    QVERIFY(screen.contains(p));
    QVERIFY2(screen.contains(m), qPrintable(QString("measurement %1,%2 %3x%4").arg(m.x()).arg(m.y()).arg(m.width()).arg(m.height())));
    const platform::Box& want = *back.layout().measurement;
    QCOMPARE(m, QRect(int(want.left), int(want.top), int(want.width), int(want.height)));
    main->toggleMeasurement();
    QVERIFY(main->measurement()->isHidden());
    QCOMPARE(native(main)->pos(), closed);
}

// Keys faster than ticks: "." held down (the repeats too) steps once a
// press; M, T, "." and Space among the ticks leave the panel, the marks and
// the values agreeing with the run; Znovu clears the values.
void KeysAndMarksTest::keyStorm()
{
    setFlight();
    panel()->setFocus();
    key(panel(), Qt::Key_M);
    for (int i = 0; i < 100; ++i) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, ".", i > 0);
        QApplication::sendEvent(panel()->focusWidget() ? panel()->focusWidget() : panel(), &held);
    }
    QCOMPARE(form->run().state(), model::RunState::Paused);
    QCOMPARE(native(form->measurement()->lblValues[0])->text(), QString("t = 0.99 s"));  // the first tick is t = 0
    QCOMPARE(native(form->measurement()->lblValues[1])->text(), QString("x = 4.95 m"));

    const Qt::Key storm[] = {Qt::Key_Space, Qt::Key_T, Qt::Key_M, Qt::Key_Period, Qt::Key_M, Qt::Key_Space};
    for (int i = 0; i < 600; ++i) {
        key(panel(), storm[i % std::size(storm)]);
        if (i % 5 == 0)
            ticks(1);
    }
    // M twice and T once in each round of six: open as before, marks off.
    MeasurementPanel* m = form->measurement();
    QVERIFY(m->isVisible());
    QVERIFY(!native(m->chbMarks)->isChecked());
    QVERIFY(native(form->timeMarks)->isHidden());
    const model::BodyState last = *form->run().lastTick();
    QCOMPARE(native(m->lblValues[0])->text(), QString("t = %1 s").arg(last.t, 0, 'f', 2));
    QCOMPARE(native(m->lblValues[1])->text(), QString("x = %1 m").arg(last.x, 0, 'f', 2));
    if (running())
        key(panel(), Qt::Key_Space);
    click(form->btnReset);
    QCOMPARE(native(m->lblValues[0])->text(), QString::fromUtf8("t = –"));
}

KINOVRA_OFFSCREEN_TEST_MAIN(KeysAndMarksTest)
#include "keys_and_marks_test.moc"
