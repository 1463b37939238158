// The flights' table for a spreadsheet: copied to the clipboard, or saved as
// a CSV file, and what happened said to a screen reader.
#pragma once

#include "model/run.h"
#include "platform/window.h"

class MeasurementLink;

class TableExport {
public:
    TableExport(platform::Window& panel, const model::Run& run, const MeasurementLink& measurement);

    // The rows selected in the measurement panel's table, else every mark of
    // every flight shown; with no flight the headings alone, and said so.
    void copy();
    void save();

private:
    platform::Window& panel_;  // says what happened
    const model::Run& run_;
    const MeasurementLink& measurement_;
};
