// The simulation panel as a user sees it: places and texts of the controls,
// readouts and the marker as sliders move, the axes on the plot, quitting.
#include "offscreen_main.h"

#include "form_fixture.h"

#include "model/colours.h"
#include "model/motion.h"
#include "platform/qt/controls/button.h"
#include "platform/qt/controls/track_bar.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/drawing/overlay.h"
#include "platform/qt/system/timer.h"
#include "platform/qt/text/label.h"
#include "shell/back_form.h"
#include "ui/hover_image.h"
#include "ui/main_form.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <map>
#include <memory>

using model::Colour;

// Tests drive the panel with real key and mouse events on its Qt objects, reached through
// native(), and then read back text, geometry and pixels from those same objects. Checks on the
// run itself go through form->run(). Positions are in panel pixels unless a test says otherwise;
// the plot's corner is at (104, 40) of the panel, so a plot coordinate needs that offset added.
class MainFormTest : public QObject, public FormFixture {
    Q_OBJECT

    static Colour plotPixel(TfrmMain& f, int x, int y) { return native(f.imgPaint)->canvas().pixel(x, y); }

    // The panel handed to a backdrop as the entry routine hands it.
    TfrmMain* handTo(TfrmBack& back)
    {
        // release() ends the fixture's hold on the panel, so a test that has handed it over must
        // go on with the returned pointer and not with `form`.
        TfrmMain* panel = form.release();
        // The lambda keeps a reference to the backdrop, so the backdrop has to be alive whenever
        // the panel closes. quitByClosing reads this flag afterwards to see that the close went
        // through OnClosing.
        panel->OnClosing = [&back] { back.appClosing = 1; };
        // The backdrop gets the focus action as a callback; backdropShowsPanelCentredWithFocus
        // checks that showing the backdrop ends with the focus on trbSY0.
        back.holdPanel(panel, [panel] { panel->focusFirstControl(); });
        return panel;
    }

private slots:
    // Qt Test calls init and cleanup around each test function and also around each data row, so
    // every row starts from a fresh panel: sliders at their start, clock at zero, nothing drawn by
    // an earlier row.
    void init() { createForm(); }
    void cleanup() { destroyForm(); }

    // Qt Test runs the private slots in the order declared here. A slot whose name ends in _data
    // is not run as a test; it fills the table for the slot with the name before that suffix, so
    // the two names must stay in step.
    void designedControls_data();
    void designedControls();
    void labelTexts_data();
    void labelTexts();
    void initialState();
    void stackingAndTabOrder();
    void tickLabelPlaces();
    void readoutsAfterStartUpAreZero();
    void positionSliderMovesMarker_data();
    void positionSliderMovesMarker();
    void sliderSteps_data();
    void sliderSteps();
    void pressAnywhereBesideTheThumbPages_data();
    void pressAnywhereBesideTheThumbPages();
    void heldPressPagesUpToThePress();
    void exponentFollowsReadout();
    void speedSliderSetsOnlyTheStep();
    void axesOnly();
    void localeChangeReachesReadouts();
    void quitByCloseCross_data();
    void quitByCloseCross();
    void quitByClosing_data();
    void quitByClosing();
    void backdropShowsPanelCentredWithFocus();
    void returnClicksTheFocusedButton();
    void exceptionInHandlerIsShownAndLoopGoesOn();
};

// Where a user sees each control: what it draws (the panel with it shown
// against the panel with it hidden) lies inside its designed rectangle.
void MainFormTest::designedControls_data()
{
    // The column names and types must match the QFETCH lines of the test exactly, and each row
    // streams its values in this order.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");
    QTest::newRow("title picture") << "Image2" << QRect(8, 8, 165, 30);
    QTest::newRow("plot") << "imgPaint" << QRect(104, 40, 690, 500);
    // The marker's middle is the plot's origin: corner (104, 40) plus origin (345, 250) gives
    // (449, 290), and half of 20 px back from that gives (439, 280).
    QTest::newRow("marker") << "shpTeleso" << QRect(439, 280, 20, 20);
    // The 300 px square has the same middle as the marker: 299 + 150 = 449 and 140 + 150 = 290.
    // Moving the origin means changing both rows.
    QTest::newRow("overlay centred on the body at rest") << "imgVektor" << QRect(299, 140, 300, 300);
    QTest::newRow("close cross") << "Image1" << QRect(776, 16, 10, 10);
    QTest::newRow("commentary button") << "imgVyklad" << QRect(624, 8, 32, 32);
    QTest::newRow("trbSY0") << "trbSY0" << QRect(24, 96, 33, 129);
    QTest::newRow("trbVY0") << "trbVY0" << QRect(24, 280, 33, 129);
    QTest::newRow("trbAY0") << "trbAY0" << QRect(24, 464, 33, 129);
    QTest::newRow("trbSX0") << "trbSX0" << QRect(104, 560, 129, 33);
    QTest::newRow("trbVX0") << "trbVX0" << QRect(248, 560, 129, 33);
    QTest::newRow("trbAX0") << "trbAX0" << QRect(392, 560, 129, 33);
    QTest::newRow("speed") << "trbRychlost" << QRect(672, 24, 89, 33);
    QTest::newRow("Start") << "btnStart" << QRect(272, 8, 75, 25);
    QTest::newRow("Pauza") << "btnPauza" << QRect(360, 8, 75, 25);
    QTest::newRow("Znovu") << "btnReset" << QRect(448, 8, 75, 25);
    QTest::newRow("velocity box") << "chbV" << QRect(656, 552, 97, 17);
    QTest::newRow("components box") << "chbSlozky" << QRect(656, 576, 137, 17);
}

// Finds a control's real place by comparing two pictures of the panel, one with the control and
// one without it. The bounding box of the differing pixels must lie inside the designed rectangle.
// It need not fill it, since a slider or check box may leave part of its rectangle unpainted.
void MainFormTest::designedControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    // The keys must cover every name in the data table, because at() throws for an unknown one.
    // The overlay is represented by its host(), which is the widget that actually sits among the
    // panel's children.
    const std::map<QString, QWidget*> controls = {
        {"Image2", native(form->Image2)},
        {"imgPaint", native(form->imgPaint)},
        {"shpTeleso", native(form->shpTeleso)},
        {"imgVektor", native(form->imgVektor)->host()},
        {"Image1", native(form->Image1)},
        {"imgVyklad", native(form->imgVyklad)},
        {"trbSY0", native(form->trbSY0)},
        {"trbVY0", native(form->trbVY0)},
        {"trbAY0", native(form->trbAY0)},
        {"trbSX0", native(form->trbSX0)},
        {"trbVX0", native(form->trbVX0)},
        {"trbAX0", native(form->trbAX0)},
        {"trbRychlost", native(form->trbRychlost)},
        {"btnStart", native(form->btnStart)},
        {"btnPauza", native(form->btnPauza)},
        {"btnReset", native(form->btnReset)},
        {"chbV", native(form->chbV)},
        {"chbSlozky", native(form->chbSlozky)},
    };
    QWidget* control = controls.at(name);
    // A fresh overlay has no canvas, so hiding it would change no pixel and the check for an empty
    // box would fail. It therefore needs an arrow to show first.
    if (control == native(form->imgVektor)->host()) {
        // The overlay shows only arrows: one tick of a body at rest with 2 m/s to the right.
        press(native(form->trbVX0), Qt::Key_Right, 20);
        // The velocity box is ticked before the tick is made, so that the tick has an arrow to
        // draw.
        native(form->chbV)->setChecked(true);
        click(native(form->btnStart));
        // The real timer is stopped so that the tick below is the one that counts. Even a full
        // step of 2 m/s x 0.01 s is just 0.02 m, or 0.45 px at 22.5 px per metre, so the overlay's
        // place at rest still applies.
        form->tmrMain->setEnabled(false);
        ticks(1);
    }
    // Without this throwaway grab, changes made by the first layout could show up as differences
    // between the two pictures and widen the box beyond the control.
    native(form.get())->grab();  // the first grab lays out and polishes the panel
    const QImage shown = native(form.get())->grab().toImage();
    control->hide();
    const QImage hidden = native(form.get())->grab().toImage();
    // A default QRect is null, and uniting it with a 1 x 1 rectangle gives just that rectangle.
    // The box thus starts at the first differing pixel and grows to hold each later one.
    QRect drawn;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != hidden.pixel(x, y))
                drawn |= QRect(x, y, 1, 1);
    // An empty box is contained in nothing meaningful, so a control that draws nothing is reported
    // here as a failure of its own.
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(designed.contains(drawn), qPrintable(QString("drawn at %1,%2 %3x%4")
                                                     .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
}

// Each row gives a label's top left corner, its text, its font height in pixels and whether it is
// bold. An x of -1 means that x is not compared.
void MainFormTest::labelTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Label1") << "Label1" << QPoint(16, 48) << "Poloha y" << 13 << true;
    QTest::newRow("Label2") << "Label2" << QPoint(71, 55) << "0" << 11 << false;
    QTest::newRow("Label3") << "Label3" << QPoint(12, 232) << "Rychlost v" << 13 << true;
    QTest::newRow("Label4") << "Label4" << QPoint(76, 239) << "y" << 12 << false;
    QTest::newRow("Label6") << "Label6" << QPoint(82, 244) << "0" << 8 << false;
    QTest::newRow("Label5") << "Label5" << QPoint(10, 416) << QString::fromUtf8("Zrychlení a") << 13 << true;
    QTest::newRow("Label18") << "Label18" << QPoint(79, 423) << "y" << 12 << false;
    QTest::newRow("Label19") << "Label19" << QPoint(85, 428) << "0" << 8 << false;
    // This index stands right after its readout, so its x depends on the width of the readout's
    // text in the font at hand. Only y is fixed; exponentFollowsReadout checks x against the
    // readout.
    QTest::newRow("lblAY0index") << "lblAY0index" << QPoint(-1, 440) << "2" << 8 << false;
    QTest::newRow("Label7") << "Label7" << QPoint(140, 525) << "Poloha x" << 13 << true;
    QTest::newRow("Label8") << "Label8" << QPoint(197, 532) << "0" << 11 << false;
    QTest::newRow("Label10") << "Label10" << QPoint(280, 525) << "Rychlost v" << 13 << true;
    QTest::newRow("Label11") << "Label11" << QPoint(343, 531) << "x" << 12 << false;
    QTest::newRow("Label17") << "Label17" << QPoint(349, 536) << "0" << 8 << false;
    QTest::newRow("Label13") << "Label13" << QPoint(421, 525) << QString::fromUtf8("Zrychlení a") << 13 << true;
    QTest::newRow("Label16") << "Label16" << QPoint(491, 530) << "x" << 12 << false;
    QTest::newRow("Label14") << "Label14" << QPoint(497, 535) << "0" << 8 << false;
    QTest::newRow("lblAX0index") << "lblAX0index" << QPoint(-1, 544) << "2" << 8 << false;
    QTest::newRow("Label9") << "Label9" << QPoint(672, 8) << "Rychlost animace" << 11 << false;
    QTest::newRow("Label15") << "Label15" << QPoint(454, 40) << "y [m]" << 13 << false;
    QTest::newRow("Label12") << "Label12" << QPoint(768, 296) << "x [m]" << 13 << false;
    QTest::newRow("Label22") << "Label22" << QPoint(535, 525) << QString::fromUtf8("Okamžitá poloha") << 13 << true;
    QTest::newRow("lblX") << "lblX" << QPoint(544, 552) << "x = " << 11 << false;
    QTest::newRow("lblY") << "lblY" << QPoint(544, 568) << "y = " << 11 << false;
    QTest::newRow("lblSY0") << "lblSY0" << QPoint(24, 72) << "0.00 m" << 13 << false;
    QTest::newRow("lblSX0") << "lblSX0" << QPoint(149, 544) << "0.00 m" << 13 << false;
}

// Checks one label per row against the table. Sizes are compared with what the label's own font
// measures, so the test does not depend on which font the machine provides, while the position and
// the pixel size are fixed numbers.
void MainFormTest::labelTexts()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    const std::map<QString, platform::qt::Label*> labels = {
        {"Label1", native(form->Label1)},
        {"Label2", native(form->Label2)},
        {"Label3", native(form->Label3)},
        {"Label4", native(form->Label4)},
        {"Label5", native(form->Label5)},
        {"Label6", native(form->Label6)},
        {"Label7", native(form->Label7)},
        {"Label8", native(form->Label8)},
        {"Label9", native(form->Label9)},
        {"Label10", native(form->Label10)},
        {"Label11", native(form->Label11)},
        {"Label12", native(form->Label12)},
        {"Label13", native(form->Label13)},
        {"Label14", native(form->Label14)},
        {"Label15", native(form->Label15)},
        {"Label16", native(form->Label16)},
        {"Label17", native(form->Label17)},
        {"Label18", native(form->Label18)},
        {"Label19", native(form->Label19)},
        {"Label22", native(form->Label22)},
        {"lblX", native(form->lblX)},
        {"lblY", native(form->lblY)},
        {"lblSY0", native(form->lblSY0)},
        {"lblSX0", native(form->lblSX0)},
        {"lblAY0index", native(form->lblAY0index)},
        {"lblAX0index", native(form->lblAX0index)},
    };
    platform::qt::Label* label = labels.at(name);
    QCOMPARE(label->text(), text);
    // A negative x marks the two index labels, for which only the height on the panel is known
    // beforehand.
    if (place.x() >= 0)
        QCOMPARE(label->pos(), place);
    else
        QCOMPARE(label->y(), place.y());
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->font().bold(), bold);
    // Sized to its text.
    QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(text));
    // The height is that of one line of the font, whatever letters the text has, so "0" and "y" in
    // the same font are equally tall.
    QCOMPARE(label->height(), QFontMetrics(label->font()).height());
}

// Pins down the panel as created, before any input: texts, what is enabled, ticked or hidden, and
// the state of the run. Other tests rely on these values, for example the speed slider at 1 when
// sliderSteps expects one page to reach 0 or 2.
void MainFormTest::initialState()
{
    QCOMPARE(native(form.get())->size(), QSize(800, 600));
    QVERIFY(native(form.get())->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(native(form.get())->windowTitle(), QString("Skládání pohybů"));
    QCOMPARE(native(form.get())->palette().color(QPalette::Window), QColor(0xF7, 0xF7, 0xEF));
    QCOMPARE(native(form->btnStart)->text(), QString("Start"));
    QCOMPARE(native(form->btnPauza)->text(), QString("Pauza"));
    QCOMPARE(native(form->btnReset)->text(), QString("Znovu"));
    QCOMPARE(native(form->chbV)->text(), QString("Vektor rychlosti"));
    QCOMPARE(native(form->chbSlozky)->text(), QString::fromUtf8("Složky vektoru rychlosti"));
    QVERIFY(native(form->btnStart)->isEnabled());
    // Pauza is off until a flight runs, which is why tests that press it click Start first.
    QVERIFY(!native(form->btnPauza)->isEnabled());
    QVERIFY(native(form->btnReset)->isEnabled());
    QVERIFY(!native(form->chbV)->isChecked());
    QVERIFY(!native(form->chbSlozky)->isChecked());
    QVERIFY(!form->tmrMain->enabled());
    QCOMPARE(form->tmrMain->interval(), 1);
    QVERIFY(native(form->lblX)->isHidden());
    QVERIFY(native(form->lblY)->isHidden());
    QVERIFY(!native(form->imgVektor)->isHidden());
    QVERIFY(!native(form->imgVektor)->hasCanvas());  // visible, never drawn on
    QCOMPARE(native(form->imgVyklad)->focusPolicy(), Qt::TabFocus);  // reached after the designed order
    QCOMPARE(native(form->trbRychlost)->position(), 1);
    QCOMPARE(native(form->trbRychlost)->pageStep(), 1);
    QCOMPARE(native(form->trbRychlost)->tickInterval(), 1);
    QCOMPARE(native(form->trbSX0)->tickInterval(), 10);
    QCOMPARE(native(form->trbSY0)->tickPosition(), QSlider::TicksRight);
    QCOMPARE(native(form->trbSX0)->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(form->run().colourIndex(), 2);
    QCOMPARE(form->originX, 345);
    QCOMPARE(form->originY, 250);
    QCOMPARE(form->run().time(), 0.0);
    // This is 0.01 rounded to single precision and then widened to double. QCOMPARE on doubles
    // allows a relative difference of about 1e-12, while this value is about 2e-8 away from 0.01,
    // so writing 0.01 here would fail.
    QCOMPARE(form->run().step(), 0.009999999776482582);
    for (platform::Label* label : form->tickLabels) {
        // Tick labels are sized in points, unlike the labels in labelTexts, which are checked in
        // pixels. They are transparent so that the plot behind them shows through.
        const platform::qt::Label* tick = native(label);
        QCOMPARE(tick->font().family(), QString("Arial"));
        QCOMPARE(tick->font().pointSize(), 14);
        QVERIFY(tick->transparent());
    }
}

// Checks two separate orders: which control covers which, taken from the order of the panel's
// children, and which control Tab reaches next, taken from the focus chain. Creating or raising a
// control at another point can change the first, and the second can change without it.
void MainFormTest::stackingAndTabOrder()
{
    // Qt keeps child widgets in stacking order, the lowest first, so an index in this list is a
    // height in the stack. Children that are not widgets, such as timers, are skipped by the cast.
    QList<QWidget*> stack;
    for (QObject* child : native(form.get())->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            stack << w;
    // Bottom to top. The plot lies under the marker, and the overlay with its arrows lies above
    // both and above the captions that precede it here.
    const QList<QWidget*> graphic = {
        native(form->Image2),      native(form->imgPaint),    native(form->timeMarks),  // over the trails
        native(form->shpTeleso),
        native(form->Label1),      native(form->Label2),      native(form->lblSY0),
        native(form->Label3),      native(form->lblVY0),      native(form->Label5),
        native(form->lblAY0),      native(form->Label7),      native(form->Label8),
        native(form->lblSX0),      native(form->Label10),     native(form->lblVX0),
        native(form->Label13),     native(form->Label14),     native(form->lblAX0),
        native(form->lblAY0index), native(form->lblAX0index), native(form->Label9),
        native(form->Label12),
        native(form->Label15),     native(form->Label16),     native(form->Label11),
        native(form->Label17),     native(form->Label4),      native(form->Label6),
        native(form->Label18),     native(form->Label19),     native(form->imgVektor)->host(),
        native(form->Image1),      native(form->lblX),        native(form->lblY),
        native(form->Label22)};
    // These must be the very first widgets of the panel, with nothing in between; the nine tick
    // labels have to follow directly after them.
    QCOMPARE(stack.mid(0, graphic.size()), graphic);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(stack.at(graphic.size() + i), native(form->tickLabels[i]));
    // Only a sample of the controls that take input is compared. Each has to be above the last
    // tick label, and so above everything listed before; their order among themselves is left
    // open.
    for (QWidget* windowed :
         {static_cast<QWidget*>(native(form->trbSY0)), static_cast<QWidget*>(native(form->btnStart)),
          static_cast<QWidget*>(native(form->imgVyklad)), static_cast<QWidget*>(native(form->chbSlozky))})
        QVERIFY(stack.indexOf(windowed) > stack.indexOf(native(form->tickLabels[8])));

    // Start comes second, between the first two sliders, and does not follow its place on the
    // panel. The picture button and the close cross come last.
    const QList<QWidget*> tabOrder = {native(form->trbSY0),      native(form->btnStart), native(form->trbVY0),
                                      native(form->trbAY0),      native(form->trbSX0),   native(form->trbVX0),
                                      native(form->trbAX0),      native(form->btnPauza), native(form->btnReset),
                                      native(form->trbRychlost), native(form->chbV),     native(form->chbSlozky),
                                      native(form->imgVyklad),   native(form->Image1)};
    for (int i = 1; i < tabOrder.size(); ++i) {
        // Qt's focus chain holds widgets that never take the focus as well, such as labels, so
        // these are stepped over until one that can be focused is found. The step from the last
        // control back to the first is not checked.
        QWidget* next = tabOrder[i - 1]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next, tabOrder[i]);
    }
}

void MainFormTest::tickLabelPlaces()
{
    // Absolute origin (449, 290). Centred on their values, except that 10 m
    // scaled in extended precision is a hair over 225 px, which puts "-10" on
    // x one pixel left and "10" on y one pixel up.
    auto& labels = form->tickLabels;
    // The index decides the place: 0 is the origin, 1 and 2 are on the right half of x, 3 and 4 on
    // the upper half of y, 5 and 6 on the lower half of y, 7 and 8 on the left half of x. The
    // texts alone cannot tell "5" on x from "5" on y.
    const char* texts[] = {"0", "5", "10", "5", "10", "-5", "-10", "-5", "-10"};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(labels[i]->text(), std::string(texts[i]));

    // The origin's label ends 5 px left of the y axis (449 - 5 = 444) and starts 5 px below the x
    // axis (290 + 5 = 295). The x labels share that top and the y labels share that right edge.
    QCOMPARE(labels[0]->x() + labels[0]->width(), 444);
    QCOMPARE(labels[0]->y(), 295);
    const struct { int index; double value; } xLabels[] = {{1, 5}, {2, 10}, {7, -5}, {8, -10}};
    for (auto [i, value] : xLabels) {
        const int half = labels[i]->width() / 2;
        // For 5 m and a label 8 px wide: 449 + 112.5 - 4 = 557.5, floored to 557. For -10 m plain
        // arithmetic gives 449 - 225 = 224, but the product is slightly over 225, so the floor
        // falls to 223.
        const int expected = value == -10 ? 223 - half : static_cast<int>(std::floor(449 + value * 22.5 - half));
        QCOMPARE(labels[i]->x(), expected);
        QCOMPARE(labels[i]->y(), 295);
    }
    const struct { int index; double value; } yLabels[] = {{3, 5}, {4, 10}, {5, -5}, {6, -10}};
    for (auto [i, value] : yLabels) {
        const int half = labels[i]->height() / 2;
        // Upwards on screen is a smaller y, hence the minus sign. For 10 m, 290 - 225 = 65 turns
        // into 64 for the same reason as -10 on the x axis; -10 m here adds to 290 and stays at
        // the plain result.
        const int expected = value == 10 ? 64 - half : static_cast<int>(std::floor(290 - value * 22.5 - half));
        QCOMPARE(labels[i]->y(), expected);
        QCOMPARE(labels[i]->x() + labels[i]->width(), 444);
    }
}

// The readouts and the marker have to agree with sliders that nobody has touched yet, so this also
// shows that the panel fills them in when it is created.
void MainFormTest::readoutsAfterStartUpAreZero()
{
    QCOMPARE(native(form->lblSX0)->text(), QString("0.00 m"));
    QCOMPARE(native(form->lblVX0)->text(), QString("0.00 m/s"));
    QCOMPARE(native(form->lblAX0)->text(), QString("0.00 m/s"));
    // The y values are negative zero; no minus sign shows.
    const model::MotionParameters& p = form->run().parameters();
    // The y sliders count downwards while y itself grows upwards, so the position is negated, and
    // a position of 0 gives -0.0. Since -0.0 == 0.0 holds, only signbit can tell that the readouts
    // below really are given negative zeros.
    QVERIFY(std::signbit(p.sy0) && std::signbit(p.vy0) && std::signbit(p.ay0));
    QCOMPARE(native(form->lblSY0)->text(), QString("0.00 m"));
    QCOMPARE(native(form->lblVY0)->text(), QString("0.00 m/s"));
    QCOMPARE(native(form->lblAY0)->text(), QString("0.00 m/s"));
    QCOMPARE(native(form->shpTeleso)->pos(), QPoint(439, 280));
}

// One press is 0.1 m, or 2.25 px, and the marker starts at (439, 280) with fractions dropped. Up
// 50 times is 112.5 px: 280 - 112.5 = 167.5, so 167. Left 37 times is 83.25 px: 439 - 83.25 =
// 355.75, so 355.
void MainFormTest::positionSliderMovesMarker_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QPoint>("marker");
    QTest::newRow("y to its top end with Up") << true << int(Qt::Key_Up) << 50 << "5.00 m" << QPoint(439, 167);
    QTest::newRow("y down with Down") << true << int(Qt::Key_Down) << 3 << "-0.30 m" << QPoint(439, 286);
    QTest::newRow("x to -37 with Left") << false << int(Qt::Key_Left) << 37 << "-3.70 m" << QPoint(355, 280);
    // Plain arithmetic gives 0.4 x 22.5 = 9 px and a marker at 430. The expected 429 shows that
    // the computed place is a trace below 430 before its fraction is dropped, so a change in the
    // precision or order of the calculation shows up here.
    QTest::newRow("x -0.4 lands a pixel left") << false << int(Qt::Key_Left) << 4 << "-0.40 m" << QPoint(429, 280);
    // Ten presses more than the slider has room for: it stops at 50, which is 5.00 m, and 439 +
    // 112.5 = 551.5 gives 551.
    QTest::newRow("x to its right end") << false << int(Qt::Key_Right) << 60 << "5.00 m" << QPoint(551, 280);
}

// Uses real key presses and not setPosition, so the path from the key through the slider's change
// to the readout and the marker is covered.
void MainFormTest::positionSliderMovesMarker()
{
    QFETCH(bool, vertical);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QString, readout);
    QFETCH(QPoint, marker);
    platform::qt::TrackBar* slider = vertical ? native(form->trbSY0) : native(form->trbSX0);
    platform::qt::Label* label = vertical ? native(form->lblSY0) : native(form->lblSX0);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(slider, Qt::Key(key));
    QCOMPARE(label->text(), readout);
    QCOMPARE(native(form->shpTeleso)->pos(), marker);
}

// The motion sliders start at 0 and page by 2; the speed slider starts at 1 and pages by 1, so
// PageUp takes it to 0 and a click on the right to 2.
void MainFormTest::sliderSteps_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("position");
    // Positions grow downwards and to the right, so Up and PageUp subtract. A plain Qt slider does
    // the opposite and adds on both keys.
    QTest::newRow("vertical Up moves the thumb up") << "trbVY0" << "Up" << -1;
    QTest::newRow("vertical PageDown by two") << "trbVY0" << "PageDown" << 2;
    QTest::newRow("horizontal PageUp by two, to the left") << "trbVX0" << "PageUp" << -2;
    QTest::newRow("horizontal Up to the left") << "trbVX0" << "Up" << -1;
    QTest::newRow("click beside the thumb, right") << "trbVX0" << "click right" << 2;
    QTest::newRow("click beside the thumb, top") << "trbVY0" << "click top" << -2;
    QTest::newRow("speed page by one") << "trbRychlost" << "PageUp" << 0;
    QTest::newRow("speed click by one") << "trbRychlost" << "click right" << 2;
}

// Turns the action's name into one key press or one click and compares the final position. A name
// that matches no branch does nothing, so a new action needs its own branch here.
void MainFormTest::sliderSteps()
{
    QFETCH(QString, slider);
    QFETCH(QString, action);
    QFETCH(int, position);
    platform::qt::TrackBar* s = slider == "trbVY0"   ? native(form->trbVY0)
                                : slider == "trbVX0" ? native(form->trbVX0)
                                                     : native(form->trbRychlost);
    // The clicks land 4 px from the end of the slider, well away from a thumb near the middle, so
    // they fall beside it and page instead of grabbing it.
    if (action == "Up")
        QTest::keyClick(s, Qt::Key_Up);
    else if (action == "PageDown")
        QTest::keyClick(s, Qt::Key_PageDown);
    else if (action == "PageUp")
        QTest::keyClick(s, Qt::Key_PageUp);
    else if (action == "click right")
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 4, s->height() / 2 - 4));
    else if (action == "click top")
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2 - 4, 4));
    QCOMPARE(s->position(), position);
}

// A finger on a whiteboard lands anywhere in the strip the thumb travels in,
// not on the thin line drawn for it: on either side of the thumb, at the
// strip's first row, middle and last row, the slider pages toward the press.
void MainFormTest::pressAnywhereBesideTheThumbPages_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("side");    // -1 before the thumb along the slider, +1 after
    QTest::addColumn<int>("across");  // 0 first row of the strip, 1 middle, 2 last row, 3 just outside
    QTest::addColumn<int>("moved");   // the position's change
    const char* rows[] = {"first row", "middle", "last row"};
    for (const char* name : {"trbSY0", "trbVY0", "trbAY0", "trbSX0", "trbVX0", "trbAX0", "trbRychlost"}) {
        // The page size has to be known here because the expected change is side x page: -2 or +2
        // for the motion sliders, -1 or +1 for the speed slider.
        const int page = QString(name) == "trbRychlost" ? 1 : 2;
        for (int side : {-1, 1})
            for (int across = 0; across < 3; ++across)
                QTest::addRow("%s, %s, %s", name, side < 0 ? "before" : "after", rows[across])
                    << name << side << across << side * page;
        // The counterpart to the other rows: one pixel beyond the strip the press must do nothing,
        // so the strip ends exactly where the thumb does.
        QTest::addRow("%s, beside the strip", name) << name << 1 << 3 << 0;
    }
}

// Works out one point from the thumb's rectangle and the slider's orientation, clicks it once and
// compares the change of position. The change is used because the speed slider does not start at
// 0.
void MainFormTest::pressAnywhereBesideTheThumbPages()
{
    QFETCH(QString, slider);
    QFETCH(int, side);
    QFETCH(int, across);
    QFETCH(int, moved);
    const std::map<QString, platform::qt::TrackBar*> sliders = {
        {"trbSY0", native(form->trbSY0)},          {"trbVY0", native(form->trbVY0)}, {"trbAY0", native(form->trbAY0)},
        {"trbSX0", native(form->trbSX0)},          {"trbVX0", native(form->trbVX0)}, {"trbAX0", native(form->trbAX0)},
        {"trbRychlost", native(form->trbRychlost)}};
    platform::qt::TrackBar* s = sliders.at(slider);
    const int before = s->position();
    const QRect thumb = s->thumbRect();
    const bool horizontal = s->orientation() == Qt::Horizontal;
    const int length = horizontal ? s->width() : s->height();
    // Both points are 3 px in from their end: 3 from the start, and length - 4 because the last
    // pixel is length - 1. On a slider 129 px long that is 3 and 125.
    const int alongPoint = side < 0 ? 3 : length - 4;
    const int first = horizontal ? thumb.top() : thumb.left();
    const int last = horizontal ? thumb.bottom() : thumb.right();
    // QRect's bottom() and right() are the last pixel inside the rectangle, so `last` still
    // belongs to the strip and last + 1 is the first pixel outside it.
    const int acrossPoint = across == 0 ? first : across == 1 ? (first + last) / 2 : across == 2 ? last : last + 1;
    // If the point were off the widget, the row that expects no movement would pass without
    // testing anything.
    QVERIFY(acrossPoint < (horizontal ? s->height() : s->width()));  // still on the slider
    const QPoint at = horizontal ? QPoint(alongPoint, acrossPoint) : QPoint(acrossPoint, alongPoint);
    QTest::mouseClick(s, Qt::LeftButton, {}, at);
    QCOMPARE(s->position() - before, moved);
}

// Held, the press pages on until the thumb is under it, and no further.
void MainFormTest::heldPressPagesUpToThePress()
{
    // A horizontal slider starting at 0, with its thumb in the middle. A press at three quarters
    // of the width is several pages away, yet short of the end.
    platform::qt::TrackBar* s = native(form->trbVX0);
    const QPoint at(s->width() * 3 / 4, s->thumbRect().center().y());
    QTest::mousePress(s, Qt::LeftButton, {}, at);
    // The thumb moves while the button is held, so its rectangle is read anew on each call. Both
    // edges count as covered, since left() and right() are pixels inside the thumb.
    auto covered = [&] { return s->thumbRect().left() <= at.x() && at.x() <= s->thumbRect().right(); };
    QTRY_VERIFY_WITH_TIMEOUT(covered(), kPatienceMs);
    const int reached = s->position();
    // More than 2 means that the press repeated beyond its first page; less than the maximum means
    // that the thumb stopped at the press and did not run on to the end.
    QVERIFY2(reached > 2 && reached < model::kSliderMax, qPrintable(QString::number(reached)));
    // Watched for longer than ten repeats: it stays.
    QTest::qWait(1000);
    QCOMPARE(s->position(), reached);
    QTest::mouseRelease(s, Qt::LeftButton, {}, at);
}

// The small "2" is a label of its own, so it has to be moved each time its readout changes width.
// Otherwise it would overlap a longer text such as "-5.00 m/s" or stand apart from a shorter one.
void MainFormTest::exponentFollowsReadout()
{
    const int narrow = native(form->lblAX0)->width();
    for (int i = 0; i < 50; ++i)
        QTest::keyClick(native(form->trbAX0), Qt::Key_Left);
    QCOMPARE(native(form->lblAX0)->text(), QString("-5.00 m/s"));
    // Makes sure that the width really changed; without that, the next check would also hold for
    // an index that never moved.
    QVERIFY(native(form->lblAX0)->width() > narrow);
    QCOMPARE(native(form->lblAX0index)->x(), native(form->lblAX0)->x() + native(form->lblAX0)->width());
    QCOMPARE(native(form->lblAX0index)->y(), 544);

    // Down raises the position by 1, which is -0.1 on a y slider, and the minus sign alone already
    // widens the readout.
    QTest::keyClick(native(form->trbAY0), Qt::Key_Down);
    QCOMPARE(native(form->lblAY0)->text(), QString("-0.10 m/s"));
    QCOMPARE(native(form->lblAY0index)->x(), native(form->lblAY0)->x() + native(form->lblAY0)->width());
    QCOMPARE(native(form->lblAY0index)->y(), 440);
}

// Positions 0, 1 and 2 stand for steps of 0.001, 0.01 and 0.1 s. The expected values are their
// single-precision roundings written as doubles. The clock, the marker and the readouts must stay
// as they are, since the speed belongs to the animation and not to the motion.
void MainFormTest::speedSliderSetsOnlyTheStep()
{
    const QPoint marker = native(form->shpTeleso)->pos();
    native(form->trbRychlost)->setPosition(2);
    QCOMPARE(form->run().step(), 0.10000000149011612);
    native(form->trbRychlost)->setPosition(0);
    QCOMPARE(form->run().step(), 0.0010000000474974513);
    QCOMPARE(form->run().time(), 0.0);
    QCOMPARE(native(form->shpTeleso)->pos(), marker);
    QCOMPARE(native(form->lblSX0)->text(), QString("0.00 m"));
}

void MainFormTest::axesOnly()
{
    // A deep copy, so that drawing the axes again below cannot change the picture it is compared
    // with.
    const QImage first = platform::qt::imageOf(native(form->imgPaint)->canvas()).copy();
    QCOMPARE(first.size(), QSize(690, 500));
    // Only two colours: the cream background and the black axes, 2 px each.
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 690; ++x) {
            const Colour c = plotPixel(*form, x, y);
            // In the plot's own coordinates the origin is (345, 250), and each 2 px line covers
            // that row or column and the one before it.
            const bool onAxis = (y == 249 || y == 250) || (x == 344 || x == 345);
            QCOMPARE(c, onAxis ? model::kBlack : model::kWindowBackground);
        }
    // Drawing the axes a second time must change nothing: the same pixels, and the tick labels
    // still in place. The "-10" on x is checked because its place depends on the rounding
    // described in tickLabelPlaces.
    form->DrawAxes();
    QCOMPARE(platform::qt::imageOf(native(form->imgPaint)->canvas()), first);
    QCOMPARE(native(form->tickLabels[8])->x(), 223 - native(form->tickLabels[8])->width() / 2);
}

void MainFormTest::localeChangeReachesReadouts()
{
    // QLocale::setDefault sends no event by itself, so the test delivers the LocaleChange that the
    // application would get from the system. The event lives on the stack, which sendEvent allows
    // because it does not take ownership.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(native(form->trbSX0), Qt::Key_Right);
    QCOMPARE(native(form->lblSX0)->text(), QString("1,50 m"));

    // Back to a decimal point for the tests that follow, which expect texts such as "0.00 m". The
    // sixteenth press then shows that the change works in this direction too: "1,50 m" is followed
    // by "1.60 m".
    QLocale::setDefault(QLocale::c());
    QCoreApplication::sendEvent(qApp, &change);
    QTest::keyClick(native(form->trbSX0), Qt::Key_Right);
    QCOMPARE(native(form->lblSX0)->text(), QString("1.60 m"));
}

// By the mouse, by the keys of a focused button, and by a screen reader's press.
void MainFormTest::quitByCloseCross_data()
{
    QTest::addColumn<QString>("how");
    for (const char* how : {"click", "Space", "Return", "press action"})
        QTest::newRow(how) << QString(how);
}

// All four ways of pressing the cross have to end the event loop with code 0.
void MainFormTest::quitByCloseCross()
{
    QFETCH(QString, how);
    bool closing = false;
    form->OnClosing = [&closing] { closing = true; };
    form->show();
    QWidget* cross = native(form->Image1);
    // The press has to happen inside the loop, because a quit requested before exec() starts has
    // no effect. A zero timer fires as soon as the loop runs.
    QTimer::singleShot(0, [&] {
        if (how == "click")
            QTest::mouseClick(cross, Qt::LeftButton, {}, QPoint(5, 5));
        else if (how == "press action")
            QAccessible::queryAccessibleInterface(cross)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        else
            QTest::keyClick(cross, how == "Space" ? Qt::Key_Space : Qt::Key_Return);
    });
    // If the press does not quit, the loop ends after 5 s with 99, and the comparison with 0 fails
    // instead of the test hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // guard
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!closing);  // the cross quits without closing the panel first
}

// The panel's close event, directly or through the backdrop, the one window
// a desktop's close shortcut reaches.
void MainFormTest::quitByClosing_data()
{
    QTest::addColumn<bool>("backdrop");
    QTest::newRow("the panel") << false;
    QTest::newRow("the backdrop") << true;
}

// Unlike the cross, a close event goes through OnClosing, which sets the backdrop's appClosing,
// and then ends the loop. The panel must end up hidden whichever of the two windows received the
// event.
void MainFormTest::quitByClosing()
{
    QFETCH(bool, backdrop);
    TfrmBack back;
    TfrmMain* panel = handTo(back);
    back.show();
    QVERIFY(panel->isVisible());
    QTimer::singleShot(0, [&] { backdrop ? back.close() : panel->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(back.appClosing, 1);
    QVERIFY(panel->isHidden());
    // The backdrop, active again, must not bring the closing panel back.
    back.FormActivate();
    QVERIFY(panel->isHidden());
}

void MainFormTest::backdropShowsPanelCentredWithFocus()
{
    TfrmBack back;
    QCOMPARE(back.appClosing, 0);
    // Handing the panel over must not show it; that waits for the backdrop's own show().
    TfrmMain* const frmMain = handTo(back);
    QVERIFY(frmMain->isHidden());
    // No activation: being shown is enough.
    back.show();
    QVERIFY(frmMain->isVisible());
    // Where the layout rule puts it for this screen, at its designed size.
    const platform::Box& b = back.layout().panel;
    // The expected place is read from the layout and not written as numbers, so the test holds for
    // any screen size. The line after it makes sure that the panel lies wholly on the backdrop.
    QCOMPARE(native(frmMain)->geometry(), QRect(int(b.left), int(b.top), 800, 600));
    QVERIFY(QRect(0, 0, int(back.layout().width), int(back.layout().height)).contains(native(frmMain)->geometry()));
    QCOMPARE(native(&back)->focusWidget(), native(frmMain->trbSY0));
    QCOMPARE(native(&back)->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(native(&back)->windowTitle(), QString("Kinovra — Skládání pohybů"));
    // Activation brings back the control that had the focus.
    native(frmMain->chbV)->setFocus();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(native(&back), &activate);
    QCOMPARE(native(&back)->focusWidget(), native(frmMain->chbV));
    // Moved by hand, it is laid out again for its screen when the window's size changes.
    native(frmMain)->move(3, 3);
    // The panel was just moved off its place, so finding it back there shows that the resize laid
    // it out anew.
    back.resize(1000, 700);
    QCOMPARE(native(frmMain)->pos(), QPoint(int(b.left), int(b.top)));
}

// Qt's push buttons react to Space by themselves, but to Return and the keypad's Enter only in
// special cases such as dialogs. Each of the three keys is tried on a different button, in an
// order that works: Pauza can be pressed only once Start has begun a flight.
void MainFormTest::returnClicksTheFocusedButton()
{
    native(form->btnStart)->setFocus();
    QTest::keyClick(native(form->btnStart), Qt::Key_Return);
    QVERIFY(form->tmrMain->enabled());
    QTest::keyClick(native(form->btnPauza), Qt::Key_Enter);
    QCOMPARE(native(form->btnPauza)->text(), QString::fromUtf8("Pokračovat"));
    QTest::keyClick(native(form->btnReset), Qt::Key_Space);
    QVERIFY(native(form->btnStart)->isEnabled());
}

// Qt does not support exceptions that pass through its event handling, so one thrown by a handler
// has to be caught before it gets there and passed on to the error sink.
void MainFormTest::exceptionInHandlerIsShownAndLoopGoesOn()
{
    QStringList shown;
    // The sink refers to the local list, so it must not stay set once this method has returned.
    platform::qt::Application::setErrorSink([&](const QString& m) { shown << m; });
    platform::qt::Button throwing(nullptr, "x");
    throwing.onClick = [] { throw std::runtime_error("chyba"); };
    // This replaces the panel's own handler for the slider; the panel is thrown away after the
    // test, so nothing has to be put back. An int carries no message, so the sink gets an empty
    // text for it.
    form->trbVX0->onChange = [](int) { throw 42; };
    QTest::mouseClick(&throwing, Qt::LeftButton);
    QTest::keyClick(native(form->trbVX0), Qt::Key_Right);
    QCOMPARE(shown, (QStringList{"chyba", ""}));
    // The window still works afterwards.
    QTest::keyClick(native(form->trbSX0), Qt::Key_Right);
    // A different slider is used because trbVX0 now throws. Its readout proves that events still
    // reach the panel's handlers after two exceptions.
    QCOMPARE(native(form->lblSX0)->text(), QString("0.10 m"));
    platform::qt::Application::setErrorSink(nullptr);
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it, as
// the next line does; without it the class's meta-object would be undefined when linking.
KINOVRA_OFFSCREEN_TEST_MAIN(MainFormTest)
#include "main_form_test.moc"
