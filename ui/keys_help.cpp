#include "keys_help.h"

#include "model/colours.h"

#include <array>
#include <utility>

namespace {

constexpr int kWidth = 460, kHeight = 340;  // px
constexpr int kRowTop = 40, kRow = 22;      // px
constexpr int kKeyLeft = 16, kActionLeft = 170;

constexpr std::array<std::pair<const char*, const char*>, 11> kKeys = {{
    {"Mezerník", "Start, Pauza, Pokračovat"},
    {"Tečka", "Krok: pohyb o jeden krok, pak pauza"},
    {"M", "Okno Měření"},
    {"T", "Časové značky"},
    {"? nebo F1", "Tento seznam kláves"},
    {"Esc", "Zavře seznam kláves nebo okno Měření"},
    {"Tab, Shift+Tab", "Další a předchozí ovládací prvek"},
    {"Šipky", "Posuvník o jeden krok"},
    {"Page Up, Page Down", "Posuvník o větší krok"},
    {"Home, End", "Posuvník na jeho kraj"},
    {"Enter", "Stiskne tlačítko"},
}};

}  // namespace

KeysHelp::KeysHelp(platform::Window* panel) : platform::Window(panel)
{
    hide();
    setTitle("Klávesy");
    setGeometry((panel->width() - kWidth) / 2, (panel->height() - kHeight) / 2, kWidth, kHeight);
    setBackground(model::kWhite);
    setFont("MS Sans Serif", 11);

    auto* title = new platform::Label(this);
    title->setFontPixels("Arial", 13, true);
    title->setText("Klávesy");
    title->move(kKeyLeft, 12);
    title->setAccessibleRole(platform::AccessibleRole::Decoration);  // the window's own name
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const int top = kRowTop + static_cast<int>(i) * kRow;
        auto* key = new platform::Label(this);
        key->setFontPixels("Arial", 13, true);
        key->setText(kKeys[i].first);
        key->move(kKeyLeft, top);
        auto* action = new platform::Label(this);
        action->setFontPixels("Arial", 13, false);
        action->setText(kKeys[i].second);
        action->move(kActionLeft, top);
        lblKeys.push_back(key);
        lblActions.push_back(action);
    }
    btnClose = new platform::Button(this, "Zavřít");
    btnClose->setGeometry(kWidth - 16 - 75, kHeight - 12 - 25, 75, 25);
    setTabOrder({btnClose});
}

std::string KeysHelp::spoken() const
{
    std::string text = "Klávesy";
    for (const auto& [key, action] : kKeys)
        text += std::string(". ") + key + ": " + action;
    return text;
}
