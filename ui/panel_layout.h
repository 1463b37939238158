// The panel's designed controls as data: the kind, place, size, text, font and
// handler of each, in the order they are made. That order is their stacking,
// lowest first, and the windowed controls come after every graphic one.
#pragma once

#include <span>
#include <variant>

namespace platform {
class Button;
class CheckBox;
class Image;
class Label;
class Overlay;
class Shape;
class TrackBar;
}  // namespace platform
class THoverImage;
class TfrmMain;

// A designed label font: family, character height in px, weight.
struct LabelFont {
    const char* family = nullptr;
    int pixels = 0;
    bool bold = false;
};
inline constexpr LabelFont kHeading{"Arial", 13, true};
inline constexpr LabelFont kReadout{"Arial", 13, false};
inline constexpr LabelFont kSubscript{"Arial", 11, false};
inline constexpr LabelFont kSmall{"Arial", 8, false};
inline constexpr LabelFont kSymbol{"MS Sans Serif", 12, false};
inline constexpr LabelFont kWindowFont{"MS Sans Serif", 11, false};

struct PanelControl {
    // The designed member that points at the control; its type is the control's kind.
    std::variant<platform::Image* TfrmMain::*, platform::Shape* TfrmMain::*, platform::Label* TfrmMain::*,
                 platform::Overlay* TfrmMain::*, platform::TrackBar* TfrmMain::*, platform::Button* TfrmMain::*,
                 THoverImage* TfrmMain::*, platform::CheckBox* TfrmMain::*>
        member;
    int left = 0;    // px
    int top = 0;     // px
    int width = 0;   // px; a label is as large as its text
    int height = 0;  // px; a slider taller than wide is vertical
    const char* text = nullptr;  // a label's, button's or check box's text; a picture's resource
    LabelFont font{};
    bool transparent = false;   // a label over the plot's lines
    bool shown = true;
    bool enabled = true;
    bool fitsPicture = false;   // a picture as large as its resource
    bool setsSpeed = false;     // the speed slider, not a parameter's
    void (TfrmMain::*onClick)() = nullptr;  // a clickable picture also shows a pointing hand
    void (TfrmMain::*onPosition)(int) = nullptr;
    void (TfrmMain::*onCheck)(bool) = nullptr;
};

// The designed controls, lowest first.
std::span<const PanelControl> panelControls();
