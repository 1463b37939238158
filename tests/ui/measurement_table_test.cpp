// The table of values as a user meets it in the measurement panel: the rows
// of the flights shown, as the model keeps them, with their colour seen and
// heard; growing and followed while a flight runs, unless scrolled away;
// rows selected and copied; emptied by the rule that wipes the plot; and an
// hour-long flight that takes little memory.
#include "offscreen_main.h"

#include "dialog_watch.h"
#include "form_fixture.h"

#include "model/colours.h"
#include "model/measurement_table.h"
#include "platform/qt/drawing/colour.h"
#include "platform/system.h"
#include "ui/main_form.h"
#include "ui/measurement_panel.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QFileDialog>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>

class MeasurementTableTest : public QObject, public FormFixture {
    Q_OBJECT

private slots:
    void init()
    {
        createForm();
        form->show();
        form->toggleMeasurement();
        click(m()->btnTable);
    }
    void cleanup() { destroyForm(); }

    void rowsAsTheModelKeepsThem();
    void followsTheNewestUnlessScrolledAway();
    void selectedRowsCopiedThenWiped();
    void anHourAtSpeedTwo();
    void numbersWholeInTheirColumns();
    void aLessonCopiedAndSavedAtLength();

private:
    MeasurementPanel* m() { return form->measurement(); }
    platform::qt::Table* table() { return native(m()->tblValues); }
    QString cell(int row, int column, int role = Qt::DisplayRole)
    {
        return table()->model()->index(row, column).data(role).toString();
    }
    // The last row within the table's view.
    bool lastRowInView()
    {
        const int last = table()->model()->rowCount() - 1;
        const QRect r = table()->visualRect(table()->model()->index(last, 1));
        return last >= 0 && table()->viewport()->rect().contains(r);
    }
    void fly(int ticksFlown)
    {
        click(form->btnStart);
        ticks(ticksFlown);
    }
    long flown() { return static_cast<long>(form->run().flights().back().ticks()); }
    // On to the newest flight's tick count, the event loop running between
    // ticks as in the program: the view's queued updates done, not heaped up.
    void flyOnTo(long ticksFlown)
    {
        while (flown() < ticksFlown) {
            ticks(std::min(100L, ticksFlown - flown()));
            QCoreApplication::processEvents();
        }
    }
    // Saved through the dialog at path; the file's bytes.
    QByteArray save(const QString& path)
    {
        bool dialog = false;
        whenShown<QFileDialog>(this, [path](QFileDialog* d) {
            chooseFile(d, path);
            static_cast<QDialog*>(d)->accept();
        }, &dialog);
        click(m()->btnSave);
        QFile f(path);
        return dialog && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The newest row selected and copied by Ctrl+C, then the selection
    // cleared: a small text on the clipboard, the table following again.
    void copyNewestRow()
    {
        table()->setCurrentIndex(table()->model()->index(table()->model()->rowCount() - 1, 1));
        QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text().count('\n'), 2);
        table()->clearSelection();
        QVERIFY(lastRowInView());
    }
};

// A throw at the worked numbers' speeds: each row the model's state at its
// mark, to the digit, the colour cell orange and said "oranžová".
void MeasurementTableTest::rowsAsTheModelKeepsThem()
{
    QVERIFY(!table()->isHidden());
    QVERIFY(native(m()->graphs->graphs[0]->imgGraph)->isHidden());
    press(native(form->trbVX0), Qt::Key_Right, 30);
    press(native(form->trbVY0), Qt::Key_Up, 40);
    fly(101);
    click(form->btnPauza);
    const std::vector<model::TableRow> rows = model::tableRows(form->run().flights());
    QCOMPARE(rows.size(), std::size_t{11});
    QCOMPARE(table()->model()->rowCount(), 11);
    const char32_t sep = platform::DecimalSeparator::current();
    for (int r = 0; r < 11; ++r) {
        const model::BodyState& s = rows[static_cast<std::size_t>(r)].state;
        const double values[] = {s.t, s.x, s.y, s.vx, s.vy};
        for (int c = 1; c <= 5; ++c)
            QCOMPARE(cell(r, c), QString::fromStdString(model::tableValue(values[c - 1], sep)));
    }
    QCOMPARE(cell(10, 1), QString("1.00"));
    QCOMPARE(cell(10, 4), QString("3.00"));
    QCOMPARE(table()->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
             platform::qt::toQColor(model::kTrailOrange));

    // A screen reader's view: the table's name, the colour's word, a number.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(table());
    QVERIFY(a && a->tableInterface());
    QCOMPARE(a->text(QAccessible::Name), QString("Tabulka hodnot"));
    QCOMPARE(a->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QString::fromUtf8("oranžová"));
    QCOMPARE(a->tableInterface()->cellAt(10, 2)->text(QAccessible::Name), QString("3.00"));
    QCOMPARE(a->tableInterface()->columnDescription(1), QString("t [s]"));
}

void MeasurementTableTest::followsTheNewestUnlessScrolledAway()
{
    press(native(form->trbVX0), Qt::Key_Right, 10);
    fly(1001);  // 101 rows, more than the view holds
    QCOMPARE(table()->model()->rowCount(), 101);
    QVERIFY(lastRowInView());

    QScrollBar* bar = table()->verticalScrollBar();
    bar->setValue(0);  // the user reads the first rows
    ticks(100);
    QCOMPARE(table()->model()->rowCount(), 111);
    QCOMPARE(bar->value(), 0);
    QVERIFY(!lastRowInView());

    bar->setValue(bar->maximum());  // back at the newest
    ticks(100);
    QCOMPARE(table()->model()->rowCount(), 121);
    QVERIFY(lastRowInView());

    // Wiped while scrolled away: empty, then following the new flight.
    bar->setValue(0);
    for (int flight = 2; flight <= 4; ++flight) {
        click(form->btnReset);
        fly(flight == 4 ? 1001 : 11);
    }
    QCOMPARE(table()->model()->rowCount(), 101);
    QVERIFY(lastRowInView());
}

// Three rows picked by the keyboard go to the clipboard by Ctrl+C and by
// Kopírovat; a fourth flight wipes the plot and empties the table, and
// Kopírovat takes the whole table again.
void MeasurementTableTest::selectedRowsCopiedThenWiped()
{
    press(native(form->trbVX0), Qt::Key_Right, 50);
    fly(101);
    click(form->btnPauza);
    table()->setFocus();
    table()->setCurrentIndex(table()->model()->index(2, 1));
    QTest::keyClick(table(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table(), Qt::Key_Down, Qt::ShiftModifier);
    QApplication::clipboard()->clear();
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 1 + 3 + 1);
    QCOMPARE(lines[1], QString::fromUtf8("oranžová\t0.20\t1.00\t0.00\t5.00\t0.00"));
    QCOMPARE(lines[3], QString::fromUtf8("oranžová\t0.40\t2.00\t0.00\t5.00\t0.00"));
    QApplication::clipboard()->clear();
    click(m()->btnCopy);
    QCOMPARE(QApplication::clipboard()->text().split('\n').size(), 5);

    for (int flight = 2; flight <= 4; ++flight) {
        click(form->btnReset);
        fly(flight == 4 ? 1 : 11);
        click(form->btnPauza);
    }
    QCOMPARE(form->run().flights().size(), std::size_t{1});
    QCOMPARE(table()->model()->rowCount(), 1);  // the new flight's first mark
    QVERIFY(table()->selectionModel()->selectedRows().isEmpty());
    click(m()->btnCopy);
    lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 1 + 1 + 1);
    static const char* const kColours[] = {"oranžová", "cihlová", "modrá"};
    const std::string colour(kColours[form->run().flights().back().colourIndex()]);
    QVERIFY(lines[1].startsWith(QString::fromStdString(colour + "\t0.00\t")));
}

namespace {
// The resident memory in KiB, where the system tells it.
long residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ')[0].toLong();
    return -1;
}
}  // namespace

// 36,000 ticks at speed 2 with the table shown: a row each, the newest in
// view, the memory within a few MB of the start, and the panel still
// answering its buttons.
void MeasurementTableTest::anHourAtSpeedTwo()
{
    native(form->trbRychlost)->setPosition(2);
    press(native(form->trbVX0), Qt::Key_Right, 1);
    fly(1);
    QCoreApplication::processEvents();  // first painted before, not within, the hour
    const long before = residentKiB();
    // The event loop runs between ticks, as in the program (its timer adds
    // ticks of its own then): the view's queued updates are done, not heaped up.
    const auto flown = [this] { return static_cast<long>(form->run().flights().back().ticks()); };
    while (flown() < 36'000) {
        ticks(std::min(100L, 36'000 - flown()));
        QCoreApplication::processEvents();
    }
    const int rows = table()->model()->rowCount();
    QCOMPARE(rows, static_cast<int>(flown()));  // a row a tick at this speed
    QVERIFY(lastRowInView());
    QCOMPARE(cell(rows - 1, 1), QString::fromStdString(model::tableValue(form->run().lastTick()->t, '.')));
    QVERIFY(form->run().lastTick()->t > 3599.8);
    const long grown = residentKiB() - before;
    qInfo("an hour of rows: %d, resident memory grown by %ld KiB", rows, grown);
#if !defined(__SANITIZE_ADDRESS__)
    QVERIFY2(grown < 8 * 1024, qPrintable(QString("grew by %1 KiB").arg(grown)));
#endif
    click(form->btnPauza);
    QCOMPARE(native(form->btnPauza)->text(), QString::fromUtf8("Pokračovat"));
    click(m()->btnGraphs);  // the graphs, drawn whole from an hour of ticks
    QVERIFY(table()->isHidden());
    QCOMPARE(native(m()->graphs->graphs[0]->lblTimeTo)->text(), QString("4000 s"));
}

// The tester's lesson: the timer's 64 ticks a second at speed 2 for an hour
// and some twenty seconds, 231,800 rows, the whole table copied and saved at
// 100,000 rows. The texts' working memory is given back, measured once the
// clipboard holds a small text again (it keeps the text it was given); the
// dialog's and the clipboard's first use come before. The hour grows the
// memory by at most 30 MB.
void MeasurementTableTest::aLessonCopiedAndSavedAtLength()
{
    native(form->trbRychlost)->setPosition(2);
    press(native(form->trbVX0), Qt::Key_Right, 1);
    fly(1);
    QTemporaryDir dir;
    QCOMPARE(save(dir.filePath("first.csv")).count('\n'), 2);
    copyNewestRow();
    QCoreApplication::processEvents();
    const long before = residentKiB();

    flyOnTo(100'000);
    const long atCopy = residentKiB();
    // The timer goes on between events: a row a tick, the text made at the press.
    long rows = flown();
    click(m()->btnCopy);
    {
        const QString copied = QApplication::clipboard()->text();  // shared with the clipboard: let go before measuring
        QCOMPARE(copied.count('\n'), 1 + rows);
        const model::BodyState& last = *form->run().lastTick();
        QVERIFY(copied.endsWith(QString::fromStdString("\t" + model::tableValue(last.t, '.') + "\t" +
                                                       model::tableValue(last.x, '.') + "\t0.00\t0.10\t0.00\n")));
    }
    rows = flown();
    QCOMPARE(save(dir.filePath("kinovra-mereni.csv")).count('\n'), 1 + rows);
    copyNewestRow();
    const long afterCopy = residentKiB();
    const long keptAfterCopy = afterCopy - atCopy;

    const long rowsAfterCopy = flown();
    flyOnTo(231'800);
    QCOMPARE(table()->model()->rowCount(), flown());
    QVERIFY(lastRowInView());
    const long atEnd = residentKiB();
    const long grown = atEnd - before;
    qInfo("at 100,000 rows a copy and a save kept %ld KiB; 231,800 rows grew the memory by %ld KiB, %ld bytes a "
          "row after the copy",
          keptAfterCopy, grown, (atEnd - afterCopy) * 1024 / (flown() - rowsAfterCopy));
#if !defined(__SANITIZE_ADDRESS__)
    constexpr long kMB = 1'000'000 / 1024;  // KiB
    QVERIFY2(keptAfterCopy <= 5 * kMB, qPrintable(QString("kept %1 KiB").arg(keptAfterCopy)));
    QVERIFY2(grown <= 30 * kMB, qPrintable(QString("grew by %1 KiB").arg(grown)));
#endif
}

// Every slider at an end (x's up, y's down), the clock on at 10,000 s and
// at a day: in the rows in view each cell's text within its column, and no
// glyph's pixel in the margin a column leaves its left neighbour, each
// column scrolled into view in turn.
void MeasurementTableTest::numbersWholeInTheirColumns()
{
    slidersToTheirEnds();
    fly(1);
    const QFontMetricsF metrics(table()->font());
    const int margin = 3;  // px, the cells' own
    for (double t : {10'000.0, 86'400.0}) {
        form->run().setClock(t);
        ticks(30);
        QCoreApplication::processEvents();
        const int last = table()->model()->rowCount() - 1;
        table()->horizontalScrollBar()->setValue(0);
        QVERIFY(lastRowInView());
        for (int c = 1; c <= 5; ++c) {
            table()->scrollTo(table()->model()->index(last, c));
            QCoreApplication::processEvents();
            const QImage shown = table()->viewport()->grab().toImage();
            const int left = table()->columnViewportPosition(c);
            QVERIFY(left >= 0 && left + table()->columnWidth(c) <= shown.width());
            for (int r = std::max(0, table()->rowAt(0)); r <= last; ++r) {
                const QString where = QString("t %1 s, row %2, column %3: \"%4\" in %5 px")
                                          .arg(t).arg(r).arg(c).arg(cell(r, c)).arg(table()->columnWidth(c));
                QVERIFY2(metrics.horizontalAdvance(cell(r, c)) + 2 * margin <= table()->columnWidth(c) - 1,
                         qPrintable(where));
                const QRect box = table()->visualRect(table()->model()->index(r, c));
                for (int y = std::max(0, box.top()); y <= box.bottom() && y < shown.height(); ++y)
                    for (int x = left; x < left + margin - 1; ++x)
                        QVERIFY2(qGray(shown.pixel(x, y)) > 160, qPrintable(where + QString(" ink at %1,%2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(form->run().lastTick()->x > 1.8e10);
}

KINOVRA_OFFSCREEN_TEST_MAIN(MeasurementTableTest)
#include "measurement_table_test.moc"
