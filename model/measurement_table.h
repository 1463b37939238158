// The measurement table: a row at every tenth of a second of the clock of
// every flight the plot shows, and the table as text for a spreadsheet, the
// clipboard's tab-separated text or a CSV file.
#pragma once

#include "flight.h"
#include "palette.h"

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

// A trail colour as designed, as the table names it, for the eye and a
// screen reader.
std::string_view colourName(int colourIndex);

// The columns' names, which both texts and the table's headings use.
inline constexpr std::string_view kTableHeadings[] = {"barva", "t [s]", "x [m]", "y [m]", "vx [m/s]", "vy [m/s]"};

// "1 řádek", "3 řádky", "21 řádků": a count of rows as Czech says it.
std::string rowCount(std::size_t rows);

// A value as the table shows it: the readouts' two decimals and the
// locale's decimal separator, at any magnitude.
std::string tableValue(double v, char32_t decimalSeparator);

// The texts name the colours as the palette the table is shown in does.

// Tab-separated, a line per row after the headings, as a spreadsheet takes
// pasted text.
std::string clipboardText(std::span<const TableRow> rows, char32_t decimalSeparator,
                          const Palette& palette = kDesignedPalette);

// RFC 4180 with a UTF-8 byte-order mark, so that spreadsheets read the
// Czech headings right; the fields separated by semicolons where the decimal
// separator is a comma, otherwise by commas; lines ended by CR LF.
std::string csvText(std::span<const TableRow> rows, char32_t decimalSeparator,
                    const Palette& palette = kDesignedPalette);

// The texts of all the flights' rows, written straight from the flights: a
// long table's rows are not held a second time beside its text.
std::string clipboardTextOfFlights(const std::vector<Flight>& flights, char32_t decimalSeparator,
                                   const Palette& palette = kDesignedPalette);
std::string csvTextOfFlights(const std::vector<Flight>& flights, char32_t decimalSeparator,
                             const Palette& palette = kDesignedPalette);

}  // namespace model
