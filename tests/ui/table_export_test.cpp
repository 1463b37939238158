// The measurement table taken to a spreadsheet, as a user meets it: copied
// to the clipboard and saved as a CSV file from the measurement panel, with
// a decimal point and a decimal comma; with no flight the headings alone; a
// save cancelled leaves nothing, and one that cannot be written (its folder
// a file or gone, a full or read-only disk) says which file and why, to the
// eye and the screen reader, and loses nothing.
#include "offscreen_main.h"

#include "dialog_watch.h"
#include "form_fixture.h"

#include "model/measurement_table.h"
#include "ui/table_words.h"
#include "platform/qt/controls/announcer.h"
#include "platform/system.h"
#include "ui/main_form.h"
#include "ui/measurement_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Every message box shown until deleted: the file dialog's question whether
// to replace a file answered Yes, as a user replacing an old table does;
// any other box read, as the eye and a screen reader meet it, and closed.
class Boxes : public QObject {
public:
    struct Shown {
        QString text;
        QAccessible::Role role;
        QStringList heard;  // the texts of its accessible parts
    };
    std::vector<Shown> shown;

    explicit Boxes(QObject* parent) : QObject(parent)
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    answer(box);
        });
        poll_.start(10);
    }

private:
    QTimer poll_;

    void answer(QMessageBox* box)
    {
        if (qobject_cast<QFileDialog*>(box->parentWidget())) {
            box->button(QMessageBox::Yes)->click();
            return;
        }
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        Shown seen{box->text(), a->role(), {}};
        for (int i = 0; i < a->childCount(); ++i)
            seen.heard << a->child(i)->text(QAccessible::Name);
        shown.push_back(seen);
        box->accept();
    }
};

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
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();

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
    // A flight at speed 2 (a row a tick) until the table's CSV has at least
    // this many bytes; the CSV's size.
    std::size_t flyTable(std::size_t bytes)
    {
        native(form->trbRychlost)->setPosition(2);
        press(native(form->trbVX0), Qt::Key_Right, 50);
        click(form->btnStart);
        std::size_t size = 0;
        do {
            ticks(std::max<long>(1, static_cast<long>(bytes - size) / 64));  // rows are shorter than 64 bytes
            size = csv().size();
        } while (size < bytes);
        click(form->btnPauza);
        return size;
    }
    std::string csv() const
    {
        return model::csvText(model::tableRows(form->run().flights()), U'.', tableWords(form->run().palette()));
    }
    // What the screen reader was last told.
    QString announced()
    {
        auto* announcer = native(form.get())->findChild<platform::qt::Announcer*>();
        return announcer ? announcer->text() : QString();
    }
    // Saved as the dialog suggests it: the dialog's own selection, made as
    // its folder loads, may replace a name the test types before.
    QByteArray save(const QString& path, bool* dialogSeen)
    {
        whenShown<QFileDialog>(this, [path](QFileDialog* d) {
            chooseFile(d, path);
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

void TableExportTest::failedSaveKeepsTheOldFile_data()
{
    if (!qEnvironmentVariableIsSet("KINOVRA_TEST_DISK") || !qEnvironmentVariableIsSet("KINOVRA_TEST_DISK_READ_ONLY"))
        QSKIP("needs a disk of its own: run by tests/system/in_own_mount.sh as table_export_test_disks");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("tableBytes");
    const std::pair<const char*, int> tables[] = {
        {"1 row", 1}, {"1 KB", 1024}, {"13 KB", 13 * 1024}, {"17 KB", 17 * 1024}, {"100 KB", 100 * 1024}};
    for (const char* where : {"disk full", "4 KB free", "read-only", "folder gone"})
        for (const auto& [table, bytes] : tables)
            QTest::addRow("%s, %s", table, where) << QString(where) << bytes;
}

// Over an old file on a 64 KB disk of the test's own: the disk full or with
// a page free, seen read-only, or the folder removed once chosen. A table
// that fits replaces the file; any other leaves it byte for byte and nothing
// beside it, and the warning names the file and why, for the eye and the
// screen reader, which does not hear "Uloženo".
void TableExportTest::failedSaveKeepsTheOldFile()
{
    const QString disk = qEnvironmentVariable("KINOVRA_TEST_DISK");
    const QString readOnly = qEnvironmentVariable("KINOVRA_TEST_DISK_READ_ONLY");
    QFETCH(QString, where);
    QFETCH(int, tableBytes);
    QDir root(disk);
    for (const QString& name : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        QVERIFY(QFileInfo(root.filePath(name)).isDir() ? QDir(root.filePath(name)).removeRecursively()
                                                       : root.remove(name));
    QVERIFY(root.mkdir("mereni"));
    const QString old = root.filePath("mereni/kinovra-mereni.csv");
    QByteArray oldBytes = "\xEF\xBB\xBF" "barva,t [s],x [m],y [m],vx [m/s],vy [m/s]\r\n";
    for (int i = 0; i < 150; ++i)
        oldBytes += QString::fromUtf8("cihlová,%1.00,0.50,0.00,5.00,0.00\r\n").arg(i).toUtf8();
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(oldBytes), oldBytes.size());
    }
    const std::size_t tableSize = flyTable(static_cast<std::size_t>(tableBytes));

    const qint64 freeBytes = where == "4 KB free" ? 4096 : 0;
    if (where == "disk full" || where == "4 KB free") {
        QFile filler(root.filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        QVERIFY(filler.resize(filler.size() - freeBytes));
        QCOMPARE(QStorageInfo(disk).bytesAvailable(), freeBytes);
    }

    const QString folder = where == "read-only" ? QDir(readOnly).filePath("mereni") : root.filePath("mereni");
    const QString path = QDir(folder).filePath("kinovra-mereni.csv");
    Boxes boxes(nullptr);
    bool dialog = false;
    whenShown<QFileDialog>(this, [&](QFileDialog* d) {
        chooseFile(d, path);
        if (where == "folder gone")
            QDir(folder).removeRecursively();
        static_cast<QDialog*>(d)->accept();
    }, &dialog);
    click(m()->btnSave);
    QVERIFY(dialog);

    QFile saved(old);
    const QByteArray now = saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    const QStringList beside = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (where == "4 KB free" && tableSize <= 4096) {
        QCOMPARE(now.toStdString(), csv());
        QCOMPARE(beside, QStringList{"kinovra-mereni.csv"});
        QCOMPARE(boxes.shown.size(), std::size_t{0});
        QVERIFY2(announced().startsWith(QString::fromUtf8("Uloženo: ")), qPrintable(announced()));
        return;
    }
    if (where == "folder gone") {
        QVERIFY(!QFileInfo::exists(folder));
    } else {
        QVERIFY2(now == oldBytes, qPrintable(QString("%1 bytes now").arg(now.size())));
        QCOMPARE(beside, QStringList{"kinovra-mereni.csv"});
    }
    QCOMPARE(boxes.shown.size(), std::size_t{1});
    const QString why = QString::fromUtf8(where == "read-only"     ? "do složky nebo souboru nelze zapisovat"
                                          : where == "folder gone" ? "složka neexistuje"
                                                                   : "na disku není dost místa");
    // The system's own words follow in brackets, not a shrug.
    const QRegularExpression said(QString::fromUtf8("„%1“ nelze uložit: %2 \\((?!Unknown error)[^)]+\\)")
                                      .arg(QRegularExpression::escape(path), why));
    const Boxes::Shown& warning = boxes.shown.front();
    QVERIFY2(said.match(warning.text).hasMatch(), qPrintable(warning.text));
    QCOMPARE(warning.role, QAccessible::AlertMessage);
    QVERIFY2(said.match(warning.heard.join('\n')).hasMatch(), qPrintable(warning.heard.join(" | ")));
    QVERIFY2(!announced().startsWith(QString::fromUtf8("Uloženo")), qPrintable(announced()));
}

KINOVRA_OFFSCREEN_TEST_MAIN(TableExportTest)
#include "table_export_test.moc"
