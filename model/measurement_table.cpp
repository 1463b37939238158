#include "measurement_table.h"

#include "readout_format.h"

#include <array>

namespace model {

std::vector<TableRow> tableRows(const std::vector<Flight>& flights)
{
    std::vector<TableRow> rows;
    for (const Flight& f : flights) {
        f.forEachMark([&](std::size_t, const BodyState& s, MarkKind kind) {
            if (kind == MarkKind::Tenth || kind == MarkKind::Second)
                rows.push_back({f.colourIndex(), s});
        });
    }
    return rows;
}

std::string_view colourName(int colourIndex)
{
    static constexpr std::array<std::string_view, 3> kNames = {"oranžová", "cihlová", "modrá"};
    return colourIndex >= 0 && colourIndex < 3 ? kNames[static_cast<std::size_t>(colourIndex)] : "";
}

std::string rowCount(std::size_t rows)
{
    const char* noun = rows == 1 ? "řádek" : rows >= 2 && rows <= 4 ? "řádky" : "řádků";
    return std::to_string(rows) + " " + noun;
}

std::string tableValue(double v, char32_t decimalSeparator) { return formatFixed(v, 2, decimalSeparator); }

namespace {

// No field holds a separator, a quote or a line break (numbers, the fixed
// words), so none is quoted.
std::string text(std::span<const TableRow> rows, char32_t decimalSeparator, char separator, std::string_view lineEnd)
{
    std::string out;
    auto line = [&](const std::array<std::string, 6>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += separator;
            out += fields[i];
        }
        out += lineEnd;
    };
    std::array<std::string, 6> headings;
    for (std::size_t i = 0; i < headings.size(); ++i)
        headings[i] = kTableHeadings[i];
    line(headings);
    for (const TableRow& r : rows) {
        const BodyState& s = r.state;
        line({std::string(colourName(r.colourIndex)), tableValue(s.t, decimalSeparator),
              tableValue(s.x, decimalSeparator), tableValue(s.y, decimalSeparator), tableValue(s.vx, decimalSeparator),
              tableValue(s.vy, decimalSeparator)});
    }
    return out;
}

}  // namespace

std::string clipboardText(std::span<const TableRow> rows, char32_t decimalSeparator)
{
    return text(rows, decimalSeparator, '\t', "\n");
}

std::string csvText(std::span<const TableRow> rows, char32_t decimalSeparator)
{
    return "\xEF\xBB\xBF" + text(rows, decimalSeparator, decimalSeparator == U',' ? ';' : ',', "\r\n");
}

}  // namespace model
