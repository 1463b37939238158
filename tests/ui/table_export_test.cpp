// The measurement table taken to a spreadsheet, as a user meets it: copied
// to the clipboard and saved as a CSV file from the measurement panel, with
// a decimal point and a decimal comma; with no flight the headings alone; a
// save cancelled leaves nothing, and one that cannot be written says which
// file and why and loses nothing.
#include "offscreen_main.h"

#include "form_fixture.h"

#include "platform/system.h"
#include "ui/main_form.h"
#include "ui/measurement_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Acts on the first dialog of this kind shown, from the event loop it runs
// in; after the deadline any dialog shown is rejected, so that nothing waits
// for ever. The watch ends with the test, or when deleted.
template <typename Dialog>
QTimer* whenShown(QObject* test, std::function<void(Dialog*)> act, bool* seen)
{
    auto* poll = new QTimer(test);
    const QDeadlineTimer deadline(30'000);
    QObject::connect(poll, &QTimer::timeout, [poll, act, seen, deadline] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible()) {
                poll->deleteLater();
                *seen = true;
                act(d);
                return;
            }
        if (deadline.hasExpired()) {
            poll->deleteLater();
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        }
    });
    poll->start(10);
    return poll;
}

}  // namespace

class TableExportTest : public QObject, public FormFixture {
    Q_OBJECT

private slots:
    void init()
    {
        createForm();
        form->toggleMeasurement();
    }
    void cleanup()
    {
        destroyForm();
        QLocale::setDefault(QLocale::c());
        platform::DecimalSeparator::refresh();
    }

    void copied_data() { locales(); }
    void copied();
    void saved_data() { locales(); }
    void saved();
    void noFlightHeadingsAlone();
    void cancelledAndUnwritable();

private:
    static void locales()
    {
        QTest::addColumn<bool>("comma");
        QTest::newRow("decimal point") << false;
        QTest::newRow("decimal comma") << true;
    }
    static void setLocale(bool comma)
    {
        QLocale::setDefault(comma ? QLocale(QLocale::Czech, QLocale::Czechia) : QLocale::c());
        platform::DecimalSeparator::refresh();
    }
    MeasurementPanel* m() { return form->measurement(); }
    // 5 m/s along x for one second: eleven marks, x = 5.00 m at the last.
    void flySecond()
    {
        press(native(form->trbVX0), Qt::Key_Right, 50);
        click(form->btnStart);
        ticks(101);
        click(form->btnPauza);
    }
    // Saved as the dialog suggests it: the dialog's own selection, made as
    // its folder loads, may replace a name the test types before.
    QByteArray save(const QString& path, bool* dialogSeen)
    {
        whenShown<QFileDialog>(this, [path](QFileDialog* d) {
            d->selectFile(path);
            static_cast<QDialog*>(d)->accept();  // as its Save button does
        }, dialogSeen);
        click(m()->btnSave);
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

void TableExportTest::copied()
{
    QFETCH(bool, comma);
    setLocale(comma);
    flySecond();
    click(m()->btnCopy);
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 1 + 11 + 1);  // the headings, a row a tenth, and the last line's end
    QCOMPARE(lines[0], QString("barva\tt [s]\tx [m]\ty [m]\tvx [m/s]\tvy [m/s]"));
    QCOMPARE(lines[11], QString::fromUtf8(comma ? "oranžová\t1,00\t5,00\t0,00\t5,00\t0,00"
                                                : "oranžová\t1.00\t5.00\t0.00\t5.00\t0.00"));
    QCOMPARE(lines[12], QString());
}

// The bytes as a spreadsheet reads them, and Python's csv module reading
// them back with the separator the locale asks for.
void TableExportTest::saved()
{
    QFETCH(bool, comma);
    setLocale(comma);
    flySecond();
    QTemporaryDir dir;
    const QString path = dir.filePath("kinovra-mereni.csv");
    bool dialog = false;
    const QByteArray bytes = save(path, &dialog);
    QVERIFY(dialog);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> lines = bytes.mid(3).split('\n');
    QCOMPARE(lines.size(), 13);
    QCOMPARE(QString::fromUtf8(lines[0]), QString(comma ? "barva;t [s];x [m];y [m];vx [m/s];vy [m/s]\r"
                                                        : "barva,t [s],x [m],y [m],vx [m/s],vy [m/s]\r"));
    QCOMPARE(QString::fromUtf8(lines[11]), QString::fromUtf8(comma ? "oranžová;1,00;5,00;0,00;5,00;0,00\r"
                                                                  : "oranžová,1.00,5.00,0.00,5.00,0.00\r"));

    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import csv, sys\n"
                  "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                  "    rows = list(csv.reader(f, delimiter=sys.argv[2]))\n"
                  "print(len(rows), '|'.join(rows[0]), '|'.join(rows[-1]))\n",
                  path, comma ? ";" : ","});
    QVERIFY(python.waitForFinished(60'000));
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
             QString::fromUtf8(comma ? "12 barva|t [s]|x [m]|y [m]|vx [m/s]|vy [m/s] oranžová|1,00|5,00|0,00|5,00|0,00"
                                     : "12 barva|t [s]|x [m]|y [m]|vx [m/s]|vy [m/s] oranžová|1.00|5.00|0.00|5.00|0.00"));
}

void TableExportTest::noFlightHeadingsAlone()
{
    click(m()->btnCopy);
    QCOMPARE(QApplication::clipboard()->text(), QString("barva\tt [s]\tx [m]\ty [m]\tvx [m/s]\tvy [m/s]\n"));
    QTemporaryDir dir;
    bool dialog = false;
    QCOMPARE(save(dir.filePath("kinovra-mereni.csv"), &dialog),
             QByteArray("\xEF\xBB\xBF" "barva,t [s],x [m],y [m],vx [m/s],vy [m/s]\r\n"));
}

// Cancelled: no file and no message. Where the file cannot be written (its
// folder is a file): a warning naming the file and why, and an old file of
// that name, the flights and the table as they were.
void TableExportTest::cancelledAndUnwritable()
{
    flySecond();
    QTemporaryDir dir;
    bool dialog = false, warned = false;
    whenShown<QFileDialog>(this, [](QFileDialog* d) { d->reject(); }, &dialog);
    const QPointer<QTimer> noWarning = whenShown<QMessageBox>(this, [](QMessageBox* b) { b->reject(); }, &warned);
    click(m()->btnSave);
    delete noWarning.data();
    QVERIFY(dialog);
    QVERIFY(!warned);
    QVERIFY(QDir(dir.path()).isEmpty());

    QFile notFolder(dir.filePath("mereni"));
    QVERIFY(notFolder.open(QIODevice::WriteOnly));
    notFolder.write("a file where the folder should be");
    notFolder.close();
    const QString path = dir.filePath("mereni/kinovra-mereni.csv");
    QString warning;
    whenShown<QMessageBox>(this, [&warning](QMessageBox* b) {
        warning = b->text();
        b->accept();
    }, &warned);
    save(path, &dialog);
    QVERIFY(warned);
    QVERIFY2(warning.contains(QString::fromUtf8("„%1“ nelze uložit: složka neexistuje").arg(path)), qPrintable(warning));
    QVERIFY(notFolder.open(QIODevice::ReadOnly));
    QCOMPARE(notFolder.readAll(), QByteArray("a file where the folder should be"));
    QCOMPARE(form->run().flights().size(), std::size_t{1});
    click(m()->btnCopy);
    QCOMPARE(QApplication::clipboard()->text().count('\n'), 12);
}

KINOVRA_OFFSCREEN_TEST_MAIN(TableExportTest)
#include "table_export_test.moc"
