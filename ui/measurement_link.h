// The simulation panel's side of the measurement panel: made when first
// opened, its buttons and options wired to the panel, and the run's instant
// and flights shown in it while it is open.
#pragma once

#include "model/measurement_table.h"
#include "model/run.h"
#include "platform/window.h"

#include <functional>
#include <memory>
#include <vector>

class MeasurementPanel;

class MeasurementLink {
public:
    // What the measurement panel's buttons, check boxes and keys ask of the panel.
    struct Actions {
        std::function<void()> step;
        std::function<void()> copy;
        std::function<void()> save;
        std::function<void(bool on)> marks;
        std::function<void(bool on)> colourBlindPalette;
        std::function<bool(platform::Key)> key;
        // Opened (with it) or closed (nothing), for whoever places it.
        std::function<void(platform::Window* opened)> opened;
    };

    MeasurementLink(platform::Window& panel, const model::Run& run, Actions actions);
    ~MeasurementLink();

    // Once it has been opened; nothing before.
    MeasurementPanel* measurement() const { return measurement_; }
    bool isOpen() const;
    // Opens it with the marks as they are, or closes it, and says which.
    void toggle(bool marksShown);
    // Made again in the language now in use, open or closed and showing the
    // table or the graphs as it was, its options kept.
    void showTextsAgain(bool marksShown);
    // The run's last instant and its flights, if it is open.
    void showInstant();
    void showMarks(bool on);
    // Its colours follow; what it showed is drawn anew.
    void showColourBlindPalette(bool on);
    // The rows selected in its table while it is open; none otherwise.
    std::vector<model::TableRow> selectedRows() const;
    // What a dialogue about the table opens over: the measurement panel once made.
    platform::Window& dialogueOwner() const;
    // A flight pauses by itself at the tick it leaves the plot.
    bool stopAtEdge() const { return stopAtEdge_; }

private:
    void make();
    void open(bool marksShown);

    platform::Window& panel_;
    const model::Run& run_;
    Actions actions_;
    bool stopAtEdge_ = false;
    MeasurementPanel* measurement_ = nullptr;
    std::unique_ptr<MeasurementPanel> own_;  // when the panel has no owner to keep it
};
