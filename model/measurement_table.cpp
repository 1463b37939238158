#include "measurement_table.h"

#include "palette.h"
#include "readout_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace model {

namespace {

// f(row) for every row of the flights, oldest flight first.
template <typename F>
void forEachRow(const std::vector<Flight>& flights, F&& f)
{
    for (const Flight& flight : flights) {
        flight.forEachMark([&](std::size_t, const BodyState& s, MarkKind kind) {
            if (kind == MarkKind::Tenth || kind == MarkKind::Second)
                f(TableRow{flight.colourIndex(), s});
        });
    }
}

template <typename F>
void forEachRow(std::span<const TableRow> rows, F&& f)
{
    for (const TableRow& r : rows)
        f(r);
}

}  // namespace

std::vector<TableRow> tableRows(const std::vector<Flight>& flights)
{
    std::vector<TableRow> rows;
    rows.reserve(tableRowCount(flights));
    forEachRow(flights, [&](const TableRow& r) { rows.push_back(r); });
    return rows;
}

std::size_t tableRowCount(const std::vector<Flight>& flights)
{
    std::size_t rows = 0;
    for (const Flight& f : flights)
        rows += tenthsIn(f.ticks(), ticksPerTenth(f.step()));
    return rows;
}

std::string tableValue(double v, char32_t decimalSeparator) { return formatFixed(v, 2, decimalSeparator); }

namespace {

struct TextFormat {
    char32_t decimalSeparator;
    char separator;
    std::string_view lineEnd;
    const TableWords& words;
};

// A word as a field: quoted, its quotes doubled, if it holds a separator, a
// quote or a line break (a translation may), else as it stands.
std::string field(std::string_view word, char separator)
{
    if (word.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(word);
    std::string quoted = "\"";
    for (char c : word) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

// A row's values in the columns' order after the colour.
std::array<double, 5> values(const BodyState& s) { return {s.t, s.x, s.y, s.vx, s.vy}; }

// An upper bound of the text's length: each column as wide as its largest
// magnitude with a sign. Found by a pass over the rows without formatting
// them, so that the text is made once at its size: grown by doubling, a long
// table's text was copied as it grew and took up to three times its size.
template <typename Rows>
std::size_t textRoom(const Rows& rows, const TextFormat& format, std::size_t headings,
                     const std::array<std::string, Palette::kFlights>& colours)
{
    std::size_t count = 0, colour = 0;
    std::array<double, 5> largest{};
    std::array<bool, 5> negative{}, notFinite{};
    forEachRow(rows, [&](const TableRow& r) {
        ++count;
        colour = std::max(colour, colours[static_cast<std::size_t>(r.colourIndex)].size());
        const std::array<double, 5> v = values(r.state);
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!std::isfinite(v[i]))
                notFinite[i] = true;
            else
                largest[i] = std::max(largest[i], std::fabs(v[i]));
            negative[i] = negative[i] || v[i] < 0;
        }
    });
    std::size_t line = colour + largest.size() + format.lineEnd.size();  // a separator before each value
    for (std::size_t i = 0; i < largest.size(); ++i)
        line += std::max<std::size_t>(tableValue(largest[i], format.decimalSeparator).size() + (negative[i] ? 1 : 0),
                                      notFinite[i] ? 4 : 0);  // "-INF", "NAN"
    return headings + count * line;
}

// The numbers hold no separator, quote or line break, so only the words may
// be quoted.
template <typename Rows>
std::string text(const Rows& rows, const TextFormat& format, std::string_view prefix)
{
    std::string headings(prefix);
    for (std::size_t i = 0; i < kTableColumns; ++i) {
        if (i > 0)
            headings += format.separator;
        headings += field(format.words.headings[i], format.separator);
    }
    headings += format.lineEnd;
    std::array<std::string, Palette::kFlights> colours;
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = field(format.words.colours[i], format.separator);
    std::string out;
    out.reserve(textRoom(rows, format, headings.size(), colours));
    out += headings;
    forEachRow(rows, [&](const TableRow& r) {
        out += colours[static_cast<std::size_t>(r.colourIndex)];
        for (double v : values(r.state)) {
            out += format.separator;
            out += tableValue(v, format.decimalSeparator);
        }
        out += format.lineEnd;
    });
    return out;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

TextFormat clipboardFormat(char32_t decimalSeparator, const TableWords& words)
{
    return {decimalSeparator, '\t', "\n", words};
}
TextFormat csvFormat(char32_t decimalSeparator, const TableWords& words)
{
    return {decimalSeparator, decimalSeparator == U',' ? ';' : ',', "\r\n", words};
}

}  // namespace

std::string clipboardText(std::span<const TableRow> rows, char32_t decimalSeparator, const TableWords& words)
{
    return text(rows, clipboardFormat(decimalSeparator, words), {});
}

std::string csvText(std::span<const TableRow> rows, char32_t decimalSeparator, const TableWords& words)
{
    return text(rows, csvFormat(decimalSeparator, words), kByteOrderMark);
}

std::string clipboardTextOfFlights(const std::vector<Flight>& flights, char32_t decimalSeparator,
                                   const TableWords& words)
{
    return text(flights, clipboardFormat(decimalSeparator, words), {});
}

std::string csvTextOfFlights(const std::vector<Flight>& flights, char32_t decimalSeparator, const TableWords& words)
{
    return text(flights, csvFormat(decimalSeparator, words), kByteOrderMark);
}

}  // namespace model
