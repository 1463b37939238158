// The measurement panel's graphs as a user sees them: the lines of x, y, vx
// and vy against the clock in the flights' colours, on round scales
// numbered at every round value there is room for, that follow the flights
// and the panel's size, wiped with the plot, and what a screen reader hears
// of each.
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
#include <QLocale>
#include <QScopeGuard>

#include <algorithm>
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

// A number as the graphs write it, in either separator: "−1,5", "2 s".
double valueOf(QString text)
{
    text.remove(" s").replace(QChar(0x2212), '-').replace(',', '.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : NAN;
}

// 1, 2 or 5 times a power of ten.
bool isRound(double step)
{
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    return std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 || std::abs(mantissa - 5) < 1e-6;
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
    void laidOutAtAnySize();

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
    // The numbers shown on one axis of a graph, ends included, in the
    // order of their values.
    std::vector<platform::Label*> timeNumbers(Graph g);
    std::vector<platform::Label*> valueNumbers(Graph g);
};

std::vector<platform::Label*> MeasurementGraphsTest::timeNumbers(Graph g)
{
    TimeGraph& t = graph(g);
    std::vector<platform::Label*> shown{t.lblTimeFrom, t.lblTimeTo};
    for (platform::Label* l : t.lblTimeSteps)
        if (!l->isHidden())
            shown.push_back(l);
    std::sort(shown.begin(), shown.end(), [](platform::Label* a, platform::Label* b) { return a->x() < b->x(); });
    return shown;
}

std::vector<platform::Label*> MeasurementGraphsTest::valueNumbers(Graph g)
{
    TimeGraph& t = graph(g);
    std::vector<platform::Label*> shown{t.lblValueFrom, t.lblValueTo};
    for (platform::Label* l : t.lblValueSteps)
        if (!l->isHidden())
            shown.push_back(l);
    std::sort(shown.begin(), shown.end(), [](platform::Label* a, platform::Label* b) { return a->y() > b->y(); });
    return shown;
}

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
// the values' clear of their graph, none over another, running and paused;
// those whose digits do not fit written with a power of ten.
void MeasurementGraphsTest::numbersWholeAtAnyMagnitude()
{
    slidersToTheirEnds();
    const auto whole = [this](const char* when) {
        const int panelWidth = native(m())->width();
        for (Graph g : {X, Y, VX, VY}) {
            TimeGraph& t = graph(g);
            const QRect image = native(t.imgGraph)->geometry();
            std::vector<platform::Label*> values = valueNumbers(g), numbers = timeNumbers(g);
            numbers.insert(numbers.end(), values.begin(), values.end());
            for (platform::Label* l : numbers) {
                const QWidget* w = native(l);
                const QString where = QString("%1, graph %2: \"%3\" at %4..%5").arg(when).arg(g).arg(text(l))
                                          .arg(w->x()).arg(w->x() + w->width());
                QVERIFY2(QFontMetrics(w->font()).horizontalAdvance(text(l)) <= w->width(), qPrintable(where));
                QVERIFY2(w->x() >= 0 && w->x() + w->width() <= panelWidth, qPrintable(where));
                if (std::find(values.begin(), values.end(), l) != values.end())
                    QVERIFY2(w->x() + w->width() <= image.left(), qPrintable(where));
                for (platform::Label* other : numbers)
                    QVERIFY2(other == l || !w->geometry().intersects(native(other)->geometry()),
                             qPrintable(where + " over \"" + text(other) + "\""));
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
// again after it are drawn and described with it; the panel made larger
// while the table is shown again, they are drawn at the new size and
// numbered at it when shown.
void MeasurementGraphsTest::describedAfterTheTable()
{
    click(m()->btnTable);
    setThrow();
    fly(200);
    click(m()->btnGraphs);
    QCOMPARE(scaleTexts(X), QString("0..10 / 0..2 s"));
    QCOMPARE(native(graph(X).imgGraph)->accessibleName(), QString("x(t): od 0 do 1.99 s, x od 0 do 9.95 m"));

    const QSize before = native(graph(X).imgGraph)->size();
    const std::size_t numbered = timeNumbers(X).size();
    click(m()->btnTable);
    native(m())->resize(560, 1000);
    QTRY_VERIFY(native(m()->tblValues)->height() > 600);
    click(m()->btnGraphs);
    const QRect image = native(graph(X).imgGraph)->geometry();
    QVERIFY(image.width() > before.width() && image.height() > before.height());
    QCOMPARE(canvas(X).deviceWidth(), image.width());
    QVERIFY(!pixelsOf(canvas(X), model::kTrailOrange).empty());
    QVERIFY(timeNumbers(X).size() > numbered);
    for (platform::Label* l : timeNumbers(X)) {
        QVERIFY(native(l)->isVisible());
        QCOMPARE(native(l)->y(), image.bottom() + 2);
    }
    QCOMPARE(native(graph(X).imgGraph)->accessibleName(), QString("x(t): od 0 do 1.99 s, x od 0 do 9.95 m"));
}

// A throw of 2 s in a comma's locale, the panel at its smallest and at
// larger sizes: the four graphs share the height below the switch, one
// under another and all on the panel, each as wide as the panel less its
// values' numbers; each axis numbered at round values evenly apart, more
// than its two ends where the size leaves room, with a grid line under each
// number between the ends; no number over another or over a graph, none off
// the panel.
void MeasurementGraphsTest::laidOutAtAnySize()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    platform::DecimalSeparator::refresh();
    const auto restore = qScopeGuard([] {
        QLocale::setDefault(QLocale::c());
        platform::DecimalSeparator::refresh();
    });
    setThrow();
    fly(200);
    struct Size {
        int width, height;
        int timeNumbers, valueNumbers;  // at least, on every graph
        const char* clock;              // x(t)'s
    };
    const char* tenths = "0 0,2 0,4 0,6 0,8 1 1,2 1,4 1,6 1,8 2 s";
    for (const Size& size : {Size{360, 600, 3, 2, "0 0,5 1 1,5 2 s"}, Size{520, 800, 4, 2, tenths},
                             Size{560, 1000, 4, 3, tenths}}) {
        QWidget* panel = native(m());
        panel->resize(size.width, size.height);
        QTRY_VERIFY(native(graph(VY).imgGraph)->geometry().bottom() > size.height * 3 / 4);
        const QString at = QString("%1 × %2").arg(size.width).arg(size.height);
        const QRect onPanel(0, 0, size.width, size.height);
        std::vector<QRect> numbers, images;
        int top = native(m()->btnGraphs)->geometry().bottom();
        for (Graph g : {X, Y, VX, VY}) {
            TimeGraph& t = graph(g);
            const QRect image = native(t.imgGraph)->geometry();
            QCOMPARE(image.size(), native(graph(X).imgGraph)->size());
            QVERIFY2(image.width() >= size.width - 70 && image.right() < size.width, qPrintable(at));
            QRect whole = native(t.lblName)->geometry() | image;
            const std::vector<platform::Label*> time = timeNumbers(g), value = valueNumbers(g);
            QVERIFY2(time.size() >= static_cast<std::size_t>(size.timeNumbers), qPrintable(at + ": " + scaleTexts(g)));
            QVERIFY2(value.size() >= static_cast<std::size_t>(size.valueNumbers),
                     qPrintable(at + ": " + scaleTexts(g)));
            const platform::RasterCanvas& c = canvas(g);
            for (const auto& [axis, labels, across] :
                 {std::tuple{"t", time, true}, std::tuple{"value", value, false}}) {
                QStringList texts;
                std::vector<double> values;
                for (platform::Label* l : labels) {
                    texts << text(l);
                    values.push_back(valueOf(text(l)));
                }
                const QString where = QString("%1, graph %2, %3: %4").arg(at).arg(g).arg(axis).arg(texts.join(" "));
                QVERIFY2(!texts.join("").contains('.'), qPrintable(where));
                for (std::size_t i = 1; i < values.size(); ++i)
                    QVERIFY2(values[i] > values[i - 1], qPrintable(where));
                // Between the ends, every step of one round step.
                if (values.size() > 3) {
                    const double step = values[2] - values[1];
                    QVERIFY2(isRound(step), qPrintable(where));
                    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
                        QVERIFY2(std::abs(values[i] / step - std::round(values[i] / step)) < 1e-6, qPrintable(where));
                        if (i + 2 < values.size())
                            QVERIFY2(std::abs(values[i + 1] - values[i] - step) < step * 1e-6, qPrintable(where));
                    }
                }
                // The grid's grey under each number between the ends.
                for (std::size_t i = 1; i + 1 < labels.size(); ++i) {
                    const QRect r = native(labels[i])->geometry();
                    const int line = across ? r.center().x() - image.x() : r.center().y() - image.y();
                    int grey = 0;
                    for (int along = 1; along + 1 < (across ? c.deviceHeight() : c.deviceWidth()); ++along)
                        for (int d = -1; d <= 1; ++d) {
                            const model::Colour p = across ? c.pixel(line + d, along) : c.pixel(along, line + d);
                            if (p == 0xE0E0E0 || p == 0xA0A0A0 || p == model::kTrailOrange) {  // or the flight over it
                                ++grey;
                                break;
                            }
                        }
                    QVERIFY2(grey > (across ? c.deviceHeight() : c.deviceWidth()) / 2,
                             qPrintable(where + QString(": no grid line under %1").arg(text(labels[i]))));
                }
                for (platform::Label* l : labels) {
                    const QWidget* w = native(l);
                    QVERIFY2(QFontMetrics(w->font()).horizontalAdvance(text(l)) <= w->width(), qPrintable(where));
                    numbers.push_back(w->geometry());
                    whole |= w->geometry();
                }
            }
            QVERIFY2(whole.top() > top, qPrintable(QString("%1: graph %2 at %3").arg(at).arg(g).arg(whole.top())));
            top = whole.bottom();
            images.push_back(image);
        }
        QStringList clock;
        for (platform::Label* l : timeNumbers(X))
            clock << text(l);
        QCOMPARE(clock.join(' '), QString(size.clock));
        QVERIFY2(top < size.height && top >= size.height - 20,
                 qPrintable(QString("%1: graphs down to %2").arg(at).arg(top)));
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            QVERIFY2(onPanel.contains(numbers[i]), qPrintable(at));
            for (std::size_t j = i + 1; j < numbers.size(); ++j)
                QVERIFY2(!numbers[i].intersects(numbers[j]), qPrintable(at));
            for (const QRect& image : images)
                QVERIFY2(!numbers[i].intersects(image), qPrintable(at));
        }
    }
    QCOMPARE(scaleTexts(VX), QString("4..6 / 0..2 s"));
}

KINOVRA_OFFSCREEN_TEST_MAIN(MeasurementGraphsTest)
#include "measurement_graphs_test.moc"
