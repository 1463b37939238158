// The toolkit's own dialogs speak the language of the program's texts, not
// the locale's: the save dialog "Uložit CSV" opens and its question before
// replacing a file, read as a user sees their buttons; and numbers are
// written as the language writes them. Run in Czech under the
// C locale, in English under a Czech one, and in German;
// KINOVRA_TEST_LANGUAGE names the language.
#include "offscreen_main.h"

#include "dialog_watch.h"
#include "form_fixture.h"

#include "platform/qt/text/label.h"
#include "platform/system.h"
#include "text/catalogue.h"
#include "ui/main_form.h"
#include "ui/measurement_panel.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

struct Words {
    QString save, cancel, yes, no;
};

// As Debian's qtbase_cs.qm and qtbase_de.qm word them, and the toolkit's own English.
Words expected()
{
    const QString language = qEnvironmentVariable("KINOVRA_TEST_LANGUAGE");
    if (language == "cs")
        return {QString::fromUtf8("&Uložit"), QString::fromUtf8("Zrušit"), QString::fromUtf8("&Ano"), "&Ne"};
    if (language == "en")
        return {"&Save", "Cancel", "&Yes", "&No"};
    if (language == "de")
        return {"S&peichern", "Abbrechen", "&Ja", "&Nein"};
    return {};
}

QStringList buttonTexts(QWidget* dialog)
{
    QStringList texts;
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons())
            if (b->isVisible())
                texts << b->text();
    texts.sort();
    return texts;
}

}  // namespace

class DialogLanguageTest : public QObject, public FormFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (expected().save.isEmpty())
            QFAIL("KINOVRA_TEST_LANGUAGE must be cs, en or de");
        text::setLanguage(*text::findLanguage(qgetenv("KINOVRA_TEST_LANGUAGE").constData()));
        platform::Application::followLanguage();
    }
    void init()
    {
        createForm();
        form->toggleMeasurement();
    }
    void cleanup() { destroyForm(); }
    void cleanupTestCase() { text::setLanguage(text::czech()); }

    void saveDialog();
    void replaceQuestion();
    void numbersAsTheLanguageWritesThem();
};

void DialogLanguageTest::saveDialog()
{
    QStringList seen;
    bool dialog = false;
    whenShown<QFileDialog>(this, [&seen](QFileDialog* d) {
        seen = buttonTexts(d);
        d->reject();
    }, &dialog);
    click(form->measurement()->btnSave);
    QVERIFY(dialog);
    QStringList want{expected().save, expected().cancel};
    want.sort();
    QCOMPARE(seen, want);
}

// Saving over a file asks first, in the dialog's own words.
void DialogLanguageTest::replaceQuestion()
{
    QTemporaryDir dir;
    const std::string_view name = text::trc("název souboru", "kinovra-mereni.csv");
    const QString old = dir.filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QStringList question;
    bool dialog = false, asked = false;
    whenShown<QFileDialog>(this, [&](QFileDialog* d) {
        chooseFile(d, old);
        whenShown<QMessageBox>(this, [&question](QMessageBox* b) {
            question = buttonTexts(b);
            b->button(QMessageBox::No)->click();
        }, &asked);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        d->reject();
    }, &dialog);
    click(form->measurement()->btnSave);
    QVERIFY(dialog);
    QVERIFY(asked);
    QStringList want{expected().yes, expected().no};
    want.sort();
    QCOMPARE(question, want);
}

// Czech as designed takes the locale's decimal separator; English under a
// Czech locale writes its own point, German under C its own comma.
void DialogLanguageTest::numbersAsTheLanguageWritesThem()
{
    const QString language = qEnvironmentVariable("KINOVRA_TEST_LANGUAGE");
    const QString zero = language == "de" ? "0,00" : "0.00";
    QVERIFY2(native(form->lblSX0)->text().startsWith(zero), qPrintable(native(form->lblSX0)->text()));
}

KINOVRA_OFFSCREEN_TEST_MAIN(DialogLanguageTest)
#include "dialog_language_test.moc"
