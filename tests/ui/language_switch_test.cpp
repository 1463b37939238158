// The language chosen on the backdrop while a flight is paused: every text
// of the panel, the measurement panel and the list of keys changes at once,
// the run, its flights and what is open stay; back in Czech the panel's
// pixels are exactly as before.
#include "offscreen_main.h"

#include "form_fixture.h"

#include "platform/qt/controls/announcer.h"
#include "platform/qt/text/label.h"
#include "shell/back_form.h"
#include "shell/language_list.h"
#include "text/catalogue.h"
#include "text/catalogue_data.h"
#include "ui/keys_help.h"
#include "ui/main_form.h"
#include "ui/measurement_panel.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

class LanguageSwitchTest : public QObject, public FormFixture {
    Q_OBJECT

private slots:
    void cleanup() { text::setLanguage(text::czech()); }
    void switchingKeepsTheRun();
    void listedByOwnNamesAndDismissed();
    void noCzechLeft_data();
    void noCzechLeft();

private:
    // The backdrop's language control pressed, then a language of its list.
    static void choose(TfrmBack& back, std::string_view ownName)
    {
        click(back.languageControl());
        QVERIFY(back.languageList() && !back.languageList()->isHidden());
        for (platform::Button* b : back.languageList()->btnLanguages)
            if (native(b)->text() == QString::fromUtf8(ownName.data(), int(ownName.size())))
                return click(b);
        QFAIL("no such language in the list");
    }
    // The toolkit's slider style draws its tick marks in another colour from
    // its cache than after drawing a groove: the sliders are left out.
    static QImage withoutSliders(TfrmMain* panel, QImage image)
    {
        QPainter painter(&image);
        for (const platform::TrackBar* s : {panel->trbSY0, panel->trbVY0, panel->trbAY0, panel->trbSX0, panel->trbVX0,
                                            panel->trbAX0, panel->trbRychlost})
            painter.fillRect(native(s)->geometry(), Qt::black);
        painter.end();
        return image;
    }
    // The panel on the backdrop, wired as the program wires them, shown.
    static TfrmMain* holdPanel(TfrmBack& back)
    {
        auto* main = new TfrmMain(nullptr);
        back.holdPanel(main, [main] { main->focusFirstControl(); });
        main->OnMeasurement = [&back](platform::Window* opened) { back.holdBeside(opened); };
        back.OnLanguage = [main](const text::Language&) { main->showTexts(); };
        back.show();
        return main;
    }
    static QString said(TfrmMain* panel)
    {
        auto* announcer = native(panel)->findChild<platform::qt::Announcer*>();
        return announcer ? announcer->text() : QString();
    }
};

void LanguageSwitchTest::switchingKeepsTheRun()
{
    TfrmBack back;
    TfrmMain* main = holdPanel(back);

    // A paused flight with its marks, the table shown and the keys listed.
    press(native(main->trbVX0), Qt::Key_Right, 30);
    press(native(main->trbSY0), Qt::Key_Up, 20);
    click(main->btnStart);
    for (int i = 0; i < 120; ++i)
        main->tmrMainTimer();
    click(main->btnPauza);
    main->showTimeMarks(true);
    main->toggleMeasurement();
    click(main->measurement()->btnTable);
    main->toggleKeysHelp();
    back.languageControl()->setFocus();
    const QImage czech = native(main)->grab().toImage();
    const std::size_t flights = main->run().flights().size();
    const double t = main->run().lastTick()->t;
    QVERIFY(main->lblSX0->text().ends_with(" m"));

    choose(back, "Українська");
    QCOMPARE(std::string(text::language().code), std::string("uk"));
    QCOMPARE(native(main->btnStart)->text(), QString::fromUtf8("Старт"));
    QCOMPARE(native(main->btnPauza)->text(), QString::fromUtf8("Продовжити"));
    QCOMPARE(static_cast<QCheckBox*>(native(main->chbV))->text(), QString::fromUtf8("Вектор швидкості"));
    QCOMPARE(main->Label1->text(), std::string("Координата y"));
    QCOMPARE(main->lblSX0->text(), std::string("0,00 м"));
    QVERIFY2(QString::fromStdString(main->lblX->text()).endsWith(QString::fromUtf8(" м")),
             main->lblX->text().c_str());
    QCOMPARE(native(back.languageControl())->text(), QString("UK"));
    QCOMPARE(said(main), QString::fromUtf8("Українська"));
    QCOMPARE(native(&back)->focusWidget(), native(back.languageControl()));
    // The flight waits where it was, with what was open.
    QCOMPARE(main->run().state(), model::RunState::Paused);
    QCOMPARE(main->run().flights().size(), flights);
    QCOMPARE(main->run().lastTick()->t, t);
    MeasurementPanel* measurement = main->measurement();
    QVERIFY(measurement && !measurement->isHidden());
    QCOMPARE(measurement->lblTitle->text(), std::string("Вимірювання"));
    QVERIFY(!measurement->tblValues->isHidden());
    QVERIFY(static_cast<QCheckBox*>(native(measurement->chbMarks))->isChecked());
    auto* table = static_cast<QTableView*>(native(measurement->tblValues));
    QVERIFY(table->model()->rowCount() > 0);
    QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("t [с]"));
    QVERIFY(main->keysHelp() && !main->keysHelp()->isHidden());
    QCOMPARE(native(main->keysHelp()->btnClose)->text(), QString::fromUtf8("Закрити"));

    // Back in Czech: the panel exactly as it was.
    choose(back, "Čeština");
    QCOMPARE(native(main->btnPauza)->text(), QString::fromUtf8("Pokračovat"));
    QCOMPARE(main->measurement()->lblTitle->text(), std::string("Měření"));
    QCOMPARE(native(&back)->focusWidget(), native(back.languageControl()));
    QCOMPARE(withoutSliders(main, native(main)->grab().toImage()), withoutSliders(main, czech));

    // And it flies on.
    click(main->btnPauza);
    main->tmrMainTimer();
    QVERIFY(main->run().lastTick()->t > t);
    QCOMPARE(main->run().flights().size(), flights);
}

void LanguageSwitchTest::listedByOwnNamesAndDismissed()
{
    TfrmBack back;
    auto* main = new TfrmMain(nullptr);
    back.holdPanel(main, [main] { main->focusFirstControl(); });
    int told = 0;
    back.OnLanguage = [&told](const text::Language&) { ++told; };
    back.show();
    click(back.languageControl());
    LanguageList* list = back.languageList();
    QStringList names;
    for (platform::Button* b : list->btnLanguages)
        names << native(b)->text();
    QCOMPARE(names, QStringList({"Čeština", "Українська", "Slovenčina", "English", "Polski", "Deutsch"}));
    // The language in use is the one pressed, and has the focus.
    QVERIFY(native(list->btnLanguages[0])->isChecked());
    QCOMPARE(native(&back)->focusWidget(), native(list->btnLanguages[0]));
    // Esc closes it, the language unchanged and nobody told.
    QTest::keyClick(native(list->btnLanguages[0]), Qt::Key_Escape);
    QVERIFY(list->isHidden());
    QCOMPARE(native(&back)->focusWidget(), native(back.languageControl()));
    // The language in use chosen again changes nothing either.
    choose(back, "Čeština");
    QCOMPARE(told, 0);
    QCOMPARE(native(back.languageControl())->text(), QString("CS"));
}

void LanguageSwitchTest::noCzechLeft_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ownName");
    for (const text::data::LanguageData& l : text::data::languages().subspan(1))
        QTest::newRow(std::string(l.code).c_str())
            << QString::fromUtf8(l.code.data(), int(l.code.size()))
            << QString::fromUtf8(l.ownName.data(), int(l.ownName.size()));
}

// Switched to another language with everything open, no text shown or
// given to a screen reader is a Czech one that the language words otherwise
// (the list's own names of the languages aside).
void LanguageSwitchTest::noCzechLeft()
{
    QFETCH(QString, code);
    QFETCH(QString, ownName);
    TfrmBack back;
    TfrmMain* main = holdPanel(back);
    click(main->btnStart);
    main->tmrMainTimer();
    main->toggleMeasurement();
    main->toggleKeysHelp();
    choose(back, ownName.toStdString());

    const text::data::LanguageData& language = *std::find_if(
        text::data::languages().begin(), text::data::languages().end(),
        [&](const text::data::LanguageData& l) { return QString::fromUtf8(l.code.data(), int(l.code.size())) == code; });
    QStringList czech;  // the Czech texts this language words otherwise
    for (const text::data::Message& m : language.messages)
        if (m.key.find(text::data::kContextSeparator) == std::string_view::npos && m.forms[1].empty() &&
            m.key != m.forms[0])
            czech << QString::fromUtf8(m.key.data(), int(m.key.size()));
    QStringList shown;
    for (QWidget* w : native(&back)->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* l = qobject_cast<platform::qt::Label*>(w))
            shown << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            shown << b->text();
        shown << w->accessibleName() << w->accessibleDescription();
    }
    QStringList left;
    for (const QString& s : shown)
        if (czech.contains(s))
            left << s;
    QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
    QVERIFY(shown.size() > 60);
}

KINOVRA_OFFSCREEN_TEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
