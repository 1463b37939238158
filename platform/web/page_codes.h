// What the page script and the program tell each other, by number. The build
// reads the numbers from this file into page.js's constants (page_codes.py),
// so both sides name them and neither repeats them.
#pragma once

namespace platform::web {

// What the page reports to an element.
enum class Event : int {
    Change = 1,       // a slider's new position (arg)
    Click = 2,        // a button; a pressable image by a key or a screen reader
    Toggle = 3,       // a check box's new state (arg: 1 checked)
    PointerMove = 4,  // over an image
    PointerLeave = 5,
    LeftRelease = 6,  // arg: 1 when released inside
    Activate = 7,     // a window shown or focused
    Resize = 8,       // the backdrop with the browser window
    Rescale = 9,      // the screen's pixels per designed pixel changed
    Timer = 10,
    Copied = 11,      // the clipboard took the text (arg: 1) or the browser refused (0)
    RowsWanted = 12,  // a table shows rows from arg on, not yet given
    Selected = 13,    // a table's selection changed (arg: its first row, -1 for none)
    CopyKey = 14,     // Ctrl+C (Cmd+C) in a table
};

// The keys a window takes whatever has the focus (platform::Key, in order).
enum class KeyCode : int {
    Space = 1,
    FullStop = 2,
    M = 3,
    T = 4,
    Help = 5,  // "?" or F1
    Escape = 6,
};

// What a control tells screen readers.
enum class Accessible : int {
    Name = 1,
    Description = 2,
    Role = 3,
    Hidden = 4,  // shown only, not read
};

}  // namespace platform::web
