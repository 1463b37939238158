#include "language_list.h"

#include "model/colours.h"

namespace {
constexpr int kMargin = 12;            // px
constexpr int kRow = 32, kButton = 28;  // px: a finger's target at the panel's scale
}  // namespace

LanguageList::LanguageList(platform::Window* owner) : platform::Window(owner)
{
    hide();
    setTitle(text::tr("Jazyk"));
    resize(kWidth, height());
    setBackground(model::kWhite);
    setFont("MS Sans Serif", 11);
    const auto languages = text::languages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // Each by its own name, so that whoever cannot read the current one finds theirs.
        auto* b = new platform::Button(this, languages[i].ownName);
        b->setGeometry(kMargin, kMargin + static_cast<int>(i) * kRow, kWidth - 2 * kMargin, kButton);
        // Told before it hides, so that the focus goes where OnChosen puts
        // it, not on to whatever follows the list.
        b->onClick = [this, &chosen = languages[i]] {
            if (OnChosen)
                OnChosen(chosen);
            hide();
        };
        btnLanguages.push_back(b);
    }
    onKey = [this](platform::Key key) {
        if (key != platform::Key::Escape)
            return false;
        hide();
        if (OnDismissed)
            OnDismissed();
        return true;
    };
}

int LanguageList::height() { return 2 * kMargin + static_cast<int>(text::languages().size()) * kRow - (kRow - kButton); }

void LanguageList::open()
{
    setTitle(text::tr("Jazyk"));
    const auto languages = text::languages();
    platform::Button* current = nullptr;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const bool shown = &languages[i] == &text::language();
        btnLanguages[i]->setPressed(shown);
        if (shown)
            current = btnLanguages[i];
    }
    show();
    raise();
    if (current)
        current->setFocus();
}
