// What a screen reader is told about the panel, and the panel on a screen of
// twice the usual pixel density (run with QT_SCALE_FACTOR=2).
#include "offscreen_main.h"

#include "form_fixture.h"

#include "model/colours.h"
#include "platform/qt/controls/button.h"
#include "platform/qt/controls/track_bar.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/text/label.h"
#include "ui/hover_image.h"
#include "ui/main_form.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>

#include <memory>

class ReachabilityTest : public QObject, public FormFixture {
    Q_OBJECT

    static QString nameOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
    static QString valueOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value); }
    static QAccessible::Role roleOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->role(); }

private slots:
    void init() { createForm(); }
    void cleanup() { destroyForm(); }

    void everyControlHasACzechName();
    void readoutsCarryTheirTextAsValue();
    void panelIsScaledNotShrunk();
};

void ReachabilityTest::everyControlHasACzechName()
{
    const std::pair<QWidget*, const char*> expected[] = {
        {native(form->trbSY0), "Počáteční poloha y"},
        {native(form->trbVY0), "Počáteční rychlost ve směru y"},
        {native(form->trbAY0), "Zrychlení ve směru y"},
        {native(form->trbSX0), "Počáteční poloha x"},
        {native(form->trbVX0), "Počáteční rychlost ve směru x"},
        {native(form->trbAX0), "Zrychlení ve směru x"},
        {native(form->trbRychlost), "Rychlost animace"},
        {native(form->btnStart), "Start"},
        {native(form->btnPauza), "Pauza"},
        {native(form->btnReset), "Znovu"},
        {native(form->chbV), "Vektor rychlosti"},
        {native(form->chbSlozky), "Složky vektoru rychlosti"},
        {native(form->imgVyklad), "Mluvený komentář"},
        {native(form->Image1), "Zavřít program"},
        {native(form->lblSX0), "Nastavená počáteční poloha x"},
        {native(form->lblX), "Okamžitá poloha x"},
        {native(form->lblY), "Okamžitá poloha y"},
    };
    for (const auto& [control, name] : expected)
        QCOMPARE(nameOf(control), QString::fromUtf8(name));
    QCOMPARE(roleOf(native(form->trbSX0)), QAccessible::Slider);
    QCOMPARE(roleOf(native(form->btnStart)), QAccessible::Button);
    QCOMPARE(roleOf(native(form->imgVyklad)), QAccessible::Button);
    QCOMPARE(roleOf(native(form->Image1)), QAccessible::Button);
    QCOMPARE(roleOf(native(form->chbV)), QAccessible::CheckBox);
    QCOMPARE(roleOf(native(form->lblAX0)), QAccessible::StaticText);

    // Every slider, readout, button and check box is named.
    for (QWidget* w : native(form.get())->findChildren<QWidget*>()) {
        const bool needsName = dynamic_cast<QAbstractSlider*>(w) || dynamic_cast<QAbstractButton*>(w) ||
                               w == native(form->lblSX0) || w == native(form->lblVX0) || w == native(form->lblAX0) ||
                               w == native(form->lblSY0) || w == native(form->lblVY0) || w == native(form->lblAY0);
        if (needsName)
            QVERIFY2(!nameOf(w).isEmpty(), qPrintable(w->metaObject()->className()));
    }
    // The button's name follows its text.
    QTest::mouseClick(native(form->btnStart), Qt::LeftButton);
    QTest::mouseClick(native(form->btnPauza), Qt::LeftButton);
    QCOMPARE(nameOf(native(form->btnPauza)), QString::fromUtf8("Pokračovat"));
}

void ReachabilityTest::readoutsCarryTheirTextAsValue()
{
    QCOMPARE(valueOf(native(form->lblSY0)), QString("0.00 m"));
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(native(form->trbVX0), Qt::Key_Right);
    QCOMPARE(valueOf(native(form->lblVX0)), QString("1.20 m/s"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(native(form->lblVX0))->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), QString("1.20 m/s"));
    QCOMPARE(native(form->trbVX0)->accessibleDescription(), QString("1.20 m/s"));
    QCOMPARE(QAccessible::queryAccessibleInterface(native(form->trbVX0))->valueInterface()->currentValue().toInt(), 12);
    QTest::mouseClick(native(form->btnStart), Qt::LeftButton);
    form->tmrMainTimer();
    QCOMPARE(valueOf(native(form->lblX)), QString("x = 0.00 m"));
    form->tmrMainTimer();
    QCOMPARE(valueOf(native(form->lblX)), QString("x = 0.01 m"));
}

void ReachabilityTest::panelIsScaledNotShrunk()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(native(form.get())));
    const qreal ratio = native(form.get())->devicePixelRatioF();
    QCOMPARE(native(form.get())->size(), QSize(800, 600));
    QCOMPARE(native(form->shpTeleso)->geometry(), QRect(439, 280, 20, 20));
    const QImage screen = native(form.get())->grab().toImage();
    QCOMPARE(screen.size(), QSize(800, 600) * ratio);
    // The marker's centre and the x axis stand where the layout puts them, scaled.
    QCOMPARE(platform::qt::fromQColor(screen.pixelColor(QPoint(445, 284) * ratio)), model::kWhite);
    QCOMPARE(platform::qt::fromQColor(screen.pixelColor(QPoint(200, 289) * ratio)), model::kBlack);
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

KINOVRA_OFFSCREEN_TEST_MAIN(ReachabilityTest)
#include "reachability_test.moc"
