// Texts longer than the designed Czech ones (Ukrainian, and the tests'
// made-up language, 40 % longer) on the panel, the measurement panel and the
// list of keys: each drawn whole inside its box, no box over another's.
#include "offscreen_main.h"

#include "form_fixture.h"

#include "platform/qt/text/label.h"
#include "text/catalogue.h"
#include "text/pseudo_language.h"
#include "ui/keys_help.h"
#include "ui/measurement_panel.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QStyleOptionButton>

#include <functional>
#include <string>

namespace {

enum class View { Panel, Measurement, Keys };

struct ShownText {
    QWidget* control;
    QRect area;  // where its text may be drawn, in the control
};

QRect textArea(QWidget* w)
{
    QStyleOptionButton option;
    option.initFrom(w);
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        option.text = check->text();
        return w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w);
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        option.text = button->text();
        return w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w);
    }
    return w->rect();
}

// The view's own texts shown: labels, buttons and check boxes on it, not
// those of a window lying on it.
std::vector<ShownText> textsOf(QWidget* view)
{
    std::vector<ShownText> shown;
    for (QWidget* w : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        const auto* label = qobject_cast<platform::qt::Label*>(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty()))
            shown.push_back({w, textArea(w)});
    }
    return shown;
}

// The box around the pixels of the text's colour (nearer to it than to the
// background), in the control's pixels.
QRect inkOf(QWidget* w)
{
    const int text = qGray(w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                              w->foregroundRole()).rgb());
    const int darkerThan = (text + qGray(w->palette().color(QPalette::Window).rgb())) / 2;
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = image.devicePixelRatio();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < darkerThan)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Back to the control's pixels, rounded outwards.
    return QRect(QPoint(int(std::floor(ink.left() / ratio)), int(std::floor(ink.top() / ratio))),
                 QPoint(int(std::ceil((ink.right() + 1) / ratio)) - 1, int(std::ceil((ink.bottom() + 1) / ratio)) - 1));
}

// A label drawn larger shows no more of its text (but the edge of a glyph
// at a fractional scale); a button's text lies
// within its frame, a check box's ends before the last column, where a text
// cut short would end.
bool drawnWhole(const ShownText& t, const QRect& ink)
{
    if (qobject_cast<platform::qt::Label*>(t.control)) {
        const QSize size = t.control->size();
        t.control->resize(size + QSize(40, 20));
        const QRect larger = inkOf(t.control);
        t.control->resize(size);
        return ink.adjusted(-1, -1, 1, 1).contains(larger);
    }
    return t.area.contains(ink) && (!qobject_cast<QCheckBox*>(t.control) || ink.right() < t.control->width() - 1);
}

QString named(QWidget* w)
{
    if (auto* label = qobject_cast<platform::qt::Label*>(w))
        return label->text();
    return qobject_cast<QAbstractButton*>(w)->text();
}

}  // namespace

class TranslatedTextsTest : public QObject, public FormFixture {
    Q_OBJECT

private slots:
    void cleanup()
    {
        destroyForm();
        text::setPseudoLanguage(false);
        text::setLanguage(text::czech());
    }
    void textsWithinTheirBoxes_data();
    void textsWithinTheirBoxes();
    void fittedAgainWhenATextIsSet();
};

void TranslatedTextsTest::textsWithinTheirBoxes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<View>("view");
    for (const char* language : {"cs", "uk", "pseudo"}) {
        QTest::addRow("%s panel", language) << language << View::Panel;
        QTest::addRow("%s measurement", language) << language << View::Measurement;
        QTest::addRow("%s keys", language) << language << View::Keys;
    }
}

void TranslatedTextsTest::textsWithinTheirBoxes()
{
    QFETCH(QString, language);
    QFETCH(View, view);
    if (language == "pseudo")
        text::setPseudoLanguage(true);
    else
        text::setLanguage(*text::findLanguage(language.toStdString()));
    createForm();
    QWidget* shown = native(form.get());
    shown->show();
    if (view == View::Measurement) {
        form->toggleMeasurement();
        shown = native(form->measurement());
    } else if (view == View::Keys) {
        form->toggleKeysHelp();
        shown = native(form->keysHelp());
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown->window()));

    const std::vector<ShownText> texts = textsOf(shown);
    QVERIFY(texts.size() >= 4);
    std::vector<QRect> drawn;
    for (const ShownText& t : texts) {
        const QRect ink = inkOf(t.control);
        drawn.push_back(ink.translated(t.control->pos()));
        const QString what = named(t.control);
        QVERIFY2(!ink.isEmpty(), qPrintable(what + ": nothing drawn"));
        QVERIFY2(drawnWhole(t, ink),
                 qPrintable(QString("%1: ink %2,%3 %4x%5 beyond %6,%7 %8x%9")
                                .arg(what).arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                .arg(t.area.x()).arg(t.area.y()).arg(t.area.width()).arg(t.area.height())));
    }
    // What each draws, on the view: no text over another, but for a
    // subscript or an index of one character that completes its heading's
    // symbol and touches it as designed.
    const auto symbolPart = [&](std::size_t i) { return named(texts[i].control).size() == 1; };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            QVERIFY2(symbolPart(i) || symbolPart(j) || !drawn[i].intersects(drawn[j]),
                     qPrintable(named(texts[i].control) + " over " + named(texts[j].control)));
        }
    }
}

// A text set while the program runs (another language chosen) is fitted as
// one set at the start; the Czech text set again looks as it did, to the
// pixel, in its designed box.
void TranslatedTextsTest::fittedAgainWhenATextIsSet()
{
    createForm();
    native(form.get())->show();
    QVERIFY(QTest::qWaitForWindowExposed(native(form.get())));
    const struct {
        QWidget* control;
        std::function<void(const std::string&)> setText;
        std::string czech, longer;
    } cases[] = {
        {native(form->Label9), [&](const std::string& t) { form->Label9->setText(t); }, "Rychlost animace",
         text::pseudo("Rychlost animace")},
        {native(form->btnStart), [&](const std::string& t) { form->btnStart->setText(t); }, "Start",
         text::pseudo("Start Start")},
        {native(form->chbV), [&](const std::string& t) { form->chbV->setText(t); }, "Vektor rychlosti",
         text::pseudo("Vektor rychlosti")},
    };
    for (const auto& c : cases) {
        const QRect designed = c.control->geometry();
        const QImage before = c.control->grab().toImage();
        c.setText(c.longer);
        const ShownText shown{c.control, textArea(c.control)};
        QVERIFY2(drawnWhole(shown, inkOf(c.control)), c.longer.c_str());
        c.setText(c.czech);
        QCOMPARE(c.control->geometry(), designed);
        QCOMPARE(c.control->grab().toImage(), before);
    }
}

KINOVRA_OFFSCREEN_TEST_MAIN(TranslatedTextsTest)
#include "translated_texts_test.moc"
