/*
 * Tells Qt's accessibility layer what a screen reader hears for labels and for widgets given a
 * role. SetAccessibleRole() stores the role as a dynamic property, and the installed factory reads
 * it when Qt asks for an object's interface.
 */
#include "accessibility.h"

#include "label.h"

#include <QAccessibleWidget>
#include <QVariant>

namespace platform {

namespace {

constexpr const char* kRoleProperty = "kinovraAccessibleRole";

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const Label*>(widget());
        switch (t) {
        case QAccessible::Name:
            // A label without an accessible name is announced by its shown text.
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        case QAccessible::Value:
            return label->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    // Labels are tested first, so a role set on one has no effect here.
    if (auto* label = dynamic_cast<Label*>(object))
        return new LabelAccessible(label);
    if (auto* widget = dynamic_cast<QWidget*>(object)) {
        const QVariant role = widget->property(kRoleProperty);
        if (role.isValid())
            return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    // Null declines the object and lets Qt try its other factories.
    return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Factory); }

void SetAccessibleRole(QWidget* control, QAccessible::Role role)
{
    control->setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace platform
