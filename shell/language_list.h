// The list of the program's languages, each by its own name: a window lying
// on the backdrop, opened by its language control, closed by a choice, Esc
// or the control again.
#pragma once

#include "platform/controls.h"
#include "text/catalogue.h"

#include <functional>
#include <vector>

class LanguageList : public platform::Window {
public:
    static constexpr int kWidth = 200;  // px

    explicit LanguageList(platform::Window* owner);

    // Its height for the languages it lists.
    static int height();
    // Shown, the language now in use pressed and focused.
    void open();

    // Told of the language picked; the list closes after it.
    std::function<void(const text::Language&)> OnChosen;
    // Told when it closes without a choice (Esc).
    std::function<void()> OnDismissed;

    std::vector<platform::Button*> btnLanguages;
};
