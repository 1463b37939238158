// The measurement table: a row at every tenth of a second of the clock of
// every flight the plot shows, and the table as text for a spreadsheet, the
// clipboard's tab-separated text or a CSV file.
#pragma once

#include "flight.h"
#include "palette.h"

#include <array>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

struct TableRow {
    int colourIndex = 0;  // the flight's
    BodyState state;
};

// Oldest flight first, each in the order of its ticks: those at a tenth's or
// a second's mark.
std::vector<TableRow> tableRows(const std::vector<Flight>& flights);
// Their number, without making them.
std::size_t tableRowCount(const std::vector<Flight>& flights);

// The columns: the flight's colour, then t, x, y, vx and vy.
inline constexpr std::size_t kTableColumns = 6;

// The words of the texts, in the language they are shown in: the columns'
// headings, and each flight's colour by its colour index in the palette the
// table is shown in.
struct TableWords {
    std::array<std::string, kTableColumns> headings;
    std::array<std::string, Palette::kFlights> colours;
};

// A value as the table shows it: the readouts' two decimals and the
// locale's decimal separator, at any magnitude.
std::string tableValue(double v, char32_t decimalSeparator);

// Tab-separated, a line per row after the headings, as a spreadsheet takes
// pasted text.
std::string clipboardText(std::span<const TableRow> rows, char32_t decimalSeparator, const TableWords& words);

// RFC 4180 with a UTF-8 byte-order mark, so that spreadsheets read the
// headings' letters right; the fields separated by semicolons where the
// decimal separator is a comma, otherwise by commas; lines ended by CR LF.
std::string csvText(std::span<const TableRow> rows, char32_t decimalSeparator, const TableWords& words);

// The texts of all the flights' rows, written straight from the flights: a
// long table's rows are not held a second time beside its text.
std::string clipboardTextOfFlights(const std::vector<Flight>& flights, char32_t decimalSeparator,
                                   const TableWords& words);
std::string csvTextOfFlights(const std::vector<Flight>& flights, char32_t decimalSeparator, const TableWords& words);

}  // namespace model
