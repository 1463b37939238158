// The controls the panel is made of. Texts are UTF-8. Pictures drawn pixel by
// pixel (the plot, the overlay) give a model surface; the rest are the
// toolkit's own controls, so keyboard, touch and screen readers work natively.
#pragma once

#include "model/palette.h"
#include "platform/window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A picture from the program's resources; copies share it.
class Bitmap {
public:
    struct Native;

    Bitmap() = default;
    explicit Bitmap(std::shared_ptr<const Native> native) : native_(std::move(native)) {}

    int width() const;
    int height() const;
    const Native* native() const { return native_.get(); }

private:
    std::shared_ptr<const Native> native_;
};

// A text that sizes itself to its text unless told not to, filled with its
// window's colour unless transparent.
class Label : public Control {
public:
    explicit Label(Window* owner);

    std::string text() const;
    void setText(std::string_view utf8);
    // Off, a new text is only shown: a screen reader is told of no change
    // (on the page it does not see the label) until it is on again and
    // reads what is shown then. For values that change at every tick, which
    // would flood a screen reader.
    void setChangesSpoken(bool on);
    void setTransparent(bool on);
    void setAutoSize(bool on);
    // The box a text sizing itself may take at most (a height of one line
    // or less: one line). A longer text is fitted into it, smaller and then
    // on more lines, rather than reaching a neighbour; 0 × 0: no limit.
    void setLimit(int width, int height);
    // The character height in pixels, as designed layouts give it.
    void setFontPixels(std::string_view family, int pixels, bool bold = false);
    // The size in points, following the screen's resolution.
    void setFontPoints(std::string_view family, int points);
};

// A picture, or a drawing surface the size of the control.
class Image : public Control {
public:
    explicit Image(Window* owner);

    void setPicture(const Bitmap& picture);
    const Bitmap& picture() const { return picture_; }

    // The drawing surface, created on first use at the control's size.
    model::Surface& canvas();
    // Shows what was drawn on the surface since the last call.
    void flush();
    // At a new scale of the screen the surface is drawn again by this, on
    // itself (not shown until the back end shows it), rather than from a
    // record of all that was drawn on it.
    void drawAgainBy(std::function<void()> draw);
    // Pixels of this colour on the surface show what lies beneath.
    void setTransparentColour(model::Colour colour);

    // Reports the pointer's moves as well as its presses.
    void setTracksPointer(bool on);
    // In the tab order: Space, Enter and a screen reader's press activate it.
    void setPressable();

    std::function<void()> onClick;

    // Told by the back end, through the application's dispatcher. A left
    // release inside the control is a click.
    virtual void pointerMoved() {}
    virtual void pointerLeft() {}
    virtual void leftReleased(bool inside);
    // Pressed from the keyboard or by a screen reader: a click.
    virtual void activated();

private:
    Bitmap picture_;
};

// A filled circle with a 1-px outline inside the control's rectangle.
class Shape : public Control {
public:
    Shape(Window* owner, model::Colour fill, model::Colour outline);
};

enum class Orientation { Horizontal, Vertical };

// A slider as a desktop track bar behaves: a vertical one has its minimum at
// the top; keys step by one, Page keys and a press beside the thumb by the
// page size; tick marks below or to the right.
class TrackBar : public Control {
public:
    TrackBar(Window* owner, Orientation orientation, int min, int max, int position, int tickEvery,
             int pageSize);

    // What a screen reader hears: the value the position stands for, as a
    // number within the range (so no change sounds like the last one), and
    // in words, as the panel shows it.
    void setSpokenRange(double min, double max, double step);
    void setSpokenValue(double value, std::string_view utf8);

    // The new position, whenever it changes.
    std::function<void(int position)> onChange;
};

// A push button; Space, Return and Enter click the focused one. A text too
// long for a button or a check box is fitted into its box, smaller and then
// on more lines.
class Button : public Control {
public:
    Button(Window* owner, std::string_view utf8);

    void setText(std::string_view utf8);
    // One of a group that switches what is shown: the pressed one is shown
    // and said pressed, the others not.
    void setPressed(bool on);

    std::function<void()> onClick;
};

// Unchecked at first; its state follows the user's clicks and keys.
class CheckBox : public Control {
public:
    CheckBox(Window* owner, std::string_view utf8);

    void setText(std::string_view utf8);
    // Wider than its box, up to this width, where its text would otherwise
    // be smaller or on more lines: the room beside it up to a neighbour.
    void setWidthLimit(int width);

    // Checked or not as the program says, without telling onChange.
    void setChecked(bool on);

    // The new state, whenever the user changes it.
    std::function<void(bool checked)> onChange;
};

// Rows under headings, the first column a colour with its word for a screen
// reader, or the flight's mark in its colour where the marks tell the
// flights apart. Only the rows in view are made, each asked of rowAt when it comes
// into view, so a table of any length takes the room of a screenful. Rows
// are added at the end, or all taken away; while the last row is in view the
// table follows newly added rows, unless the user scrolled away from them.
class Table : public Control {
public:
    struct Row {
        model::Colour colour;
        std::optional<model::MarkShape> mark;  // none: the colour fills the cell
        std::string colourName;
        std::vector<std::string> cells;  // the columns after the colour's
    };

    Table(Window* owner, const std::vector<std::string>& headings);

    void setRowCount(std::size_t rows);

    std::function<Row(std::size_t row)> rowAt;
    // The rows selected, in order, whenever the user changes them (none when
    // the rows are taken away).
    std::function<void(const std::vector<std::size_t>& rows)> onSelect;
    // Ctrl+C (Cmd+C) in the table.
    std::function<void()> onCopy;
};

// A drawing surface shown with one colour as transparent, floating over the
// other graphic controls of its window and moved about freely; a flush
// repaints only the old and new places of what is drawn on it.
class Overlay : public Component {
public:
    struct Native;

    Overlay(Window* owner, int left, int top, int width, int height, model::Colour transparent);
    ~Overlay() override;

    model::Surface& canvas();
    void setTransparentColour(model::Colour colour);

    int x() const;
    int y() const;
    int width() const;
    int height() const;
    // Places far off are held at the edge of what the toolkit can represent.
    void move(int left, int top);
    void setVisible(bool on);
    bool isHidden() const;

    // Shows what was drawn since the last flush, at the current place.
    void flush();

    Native& native() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
};

}  // namespace platform
