// "Barvy pro barvoslepé" as a user meets it: three flights and the arrows
// read from the panel's pixels stay apart to eyes without one kind of cone;
// each flight's time marks have a shape of their own, and so has its colour
// cell in the table; and switching it while paused draws the plot, the
// marks, the arrows, the table, the instant and the graphs again at once, in
// the new colours, and the copied table names them so.
#include "offscreen_main.h"

#include "colour_vision.h"
#include "form_fixture.h"

#include "model/colours.h"
#include "model/flight.h"
#include "model/palette.h"
#include "platform/qt/controls/table.h"
#include "platform/qt/drawing/colour.h"
#include "platform/qt/drawing/image.h"
#include "ui/main_form.h"
#include "ui/measurement_panel.h"
#include "view/tick_frame.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QImage>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using colour_vision::Deficiency;

Q_DECLARE_METATYPE(Deficiency)

namespace {

// ΔE00 of about 1 is a difference just seen between two large patches side
// by side; trails 4 px and shafts 2 px wide look less different than
// patches, and a pupil has to tell them apart at a glance across a
// classroom, not side by side: so every pair is to be 15 apart. The designed
// colours fail by far (the brick-red trail and the red arrow are 3 apart to
// a protanope, the blue trail and the blue components 6).
constexpr double kLeastApart = 15;

model::Colour colourOf(const QImage& image, QPoint p) { return platform::qt::fromQColor(image.pixelColor(p)); }

constexpr int kPlotLeft = 104, kPlotTop = 40;  // px, the plot in the panel

// What the pixels drawn within a box look like, by how they fill the box
// that holds them and by their first and last rows.
QString shapeOf(const QRect& box, const std::function<bool(int x, int y)>& drawn)
{
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1, filled = 0;
    std::vector<int> rowWidths;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int inRow = 0;
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!drawn(x, y))
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            ++filled, ++inRow;
        }
        if (inRow > 0)
            rowWidths.push_back(inRow);
    }
    if (filled == 0)
        return "nothing";
    const double share = double(filled) / ((right - left + 1) * (bottom - top + 1));
    if (share > 0.95)
        return "square";
    if (rowWidths.front() * 3 < rowWidths.back())
        return "triangle";  // a point at the top, its base below
    if (share > 0.7 && rowWidths.front() == rowWidths.back())
        return "circle";
    return QString("share %1, rows %2 … %3").arg(share).arg(rowWidths.front()).arg(rowWidths.back());
}

}  // namespace

class ColourBlindTest : public QObject, public FormFixture {
    Q_OBJECT

private slots:
    void init() { createForm(); }
    void cleanup() { destroyForm(); }

    void differenceAsPublished_data();
    void differenceAsPublished();
    void flightsAndArrowsApartToEveryEye_data();
    void flightsAndArrowsApartToEveryEye();
    void marksOfEachFlightTheirOwnShape_data();
    void marksOfEachFlightTheirOwnShape();
    void tableColourCellsShapedAsMarks_data();
    void tableColourCellsShapedAsMarks();
    void instantSwatchShapedAsMark_data();
    void instantSwatchShapedAsMark();
    void switchedWhilePausedAllDrawnAgain();

private:
    MeasurementPanel* m() { return form->measurement(); }
    void openMeasurement()
    {
        form->show();
        form->toggleMeasurement();
    }
    void setColourBlind(bool on)
    {
        if (!m())
            openMeasurement();
        QCheckBox* box = native(m()->chbColourBlind);
        if (box->isChecked() != on)  // on its box: the control is wider than its text
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // A flight from (sx0, sy0) at (vx0, vy0), ticks long, left paused.
    void fly(int sx0, int sy0, int vx0, int vy0, int ticks)
    {
        native(form->trbSX0)->setPosition(sx0);
        native(form->trbSY0)->setPosition(-sy0);
        native(form->trbVX0)->setPosition(vx0);
        native(form->trbVY0)->setPosition(-vy0);
        click(form->btnStart);
        this->ticks(ticks);
        click(form->btnPauza);
    }
    QPoint trailPixel(std::size_t flight, std::size_t tick)
    {
        const model::Flight& f = form->run().flights().at(flight);
        const model::BodyState s = model::stateAt(f.parameters(), static_cast<double>(tick) * f.step());
        const model::PixelPoint p = view::frameFor(s, {form->originX, form->originY}, {150, 150}).trail;
        return {kPlotLeft + p.x, kPlotTop + p.y};
    }
    QImage panelPicture()
    {
        native(form.get())->grab();  // the first grab lays out and polishes the panel
        return native(form.get())->grab().toImage();
    }
};

void ColourBlindTest::differenceAsPublished_data()
{
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("l2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("expected");
    // Sharma, Wu and Dalal's pairs, by their numbers in the table.
    QTest::newRow("1: hue of a saturated blue") << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485 << 2.0425;
    QTest::newRow("7: near grey, the a' scaling") << 50.0 << 0.0 << 0.0 << 50.0 << -1.0 << 2.0 << 2.3669;
    QTest::newRow("13: hues across 0°, mean below 180°")
        << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.0009 << 7.1792;
    QTest::newRow("15: hues across 0°, mean above 180°")
        << 50.0 << 2.49 << -0.001 << 50.0 << -2.49 << 0.0011 << 7.2195;
    QTest::newRow("17: lightness and chroma far apart") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
    QTest::newRow("19: a greenish blue") << 50.0 << 2.5 << 0.0 << 56.0 << -27.0 << -3.0 << 31.9030;
    QTest::newRow("25: a green, small") << 60.2574 << -34.0099 << 36.2677 << 60.4626 << -34.1751 << 39.4387
                                         << 1.2644;
}

// The helper the other cases judge by, against published values: the
// difference both ways round, and sRGB's white and red in CIELAB.
void ColourBlindTest::differenceAsPublished()
{
    QFETCH(double, l1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, l2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, expected);
    QVERIFY(std::abs(colour_vision::deltaE00({l1, a1, b1}, {l2, a2, b2}) - expected) < 5e-5);
    QVERIFY(std::abs(colour_vision::deltaE00({l2, a2, b2}, {l1, a1, b1}) - expected) < 5e-5);

    const colour_vision::Lab white = colour_vision::lab(colour_vision::linearRgb(model::kWhite));
    QVERIFY(std::abs(white.l - 100) < 0.01 && std::abs(white.a) < 0.01 && std::abs(white.b) < 0.01);
    const colour_vision::Lab red = colour_vision::lab(colour_vision::linearRgb(model::kRed));
    QVERIFY(std::abs(red.l - 53.24) < 0.01 && std::abs(red.a - 80.09) < 0.01 && std::abs(red.b - 67.20) < 0.01);
}

void ColourBlindTest::flightsAndArrowsApartToEveryEye_data()
{
    QTest::addColumn<Deficiency>("eye");
    QTest::newRow("protanopia: no long-wave cones") << Deficiency::Protanopia;
    QTest::newRow("deuteranopia: no middle-wave cones") << Deficiency::Deuteranopia;
    QTest::newRow("tritanopia: no short-wave cones") << Deficiency::Tritanopia;
}

// Three flights one above another, the last paused with both arrows on; the
// colours read from the panel as it is shown.
void ColourBlindTest::flightsAndArrowsApartToEveryEye()
{
    QFETCH(Deficiency, eye);
    setColourBlind(true);
    click(form->chbV);
    click(form->chbSlozky);
    fly(-50, 30, 40, 0, 40);
    click(form->btnReset);
    fly(-50, 0, 40, 0, 40);
    click(form->btnReset);
    fly(-50, -30, 40, 30, 40);
    const QImage shown = panelPicture();

    struct Seen {
        const char* what;
        model::Colour colour;
    };
    std::vector<Seen> seen;
    for (std::size_t f = 0; f < 3; ++f)
        seen.push_back({"a trail", colourOf(shown, trailPixel(f, 5))});
    const model::BodyState s = *form->run().lastTick();
    const view::TickFrame frame = view::frameFor(s, {form->originX, form->originY}, {150, 150});
    const QPoint overlay(form->imgVektor->x(), form->imgVektor->y());
    const auto halfway = [&](model::PixelPoint tip) {
        return overlay + QPoint(150 + (tip.x - 150) / 2, 150 + (tip.y - 150) / 2);
    };
    seen.push_back({"the velocity", colourOf(shown, halfway(frame.velocityTip))});
    seen.push_back({"a component", colourOf(shown, halfway(frame.horizontalTip))});
    QCOMPARE(colourOf(shown, halfway(frame.verticalTip)), seen.back().colour);

    // What is read is drawn, not the plot's background.
    for (const Seen& a : seen)
        QVERIFY2(a.colour != model::kWindowBackground, a.what);
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const double apart = colour_vision::seenDifference(seen[i].colour, seen[j].colour, eye);
            const std::string said = std::string(seen[i].what) + " and " + seen[j].what + " " +
                                     std::to_string(apart) + " apart";
            QVERIFY2(apart >= kLeastApart, said.c_str());
        }
}

void ColourBlindTest::marksOfEachFlightTheirOwnShape_data()
{
    QTest::addColumn<bool>("colourBlind");
    QTest::addColumn<QStringList>("shapes");
    QTest::newRow("as designed: dots") << false << QStringList{"circle", "circle", "circle"};
    QTest::newRow("for colour-blind eyes") << true << QStringList{"circle", "square", "triangle"};
}

// A mark at each of three start points, each flight one step long: the
// pixels of each mark on the marks' layer, by how they fill their box.
void ColourBlindTest::marksOfEachFlightTheirOwnShape()
{
    QFETCH(bool, colourBlind);
    QFETCH(QStringList, shapes);
    setColourBlind(colourBlind);
    form->showTimeMarks(true);
    for (int sx0 : {-30, 0, 30}) {
        native(form->trbSX0)->setPosition(sx0);
        form->step();
        click(form->btnReset);
    }
    const platform::RasterCanvas& marks = native(form->timeMarks)->canvas();
    QStringList seen;
    for (std::size_t f = 0; f < 3; ++f) {
        const QPoint centre = trailPixel(f, 0) - QPoint(kPlotLeft, kPlotTop);
        seen << shapeOf(QRect(centre - QPoint(12, 12), QSize(25, 25)),
                        [&](int x, int y) { return marks.pixel(x, y) != model::kWindowBackground; });
        // Filled in the flight's colour.
        QCOMPARE(marks.pixel(centre.x(), centre.y()), form->run().palette().trail(static_cast<int>(f)));
    }
    QCOMPARE(seen, shapes);
}

void ColourBlindTest::instantSwatchShapedAsMark_data()
{
    QTest::addColumn<bool>("colourBlind");
    QTest::addColumn<QStringList>("shapes");
    QTest::newRow("as designed: the colour fills the swatch") << false << QStringList{"square", "square", "square"};
    QTest::newRow("for colour-blind eyes: the marks' shapes") << true << QStringList{"circle", "square", "triangle"};
}

// The instant's swatch beside the values of each of three flights: filled
// with the flight's colour as designed, its mark on the panel's colour for
// colour-blind eyes, as the table's cells.
void ColourBlindTest::instantSwatchShapedAsMark()
{
    QFETCH(bool, colourBlind);
    QFETCH(QStringList, shapes);
    openMeasurement();
    setColourBlind(colourBlind);
    QStringList seen;
    for (int sx0 : {-30, 0, 30}) {
        native(form->trbSX0)->setPosition(sx0);
        form->step();
        const platform::RasterCanvas& swatch = native(m()->imgColour)->canvas();
        const QRect box(0, 0, m()->imgColour->width(), m()->imgColour->height());
        seen << shapeOf(box, [&](int x, int y) { return swatch.pixel(x, y) != model::kWindowBackground; });
        QCOMPARE(swatch.pixel(box.center().x(), box.center().y()), form->run().trailColour());
        click(form->btnReset);
    }
    QCOMPARE(seen, shapes);
}

void ColourBlindTest::tableColourCellsShapedAsMarks_data()
{
    QTest::addColumn<bool>("colourBlind");
    QTest::addColumn<QStringList>("shapes");
    QTest::newRow("as designed: the colour fills the cell") << false << QStringList{"filled", "filled", "filled"};
    QTest::newRow("for colour-blind eyes: the marks' shapes") << true << QStringList{"circle", "square", "triangle"};
}

// Three flights a mark each, the table shown: each flight's colour cell as
// the table paints it, filled with the colour or holding the flight's mark,
// so that colour is not the only cue.
void ColourBlindTest::tableColourCellsShapedAsMarks()
{
    QFETCH(bool, colourBlind);
    QFETCH(QStringList, shapes);
    openMeasurement();
    click(m()->btnTable);
    setColourBlind(colourBlind);
    for (int sx0 : {-30, 0, 30}) {
        native(form->trbSX0)->setPosition(sx0);
        form->step();
        click(form->btnReset);
    }
    const platform::qt::Table* table = native(m()->tblValues);
    QCOMPARE(table->model()->rowCount(), 3);
    table->viewport()->grab();  // the first grab lays out the rows
    const QImage shown = table->viewport()->grab().toImage();
    const model::Palette& palette = form->run().palette();
    QStringList seen;
    for (int r = 0; r < 3; ++r) {
        const QRect cell = table->visualRect(table->model()->index(r, 0));
        const model::Colour colour = palette.trail(r);
        const QColor background = shown.pixelColor(cell.topLeft());
        bool whole = true;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                whole = whole && colourOf(shown, {x, y}) == colour;
        seen << (whole ? QString("filled")
                       : shapeOf(cell, [&](int x, int y) { return shown.pixelColor(x, y) != background; }));
        QCOMPARE(colourOf(shown, cell.center()), colour);  // in the flight's colour
    }
    QCOMPARE(seen, shapes);
}

// Two flights, the second paused, the table, then the graphs shown: the
// option drawn at once everywhere without a tick, and back as designed.
void ColourBlindTest::switchedWhilePausedAllDrawnAgain()
{
    openMeasurement();
    click(m()->btnTable);
    click(form->chbV);
    form->showTimeMarks(true);
    fly(-50, 30, 40, 0, 40);
    click(form->btnReset);
    fly(-50, -30, 40, 30, 40);
    const double clock = form->run().time();

    for (const bool on : {true, false}) {
        setColourBlind(on);
        QCOMPARE(native(m()->chbColourBlind)->isChecked(), on);
        QCOMPARE(form->run().time(), clock);  // no tick made
        const model::Palette& palette = model::palette(on);
        const QImage shown = panelPicture();
        for (std::size_t f = 0; f < 2; ++f)
            QCOMPARE(colourOf(shown, trailPixel(f, 15)), palette.trail(static_cast<int>(f)));  // between marks
        // The mark at each start, in its flight's colour.
        const platform::RasterCanvas& marks = native(form->timeMarks)->canvas();
        const QPoint start = trailPixel(1, 0) - QPoint(kPlotLeft, kPlotTop);
        QCOMPARE(marks.pixel(start.x(), start.y()), palette.trail(1));
        const view::TickFrame frame =
            view::frameFor(*form->run().lastTick(), {form->originX, form->originY}, {150, 150});
        const platform::RasterCanvas& overlay = native(form->imgVektor)->canvas();
        QCOMPARE(overlay.pixel(150 + (frame.velocityTip.x - 150) / 2, 150 + (frame.velocityTip.y - 150) / 2),
                 palette.velocity);

        // The table's colour cells seen and heard, the instant's swatch.
        const QAbstractItemModel* table = native(m()->tblValues)->model();
        const int last = table->rowCount() - 1;
        const auto name = [&](int f) {
            static const char* const kDesigned[] = {"oranžová", "cihlová", "modrá"};
            static const char* const kClear[] = {"oranžová", "modrá", "světle modrá"};
            return QString::fromUtf8((on ? kClear : kDesigned)[f]);
        };
        for (const int f : {0, 1}) {
            const QModelIndex cell = table->index(f == 0 ? 0 : last, 0);
            QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>().color(), platform::qt::toQColor(palette.trail(f)));
            QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), name(f));
        }
        QCOMPARE(native(m()->imgColour)->canvas().pixel(6, 6), palette.trail(1));
        // Copied, the colours are named as the table shows them.
        click(m()->btnCopy);
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(1).section('\t', 0, 0), name(0));
        QCOMPARE(lines.last().section('\t', 0, 0), name(1));
    }

    // Shown now, the graphs are in the new colours, none in the old: y(t),
    // where the two flights' lines lie apart.
    setColourBlind(true);
    click(m()->btnGraphs);
    const platform::RasterCanvas& graph = native(m()->graphs->graphs[1]->imgGraph)->canvas();
    std::set<model::Colour> drawn;
    for (int y = 0; y < graph.deviceHeight(); ++y)
        for (int x = 0; x < graph.deviceWidth(); ++x)
            drawn.insert(graph.pixel(x, y));
    for (int f = 0; f < 2; ++f) {
        QVERIFY(drawn.count(model::kColourBlindPalette.trail(f)));
        QVERIFY(!drawn.count(model::kDesignedPalette.trail(f)));
    }
}

KINOVRA_OFFSCREEN_TEST_MAIN(ColourBlindTest)
#include "colour_blind_test.moc"
