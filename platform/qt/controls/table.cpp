/*
 * Shows rows fetched by number through rowAt, which the owner sets on the model. TableRows answers
 * the view's queries, CellPainter draws fills, marks and text, and Table sizes the columns and
 * passes selection and copying to its handlers through Application::dispatch. When rows are added,
 * setRowCount grows the model and scrolls down if the end was in view; the next paint measures the
 * rows not yet measured before drawing them. measured_ holds one flag for each row of the model,
 * so the two must change together.
 */
#include "platform/qt/controls/table.h"

#include "platform/qt/drawing/colour.h"
#include "platform/qt/system/application.h"

#include <QHeaderView>
#include <QPainter>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform::qt {

namespace {
constexpr int kCellMargin = 3;  // px between a cell's text and its sides
constexpr int kMarkRole = Qt::UserRole;  // the flight's mark shape, where it has one
constexpr int kMark = 10;                // px: a second's mark on the plot
QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The flight's mark as the plot draws a second's: in the colour, a thin
// black outline, aliased; the triangle larger than the box, as there.
void paintMark(QPainter* painter, const QRect& cell, model::MarkShape shape, const QColor& colour)
{
    const int x = cell.left() + cell.width() / 2, y = cell.top() + cell.height() / 2;
    const int left = x - kMark / 2, top = y - kMark / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(colour);
    switch (shape) {
    case model::MarkShape::Circle: painter->drawEllipse(QRect(left, top, kMark, kMark)); break;
    case model::MarkShape::Square: painter->drawRect(QRect(left, top, kMark, kMark)); break;
    case model::MarkShape::Triangle: {
        // With a box of 10 px, the triangle is 14 px wide and 13 high: its tip is 2 px above the
        // box, its base 1 px below, its corners 2 px out on either side.
        const QPoint triangle[] = {{x, top - 2}, {left + kMark + 2, top + kMark + 1}, {left - 2, top + kMark + 1}};
        painter->drawPolygon(triangle, 3);
        break;
    }
    }
    painter->restore();
}
}  // namespace

TableRows::TableRows(const std::vector<std::string>& headings)
{
    for (const std::string& h : headings)
        headings_ << fromUtf8(h);
}

void TableRows::setCount(std::size_t rows)
{
    // Qt numbers rows with int, so larger counts are held at INT_MAX.
    const int n = static_cast<int>(std::min<std::size_t>(rows, INT_MAX));
    if (n == count_)
        return;
    // After emptying, the same row number may stand for other contents, so the cached row must not
    // outlive a change of count.
    cached_.reset();
    // Going from 5 rows to 8 announces rows 5 to 7 as inserted, which keeps the selection. Any
    // smaller count resets the model, which drops it.
    if (n > count_) {
        beginInsertRows({}, count_, n - 1);
        count_ = n;
        endInsertRows();
    } else {
        beginResetModel();
        count_ = n;
        endResetModel();
    }
}

int TableRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }
int TableRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

// Null when the row is out of range or rowAt is not set. The pointer leads into the cache, so it
// holds only until another row is asked for or the count changes.
const platform::Table::Row* TableRows::row(int r) const
{
    if (r < 0 || r >= count_ || !rowAt)
        return nullptr;
    if (!cached_ || cached_->first != r)
        cached_.emplace(r, rowAt(static_cast<std::size_t>(r)));
    return &cached_->second;
}

QVariant TableRows::data(const QModelIndex& index, int role) const
{
    // Roles not served here return before row() is called, so they cost no fetch; alignment, which
    // depends on the column alone, is answered before it too.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::BackgroundRole &&
        role != Qt::TextAlignmentRole && role != kMarkRole)
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    const platform::Table::Row* r = row(index.row());
    if (!r)
        return {};
    if (index.column() == 0) {
        // The colour is seen; its word is heard.
        if (role == Qt::BackgroundRole)
            return QBrush(toQColor(r->colour));
        if (role == kMarkRole)
            return r->mark ? QVariant(static_cast<int>(*r->mark)) : QVariant();
        return role == Qt::AccessibleTextRole ? QVariant(fromUtf8(r->colourName)) : QVariant();
    }
    if (role == Qt::BackgroundRole || role == kMarkRole)
        return {};
    // Column 0 is the colour, so column 1 shows cells[0]. A row with fewer cells than headings
    // leaves the remaining columns blank.
    const auto c = static_cast<std::size_t>(index.column() - 1);
    return c < r->cells.size() ? QVariant(fromUtf8(r->cells[c])) : QVariant();
}

QVariant TableRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= headings_.size())
        return {};
    if (role == Qt::DisplayRole)
        return section == 0 ? QString() : headings_[section];  // the colour column is narrow; its name is heard
    if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return headings_[section];
    return {};
}

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QVariant fill = index.data(Qt::BackgroundRole);
    const QVariant mark = index.data(kMarkRole);
    if (fill.isValid() && mark.isValid()) {
        painter->fillRect(option.rect, option.palette.base());  // the mark on white, whether selected or not
        paintMark(painter, option.rect, static_cast<model::MarkShape>(mark.toInt()), fill.value<QBrush>().color());
    } else if (fill.isValid())
        painter->fillRect(option.rect, fill.value<QBrush>());  // the colour, whether selected or not
    else if (selected)
        painter->fillRect(option.rect, option.palette.highlight());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        // Emptied before the lookup, since clearing afterwards would leave the found iterator
        // dangling.
        if (laidOut_.size() > 1024)
            laidOut_.clear();  // a few screenfuls of numbers
        auto found = laidOut_.find(text);
        if (found == laidOut_.end()) {
            found = laidOut_.insert(text, QStaticText(text));
            found->setTextFormat(Qt::PlainText);
            found->prepare(painter->transform(), option.font);
        }
        const QSizeF size = found->size();
        const int margin = kCellMargin;
        painter->setFont(option.font);
        painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
        // Right-aligned by hand: in a cell at x 100, 60 wide, a text of 40 px starts at 160 - 3 -
        // 40 = 117.
        painter->drawStaticText(QPointF(option.rect.right() + 1 - margin - size.width(),
                                        option.rect.top() + (option.rect.height() - size.height()) / 2),
                                *found);
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect.adjusted(0, 0, -1, -1);
        option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}

Table::Table(QWidget* parent, const std::vector<std::string>& headings) : QTableView(parent), rows_(headings)
{
    setModel(&rows_);
    setItemDelegate(&cells_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab leaves the table, as from every other control
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    const int line = fontMetrics().height() + 2;
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(line);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    // Wide enough for "−10000,00" and the headings before any row; wider
    // as the rows shown need, the table scrolling sideways for the rest.
    const int number = fontMetrics().horizontalAdvance(QStringLiteral("−10000,00")) + 6;
    // As wide as a row is high, which makes the colour cells square.
    setColumnWidth(0, line);
    narrowest_.push_back(line);
    for (int c = 1; c < rows_.columnCount(); ++c) {
        // The wider of the two wins: a sample number needing 66 px and a heading of 90 px give
        // 100.
        narrowest_.push_back(std::max(
            number,
            fontMetrics().horizontalAdvance(rows_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + 10));
        setColumnWidth(c, narrowest_.back());
    }
    measureFont();
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selected(); });
    // A model reset clears the selection without emitting selectionChanged, so onSelect learns of
    // the empty selection from here.
    connect(&rows_, &QAbstractItemModel::modelReset, this, [this] { selected(); });
}

void Table::setRowCount(std::size_t rows)
{
    if (static_cast<int>(std::min<std::size_t>(rows, INT_MAX)) == rows_.rowCount())
        return;  // told at every tick
    executeDelayedItemsLayout();  // the scroll bar's range as the rows stand
    QScrollBar* bar = verticalScrollBar();
    // Emptied, it follows the rows to come, wherever it was scrolled.
    const bool following = rows < static_cast<std::size_t>(rows_.rowCount()) || bar->value() == bar->maximum();
    rows_.setCount(rows);
    // measured_ still has the old count here, so this is true only when rows were taken away.
    if (rows < measured_.size()) {
        // Emptied: the widths start again from the new flight's rows.
        measured_.clear();
        for (std::size_t c = 0; c < narrowest_.size(); ++c)
            setColumnWidth(static_cast<int>(c), narrowest_[c]);
    }
    measured_.resize(static_cast<std::size_t>(rows_.rowCount()), false);
    if (following)
        scrollToBottom();
}

void Table::paintEvent(QPaintEvent* event)
{
    widenForRowsInView();
    QTableView::paintEvent(event);
}

void Table::widenForRowsInView()
{
    if (!rows_.rowAt || measured_.empty())
        return;
    // This rowAt is the view's, turning a height in px into a row number, or -1 where there is
    // none; rows_.rowAt below fetches a row's contents.
    const int first = std::max(0, rowAt(0));
    int last = rowAt(viewport()->height() - 1);
    // The rows end above the bottom of the viewport, so the last one closes the range.
    if (last < 0)
        last = rows_.rowCount() - 1;
    std::vector<int> widths(narrowest_.size(), 0);
    for (int r = first; r <= last && r < static_cast<int>(measured_.size()); ++r) {
        // Each row is fetched for measuring once, until the font changes or the table is emptied.
        if (measured_[static_cast<std::size_t>(r)])
            continue;
        measured_[static_cast<std::size_t>(r)] = true;
        const platform::Table::Row row = rows_.rowAt(static_cast<std::size_t>(r));
        for (std::size_t c = 0; c < row.cells.size() && c + 1 < widths.size(); ++c)
            widths[c + 1] = std::max(widths[c + 1], textWidth(row.cells[c]));
    }
    const int margins = 2 * kCellMargin + 1;  // px: either side of the text, and the grid's line
    // Columns only widen here: a text of 70 px needs 77 with its margins, so a column of 66 grows
    // to 77 and one of 80 stays.
    for (std::size_t c = 1; c < widths.size(); ++c)
        if (widths[c] > 0 && widths[c] + margins > columnWidth(static_cast<int>(c)))
            setColumnWidth(static_cast<int>(c), widths[c] + margins);
}

int Table::textWidth(const std::string& utf8)
{
    std::string shape = utf8;
    // With 0 as the widest digit, "12,50" and "98,76" both become "00,00" and share one
    // measurement. Going byte by byte is sound in UTF-8, where bytes of longer characters never
    // equal an ASCII digit.
    for (char& ch : shape)
        if (ch >= '0' && ch <= '9')
            ch = widestDigit_;
    auto found = shapes_.find(shape);
    if (found == shapes_.end()) {
        const auto width = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(fromUtf8(shape))));
        found = shapes_.emplace(std::move(shape), width).first;
    }
    return found->second;
}

void Table::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        measureFont();
}

// The font's widest digit; the rows' widths measured anew in it.
void Table::measureFont()
{
    const QFontMetricsF metrics(font());
    widestDigit_ = '0';
    for (char d = '1'; d <= '9'; ++d)
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(QChar(widestDigit_)))
            widestDigit_ = d;
    // These widths belong to the old font and its widest digit. Clearing the flags makes the next
    // paint measure the rows in view again.
    shapes_.clear();
    std::fill(measured_.begin(), measured_.end(), false);
}

void Table::selected()
{
    if (!onSelect)
        return;
    std::vector<std::size_t> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(i.row()));
    // selectedRows() promises no order; onSelect gets the row numbers ascending.
    std::sort(rows.begin(), rows.end());
    Application::dispatch([this, &rows] { onSelect(rows); });
}

void Table::keyPressEvent(QKeyEvent* event)
{
    // Handled before the base class, which would put just the current cell's text on the
    // clipboard.
    if (event->matches(QKeySequence::Copy)) {
        Application::dispatch(onCopy);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace platform::qt
