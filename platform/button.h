// Push buttons and check boxes whose click runs a handler through the
// application's dispatcher.
#pragma once

#include <QAbstractButton>

#include <functional>

namespace platform {

void OnClick(QAbstractButton* button, std::function<void()> handler);

}  // namespace platform
