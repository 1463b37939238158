/*
 * Turns the run's flights into text for a spreadsheet and hands it to the clipboard or to a file
 * dialogue. Both ways take the decimal separator, the language and the palette's colour names as
 * they are at the moment of the call. The outcome arrives in a callback, which has the panel
 * announce a success; a failed save opens a warning instead. The callbacks use this object, so it
 * must still exist when they run.
 */
#include "table_export.h"

#include "model/measurement_table.h"
#include "platform/system.h"
#include "text/catalogue.h"
#include "ui/measurement_link.h"
#include "ui/table_words.h"

#include <string>
#include <vector>


namespace {

// No default label, so a compiler can point out an enumerator added later. None and WriteFailed
// leave the switch for the general wording at the end.
std::string_view problemWords(platform::SavedFile::Problem problem)
{
    using Problem = platform::SavedFile::Problem;
    switch (problem) {
    case Problem::FolderMissing: return text::tr("složka neexistuje");
    case Problem::NotWritable: return text::tr("do složky nebo souboru nelze zapisovat");
    case Problem::DiskFull: return text::tr("na disku není dost místa");
    case Problem::None:
    case Problem::WriteFailed: break;
    }
    return text::tr("zápis se nezdařil");
}

}  // namespace

// Keeps references only: the panel, the run and the measurement link must outlive this object.
TableExport::TableExport(platform::Window& panel, const model::Run& run, const MeasurementLink& measurement)
    : panel_(panel), run_(run), measurement_(measurement)
{
}

void TableExport::copy()
{
    const std::vector<model::TableRow> selected = measurement_.selectedRows();
    // Counts what will be copied: with three rows selected 3, with nothing selected the rows of
    // all flights shown, which may be 0.
    const std::size_t count = selected.empty() ? model::tableRowCount(run_.flights()) : selected.size();
    // Worded before the copy and captured by value, so the callback tells of the rows copied here
    // even if the selection or the flights have changed by then.
    const std::string said =
        count == 0 ? std::string(text::tr("Tabulka je prázdná: zkopírováno jen záhlaví"))
                   : text::format(text::trn("Zkopírováno do schránky: {n} řádek", "Zkopírováno do schránky: {n} řádků", count),
                                  {{"n", count}});
    const char32_t separator = platform::DecimalSeparator::current();
    const model::TableWords words = tableWords(run_.palette());
    platform::copyToClipboard(selected.empty() ? model::clipboardTextOfFlights(run_.flights(), separator, words)
                                               : model::clipboardText(selected, separator, words),
                              text::tr("Prohlížeč nedovolil zápis do schránky. Tabulka je označená: "
                                       "zkopírujte ji klávesami Ctrl+C (na Macu Cmd+C)."),
                              [this, said](bool copied) {
                                  // A refused copy is not announced here; the text for that case
                                  // was handed over with the call.
                                  if (copied)
                                      panel_.announce(said);
                              });
    platform::giveBackFreedMemory();  // the text is gone; the clipboard keeps a copy of its own
}

void TableExport::save()
{
    // The file takes the rows of all flights, whatever is selected. The count is taken together
    // with the text and captured by value, so the number announced matches what was written.
    const std::size_t count = model::tableRowCount(run_.flights());
    // Owns both the file dialogue and a later warning; the callback keeps the bare pointer, so
    // this window has to last until then.
    platform::Window* over = &measurement_.dialogueOwner();
    platform::saveFile(*over, text::tr("Uložit CSV"), text::trc("název souboru", "kinovra-mereni.csv"),
                       model::csvTextOfFlights(run_.flights(), platform::DecimalSeparator::current(),
                                               tableWords(run_.palette())),
                       [this, over, empty = count == 0, count](const platform::SavedFile& saved) {
                           using Outcome = platform::SavedFile::Outcome;
                           // An outcome other than Saved or Failed ends without a word.
                           if (saved.outcome == Outcome::Saved)
                               panel_.announce(
                                   empty ? text::format(text::tr("Tabulka je prázdná: uloženo jen záhlaví, soubor {path}"),
                                                        {{"path", saved.path}})
                                         : text::format(text::trn("Uloženo: {n} řádek, soubor {path}",
                                                                  "Uloženo: {n} řádků, soubor {path}", count),
                                                        {{"n", count}, {"path", saved.path}}));
                           else if (saved.outcome == Outcome::Failed)
                               platform::showWarning(*over, text::tr("Uložit CSV"),
                                                     text::format(text::tr("Soubor „{path}“ nelze uložit: {why} ({system}).\n"
                                                                           "Hodnoty zůstávají v programu, zkuste jiné místo."),
                                                                  {{"path", saved.path},
                                                                   {"why", problemWords(saved.problem)},
                                                                   {"system", saved.systemWords}}));
                       });
    platform::giveBackFreedMemory();  // the file's bytes are gone
}
