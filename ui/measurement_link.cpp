/*
 * Makes the measurement panel at the first toggle, hands its callbacks on to the given actions,
 * and pushes the run's state into it. toggle either opens the panel or closes it through the same
 * onClose the close control uses. open sets marks and palette, shows the window, then fills it by
 * showInstant, which does nothing while the panel is closed. measurement_ still points to the
 * panel while it is hidden; own_ holds that same panel when there is no backdrop.
 */
#include "measurement_link.h"

#include "text/catalogue.h"
#include "ui/measurement_panel.h"

#include <utility>

MeasurementLink::MeasurementLink(platform::Window& panel, const model::Run& run, Actions actions)
    : panel_(panel), run_(run), actions_(std::move(actions))
{
}

// Defined here, where MeasurementPanel is a complete type, since own_ must be able to delete it.
MeasurementLink::~MeasurementLink() = default;

bool MeasurementLink::isOpen() const { return measurement_ && !measurement_->isHidden(); }

// Beside the panel on its owner, the backdrop; a window of its own without one.
void MeasurementLink::make()
{
    measurement_ = new MeasurementPanel(panel_.owner());
    if (!panel_.owner())
        own_.reset(measurement_);
    measurement_->OnStep = actions_.step;
    measurement_->OnCopy = actions_.copy;
    measurement_->OnSave = actions_.save;
    measurement_->OnMarks = actions_.marks;
    measurement_->OnColourBlindPalette = actions_.colourBlindPalette;
    measurement_->OnStopAtEdge = [this](bool on) { stopAtEdge_ = on; };
    measurement_->OnKey = actions_.key;
    measurement_->onClose = [this] {
        measurement_->hide();
        if (actions_.opened)
            actions_.opened(nullptr);
    };
    // Said as M and Esc say it; the focus goes on to the next control.
    measurement_->OnCloseClicked = [this] {
        measurement_->onClose();
        panel_.announce(text::tr("Měření zavřeno"));
    };
}

void MeasurementLink::toggle(bool marksShown)
{
    if (!measurement_)
        make();
    if (!measurement_->isHidden()) {
        measurement_->onClose();
        if (!panel_.restoreFocus())
            panel_.focusFirstControl();
        panel_.announce(text::tr("Měření zavřeno"));
        return;
    }
    open(marksShown);
    panel_.announce(text::tr("Měření otevřeno"));
}

void MeasurementLink::open(bool marksShown)
{
    measurement_->showMarks(marksShown);
    measurement_->showColourBlindPalette(run_.colourBlind());
    measurement_->forgetFlights();
    // Has to come before showInstant, which returns at once while the panel is hidden.
    measurement_->show();
    showInstant();  // a paused flight's instant at once, not at its next tick
    if (actions_.opened)
        actions_.opened(measurement_);
}

void MeasurementLink::showTextsAgain(bool marksShown)
{
    if (!measurement_)
        return;
    // This and the next line read the old panel before it is deleted. The marks come from the
    // caller, and the edge option from stopAtEdge_, which outlives the panel.
    const bool wasOpen = isOpen();
    const bool tableShown = !measurement_->tblValues->isHidden();
    if (wasOpen && actions_.opened)
        actions_.opened(nullptr);  // whoever places it lets the old one go
    // Deleted in one place or the other: by own_ when it holds the panel, otherwise directly, as
    // the backdrop it was made on stays.
    if (own_)
        own_.reset();
    else
        delete measurement_;
    measurement_ = nullptr;
    make();
    measurement_->showTable(tableShown);
    measurement_->showStopAtEdge(stopAtEdge_);
    if (wasOpen)
        open(marksShown);
}

void MeasurementLink::showInstant()
{
    if (!isOpen())
        return;
    const bool running = run_.state() == model::RunState::Running;
    if (run_.lastTick())
        measurement_->showInstant(*run_.lastTick(), run_.trailColour(), run_.step() == model::kTimeStepSlow, running);
    else
        measurement_->clearInstant();
    measurement_->showFlights(run_.flights(), run_.lastTick(), running);
}

void MeasurementLink::showMarks(bool on)
{
    if (measurement_)
        measurement_->showMarks(on);
}

void MeasurementLink::showColourBlindPalette(bool on)
{
    // Nothing needs keeping before the panel exists: open takes the palette from run_.
    if (!measurement_)
        return;
    measurement_->showColourBlindPalette(on);
    measurement_->forgetFlights();  // the table's and the graphs' colours all differ
}

std::vector<model::TableRow> MeasurementLink::selectedRows() const
{
    return isOpen() ? measurement_->selectedRows() : std::vector<model::TableRow>{};
}

platform::Window& MeasurementLink::dialogueOwner() const
{
    return measurement_ ? static_cast<platform::Window&>(*measurement_) : panel_;
}
