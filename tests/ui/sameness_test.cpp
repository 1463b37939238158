// What the screen shows, to the pixel, through a fixed scenario: start-up, a
// run with both arrow kinds, Pause, its time marks, Reset and a second run.
// The pixels are read from the window's backing store, so a repaint that
// leaves stale pixels behind shows here; they are compared with reference
// pictures made by the drawing path that the program first shipped with (the
// marks' by the build that added them). With KINOVRA_WRITE_REFERENCES=DIR the
// pictures are written there instead.
#include "offscreen_main.h"

#include "form_fixture.h"

#include "platform/qt/controls/button.h"
#include "platform/qt/system/timer.h"

#include <QCheckBox>
#include <QDir>
#include <QScreen>
#include <QWindow>

#ifndef KINOVRA_REFERENCE_DIR
#error "KINOVRA_REFERENCE_DIR must name the reference pictures' folder"
#endif

class SamenessTest : public QObject, public FormFixture {
    Q_OBJECT

    // The window as the screen has it, after the repaints the last step caused.
    QImage onScreen()
    {
        QCoreApplication::processEvents();
        return native(form.get())
            ->screen()
            ->grabWindow(native(form.get())->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    void compare(const char* name)
    {
        const QImage shown = onScreen();
        const QString written = qEnvironmentVariable("KINOVRA_WRITE_REFERENCES");
        if (!written.isEmpty()) {
            QVERIFY(shown.save(QDir(written).filePath(QString(name) + ".png")));
            return;
        }
        const QImage expected =
            QImage(QString(KINOVRA_REFERENCE_DIR "/%1.png").arg(name)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(), name);
        QCOMPARE(shown.size(), expected.size());
        int differing = 0;
        QRect where;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != expected.pixel(x, y)) {
                    ++differing;
                    where |= QRect(x, y, 1, 1);
                }
        QVERIFY2(differing == 0, qPrintable(QString("%1: %2 pixels differ within %3,%4 %5x%6")
                                                .arg(name).arg(differing).arg(where.x()).arg(where.y())
                                                .arg(where.width()).arg(where.height())));
    }

private slots:
    void init()
    {
        createForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(native(form.get())));
        form->focusFirstControl();  // as the backdrop gives the panel its focus
    }
    void cleanup() { destroyForm(); }

    void fixedScenario()
    {
        compare("01_start_up");
        press(native(form->trbSX0), Qt::Key_Left, 30);   // -3 m
        press(native(form->trbVX0), Qt::Key_Right, 40);  // 4 m/s
        press(native(form->trbVY0), Qt::Key_Up, 40);     // 4 m/s up
        press(native(form->trbAY0), Qt::Key_Down, 20);   // -2 m/s²
        native(form->chbV)->setChecked(true);
        native(form->chbSlozky)->setChecked(true);
        compare("02_set");
        form->tmrMain->onTimer = {};  // the ticks are the test's
        click(native(form->btnStart));
        ticks(1);
        compare("03_first_tick");
        ticks(49);
        compare("04_tick_50");
        ticks(150);
        compare("05_tick_200");
        click(native(form->btnPauza));
        ticks(0);
        compare("06_paused");
        // The time marks of the flight drawn, the top of it at its last tick;
        // off again, the scenario goes on as without them.
        const QImage unmarked = onScreen();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
        // A layer shown is painted at the window's next update, not at once.
        QTRY_VERIFY_WITH_TIMEOUT(onScreen() != unmarked, 60000);
        compare("06_paused_marks");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
        click(native(form->btnReset));
        compare("07_reset");
        native(form->chbV)->setChecked(false);
        click(native(form->btnStart));
        ticks(300);
        compare("08_second_run_tick_300");
    }
};

KINOVRA_OFFSCREEN_TEST_MAIN(SamenessTest)
#include "sameness_test.moc"
