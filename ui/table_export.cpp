#include "table_export.h"

#include "model/measurement_table.h"
#include "platform/system.h"
#include "ui/measurement_link.h"

#include <string>
#include <vector>

namespace {
constexpr const char* kCsvName = "kinovra-mereni.csv";
}  // namespace

TableExport::TableExport(platform::Window& panel, const model::Run& run, const MeasurementLink& measurement)
    : panel_(panel), run_(run), measurement_(measurement)
{
}

void TableExport::copy()
{
    const std::vector<model::TableRow> selected = measurement_.selectedRows();
    const std::size_t count = selected.empty() ? model::tableRowCount(run_.flights()) : selected.size();
    const std::string said = count == 0 ? "Tabulka je prázdná: zkopírováno jen záhlaví"
                                        : "Zkopírováno do schránky: " + model::rowCount(count);
    const char32_t separator = platform::DecimalSeparator::current();
    platform::copyToClipboard(selected.empty() ? model::clipboardTextOfFlights(run_.flights(), separator, run_.palette())
                                               : model::clipboardText(selected, separator, run_.palette()),
                              "Prohlížeč nedovolil zápis do schránky. Tabulka je označená: zkopírujte ji klávesami "
                              "Ctrl+C (na Macu Cmd+C).",
                              [this, said](bool copied) {
                                  if (copied)
                                      panel_.announce(said);
                              });
    platform::giveBackFreedMemory();  // the text is gone; the clipboard keeps a copy of its own
}

void TableExport::save()
{
    const std::size_t count = model::tableRowCount(run_.flights());
    platform::Window* over = &measurement_.dialogueOwner();
    platform::saveFile(*over, "Uložit CSV", kCsvName,
                       model::csvTextOfFlights(run_.flights(), platform::DecimalSeparator::current(), run_.palette()),
                       [this, over, empty = count == 0, count](const platform::SavedFile& saved) {
                           using Outcome = platform::SavedFile::Outcome;
                           if (saved.outcome == Outcome::Saved)
                               panel_.announce((empty ? std::string("Tabulka je prázdná: uloženo jen záhlaví, ")
                                                      : "Uloženo: " + model::rowCount(count) + ", ") +
                                               "soubor " + saved.path);
                           else if (saved.outcome == Outcome::Failed)
                               platform::showWarning(*over, "Uložit CSV",
                                                     "Soubor „" + saved.path + "“ nelze uložit: " + saved.reason +
                                                         ".\nHodnoty zůstávají v programu, zkuste jiné místo.");
                       });
    platform::giveBackFreedMemory();  // the file's bytes are gone
}
