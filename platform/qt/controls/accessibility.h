// What a screen reader learns about our own controls: labels are static text
// whose value is their current text; other controls can be given a role.
#pragma once

#include <QAccessible>

class QWidget;

namespace platform::qt {

void installAccessibility();
void setAccessibleRole(QWidget* control, QAccessible::Role role);
// Shown only: reported as not showing, with neither name nor text.
void setDecorative(QWidget* control);

}  // namespace platform::qt
