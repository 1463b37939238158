// The panel's designed controls, made from one table of their kinds, places,
// sizes, texts, fonts and handlers. The table's order is their stacking,
// lowest first, with the windowed controls after every graphic one.
#pragma once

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

// The designed controls made on the panel in their order, their handlers
// wired, and the panel's designed members pointing at them.
// The speed slider's first position.
inline constexpr int kSpeedStart = 1;

void makePanelControls(TfrmMain& panel);
// The designed texts of the labels, buttons and check boxes again, in the
// language now in use.
void showPanelTexts(TfrmMain& panel);
// The subscripts after their headings' texts, as long as these are in the
// language shown; again whenever a heading's text changes.
void placeSubscripts(TfrmMain& panel);
