/*
 * Sets up a table view over CallsListModel that selects whole rows, edits nothing and leaves
 * sorting to its owner: a header click becomes HeaderClicked with that column's type. Column
 * widths pass between the view and a ColumnLayout indexed by column type, found through the
 * model's ColumnType. The selection and focus helpers answer in model row numbers.
 */
#include "ui/calls_list/calls_list_view.h"

#include "core/workspace/column_layout.h"
#include "ui/calls_list/calls_list_header.h"
#include "ui/calls_list/calls_list_model.h"
#include "ui/calls_list/delimiter_delegate.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace korvel {

CallsListView::CallsListView(CallsListModel* model, QWidget* parent)
    : QTableView(parent)
    , model_(model)
    , delegate_(new DelimiterDelegate(this))
{
    setHorizontalHeader(new CallsListHeader(this));
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    // The view never sorts: row r is already entry r of the workspace's visible set.
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    // All rows share one fixed height, the font height plus 3 pixels.
    rows->setDefaultSectionSize(fontMetrics().height() + 3);

    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    // The sort arrow comes from the model's decoration, so the header's own indicator stays off.
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(0);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        const int type = model_->ColumnType(section);
        if (type >= 0)
            Q_EMIT HeaderClicked(type);
    });
}

void CallsListView::ApplyColumnWidths(const ColumnLayout& layout)
{
    // Widths are kept by column type, so a column keeps its width wherever its position is.
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int type = model_->ColumnType(c);
        if (type >= 0)
            setColumnWidth(c, layout.width[type]);
    }
}

void CallsListView::ReadColumnWidths(ColumnLayout& layout) const
{
    // Only shown columns are written; the layout's widths for hidden types stay as they were.
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int type = model_->ColumnType(c);
        if (type >= 0)
            layout.width[type] = columnWidth(c);
    }
}

std::vector<uint32_t> CallsListView::SelectedRows() const
{
    std::vector<uint32_t> rows;
    const QItemSelectionModel* sm = selectionModel();
    if (!sm)
        return rows;
    // Row ranges, merged: ranges of several columns of one row may overlap.
    std::vector<std::pair<int, int>> spans;
    const int count = model_->rowCount();
    for (const QItemSelectionRange& range : sm->selection()) {
        // Ranges are clipped to the rows the model has now; a range wholly outside gives top >
        // bottom and is dropped.
        const int top = std::max(range.top(), 0);
        const int bottom = std::min(range.bottom(), count - 1);
        if (top <= bottom)
            spans.emplace_back(top, bottom);
    }
    // Sorted by top, the spans are walked once, with next marking the first row not yet output.
    // For example, (2,5), (4,7), (9,9) give rows 2 to 5, then 6 to 7 because next is 6, then row
    // 9.
    std::sort(spans.begin(), spans.end());
    int next = 0;  // first row not yet taken
    for (const auto& [top, bottom] : spans) {
        for (int r = std::max(top, next); r <= bottom; ++r)
            rows.push_back(static_cast<uint32_t>(r));
        next = std::max(next, bottom + 1);
    }
    return rows;
}

int CallsListView::FocusedRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CallsListView::SelectOnly(int row)
{
    // Rows outside the model and a table without columns leave the selection as it is.
    if (row < 0 || row >= model_->rowCount() || model_->columnCount() == 0)
        return;
    const QModelIndex index = model_->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void CallsListView::keyPressEvent(QKeyEvent* event)
{
    // KeyPressed goes out for every key, Delete included.
    Q_EMIT KeyPressed();
    // A plain Delete is taken here and never reaches QTableView; Delete with any modifier is
    // passed on.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        Q_EMIT DeletePressed();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace korvel
