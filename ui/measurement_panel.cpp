/*
 * Lays out and fills the measurement window: buttons and check boxes that pass clicks on through
 * callbacks, the values of one instant, and a switch between a table and the graphs. showInstant
 * writes the value lines and the colour swatch. showFlights lets the graphs work out what changed
 * since the last call and updates rows_ by their answer; the table gets its cells from rows_
 * through rowAt. Swatch and table share palette_, so both follow a new palette when they are next
 * drawn.
 */
#include "measurement_panel.h"

#include "model/colours.h"
#include "model/readout_format.h"
#include "model/run.h"
#include "model/vector2d.h"
#include "view/mark_shape.h"
#include "platform/system.h"
#include "text/catalogue.h"
#include "ui/table_words.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMargin = 8;     // px
constexpr int kLine = 20;      // px: a check box's or a value's line
constexpr int kSwatch = 12;    // px
constexpr int kSwatchMark = 8;  // px: a flight's mark in the swatch, its triangle reaching 2 px beyond
constexpr int kClose = 22;     // px: the close control, square
constexpr int kGap = 6;        // px between groups
constexpr int kOptionWidth = 184;  // px: the longest option's text and box

struct Quantity {
    const char* symbol;  // as shown
    const char* unit;
    const char* name;    // as a screen reader says it, in the context "veličina"
};
// The order is shared with lblValues and with the values array in showInstant: an entry moved here
// must move there too. The texts are only marked here and are translated where they are used, the
// name through trc with its context, the unit through tr.
constexpr std::array<Quantity, 6> kQuantities = {{
    {"t", text::marked("s"), text::markedc("veličina", "Čas")},
    {"x", text::marked("m"), text::markedc("veličina", "Poloha x")},
    {"y", text::marked("m"), text::markedc("veličina", "Poloha y")},
    {"vx", text::marked("m/s"), text::markedc("veličina", "Rychlost ve směru x")},
    {"vy", text::marked("m/s"), text::markedc("veličina", "Rychlost ve směru y")},
    {"|v|", text::marked("m/s"), text::markedc("veličina", "Velikost rychlosti")},
}};

// Shapes tell the flights apart only where the palette gives them different
// ones; the designed dots leave the colour to fill the cell as before.
bool marksTellApart(const model::Palette& palette)
{
    // One mark that differs from the first is enough. A palette with the same mark throughout
    // gives false, and swatch and table then show the colour alone.
    return std::any_of(palette.marks.begin(), palette.marks.end(),
                       [&](model::MarkShape m) { return m != palette.marks.front(); });
}

}  // namespace

MeasurementPanel::MeasurementPanel(platform::Window* owner) : platform::Window(owner, platform::Placement::BesideOwner)
{
    hide();
    setTitle(text::tr("Měření"));
    setAccessibleName(text::tr("Měření"));
    resize(kMinWidth, 600);
    setBackground(model::kWindowBackground);
    setFont("MS Sans Serif", 11);

    lblTitle = new platform::Label(this);
    lblTitle->setFontPixels("Arial", 13, true);
    lblTitle->setText(text::tr("Měření"));
    lblTitle->setAccessibleRole(platform::AccessibleRole::Decoration);  // the window's own name
    // Lying on the backdrop, it has no frame of its own to close it by.
    btnClose = new platform::Button(this, "×");
    btnClose->setAccessibleName(text::tr("Zavřít měření"));
    btnClose->setAccessibleDescription(text::tr("Zavře okno měření (klávesa M)"));
    btnClose->onClick = [this] {
        if (OnCloseClicked)
            OnCloseClicked();
        else if (onClose)
            onClose();
    };

    btnStep = new platform::Button(this, text::tr("Krok"));
    btnStep->setAccessibleDescription(text::tr("Posune pohyb o jeden krok a zastaví ho"));
    btnStep->onClick = [this] {
        if (OnStep)
            OnStep();
    };
    chbMarks = new platform::CheckBox(this, text::tr("Časové značky"));
    chbMarks->onChange = [this](bool on) {
        if (OnMarks)
            OnMarks(on);
    };
    chbColourBlind = new platform::CheckBox(this, text::tr("Barvy pro barvoslepé"));
    chbColourBlind->setAccessibleDescription(
        text::tr("Barvy letů a šipek rozlišitelné při poruchách barvocitu, lety i podle tvaru značek"));
    chbColourBlind->onChange = [this](bool on) {
        if (OnColourBlindPalette)
            OnColourBlindPalette(on);
    };
    chbStopAtEdge = new platform::CheckBox(this, text::tr("Zastavit na okraji"));
    chbStopAtEdge->setAccessibleDescription(text::tr("Pohyb se sám pozastaví, když těleso opustí graf"));
    chbStopAtEdge->onChange = [this](bool on) {
        if (OnStopAtEdge)
            OnStopAtEdge(on);
    };

    lblInstant = new platform::Label(this);
    lblInstant->setFontPixels("Arial", 13, true);
    lblInstant->setText(text::tr("Okamžik"));
    imgColour = new platform::Image(this);
    imgColour->resize(kSwatch, kSwatch);
    imgColour->setAccessibleRole(platform::AccessibleRole::Decoration);
    paintColour(model::kWindowBackground);

    for (std::size_t i = 0; i < lblValues.size(); ++i) {
        auto* l = new platform::Label(this);
        l->setFontPixels("Arial", 13, false);
        l->setAccessibleName(text::trc("veličina", kQuantities[i].name));
        lblValues[i] = l;
    }
    clearInstant();

    btnCopy = new platform::Button(this, text::tr("Kopírovat"));
    btnCopy->setAccessibleDescription(text::tr("Zkopíruje hodnoty v časových značkách všech letů do schránky"));
    btnCopy->onClick = [this] {
        if (OnCopy)
            OnCopy();
    };
    btnSave = new platform::Button(this, text::tr("Uložit CSV"));
    btnSave->setAccessibleDescription(text::tr("Uloží hodnoty v časových značkách všech letů jako soubor CSV"));
    btnSave->onClick = [this] {
        if (OnSave)
            OnSave();
    };

    btnTable = new platform::Button(this, text::tr("Tabulka hodnot"));
    btnTable->onClick = [this] { showTable(true); };
    btnGraphs = new platform::Button(this, text::tr("Grafy"));
    btnGraphs->onClick = [this] { showTable(false); };

    const model::TableWords words = tableWords(*palette_);
    std::vector<std::string> headings(words.headings.begin(), words.headings.end());
    tblValues = new platform::Table(this, headings);
    tblValues->setAccessibleName(text::tr("Tabulka hodnot"));
    tblValues->setAccessibleDescription(text::tr("Hodnoty v časových značkách všech letů; Ctrl+C zkopíruje označené řádky"));
    // Works a row out on request, so palette and decimal separator are those in use at that moment
    // rather than stored with the row. An index past the end of rows_ gives an empty row.
    tblValues->rowAt = [this](std::size_t r) {
        platform::Table::Row row;
        if (r >= rows_.size())
            return row;
        const model::TableRow& t = rows_[r];
        const char32_t sep = platform::DecimalSeparator::current();
        row.colour = palette_->trail(t.colourIndex);
        row.colourName = colourWord(palette_->name(t.colourIndex));
        if (marksTellApart(*palette_))
            row.mark = palette_->mark(t.colourIndex);
        for (double v : {t.state.t, t.state.x, t.state.y, t.state.vx, t.state.vy})
            row.cells.push_back(model::tableValue(v, sep));
        return row;
    };
    tblValues->onSelect = [this](const std::vector<std::size_t>& rows) { selected_ = rows; };
    tblValues->onCopy = [this] {
        if (OnCopy)
            OnCopy();
    };
    graphs = std::make_unique<MeasurementGraphs>(this, 0);
    // Has to follow the making of the table, the graphs and both switch buttons, as it sets all
    // four.
    showTable(false);

    setTabOrder({btnStep, chbMarks, chbColourBlind, chbStopAtEdge, btnCopy, btnSave, btnTable, btnGraphs, tblValues,
                 btnClose});
    placeControls();
    onResize = [this] { placeControls(); };
    // Esc closes it as the M key does, through the main panel, which also
    // sets onClose.
    onKey = [this](platform::Key key) { return OnKey && OnKey(key); };
}

// Top down: the title and the close control, the step and the options, the
// instant's values, the table's buttons, the switch, and what it shows in
// all the height left.
void MeasurementPanel::placeControls()
{
    // top runs down the window: the first option at 63, the instant's heading at 125, its values
    // from 145, the copy and save buttons at 271, the switch at 302, the table or graphs at 326.
    // At a height of 600 that last part gets 600 - 326 - 8 = 266 px.
    const int w = width(), h = height();
    const int inner = w - 2 * kMargin;
    // Each text up to its neighbour: the close control, the swatch, the edge.
    lblTitle->setLimit(inner - kClose - kGap, 32 - kMargin);
    lblTitle->move(kMargin, kMargin);
    btnClose->setGeometry(w - kMargin - kClose, kMargin - 4, kClose, kClose);
    btnStep->setGeometry(kMargin, 32, 75, 25);
    int top = 32 + 25 + kGap;
    // As wide as their texts: a click beside one is not taken for it.
    for (platform::CheckBox* option : {chbMarks, chbColourBlind, chbStopAtEdge}) {
        option->setGeometry(kMargin, top, std::min(inner, kOptionWidth), 17);
        top += kLine;
    }
    top += kGap - 4;
    lblInstant->setLimit(inner - kSwatch - kGap, kLine);
    lblInstant->move(kMargin, top);
    imgColour->move(w - kMargin - kSwatch, top + 2);
    top += kLine;
    for (platform::Label* value : lblValues) {
        value->setLimit(inner, kLine);
        value->move(kMargin, top);
        top += kLine;
    }
    top += kGap;
    btnCopy->setGeometry(kMargin, top, 89, 25);
    btnSave->setGeometry(w - kMargin - 89, top, 89, 25);
    top += 25 + kGap;
    btnTable->setGeometry(kMargin, top, 100, 22);
    btnGraphs->setGeometry(w - kMargin - 78, top, 78, 22);
    top += 22 + 2;
    // Table and graphs get the same rectangle, since showTable leaves just one of them visible.
    tblValues->setGeometry(kMargin, top, inner, h - top - kMargin);
    graphs->place(kMargin, top, inner, h - top - kMargin);
}

void MeasurementPanel::showColourBlindPalette(bool on)
{
    chbColourBlind->setChecked(on);
    palette_ = &model::palette(on);
    // Without this, paintColour would return early for a colour that is the same in both palettes,
    // and the swatch would keep its old shape. The painting itself waits for the next showInstant
    // or clearInstant.
    shownColour_ = 0xFFFFFFFF;  // its swatch drawn anew, shaped or not
}

void MeasurementPanel::showStopAtEdge(bool on) { chbStopAtEdge->setChecked(on); }

void MeasurementPanel::paintColour(model::Colour c)
{
    if (c == shownColour_)
        return;  // not at every tick
    shownColour_ = c;
    model::Surface& s = imgColour->canvas();
    // The flight's mark where the marks tell the flights apart, as the table
    // shows it, so that colour is not the only cue; else the colour fills it.
    const auto flight = std::find(palette_->trails.begin(), palette_->trails.end(), c);
    // The colour's place among the palette's trails doubles as the index of its mark, so a colour
    // not found there is drawn as a plain box.
    const bool shaped =
        c != model::kWindowBackground && flight != palette_->trails.end() && marksTellApart(*palette_);
    s.setBrushColour(shaped ? model::kWindowBackground : c);
    s.setPenColour(c == model::kWindowBackground ? c : model::kBlack);
    s.setPenStyle(model::PenStyle::Solid);
    s.setPenWidth(1);
    s.fillRect(0, 0, kSwatch, kSwatch);
    if (shaped) {
        s.setBrushColour(c);
        view::drawMarkShape(s, palette_->mark(static_cast<int>(flight - palette_->trails.begin())),
                            {kSwatch / 2, kSwatch / 2}, kSwatchMark);
    } else if (c != model::kWindowBackground) {
        // The corners run from 0 to 11, the last pixel of the 12 px swatch, so the black outline
        // stays on the canvas.
        const model::PixelPoint box[] = {{0, 0}, {kSwatch - 1, 0}, {kSwatch - 1, kSwatch - 1}, {0, kSwatch - 1}};
        s.fillPolygon(box, 4);
    }
    imgColour->flush();
}

// slowClock gives the time a third decimal: 0.125 is then shown in full, where two decimals could
// not hold it. The other values keep two decimals on either clock.
void MeasurementPanel::showInstant(const model::BodyState& s, model::Colour flightColour, bool slowClock, bool running)
{
    // Set before the texts change, so that the values of a paused or stepped flight can be spoken
    // while the ticks of a running one are not.
    speakChanges(!running);
    const char32_t sep = platform::DecimalSeparator::current();
    const double speed = model::TVector2D(s.vx, s.vy).Length();
    const double values[] = {s.t, s.x, s.y, s.vx, s.vy, speed};
    for (std::size_t i = 0; i < lblValues.size(); ++i) {
        const Quantity& q = kQuantities[i];
        std::string shown = std::string(q.symbol) + " = ";
        // The time, at index 0, is left out of the range test and is written as a number whatever
        // its size.
        if (i > 0 && model::isOutOfRange(values[i]))
            shown += text::tr("mimo rozsah");
        else
            shown += model::formatFixed(values[i], i == 0 && slowClock ? 3 : 2, sep) + " " + std::string(text::tr(q.unit));
        lblValues[i]->setText(shown);
    }
    paintColour(flightColour);
}

void MeasurementPanel::speakChanges(bool on)
{
    if (on == changesSpoken_)
        return;
    changesSpoken_ = on;
    for (platform::Label* value : lblValues)
        value->setChangesSpoken(on);
}

void MeasurementPanel::clearInstant()
{
    // Turned on again here, so that the labels are not left silent by a flight that was running
    // before.
    speakChanges(true);
    for (std::size_t i = 0; i < lblValues.size(); ++i)
        lblValues[i]->setText(std::string(kQuantities[i].symbol) + " = –");
    paintColour(model::kWindowBackground);
}

void MeasurementPanel::showMarks(bool on) { chbMarks->setChecked(on); }

void MeasurementPanel::showFlights(const std::vector<model::Flight>& flights,
                                   const std::optional<model::BodyState>& newest, bool running)
{
    // The graphs' comparison with the flights they last showed also serves the table: its result
    // tells showRows whether to add a row, rebuild the table or leave it.
    showRows(flights, graphs->show(flights, newest, running), newest);
}

// None and NewFlight leave the rows as they are: a flight without a tick has no values to list
// yet.
void MeasurementPanel::showRows(const std::vector<model::Flight>& flights, MeasurementGraphs::Change change,
                                const std::optional<model::BodyState>& newest)
{
    using Change = MeasurementGraphs::Change;
    if (change == Change::NewTick && newest) {
        // Each flight's marks count its own ticks, as the model's table does.
        const model::Flight& f = flights.back();
        // The flight's first tick gets a row, then one tick in every ticksPerTenth. If that were
        // 10, ticks 1, 11 and 21 would add rows. The spacing follows the step of this flight, not
        // that of the others.
        if ((f.ticks() - 1) % model::ticksPerTenth(f.step()) == 0)
            rows_.push_back({f.colourIndex(), *newest});
    } else if (change == Change::All) {
        // rows_ is replaced before the table is told, so that a row asked for through rowAt
        // already comes from the new flights. The count passes through 0 even when the old and new
        // tables are equally long.
        rows_ = model::tableRows(flights);
        tblValues->setRowCount(0);  // the rows shown may all differ
    }
    tblValues->setRowCount(rows_.size());
}

void MeasurementPanel::forgetFlights() { graphs->forget(); }

std::vector<model::TableRow> MeasurementPanel::selectedRows() const
{
    // selected_ holds the indices from the table's last onSelect, and rows_ may have become
    // shorter since, so an index past the end is skipped. With 5 rows left, the indices 3 and 7
    // give one row, the one at 3.
    std::vector<model::TableRow> rows;
    for (std::size_t r : selected_)
        if (r < rows_.size())
            rows.push_back(rows_[r]);
    return rows;
}

// Both views and both buttons are set together, so that one view is visible and its button is the
// pressed one. The hidden view is still kept up to date, since showFlights passes the flights to
// graphs and table alike.
void MeasurementPanel::showTable(bool on)
{
    tblValues->setVisible(on);
    graphs->setVisible(!on);
    btnTable->setPressed(on);
    btnGraphs->setPressed(!on);
}
