// The measurement panel's graphs as a user sees them: the lines of x, y, vx
// and vy against the clock in the flights' colours, on numbered round
// scales that follow the flights, wiped with the plot, and what a screen
// reader hears of each.
#include "offscreen_main.h"

#include "form_fixture.h"

#include "model/colours.h"
#include "model/run.h"
#include "platform/qt/controls/track_bar.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/text/label.h"
#include "ui/main_form.h"
#include "ui/measurement_panel.h"

#include <QDir>
#include <QImage>

#include <cmath>
#include <map>
#include <vector>

#ifndef KINOVRA_REFERENCE_DIR
#error "KINOVRA_REFERENCE_DIR must name the reference pictures' folder"
#endif

namespace {

enum Graph { X, Y, VX, VY };

struct Pixel {
    int x, y;
};

std::vector<Pixel> pixelsOf(const platform::RasterCanvas& c, model::Colour colour)
{
    std::vector<Pixel> found;
    for (int y = 0; y < c.deviceHeight(); ++y)
        for (int x = 0; x < c.deviceWidth(); ++x)
            if (c.pixel(x, y) == colour)
                found.push_back({x, y});
    return found;
}

}  // namespace

class MeasurementGraphsTest : public QObject, public FormFixture {
    Q_OBJECT

private slots:
    void init()
    {
        createForm();
        native(form.get())->setFocus();
        QTest::keyClick(native(form.get()), Qt::Key_M);
    }
    void cleanup() { destroyForm(); }

    void oneFlight();
    void straightWhereUniform();
    void threeFlightsThenWiped();
    void farFlight();
    void scalesAheadWhileRunning();
    void numbersWholeAtAnyMagnitude();
    void describedAfterTheTable();

private:
    MeasurementPanel* m() { return form->measurement(); }
    TimeGraph& graph(Graph g) { return *m()->graphs->graphs[g]; }
    platform::RasterCanvas& canvas(Graph g) { return native(graph(g).imgGraph)->canvas(); }
    static QString text(platform::Label* l) { return native(l)->text(); }
    QString scaleTexts(Graph g)
    {
        TimeGraph& t = graph(g);
        return text(t.lblValueFrom) + ".." + text(t.lblValueTo) + " / " + text(t.lblTimeFrom) + ".." +
               text(t.lblTimeTo);
    }
    // 5 m/s along x, 4 m/s up, falling at 5 m/s²: the top at 0.8 s, 1.6 m.
    void setThrow()
    {
        press(native(form->trbVX0), Qt::Key_Right, 50);
        press(native(form->trbVY0), Qt::Key_Up, 40);
        press(native(form->trbAY0), Qt::Key_Down, 50);
    }
    void fly(long n)
    {
        click(form->btnStart);
        ticks(n);
        click(form->btnPauza);
    }
    QImage graphsPicture();
};

// The four graphs, one above the other, as one picture.
QImage MeasurementGraphsTest::graphsPicture()
{
    const platform::RasterCanvas& first = canvas(X);
    QImage all(first.deviceWidth(), 4 * first.deviceHeight(), QImage::Format_RGB32);
    for (int g = X; g <= VY; ++g) {
        const platform::RasterCanvas& c = canvas(static_cast<Graph>(g));
        for (int y = 0; y < c.deviceHeight(); ++y)
            for (int x = 0; x < c.deviceWidth(); ++x) {
                const model::Colour p = c.pixel(x, y);
                all.setPixel(x, g * c.deviceHeight() + y, qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF));
            }
    }
    return all;
}

// A throw of 2 s: scales numbered at round values around what the flight
// took, y(t) highest where the model's top is, a screen reader told each
// graph's ranges while the flight waits, and the pixels as the reference.
// A flight running on for 100 s: its scales, taken with room ahead, change a
// few times, not at every round step the flight passes (as tight ones would,
// drawing everything anew each time); paused, they fit the flight again.
void MeasurementGraphsTest::scalesAheadWhileRunning()
{
    press(native(form->trbVX0), Qt::Key_Right, 50);
    click(form->btnStart);
    QStringList seen{scaleTexts(X)};
    for (int i = 0; i < 10'000; ++i) {
        ticks(1);
        if (scaleTexts(X) != seen.last())
            seen << scaleTexts(X);
    }
    QVERIFY2(seen.size() <= 24, qPrintable(seen.join(" | ")));  // tight scales: 40
    click(form->btnPauza);
    QCOMPARE(scaleTexts(X), QString("0..500 / 0..100 s"));  // x = 499.95 m at 99.99 s
}

void MeasurementGraphsTest::oneFlight()
{
    QCOMPARE(native(graph(X).imgGraph)->accessibleName(), QString("x(t): žádná data"));
    setThrow();
    fly(200);  // t = 0 .. 1.99 s
    QCOMPARE(scaleTexts(X), QString("0..10 / 0..2 s"));
    QCOMPARE(scaleTexts(Y), QString::fromUtf8("\u22122..2 / 0..2 s"));  // 1.6 m at the top, -1.94 m at 1.99 s
    QCOMPARE(scaleTexts(VX), QString("4..6 / 0..2 s"));  // one value: an axis around it
    QCOMPARE(scaleTexts(VY), QString::fromUtf8("\u22126..4 / 0..2 s"));
    QCOMPARE(native(graph(Y).imgGraph)->accessibleName(),
             QString::fromUtf8("y(t): od 0 do 1.99 s, y od \u22121.94 do 1.6 m"));
    QCOMPARE(native(graph(VY).imgGraph)->accessibleName(),
             QString::fromUtf8("vy(t): od 0 do 1.99 s, vy od \u22125.95 do 4 m/s"));
    QCOMPARE(native(graph(X).imgGraph)->accessibleName(), QString("x(t): od 0 do 1.99 s, x od 0 do 9.95 m"));

    // The top: the highest orange pixels lie at 0.8 of the clock's 2 s.
    const std::vector<Pixel> line = pixelsOf(canvas(Y), model::kTrailOrange);
    QVERIFY(!line.empty());
    int top = canvas(Y).deviceHeight();
    for (const Pixel& p : line)
        top = std::min(top, p.y);
    double columns = 0;
    int n = 0;
    for (const Pixel& p : line)
        if (p.y == top)
            columns += p.x, ++n;
    const int width = canvas(Y).deviceWidth();
    const double expected = 2 + 0.8 / 2 * (width - 5);  // the line's box: 2 px in from the frame
    QVERIFY2(std::abs(columns / n - expected) <= 1.5, qPrintable(QString("top at x %1, not %2").arg(columns / n).arg(expected)));

    const QImage shown = graphsPicture();
    const QString written = qEnvironmentVariable("KINOVRA_WRITE_REFERENCES");
    if (!written.isEmpty()) {
        QVERIFY(shown.save(QDir(written).filePath("graphs_one_flight.png")));
        return;
    }
    const QImage reference = QImage(KINOVRA_REFERENCE_DIR "/graphs_one_flight.png").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!reference.isNull());
    QCOMPARE(shown, reference);
}

// x(t) and vy(t) of a throw are straight: every pixel drawn within a pixel
// (and the line's half width) of the line through the ends.
void MeasurementGraphsTest::straightWhereUniform()
{
    setThrow();
    fly(150);
    for (Graph g : {X, VY}) {
        const std::vector<Pixel> line = pixelsOf(canvas(g), model::kTrailOrange);
        QVERIFY(line.size() > 20);
        std::map<int, std::pair<double, int>> columns;  // x: sum of y, count
        for (const Pixel& p : line)
            columns[p.x].first += p.y, ++columns[p.x].second;
        const auto [x0, first] = *columns.begin();
        const auto [x1, last] = *columns.rbegin();
        QVERIFY(x1 - x0 > 50);
        const double y0 = first.first / first.second, y1 = last.first / last.second;
        for (const Pixel& p : line) {
            const double onLine = y0 + (y1 - y0) * (p.x - x0) / (x1 - x0);
            const double across = std::abs(p.y - onLine) / std::hypot(1.0, (y1 - y0) / (x1 - x0));
            QVERIFY2(across <= 2, qPrintable(QString("graph %1: %2,%3 is %4 px off").arg(g).arg(p.x).arg(p.y).arg(across)));
        }
    }
}

// Three flights in the three trail colours on every graph; the fourth
// wipes the plot and the graphs with it, and the scales follow what is shown.
void MeasurementGraphsTest::threeFlightsThenWiped()
{
    setThrow();
    fly(100);
    click(form->btnReset);
    press(native(form->trbVX0), Qt::Key_Left, 20);  // 3 m/s along x
    press(native(form->trbVY0), Qt::Key_Up, 10);    // 5 m/s up
    fly(100);
    click(form->btnReset);
    press(native(form->trbVX0), Qt::Key_Left, 100);  // 5 m/s to the left
    press(native(form->trbVY0), Qt::Key_Down, 20);   // 3 m/s up
    fly(100);
    for (Graph g : {X, Y, VX, VY})
        for (model::Colour c : {model::kTrailOrange, model::kTrailBrickRed, model::kTrailBlue})
            QVERIFY2(!pixelsOf(canvas(g), c).empty(), qPrintable(QString("graph %1, colour %2").arg(g).arg(c, 6, 16)));
    QCOMPARE(scaleTexts(VX), QString::fromUtf8("\u22126..6 / 0..1 s"));

    click(form->btnReset);
    fly(3);  // the fourth: orange on a wiped plot
    for (Graph g : {X, Y, VX, VY}) {
        QVERIFY(!pixelsOf(canvas(g), model::kTrailOrange).empty());
        QVERIFY(pixelsOf(canvas(g), model::kTrailBrickRed).empty());
        QVERIFY(pixelsOf(canvas(g), model::kTrailBlue).empty());
    }
    QCOMPARE(scaleTexts(VX), QString::fromUtf8("\u22126..\u22124 / 0..1 s"));
}

// Far off the plot (x beyond 10⁴ m after 64 s at 5 m/s and 5 m/s²) the scales and the description hold the
// values as they are, and the graphs drawn while the panel was closed are
// drawn whole when it opens.
void MeasurementGraphsTest::farFlight()
{
    press(native(form->trbVX0), Qt::Key_Right, 50);
    press(native(form->trbAX0), Qt::Key_Right, 50);
    native(form->trbRychlost)->setPosition(2);  // a tick a tenth of a second
    QTest::keyClick(native(form.get()), Qt::Key_M);           // closed while it flies
    fly(641);
    QTest::keyClick(native(form.get()), Qt::Key_M);
    QCOMPARE(scaleTexts(X), QString("0..12000 / 0..70 s"));
    QCOMPARE(native(graph(X).imgGraph)->accessibleName(), QString("x(t): od 0 do 64 s, x od 0 do 10560 m"));
    QVERIFY(pixelsOf(canvas(X), model::kTrailOrange).size() > 100);
}

// Every slider at an end (x's up, y's down), left going for hours and for a
// day: each scale's number whole on the panel, its text within its label,
// the values' clear of their graph and the clock's two apart, running and
// paused; those whose digits do not fit written with a power of ten.
void MeasurementGraphsTest::numbersWholeAtAnyMagnitude()
{
    slidersToTheirEnds();
    const auto whole = [this](const char* when) {
        const int panelWidth = native(m())->width();
        for (Graph g : {X, Y, VX, VY}) {
            TimeGraph& t = graph(g);
            const QRect image = native(t.imgGraph)->geometry();
            for (platform::Label* l : {t.lblValueTo, t.lblValueFrom, t.lblTimeFrom, t.lblTimeTo}) {
                const QWidget* w = native(l);
                const QString where = QString("%1, graph %2: \"%3\" at %4..%5").arg(when).arg(g).arg(text(l))
                                          .arg(w->x()).arg(w->x() + w->width());
                QVERIFY2(QFontMetrics(w->font()).horizontalAdvance(text(l)) <= w->width(), qPrintable(where));
                QVERIFY2(w->x() >= 0 && w->x() + w->width() <= panelWidth, qPrintable(where));
                if (l == t.lblValueTo || l == t.lblValueFrom)
                    QVERIFY2(w->x() + w->width() <= image.left(), qPrintable(where));
            }
            QVERIFY2(native(t.lblTimeFrom)->geometry().right() < native(t.lblTimeTo)->x(), when);
        }
    };
    click(form->btnStart);
    ticks(1);
    for (double t : {10'000.0, 86'400.0}) {
        form->run().setClock(t);
        ticks(20);
        whole(t < 86'400 ? "at 10,000 s" : "at a day");
    }
    click(form->btnPauza);
    whole("paused");
    QCOMPARE(text(graph(X).lblValueTo), QString::fromUtf8("2\u00B710\u00B9\u2070"));  // 1.87·10¹⁰ m
    QCOMPARE(text(graph(Y).lblValueFrom), QString::fromUtf8("\u22122\u00B710\u00B9\u2070"));
    QCOMPARE(text(graph(VX).lblValueTo), QString("500000"));  // 432005 m/s: its digits fit
    QCOMPARE(text(graph(X).lblTimeTo), QString("100000 s"));
}

// A flight flown with the table shown in their place: the graphs shown
// again after it are drawn and described with it.
void MeasurementGraphsTest::describedAfterTheTable()
{
    click(m()->btnTable);
    setThrow();
    fly(200);
    click(m()->btnGraphs);
    QCOMPARE(scaleTexts(X), QString("0..10 / 0..2 s"));
    QCOMPARE(native(graph(X).imgGraph)->accessibleName(), QString("x(t): od 0 do 1.99 s, x od 0 do 9.95 m"));
}

KINOVRA_OFFSCREEN_TEST_MAIN(MeasurementGraphsTest)
#include "measurement_graphs_test.moc"
