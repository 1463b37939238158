// What a screen reader is told about the panel, and the panel on a screen of
// twice the usual pixel density (run with QT_SCALE_FACTOR=2).
#include "offscreen_main.h"

#include "form_fixture.h"

#include "model/colours.h"
#include "platform/qt/controls/button.h"
#include "platform/qt/controls/track_bar.h"
#include "platform/qt/drawing/canvas.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/drawing/shape.h"
#include "platform/qt/text/label.h"
#include "shell/hover_image.h"
#include "ui/main_form.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>

#include <memory>

class ReachabilityTest : public QObject, public FormFixture {
    Q_OBJECT

    static QString Name(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
    static QString Value(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value); }
    static QAccessible::Role Role(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->role(); }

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
        {form->trbSY0, "Počáteční poloha y"},
        {form->trbVY0, "Počáteční rychlost ve směru y"},
        {form->trbAY0, "Zrychlení ve směru y"},
        {form->trbSX0, "Počáteční poloha x"},
        {form->trbVX0, "Počáteční rychlost ve směru x"},
        {form->trbAX0, "Zrychlení ve směru x"},
        {form->trbRychlost, "Rychlost animace"},
        {form->btnStart, "Start"},
        {form->btnPauza, "Pauza"},
        {form->btnReset, "Znovu"},
        {form->chbV, "Vektor rychlosti"},
        {form->chbSlozky, "Složky vektoru rychlosti"},
        {form->imgVyklad, "Mluvený komentář"},
        {form->Image1, "Zavřít program"},
        {form->lblSX0, "Nastavená počáteční poloha x"},
        {form->lblX, "Okamžitá poloha x"},
        {form->lblY, "Okamžitá poloha y"},
    };
    for (const auto& [control, name] : expected)
        QCOMPARE(Name(control), QString::fromUtf8(name));
    QCOMPARE(Role(form->trbSX0), QAccessible::Slider);
    QCOMPARE(Role(form->btnStart), QAccessible::Button);
    QCOMPARE(Role(form->imgVyklad), QAccessible::Button);
    QCOMPARE(Role(form->Image1), QAccessible::Button);
    QCOMPARE(Role(form->chbV), QAccessible::CheckBox);
    QCOMPARE(Role(form->lblAX0), QAccessible::StaticText);

    // Every slider, readout, button and check box is named.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const bool needsName = dynamic_cast<QAbstractSlider*>(w) || dynamic_cast<QAbstractButton*>(w) ||
                               w == form->lblSX0 || w == form->lblVX0 || w == form->lblAX0 ||
                               w == form->lblSY0 || w == form->lblVY0 || w == form->lblAY0;
        if (needsName)
            QVERIFY2(!Name(w).isEmpty(), qPrintable(w->metaObject()->className()));
    }
    // The button's name follows its text.
    QTest::mouseClick(form->btnStart, Qt::LeftButton);
    QTest::mouseClick(form->btnPauza, Qt::LeftButton);
    QCOMPARE(Name(form->btnPauza), QString::fromUtf8("Pokračovat"));
}

void ReachabilityTest::readoutsCarryTheirTextAsValue()
{
    QCOMPARE(Value(form->lblSY0), QString("0.00 m"));
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(form->trbVX0, Qt::Key_Right);
    QCOMPARE(Value(form->lblVX0), QString("1.20 m/s"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(form->lblVX0)->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), QString("1.20 m/s"));
    QCOMPARE(form->trbVX0->accessibleDescription(), QString("1.20 m/s"));
    QCOMPARE(QAccessible::queryAccessibleInterface(form->trbVX0)->valueInterface()->currentValue().toInt(), 12);
    QTest::mouseClick(form->btnStart, Qt::LeftButton);
    form->tmrMainTimer();
    QCOMPARE(Value(form->lblX), QString("x = 0.00 m"));
    form->tmrMainTimer();
    QCOMPARE(Value(form->lblX), QString("x = 0.01 m"));
}

void ReachabilityTest::panelIsScaledNotShrunk()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const qreal ratio = form->devicePixelRatioF();
    QCOMPARE(form->size(), QSize(800, 600));
    QCOMPARE(form->shpTeleso->geometry(), QRect(439, 280, 20, 20));
    const QImage screen = form->grab().toImage();
    QCOMPARE(screen.size(), QSize(800, 600) * ratio);
    // The marker's centre and the x axis stand where the layout puts them, scaled.
    QCOMPARE(platform::fromQColor(screen.pixelColor(QPoint(445, 284) * ratio)), model::kWhite);
    QCOMPARE(platform::fromQColor(screen.pixelColor(QPoint(200, 289) * ratio)), model::kBlack);
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

KINOVRA_OFFSCREEN_TEST_MAIN(ReachabilityTest)
#include "reachability_test.moc"
