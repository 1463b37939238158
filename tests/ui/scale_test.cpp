// The panel on a screen of another pixel density (run with QT_SCALE_FACTOR):
// the plot, the trail, the arrows and the marker drawn at the screen's own
// resolution, sharp, lines of one designed width one width everywhere, in the
// designed colours only.
#include "offscreen_main.h"

#include "canvas_pixels.h"
#include "form_fixture.h"

#include "model/colours.h"
#include "platform/qt/drawing/colour.h"

#include <QCheckBox>

#include <cmath>
#include <set>

using model::Colour;

class ScaleTest : public QObject, public FormFixture {
    Q_OBJECT

    double s = 1;

    int device(double designed) const { return static_cast<int>(std::floor(designed * s + 0.5)); }
    int wide(int designed) const { return std::max(1, device(designed)); }

    // The panel as the screen gets it, in device pixels.
    QImage shown()
    {
        form->show();
        QImage image = native(form.get())->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (qEnvironmentVariableIsSet("KINOVRA_SAVE"))
            image.save(qEnvironmentVariable("KINOVRA_SAVE"));
        return image;
    }
    Colour at(const QImage& image, int x, int y) const
    {
        return platform::qt::fromQColor(QColor::fromRgb(image.pixel(x, y)));
    }
    // How many device pixels of colour run down (across) from the first one
    // in the device column (row) at, within [from, to).
    int runDown(const QImage& image, int x, int from, int to, Colour colour) const
    {
        int n = 0;
        for (int y = from; y < to; ++y)
            n += at(image, x, y) == colour;
        return n;
    }
    int runAcross(const QImage& image, int y, int from, int to, Colour colour) const
    {
        int n = 0;
        for (int x = from; x < to; ++x)
            n += at(image, x, y) == colour;
        return n;
    }

private slots:
    void initTestCase() { s = qApp->devicePixelRatio(); }
    void init()
    {
        createForm();
        form->tmrMain->onTimer = {};  // the ticks are the test's
    }
    void cleanup() { destroyForm(); }

    void plotIsShownPixelForPixel();
    void linesKeepTheirWidth_data();
    void linesKeepTheirWidth();
    void markerAndOnlyDesignedColours();
};

// What the screen shows of the plot is the rasteriser's device pixels, one
// for one: not scaled up by the toolkit, not smoothed.
void ScaleTest::plotIsShownPixelForPixel()
{
    const QImage panel = shown();
    QCOMPARE(panel.size(), QSize(device(800), device(600)));
    const platform::RasterCanvas& canvas = plot();
    QCOMPARE(canvas.deviceWidth(), device(690));
    const int left = device(104), top = device(40);
    int compared = 0;
    // The plot left of the y axis and its labels, above the labels of the x axis.
    for (int y = 0; y < device(240); ++y)
        for (int x = 0; x < device(300); ++x, ++compared)
            QVERIFY2(at(panel, left + x, top + y) == canvas.pixel(x, y),
                     qPrintable(QString("device pixel (%1, %2) of the plot").arg(x).arg(y)));
    // The y axis where the canvas has it, above and below the body, above the headings.
    for (int y = 0; y < canvas.deviceHeight(); y += 7)
        if (y < device(235) || (y > device(265) && y < device(480)))
            QCOMPARE(at(panel, left + device(345), top + y), canvas.pixel(device(345), y));
    QVERIFY(compared > 0);
}

void ScaleTest::linesKeepTheirWidth_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("a flight along x") << true;
    QTest::newRow("a flight along y") << false;
}

// The axes 2 px, the trail 4 px and the arrow shafts 2 px, in designed
// pixels: each the same whole number of device pixels wherever measured.
void ScaleTest::linesKeepTheirWidth()
{
    QFETCH(bool, horizontal);
    if (horizontal) {
        press(native(form->trbSX0), Qt::Key_Left, 40);  // from x = -4 m, 2 m up, at 3 m/s
        press(native(form->trbSY0), Qt::Key_Up, 20);
        press(native(form->trbVX0), Qt::Key_Right, 30);
    } else {
        press(native(form->trbSX0), Qt::Key_Right, 30);  // from y = -4 m, 3 m right, at 3 m/s up
        press(native(form->trbSY0), Qt::Key_Down, 40);
        press(native(form->trbVY0), Qt::Key_Up, 30);
    }
    native(form->chbSlozky)->setChecked(true);
    click(form->btnStart);
    ticks(150);  // 1.5 s: 4.5 m, 101 px
    const QImage panel = shown();
    const int left = device(104), top = device(40);

    // The axes, away from their labels, the axis names, the headings below
    // the plot and the body (plot pixels).
    for (const int x : {10, 30, 50, 70, 90, 160, 180, 200, 260, 280})
        QCOMPARE(runDown(panel, left + device(x), top, top + device(480), model::kBlack), wide(2));
    for (const int y : {45, 60, 75, 90, 105, 160, 170, 190})
        QCOMPARE(runAcross(panel, top + device(y), left, left + device(690), model::kBlack), wide(2));

    // The trail, from 2 px after where it began to short of the body; the
    // blue shaft of the component arrow, 2 to 28 px from the body's centre
    // (3 m/s: 33.75 px).
    const QPoint body = QPoint(native(form->imgVektor)->x(), native(form->imgVektor)->y()) + QPoint(150, 150);
    for (int along = 2; along < 85; ++along) {
        if (horizontal) {
            const int x = device(449 - 90 + along);
            QCOMPARE(runDown(panel, x, device(290 - 45 - 10), device(290 - 45 + 10), model::kTrailOrange), wide(4));
        } else {
            const int y = device(290 + 90 - along);
            QCOMPARE(runAcross(panel, y, device(449 + 67 - 10), device(449 + 67 + 10), model::kTrailOrange), wide(4));
        }
    }
    for (int along = 2; along < 28; ++along) {
        if (horizontal)
            QCOMPARE(runDown(panel, device(body.x() + along), device(body.y() - 8), device(body.y() + 8), model::kBlue),
                     wide(2));
        else
            QCOMPARE(runAcross(panel, device(body.y() - along), device(body.x() - 8), device(body.x() + 8), model::kBlue),
                     wide(2));
    }
}

// The marker's outline is one designed pixel at its sides; the plot with the
// trail, the arrows and the marker has the designed colours and no others,
// outside the texts laid over it.
void ScaleTest::markerAndOnlyDesignedColours()
{
    press(native(form->trbSX0), Qt::Key_Left, 20);  // the body at (-2 m, 2 m), clear of the axes
    press(native(form->trbSY0), Qt::Key_Up, 20);
    QImage panel = shown();
    const QRect marker = native(form->shpTeleso)->geometry();
    const int middle = device(marker.y() + 10), first = device(marker.x()), last = first + device(20) - 1;
    QCOMPARE(at(panel, first - 1, middle), model::kWindowBackground);
    QCOMPARE(runAcross(panel, middle, first - 1, last + 2, model::kBlack), 2 * wide(1));
    QCOMPARE(at(panel, first, middle), model::kBlack);
    QCOMPARE(at(panel, last, middle), model::kBlack);
    QCOMPARE(at(panel, first + wide(1), middle), model::kWhite);
    QCOMPARE(at(panel, last + 1, middle), model::kWindowBackground);

    press(native(form->trbVX0), Qt::Key_Right, 20);
    press(native(form->trbVY0), Qt::Key_Up, 35);
    press(native(form->trbAY0), Qt::Key_Down, 20);
    native(form->chbV)->setChecked(true);
    native(form->chbSlozky)->setChecked(true);
    click(form->btnStart);
    ticks(60);
    panel = shown();

    // Every other control over the plot: texts, the speed slider's lower half.
    std::vector<QRect> texts;
    for (QObject* child : native(form.get())->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isHidden() && w != native(form->imgPaint) && w != native(form->shpTeleso) &&
            w != native(form->imgVektor)->host())
            texts.push_back(w->geometry());
    }
    const std::set<Colour> designed = {model::kWindowBackground, model::kBlack, model::kWhite, model::kTrailOrange,
                                       model::kRed, model::kBlue};
    std::set<Colour> others;
    for (int y = device(40); y < device(540); ++y)
        for (int x = device(104); x < device(794); ++x) {
            const QPointF designedPoint(x / s, y / s);
            const bool onText = std::any_of(texts.begin(), texts.end(), [&](const QRect& r) {
                return QRectF(r).adjusted(-1, -1, 1, 1).contains(designedPoint);
            });
            if (!onText && !designed.count(at(panel, x, y)))
                others.insert(at(panel, x, y));
        }
    QVERIFY2(others.empty(), qPrintable(QString("%1 colours that are not designed, e.g. %2")
                                            .arg(others.size())
                                            .arg(others.empty() ? 0 : *others.begin(), 6, 16, QChar('0'))));
}

KINOVRA_OFFSCREEN_TEST_MAIN(ScaleTest)
#include "scale_test.moc"
