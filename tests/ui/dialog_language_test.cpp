// The toolkit's own dialogs speak the user's language: the save dialog "Uložit
// CSV" opens and its question before replacing a file, read as a user sees their
// buttons. Run under a Czech, an English and an Icelandic environment (Qt has
// no Icelandic: English); KINOVRA_TEST_LANGUAGE names the words expected.
#include "offscreen_main.h"

#include "dialog_watch.h"
#include "form_fixture.h"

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

// As Debian's qtbase_cs.qm words them, and the toolkit's own English.
Words expected()
{
    const QString language = qEnvironmentVariable("KINOVRA_TEST_LANGUAGE");
    if (language == "cs")
        return {QString::fromUtf8("&Uložit"), QString::fromUtf8("Zrušit"), QString::fromUtf8("&Ano"), "&Ne"};
    if (language == "en")
        return {"&Save", "Cancel", "&Yes", "&No"};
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
            QFAIL("KINOVRA_TEST_LANGUAGE must be cs or en");
    }
    void init()
    {
        createForm();
        form->toggleMeasurement();
    }
    void cleanup() { destroyForm(); }

    void saveDialog();
    void replaceQuestion();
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
    const QString old = dir.filePath("kinovra-mereni.csv");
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

KINOVRA_OFFSCREEN_TEST_MAIN(DialogLanguageTest)
#include "dialog_language_test.moc"
