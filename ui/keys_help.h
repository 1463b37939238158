// The list of the program's keys, in Czech: a window lying on the panel,
// opened and closed by "?" or F1, closed by Esc or its own button.
#pragma once

#include "platform/controls.h"

#include <string>
#include <vector>

class KeysHelp : public platform::Window {
public:
    explicit KeysHelp(platform::Window* panel);

    // The whole list as one text, for a screen reader to say.
    std::string spoken() const;

    platform::Button* btnClose;
    std::vector<platform::Label*> lblKeys;
    std::vector<platform::Label*> lblActions;
};
