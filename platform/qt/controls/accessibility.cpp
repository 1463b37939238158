#include "platform/qt/controls/accessibility.h"

#include "platform/qt/controls/announcer.h"
#include "platform/qt/controls/track_bar.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/text/label.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QVariant>

namespace platform::qt {

namespace {

constexpr const char* kRoleProperty = "kinovraAccessibleRole";
constexpr const char* kDecorativeProperty = "kinovraDecorative";

// Read-only text without a cursor or selection, as a screen reader reads a
// label's text or a value shown in words.
class ShownText : public QAccessibleTextInterface {
public:
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    virtual QString shown() const = 0;
};

// A label is static text: its accessible name (or its text when it has none)
// and its text, readable through the text interface that screen readers use.
class LabelAccessible : public QAccessibleWidget, public ShownText {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
        case QAccessible::Value:
            return label()->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    using ShownText::text;

    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(label()->font());
        const QString shown = label()->text();
        const int left = metrics.horizontalAdvance(shown.left(offset));
        const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
        return QRect(label()->mapToGlobal(QPoint(left, 0)), QSize(width, metrics.height()));
    }

protected:
    QString shown() const override { return label()->text(); }

private:
    const Label* label() const { return static_cast<const Label*>(widget()); }
};

// A slider's value as the panel shows it. The toolkit's bridge (before Qt
// 6.8) passes no value text to a screen reader, which then speaks a bare
// number; a value shown as text is what a spin box exposes, so the slider
// is exposed as one: its number, its range and its words, read at every change.
class TrackBarAccessible : public QAccessibleWidget, public ShownText, public QAccessibleValueInterface {
public:
    explicit TrackBarAccessible(TrackBar* slider) : QAccessibleWidget(slider, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? slider()->spokenText() : QAccessibleWidget::text(t);
    }
    using ShownText::text;

    QRect characterRect(int) const override { return rect(); }

    QVariant currentValue() const override { return slider()->spokenValue(); }
    // Moved by its keys only: a value set from outside is not one of its positions.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return slider()->spokenMax(); }
    QVariant minimumValue() const override { return slider()->spokenMin(); }
    QVariant minimumStepSize() const override { return slider()->spokenStep(); }

protected:
    QString shown() const override { return slider()->spokenText(); }

private:
    const TrackBar* slider() const { return static_cast<const TrackBar*>(widget()); }
};

// A picture acting as a button: a screen reader's press activates it.
class PressableAccessible : public QAccessibleWidget {
public:
    explicit PressableAccessible(Image* image) : QAccessibleWidget(image, QAccessible::Button) {}

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<Image*>(widget())->activate();
        else
            QAccessibleWidget::doAction(action);
    }
};

// What it says is its name; setting the widget's own name would report a
// name change as well, which the bridge sends without the name.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcer*>(widget())->text() : QAccessibleWidget::text(t);
    }
};

// A piece of a heading drawn apart (a subscript, an exponent) or an axis
// number: a screen reader's review skips what is not showing.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* makeAccessible(const QString&, QObject* object)
{
    if (object->property(kDecorativeProperty).toBool())
        return new DecorationAccessible(static_cast<QWidget*>(object));
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* label = dynamic_cast<Label*>(object))
        return new LabelAccessible(label);
    if (auto* slider = dynamic_cast<TrackBar*>(object))
        return new TrackBarAccessible(slider);
    if (auto* widget = dynamic_cast<QWidget*>(object)) {
        const QVariant role = widget->property(kRoleProperty);
        if (!role.isValid())
            return nullptr;
        auto* image = dynamic_cast<Image*>(widget);
        if (image && role.toInt() == QAccessible::Button)
            return new PressableAccessible(image);
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(makeAccessible); }

void setAccessibleRole(QWidget* control, QAccessible::Role role)
{
    control->setProperty(kRoleProperty, static_cast<int>(role));
}

void setDecorative(QWidget* control) { control->setProperty(kDecorativeProperty, true); }

}  // namespace platform::qt
