// A table view over rows asked for as they come into view: a one-row cache
// in front of the panel's rows, since the view asks a row for each of its
// cells and each role. Follows added rows while the last is in view.
#pragma once

#include "platform/controls.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStaticText>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::qt {

class TableRows : public QAbstractTableModel {
public:
    explicit TableRows(const std::vector<std::string>& headings);

    std::function<platform::Table::Row(std::size_t)> rowAt;

    // Rows only added at the end, or all taken away.
    void setCount(std::size_t rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const platform::Table::Row* row(int r) const;

    QStringList headings_;
    int count_ = 0;
    mutable std::optional<std::pair<int, platform::Table::Row>> cached_;
};

// A cell's fill and its text laid out once: a table that follows new rows
// paints every row in view at each row added, and the style's own painting
// shaped each text anew every time.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    mutable QHash<QString, QStaticText> laidOut_;
};

class Table : public QTableView {
public:
    Table(QWidget* parent, const std::vector<std::string>& headings);

    TableRows& rows() { return rows_; }
    void setRowCount(std::size_t rows);

    std::function<void(const std::vector<std::size_t>&)> onSelect;
    std::function<void()> onCopy;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void selected();
    // Each column as wide as the widest text of the rows shown so far, the
    // rows in view taken in before they are painted.
    void widenForRowsInView();
    int textWidth(const std::string& utf8);
    void measureFont();

    TableRows rows_;
    CellPainter cells_;
    std::vector<int> narrowest_;  // px, each column's width before any row
    std::vector<bool> measured_;  // the rows whose texts the widths hold
    // Widths of a text's shape, its digits all the font's widest: a flight's
    // texts have few shapes, and no digit of a text is wider.
    std::unordered_map<std::string, int> shapes_;
    char widestDigit_ = '0';
};

}  // namespace platform::qt
