// What a screen reader is told about the panel, and the panel on a screen of
// twice the usual pixel density (run with QT_SCALE_FACTOR=2).
#include "offscreen_main.h"

#include "form_fixture.h"

#include "model/colours.h"
#include "platform/qt/controls/announcer.h"
#include "platform/qt/controls/button.h"
#include "platform/qt/controls/track_bar.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/text/label.h"
#include "ui/hover_image.h"
#include "ui/main_form.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>

#include <QEvent>

#include <map>
#include <memory>

// These helpers ask the accessibility interface, as a screen reader would, and not the widget's
// own properties. They expect a widget for which Qt has an interface and don't test for null.
class ReachabilityTest : public QObject, public FormFixture {
    Q_OBJECT

    static QString nameOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
    static QString valueOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value); }
    static QAccessible::Role roleOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->role(); }

private slots:
    // Qt Test calls this before each test function and before each data row, so every case starts
    // with a fresh form and its sliders at their starting positions.
    void init() { createForm(); }
    void cleanup() { destroyForm(); }

    void everyControlHasACzechName();
    void readoutsCarryTheirTextAsValue();
    void slidersAreHeardAsTheirReadouts_data();
    void slidersAreHeardAsTheirReadouts();
    void keysReachAndPressEveryControl();
    void runSpeaksAtItsTurnsOnly();
    void headingsReadWholeAndPiecesNotAtAll();
    void panelIsScaledNotShrunk();
};

// First the exact names and roles of the listed controls, then a sweep over all the form's widgets
// for any that has no name, then a name that changes during a run.
void ReachabilityTest::everyControlHasACzechName()
{
    const std::pair<QWidget*, const char*> expected[] = {
        {native(form->trbSY0), "Počáteční poloha y"},
        {native(form->trbVY0), "Počáteční rychlost ve směru y"},
        {native(form->trbAY0), "Zrychlení ve směru y"},
        {native(form->trbSX0), "Počáteční poloha x"},
        {native(form->trbVX0), "Počáteční rychlost ve směru x"},
        {native(form->trbAX0), "Zrychlení ve směru x"},
        {native(form->trbRychlost), "Rychlost animace"},
        {native(form->btnStart), "Start"},
        {native(form->btnPauza), "Pauza"},
        {native(form->btnReset), "Znovu"},
        {native(form->chbV), "Vektor rychlosti"},
        {native(form->chbSlozky), "Složky vektoru rychlosti"},
        {native(form->imgVyklad), "Mluvený komentář"},
        {native(form->Image1), "Zavřít program"},
        {native(form->lblSX0), "Nastavená počáteční poloha x"},
        {native(form->lblX), "Okamžitá poloha x"},
        {native(form->lblY), "Okamžitá poloha y"},
    };
    for (const auto& [control, name] : expected)
        QCOMPARE(nameOf(control), QString::fromUtf8(name));
    // A value read as text: the toolkit's bridge gives a slider no value text.
    QCOMPARE(roleOf(native(form->trbSX0)), QAccessible::SpinBox);
    QCOMPARE(roleOf(native(form->btnStart)), QAccessible::Button);
    // The commentary and the cross are images on the panel, yet must be announced as something
    // that can be pressed.
    QCOMPARE(roleOf(native(form->imgVyklad)), QAccessible::Button);
    QCOMPARE(roleOf(native(form->Image1)), QAccessible::Button);
    QCOMPARE(roleOf(native(form->chbV)), QAccessible::CheckBox);
    QCOMPARE(roleOf(native(form->lblAX0)), QAccessible::StaticText);

    // Every slider, readout, button and check box is named.
    for (QWidget* w : native(form.get())->findChildren<QWidget*>()) {
        // Sliders and buttons are found by type, so one added later is covered without a change
        // here. The six set-value readouts are named one by one because an empty name is right for
        // some other labels.
        const bool needsName = dynamic_cast<QAbstractSlider*>(w) || dynamic_cast<QAbstractButton*>(w) ||
                               w == native(form->lblSX0) || w == native(form->lblVX0) || w == native(form->lblAX0) ||
                               w == native(form->lblSY0) || w == native(form->lblVY0) || w == native(form->lblAY0);
        // A failure reports the widget's class, there being no name to report.
        if (needsName)
            QVERIFY2(!nameOf(w).isEmpty(), qPrintable(w->metaObject()->className()));
    }
    // The button's name follows its text.
    QTest::mouseClick(native(form->btnStart), Qt::LeftButton);
    // Start has to come first: Pauza is disabled while editing. This click pauses the run, which
    // turns the button's text to "Pokračovat".
    QTest::mouseClick(native(form->btnPauza), Qt::LeftButton);
    QCOMPARE(nameOf(native(form->btnPauza)), QString::fromUtf8("Pokračovat"));
}

// Follows one readout while its slider moves and another while the run ticks, to show that the
// value heard is the current text and not the one set at creation.
void ReachabilityTest::readoutsCarryTheirTextAsValue()
{
    QCOMPARE(valueOf(native(form->lblSY0)), QString("0.00 m"));
    // Twelve steps of 0.1 give 1.20.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(native(form->trbVX0), Qt::Key_Right);
    QCOMPARE(valueOf(native(form->lblVX0)), QString("1.20 m/s"));
    // The text interface is a second way for a reader to get the same words, and must agree with
    // the value.
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(native(form->lblVX0))->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), QString("1.20 m/s"));
    QTest::mouseClick(native(form->btnStart), Qt::LeftButton);
    // The first tick shows the state at t = 0, so x is still 0.00. The second is 0.01 s later: 1.2
    // × 0.01 = 0.012, rounded to 0.01.
    form->tmrMainTimer();
    QCOMPARE(valueOf(native(form->lblX)), QString("x = 0.00 m"));
    form->tmrMainTimer();
    QCOMPARE(valueOf(native(form->lblX)), QString("x = 0.01 m"));
}

// What the slider sets, with the unit as the panel shows it (an
// acceleration's raised 2 included), as a number that changes with every
// step, and the speed in words.
void ReachabilityTest::slidersAreHeardAsTheirReadouts_data()
{
    // The rows below fill these columns in this order, and the test fetches them by these names
    // and types.
    QTest::addColumn<QString>("slider");
    // Held as an int and cast back to Qt::Key where it is pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("times");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("heard");
    // Each starts at zero (the speed at normal), heard as "0.00" with its unit.
    QTest::newRow("y start, down") << "trbSY0" << int(Qt::Key_Down) << 3 << -0.3 << "-0.30 m";
    QTest::newRow("y velocity, up") << "trbVY0" << int(Qt::Key_Up) << 12 << 1.2 << "1.20 m/s";
    // End on a y slider goes to the bottom of its range, -5, just as Down lowers its value.
    QTest::newRow("y acceleration, end") << "trbAY0" << int(Qt::Key_End) << 1 << -5.0 << QString::fromUtf8("-5.00 m/s²");
    QTest::newRow("x start, right") << "trbSX0" << int(Qt::Key_Right) << 1 << 0.1 << "0.10 m";
    QTest::newRow("x acceleration, left") << "trbAX0" << int(Qt::Key_Left) << 2 << -0.2 << QString::fromUtf8("-0.20 m/s²");
    // The speed's values are 0, 1 and 2 and it starts at 1, so one step right reaches 2 and Home
    // 0.
    QTest::newRow("speed, right") << "trbRychlost" << int(Qt::Key_Right) << 1 << 2.0 << "rychle";
    QTest::newRow("speed, home") << "trbRychlost" << int(Qt::Key_Home) << 1 << 0.0 << "pomalu";
}

void ReachabilityTest::slidersAreHeardAsTheirReadouts()
{
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(int, times);
    QFETCH(double, value);
    QFETCH(QString, heard);
    // All that follows the first space: "-0.30 m" gives "m". A speed's word has no space and gives
    // an empty unit, which the speed's branch below doesn't use.
    const QString unit = heard.section(' ', 1);
    // Built anew for each row because the form is. A row naming a slider that isn't here makes
    // at() throw, so a new row may need an entry too.
    const std::map<QString, platform::TrackBar*> sliders = {
        {"trbSY0", form->trbSY0}, {"trbVY0", form->trbVY0}, {"trbAY0", form->trbAY0},
        {"trbSX0", form->trbSX0}, {"trbAX0", form->trbAX0}, {"trbRychlost", form->trbRychlost}};
    QWidget* w = native(sliders.at(slider));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    const bool speed = slider == "trbRychlost";
    // Checked before any key, so that the text after the keys is known to have changed.
    QCOMPARE(valueOf(w), speed ? QString::fromUtf8("normálně") : "0.00 " + unit);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(w, Qt::Key(key));
    QCOMPARE(valueOf(w), heard);
    QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), heard);
    // QCOMPARE allows doubles a small relative difference, so three steps of 0.1 needn't equal 0.3
    // to the last bit.
    QCOMPARE(a->valueInterface()->currentValue().toDouble(), value);
    // The range and step are in the units heard, not in slider positions: -5 to 5 by 0.1 for the
    // motion's values, 0 to 2 by 1 for the speed.
    QCOMPARE(a->valueInterface()->minimumValue().toDouble(), speed ? 0.0 : -5.0);
    QCOMPARE(a->valueInterface()->maximumValue().toDouble(), speed ? 2.0 : 5.0);
    QCOMPARE(a->valueInterface()->minimumStepSize().toDouble(), speed ? 1.0 : 0.1);
}

// Tab reaches the commentary and the cross after the designed controls;
// Space on Start gives the focus to Pauza, which now acts, and Znovu with
// the focus on Pauza gives it back to Start.
void ReachabilityTest::keysReachAndPressEveryControl()
{
    // Focus moves by Tab only in an active window, so the form is shown and waited for first.
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(native(form.get())));
    native(form->chbSlozky)->setFocus();
    QTest::keyClick(native(form.get()), Qt::Key_Tab);
    QCOMPARE(native(form.get())->focusWidget(), native(form->imgVyklad));
    QTest::keyClick(native(form.get()), Qt::Key_Tab);
    QCOMPARE(native(form.get())->focusWidget(), native(form->Image1));
    // From the cross, the last stop, Tab wraps round to the first slider.
    QTest::keyClick(native(form.get()), Qt::Key_Tab);
    QCOMPARE(native(form.get())->focusWidget(), native(form->trbSY0));

    native(form->btnStart)->setFocus();
    QTest::keyClick(native(form->btnStart), Qt::Key_Space);
    QVERIFY(form->tmrMain->enabled());
    // Start is disabled once the run begins, so focus left there would strand a keyboard user; the
    // next Space must already pause.
    QCOMPARE(native(form.get())->focusWidget(), native(form->btnPauza));
    QTest::keyClick(native(form->btnPauza), Qt::Key_Space);
    QCOMPARE(native(form->btnPauza)->text(), QString::fromUtf8("Pokračovat"));
    // Pausing leaves Pauza enabled, so the focus stays and another Space would resume.
    QCOMPARE(native(form.get())->focusWidget(), native(form->btnPauza));
    form->btnResetClick();  // as the keyboard's Znovu would, with the focus left on Pauza
    QCOMPARE(native(form.get())->focusWidget(), native(form->btnStart));
}

// What a screen reader is told as it is shown, once at each turn of a run.
class Heard : public QObject {
public:
    // One entry for each time the watched object is shown, in order; words repeated by a later
    // showing are entered again.
    QStringList said;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Counts showings and not changes of name, so an announcement that changed the text
        // without showing the announcer again would be missing from the list.
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
            said << (a->role() == QAccessible::Notification ? a->text(QAccessible::Name) : "not a notification");
        }
        // The event goes on to the announcer, which would otherwise not see its own showing.
        return false;
    }
};

void ReachabilityTest::runSpeaksAtItsTurnsOnly()
{
    native(form.get())->show();
    press(native(form->trbVX0), Qt::Key_Right, 50);  // 5 m/s: off the plot's right edge after 3.07 s
    click(form->btnStart);
    auto* announcer = native(form.get())->findChild<platform::qt::Announcer*>();
    QVERIFY(announcer);
    // Start was announced before the filter below could be installed, so it is read from the
    // announcer directly and isn't in the list of things heard.
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name), QString("Start"));
    // It takes up no room on the panel, though it stays visible to the reader.
    QCOMPARE(announcer->size(), QSize(0, 0));
    Heard heard;
    announcer->installEventFilter(&heard);

    // The first of the ten ticks is at t = 0, so the pause comes at 0.09 s, where x = 5 × 0.09 =
    // 0.45 m.
    ticks(10);
    click(form->btnPauza);
    click(form->btnPauza);
    // 300 ticks in all reach t = 2.99 s, just short of the edge at 3.07 s; the next 200 pass it.
    ticks(290);  // still on the plot: nothing said per tick
    QCOMPARE(heard.said, QStringList({"Pauza, t = 0.09 s, x = 0.45 m, y = 0.00 m", "Pokračování"}));
    ticks(200);
    ticks(100);  // said once, however long it stays off
    click(form->btnReset);
    // The same words again are said again; a pause before the first tick tells the start.
    click(form->btnStart);
    click(form->btnPauza);
    // Joined into one string, so that a failure prints the two sequences whole.
    QCOMPARE(heard.said.join(" | "), QStringList({"Pauza, t = 0.09 s, x = 0.45 m, y = 0.00 m", "Pokračování",
                                      "Těleso opustilo graf", "Znovu", "Start",
                                      "Pauza, t = 0.00 s, x = 0.00 m, y = 0.00 m"}).join(" | "));
    QVERIFY(announcer->isVisible());
}

void ReachabilityTest::headingsReadWholeAndPiecesNotAtAll()
{
    // A widget that isn't on screen counts as invisible to accessibility, so without this the
    // headings would fail and the pieces' invisible state would prove nothing.
    native(form.get())->show();
    const std::pair<platform::Label*, const char*> headings[] = {
        {form->Label1, "Poloha y0"},     {form->Label3, "Rychlost vy0"},   {form->Label5, "Zrychlení ay0"},
        {form->Label7, "Poloha x0"},     {form->Label10, "Rychlost vx0"},  {form->Label13, "Zrychlení ax0"},
        {form->Label22, "Okamžitá poloha"}, {form->Label12, "x [m]"},
    };
    for (const auto& [label, name] : headings) {
        QCOMPARE(nameOf(native(label)), QString(name));
        QVERIFY(!QAccessible::queryAccessibleInterface(native(label))->state().invisible);
    }
    // Labels that would be read as loose fragments, such as the raised 2 of an acceleration, whose
    // sense the headings and readouts already carry.
    std::vector<platform::Label*> pieces = {form->Label2,  form->Label8,  form->Label14,     form->Label16,
                                            form->Label11, form->Label17, form->Label4,      form->Label6,
                                            form->Label18, form->Label19, form->lblAY0index, form->lblAX0index};
    // The tick labels are kept in a container of their own and join the same check.
    pieces.insert(pieces.end(), form->tickLabels.begin(), form->tickLabels.end());
    for (platform::Label* piece : pieces) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(native(piece));
        // All three are needed: a reader could still come upon a piece through its name or its
        // text even if it were marked invisible.
        QVERIFY2(a->state().invisible && a->text(QAccessible::Name).isEmpty() && !a->textInterface(),
                 qPrintable(native(piece)->text()));
    }
}

void ReachabilityTest::panelIsScaledNotShrunk()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(native(form.get())));
    const qreal ratio = native(form.get())->devicePixelRatioF();
    // Sizes and positions of widgets are in logical pixels, so these stay the same at any density;
    // only the grabbed image grows.
    QCOMPARE(native(form.get())->size(), QSize(800, 600));
    QCOMPARE(native(form->shpTeleso)->geometry(), QRect(439, 280, 20, 20));
    const QImage screen = native(form.get())->grab().toImage();
    // At a ratio of 2 the image is 1600 by 1200. A panel that ignored the density would give 800
    // by 600 here.
    QCOMPARE(screen.size(), QSize(800, 600) * ratio);
    // The marker's centre and the x axis stand where the layout puts them, scaled.
    QCOMPARE(platform::qt::fromQColor(screen.pixelColor(QPoint(445, 284) * ratio)), model::kWhite);
    // Sampled at the scaled point: (200, 289) is read at (400, 578) when the ratio is 2.
    QCOMPARE(platform::qt::fromQColor(screen.pixelColor(QPoint(200, 289) * ratio)), model::kBlack);
    // Ensures that a run asking for a scale really got it. Without the variable the checks above
    // hold for whatever ratio the platform gives.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

KINOVRA_OFFSCREEN_TEST_MAIN(ReachabilityTest)
#include "reachability_test.moc"
