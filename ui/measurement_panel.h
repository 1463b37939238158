// The measurement panel ("Měření"): one step, the time marks, the values of
// the body's instant, and the table of values or the graphs of the flights
// shown, and the lab's options. Not part of the designed panel: a panel
// beside it on the backdrop, closed until asked for, laid out for the size
// it is given.
#pragma once

#include "model/flight.h"
#include "model/measurement_table.h"
#include "model/palette.h"
#include "model/surface.h"
#include "platform/controls.h"
#include "ui/measurement_graphs.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MeasurementPanel : public platform::Window {
public:
    // The table's six columns whole at the panel's font.
    static constexpr int kMinWidth = 360;   // px
    static constexpr int kMinHeight = 420;  // px

    explicit MeasurementPanel(platform::Window* owner);

    // The instant shown: t, x, y, vx, vy and |v| in the flight's colour; the
    // clock with three decimals where a tick is a thousandth of a second.
    // While the flight runs the values change on screen only: told at every
    // tick, a screen reader falls behind (and misses what the run says).
    void showInstant(const model::BodyState& s, model::Colour flightColour, bool slowClock, bool running);
    // Nothing shown before a flight's first tick.
    void clearInstant();
    // The check box as the marks are, whoever switched them.
    void showMarks(bool on);
    // The flights the plot shows, the newest one's last tick just made.
    void showFlights(const std::vector<model::Flight>& flights, const std::optional<model::BodyState>& newest,
                     bool running);
    // Closed, it was not shown what changed.
    void forgetFlights();
    // The table's rows the user selected, oldest first; none when nothing is.
    std::vector<model::TableRow> selectedRows() const;
    // The table or the graphs below the buttons.
    void showTable(bool on);
    // The check boxes as the options are, whoever switched them; the table's
    // rows in the palette's colours and names from the next flights shown.
    void showColourBlindPalette(bool on);
    void showStopAtEdge(bool on);

    // Told when Krok, Kopírovat or Uložit CSV is pressed, the check box
    // changes, and a key of the panel's own is pressed here (Esc closes this
    // window first).
    std::function<void()> OnStep;
    std::function<void()> OnCopy;
    std::function<void()> OnSave;
    std::function<void(bool on)> OnMarks;
    std::function<void(bool on)> OnColourBlindPalette;
    std::function<void(bool on)> OnStopAtEdge;
    // Its own close control pressed (closing it otherwise is onClose's).
    std::function<void()> OnCloseClicked;
    std::function<bool(platform::Key)> OnKey;

    platform::Label* lblTitle;
    platform::Button* btnClose;
    platform::Button* btnStep;
    platform::CheckBox* chbMarks;
    platform::CheckBox* chbColourBlind;
    platform::CheckBox* chbStopAtEdge;
    platform::Label* lblInstant;
    platform::Image* imgColour;  // the flight's colour, beside its values
    // t, x, y, vx, vy, |v|.
    std::array<platform::Label*, 6> lblValues{};
    platform::Button* btnCopy;
    platform::Button* btnSave;
    // Which of the two is shown below them.
    platform::Button* btnTable;
    platform::Button* btnGraphs;
    platform::Table* tblValues;
    std::unique_ptr<MeasurementGraphs> graphs;

private:
    // Everything where the panel's size puts it.
    void placeControls();
    void paintColour(model::Colour c);
    void speakChanges(bool on);

    void showRows(const std::vector<model::Flight>& flights, MeasurementGraphs::Change change,
                  const std::optional<model::BodyState>& newest);

    model::Colour shownColour_ = 0xFFFFFFFF;  // none yet
    const model::Palette* palette_ = &model::kDesignedPalette;
    // The table's rows: a row takes less room than its texts, made only when in view.
    std::vector<model::TableRow> rows_;
    std::vector<std::size_t> selected_;
    bool changesSpoken_ = true;
};
