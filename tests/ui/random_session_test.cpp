// A class clicking at random for a whole lesson: long random sequences of
// slider moves, Start, Pauza, Znovu, check boxes, commentary clicks and timer
// ticks, with the panel's invariants checked after every action.
// The seed is fixed; KINOVRA_SEED replays another; KINOVRA_ACTIONS sets the length.
#include "offscreen_main.h"

#include "model/motion.h"
#include "view/plot_mapping.h"
#include "model/readout_format.h"
#include "view/tick_frame.h"
#include "platform/qt/interface/native.h"
#include "ui/hover_image.h"
#include "ui/main_form.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <random>

using platform::qt::native;

namespace {


// Builds the expected text with the same model function and a fixed '.', which holds because the
// test's main sets the C locale before the form exists.
QString readout(double v, const char* unit)
{
    return QString::fromStdString(model::parameterReadout(v, unit, U'.'));
}

// The limit applies to both signs, so a body far off the plot is expected at the edge of the
// allowed placement and not at its true pixel.
int clamped(int v) { return std::clamp(v, -platform::kPlacementLimit, platform::kPlacementLimit); }

}  // namespace

// A single slot runs the whole session on one form, so whatever an early action leaves behind is
// still there for the later ones.
class RandomSessionTest : public QObject {
    Q_OBJECT

private slots:
    void randomSessions();
};

// Reads seed, step and action from the scope it is used in. QFAIL returns from the enclosing
// function, so this must stand directly in a void function, not in a lambda or helper with a
// result. The replay length is step + 1 because steps count from 0: a failure at action 41 needs
// 42 actions to come round again.
#define CHECK(cond, what)                                                                                  \
    do {                                                                                                   \
        if (!(cond))                                                                                       \
            QFAIL(qPrintable(QString("seed %1, action %2 (%3): %4 — replay with KINOVRA_SEED=%1 "          \
                                     "KINOVRA_ACTIONS=%5")                                                 \
                                 .arg(seed).arg(step).arg(action).arg(what).arg(step + 1)));               \
    } while (false)

// The test keeps its own small account of the session, everReset and starts, and compares the form
// and its run with it after each action. Anything else expected is derived afresh from the run's
// state and the sliders' positions.
void RandomSessionTest::randomSessions()
{
    // A fixed seed by default, so that every run of the test command is the same.
    quint64 seed = 20'261'215;
    // A variable that is set but isn't a whole number, the empty one included, fails the test at
    // once instead of running with another seed.
    if (qEnvironmentVariableIsSet("KINOVRA_SEED")) {
        bool ok = false;
        seed = qEnvironmentVariable("KINOVRA_SEED").toULongLong(&ok);
        QVERIFY2(ok, "KINOVRA_SEED must be a whole number");
    }
    const long actions = qEnvironmentVariableIsSet("KINOVRA_ACTIONS")
                             ? qEnvironmentVariable("KINOVRA_ACTIONS").toLong()
                             : 100'000;
    qInfo("random session: seed %llu, %ld actions", static_cast<unsigned long long>(seed), actions);
    std::mt19937_64 random(seed);
    // Gives 0 to n - 1, so n must be above zero. Each call takes one number from the generator:
    // adding, removing or reordering a call changes every action that follows under the same seed.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<quint64>(n)); };

    TfrmMain form(nullptr);
    const model::Run& run = form.run();
    // Needed for the overlay alone: it is shown in a fresh form and hidden while editing only
    // after the first Znovu.
    bool everReset = false;
    int starts = 0;
    // The draws below use pick(7) for this array and pick(8) for the keys; a longer or shorter
    // array needs its number changed with it.
    platform::qt::TrackBar* sliders[] = {native(form.trbSX0),     native(form.trbVX0), native(form.trbAX0),
                                         native(form.trbSY0),     native(form.trbVY0), native(form.trbAY0),
                                         native(form.trbRychlost)};
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    long ticks = 0;
    double longestT = 0;
    QElapsedTimer clock;
    clock.start();

    // Outlives the loop body's branches because the checks after them put it in their failure
    // text.
    QString action;
    for (long step = 0; step < actions; ++step) {
        // The bounds are running totals out of 1000: 300 for slider keys, 50 for slider clicks, 80
        // each for Start and Pauza, 60 for Znovu, 40 for each box, 3 for the commentary, 10 for a
        // hundred ticks, and the remaining 337 for a single tick.
        const int roll = pick(1000);
        if (roll < 300) {
            platform::qt::TrackBar* s = sliders[pick(7)];
            // The slider is picked in any run state, so keys also go to sliders that are disabled
            // during a run.
            const Qt::Key key = keys[pick(8)];
            action = QString("key %1 on %2").arg(key).arg(s->accessibleName());
            QTest::keyClick(s, key);
        } else if (roll < 350) {
            platform::qt::TrackBar* s = sliders[pick(7)];
            const QPoint at(pick(s->width()), pick(s->height()));
            action = QString("click (%1,%2) on %3").arg(at.x()).arg(at.y()).arg(s->accessibleName());
            QTest::mouseClick(s, Qt::LeftButton, {}, at);
        } else if (roll < 430) {
            action = "Start";
            // Taken before the click, since the expected state depends on the one left: from
            // Editing to Running, otherwise unchanged.
            const model::RunState before = run.state();
            QTest::mouseClick(native(form.btnStart), Qt::LeftButton);
            CHECK(run.state() == (before == model::RunState::Editing ? model::RunState::Running : before),
                  "Start runs from editing only");
            // Adds 1 only for a click that began a run; clicks on a running or paused run must not
            // advance the trail colour checked below.
            starts += before == model::RunState::Editing;
        } else if (roll < 510) {
            action = "Pauza";
            const model::RunState before = run.state();
            QTest::mouseClick(native(form.btnPauza), Qt::LeftButton);
            // Running and Paused swap; a click while editing must change nothing.
            CHECK(run.state() == (before == model::RunState::Running  ? model::RunState::Paused
                                  : before == model::RunState::Paused ? model::RunState::Running
                                                                      : before),
                  "Pauza pauses and resumes");
        } else if (roll < 570) {
            action = "Znovu";
            QTest::mouseClick(native(form.btnReset), Qt::LeftButton);
            CHECK(run.state() == model::RunState::Editing, "Znovu edits");
            // Set even when Znovu was clicked while already editing, as that click hides the
            // overlay too.
            everReset = true;
        } else if (roll < 610) {
            action = "velocity box";
            QTest::mouseClick(native(form.chbV), Qt::LeftButton, {}, QPoint(6, 8));
        } else if (roll < 650) {
            action = "components box";
            QTest::mouseClick(native(form.chbSlozky), Qt::LeftButton, {}, QPoint(6, 8));
        } else if (roll < 653) {
            action = "commentary";
            QTest::mouseClick(native(form.imgVyklad), Qt::LeftButton, {}, QPoint(16, 16));
        } else if (roll < 663) {
            // A stretch of animation between clicks.
            action = "hundred ticks";
            // The handler is called directly, so simulated time passes without waiting. The timer
            // is asked before every tick: while editing or paused the stretch delivers none, and
            // one that stops midway ends there.
            for (int i = 0; i < 100 && form.tmrMain->enabled(); ++i) {
                form.tmrMain->onTimer();
                ++ticks;
            }
            longestT = std::max(longestT, run.time());
        } else {
            action = "tick";
            if (form.tmrMain->enabled()) {
                form.tmrMain->onTimer();
                ++ticks;
                longestT = std::max(longestT, run.time());
            }
        }

        // Read after the action, so the checks below judge the state it led to.
        const bool editing = run.state() == model::RunState::Editing;
        // The state table.
        for (platform::qt::TrackBar* s : sliders)
            CHECK(s->isEnabled() == editing, "slider enabled");
        CHECK(native(form.btnStart)->isEnabled() == editing, "Start enabled");
        CHECK(native(form.btnPauza)->isEnabled() == !editing, "Pause enabled");
        CHECK(native(form.btnPauza)->text() ==
                  (run.state() == model::RunState::Paused ? QString::fromUtf8("Pokračovat") : "Pauza"),
              "Pause text");
        // The tick branches above rely on this: an enabled timer means a running run.
        CHECK(form.tmrMain->enabled() == (run.state() == model::RunState::Running), "timer");
        // isHidden tells the widget's own flag and so works though this test doesn't show the
        // form; isVisible would be false throughout.
        CHECK(native(form.lblX)->isHidden() == editing, "x readout shown");
        CHECK(native(form.lblY)->isHidden() == editing, "y readout shown");
        CHECK(native(form.imgVektor)->isHidden() == (editing && everReset), "overlay shown");
        CHECK(
            native(form.btnReset)->isEnabled() && native(form.chbV)->isEnabled() && native(form.chbSlozky)->isEnabled(),
            "always enabled");
        // Three colours in turn: index 2 before any run, then 0 for the first, 1 for the second, 2
        // for the third and 0 again for the fourth.
        CHECK(run.colourIndex() == (2 + starts) % 3, "trail colour");

        // The run holds what the sliders say (they keep their positions during
        // a run), and the readouts show it.
        const double sx0 = model::paramFromPositionX(native(form.trbSX0)->position());
        const double vx0 = model::paramFromPositionX(native(form.trbVX0)->position());
        const double ax0 = model::paramFromPositionX(native(form.trbAX0)->position());
        const double sy0 = model::paramFromPositionY(native(form.trbSY0)->position());
        const double vy0 = model::paramFromPositionY(native(form.trbVY0)->position());
        const double ay0 = model::paramFromPositionY(native(form.trbAY0)->position());
        const model::MotionParameters& p = run.parameters();
        // Exact comparison of doubles is right here, as both sides must come from the same mapping
        // of the same whole position.
        CHECK(p.sx0 == sx0 && p.vx0 == vx0 && p.ax0 == ax0 && p.sy0 == sy0 && p.vy0 == vy0 && p.ay0 == ay0,
              "parameters");
        CHECK(native(form.lblSX0)->text() == readout(sx0, "m"), "x0 readout");
        CHECK(native(form.lblVX0)->text() == readout(vx0, "m/s"), "vx0 readout");
        // The acceleration's text ends in "m/s" because its raised 2 is a separate label, which
        // must start exactly where this one ends, whatever the number's width.
        CHECK(native(form.lblAX0)->text() == readout(ax0, "m/s"), "ax0 readout");
        CHECK(native(form.lblSY0)->text() == readout(sy0, "m"), "y0 readout");
        CHECK(native(form.lblVY0)->text() == readout(vy0, "m/s"), "vy0 readout");
        CHECK(native(form.lblAY0)->text() == readout(ay0, "m/s"), "ay0 readout");
        CHECK(native(form.lblAX0index)->x() == native(form.lblAX0)->x() + native(form.lblAX0)->width(),
              "x exponent follows");
        CHECK(native(form.lblAY0index)->x() == native(form.lblAY0)->x() + native(form.lblAY0)->width(),
              "y exponent follows");
        CHECK(run.step() == model::timeStepForSpeed(native(form.trbRychlost)->position(), -1), "time step");

        // The marker stands where the mapping puts it: at the start point, or
        // where the run's last tick put the body.
        QPoint marker;
        // A run that has just started has no tick yet, so its marker is still expected at the
        // start point.
        if (editing || !run.lastTick()) {
            // A fresh form has the marker at (439, 280), which is 104 + 345 - 10 and 40 + 250 -
            // 10: half of its 20 px is taken off to centre it.
            marker = QPoint(view::centredLeft(104, 345, view::scaledOffset(sx0), 20),
                            view::centredTop(40, 250, view::scaledOffset(sy0), 20));
        } else {
            const model::BodyState& last = *run.lastTick();
            const view::TickFrame frame = view::frameFor(last, {345, 250}, {150, 150});
            marker = QPoint(view::centredLeft(104, 345, frame.xs, 20), view::centredTop(40, 250, frame.ys, 20));
            // The position texts are compared only in this branch, since they need a tick's state
            // to be derived from.
            CHECK(native(form.lblX)->text() == QString::fromStdString(model::positionReadout('x', last.x, U'.', "m", "mimo rozsah")),
                  "x readout");
            CHECK(native(form.lblY)->text() == QString::fromStdString(model::positionReadout('y', last.y, U'.', "m", "mimo rozsah")),
                  "y readout");
        }
        // Clamped after either branch, on the finished pixel position, because a long run takes
        // the body far beyond what a widget can be placed at.
        marker = QPoint(clamped(marker.x()), clamped(marker.y()));
        CHECK(native(form.shpTeleso)->pos() == marker, QString("marker at (%1,%2), expected (%3,%4)")
                                                           .arg(native(form.shpTeleso)->x())
                                                           .arg(native(form.shpTeleso)->y())
                                                           .arg(marker.x())
                                                           .arg(marker.y()));
    }
    qInfo("random session: %ld actions, %ld ticks, %d runs, longest run %.1f s simulated, %.1f s",
          actions, ticks, starts, longestT, static_cast<double>(clock.elapsed()) / 1000.0);
}

KINOVRA_OFFSCREEN_TEST_MAIN(RandomSessionTest)
#include "random_session_test.moc"
