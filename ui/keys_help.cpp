/*
 * Builds the key list from one table, which also supplies the spoken text. The constructor
 * measures the translated actions first, then sets the window's width and the limits that depend
 * on it. It leaves the window hidden and the button without a handler: the owner connects the
 * button and the keys, then shows it. The labels keep the language they were built in, so a change
 * of language needs a new window, while spoken() translates at each call.
 */
#include "keys_help.h"

#include "model/colours.h"
#include "text/catalogue.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kWidth = 460, kHeight = 340;  // px
constexpr int kRowTop = 40, kRow = 22;      // px
constexpr int kKeyLeft = 16, kActionLeft = 170;
constexpr int kGap = 6;  // px at least between a key and its action

// The bare letters are not marked for the catalogue; tr gives back a text it lacks unchanged. The
// window's height is fixed: eleven rows end at 40 + 11 * 22 = 282, above the button's top at 303,
// but a twelfth would end at 304.
constexpr std::array<std::pair<const char*, const char*>, 11> kKeys = {{
    {text::marked("Mezerník"), text::marked("Start, Pauza, Pokračovat")},
    {text::marked("Tečka"), text::marked("Krok: pohyb o jeden krok, pak pauza")},
    {"M", text::marked("Okno Měření")},
    {"T", text::marked("Časové značky")},
    {text::marked("? nebo F1"), text::marked("Tento seznam kláves")},
    {text::marked("Esc"), text::marked("Zavře seznam kláves nebo okno Měření")},
    {text::marked("Tab, Shift+Tab"), text::marked("Další a předchozí ovládací prvek")},
    {text::marked("Šipky"), text::marked("Posuvník o jeden krok")},
    {text::marked("Page Up, Page Down"), text::marked("Posuvník o větší krok")},
    {text::marked("Home, End"), text::marked("Posuvník na jeho kraj")},
    {text::marked("Enter"), text::marked("Stiskne tlačítko")},
}};

}  // namespace

KeysHelp::KeysHelp(platform::Window* panel) : platform::Window(panel)
{
    hide();
    setTitle(text::tr("Klávesy"));
    setBackground(model::kWhite);
    setFont("MS Sans Serif", 11);

    auto* title = new platform::Label(this);
    title->setFontPixels("Arial", 13, true);
    title->setText(text::tr("Klávesy"));
    title->move(kKeyLeft, 12);
    title->setAccessibleRole(platform::AccessibleRole::Decoration);  // the window's own name
    int widestAction = 0;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const int top = kRowTop + static_cast<int>(i) * kRow;
        auto* key = new platform::Label(this);
        key->setFontPixels("Arial", 13, true);
        key->setText(text::tr(kKeys[i].first));
        // The key column is 170 - 6 - 16 = 148 px wide, so a long translation cannot run into its
        // action.
        key->setLimit(kActionLeft - kGap - kKeyLeft, kRow);
        key->move(kKeyLeft, top);
        auto* action = new platform::Label(this);
        action->setFontPixels("Arial", 13, false);
        action->setText(text::tr(kKeys[i].second));
        action->move(kActionLeft, top);
        // Measured before the action gets a limit, since the window's width is worked out from it.
        widestAction = std::max(widestAction, action->width());
        lblKeys.push_back(key);
        lblActions.push_back(action);
    }
    // As designed, or wider for longer words, as wide as the panel at most.
    const int width = std::min(std::max(kWidth, kActionLeft + widestAction + kKeyLeft), panel->width() - 2 * kKeyLeft);
    // On a panel 800 px wide, a widest action of 300 px asks for 170 + 300 + 16 = 486 px, more
    // than the designed 460 and less than the 768 allowed, so the window starts at x = 157.
    setGeometry((panel->width() - width) / 2, (panel->height() - kHeight) / 2, width, kHeight);
    title->setLimit(width - 2 * kKeyLeft, kRowTop - 12);
    // Only now is the width known; where the panel capped it, this keeps long actions inside the
    // window.
    for (platform::Label* action : lblActions)
        action->setLimit(width - kKeyLeft - kActionLeft, kRow);
    btnClose = new platform::Button(this, text::tr("Zavřít"));
    btnClose->setGeometry(width - 16 - 75, kHeight - 12 - 25, 75, 25);
    setTabOrder({btnClose});
}

std::string KeysHelp::spoken() const
{
    std::string said(text::tr("Klávesy"));
    // The full stop before each row parts it from the one before: "Klávesy. Mezerník: Start,
    // Pauza, Pokračovat. Tečka: …" in Czech.
    for (const auto& [key, action] : kKeys)
        said += ". " + text::format(text::tr("{key}: {action}"), {{"key", text::tr(key)}, {"action", text::tr(action)}});
    return said;
}
