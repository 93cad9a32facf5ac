/*
 * Serves the workspace's visible calls as a table whose row and column counts are cached in rows_
 * and columns_. Only BeginReset, Reset and RowsAppended change those counts, while every cell is
 * built from the workspace when asked for. Column positions map to column types through order_, so
 * data, headerData and the view all go through ColumnType. BeginReset empties the table while the
 * visible set is rebuilt, and Reset ends that reset with the new counts; Reset called alone is a
 * whole reset.
 */
#include "ui/calls_list/calls_list_model.h"

#include "core/workspace/workspace.h"
#include "ui/calls_list/row_colors.h"
#include "ui/widgets/color_ref.h"
#include "ui/widgets/sort_arrows.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <cstdint>

namespace korvel {
namespace {

Qt::Alignment AlignmentOf(int type)
{
    return (ColumnLayout::RightAligned(type) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

CallsListModel::CallsListModel(Workspace& workspace, QObject* parent)
    : QAbstractTableModel(parent)
    , ws_(workspace)
{
    // One pixmap per sort arrow value, made once so headerData hands out the same image each time;
    // the arrow's value is its index in arrows_.
    for (int i = 0; i < 4; ++i)
        arrows_[static_cast<size_t>(i)] = SortArrowImage(static_cast<SortArrow>(i));
}

int CallsListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int CallsListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

int CallsListModel::ColumnType(int position) const
{
    if (position < 0 || position >= columns_)
        return -1;
    return order_[static_cast<size_t>(position)];
}

QVariant CallsListModel::RoleData(int row, int column, int role) const
{
    const CallStore& store = ws_.Store();
    // Long work can repaint the list while the visible set is being rebuilt.
    if (row < 0 || static_cast<uint32_t>(row) >= store.visibleCount)
        return QVariant();
    const int type = ColumnType(column);
    if (type < 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return ws_.CellText(static_cast<uint32_t>(row), type);
    case Qt::TextAlignmentRole: return QVariant::fromValue(AlignmentOf(type));
    case Qt::ForegroundRole:
        return QBrush(ToQColor(
            RowColorsOf(RowColorKindOf(store.Visible(static_cast<uint32_t>(row))), ws_.Prefs())
                .text));
    case Qt::BackgroundRole: {
        const RowColors colors =
            RowColorsOf(RowColorKindOf(store.Visible(static_cast<uint32_t>(row))), ws_.Prefs());
        return colors.HasBackground() ? QVariant(QBrush(ToQColor(colors.back))) : QVariant();
    }
    case kDelimiterRole: {
        const auto r = static_cast<uint32_t>(row);
        // False for the last visible row, which has no next row to compare, and false when
        // delimiters are off; otherwise true when rows r and r+1 fall in different groups of the
        // primary sort key.
        if (!ws_.Prefs().delimiters || r + 1 >= store.visibleCount)
            return false;
        return GroupChanged(ws_.TextContext(), store.Visible(r), store.Visible(r + 1),
                            ws_.Sort().primary.type, ws_.Collator());
    }
    default: return QVariant();
    }
}

QVariant CallsListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    return RoleData(index.row(), index.column(), role);
}

void CallsListModel::multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const
{
    // Fills every requested role in one pass; an invalid index gets empty values for all of them.
    for (QModelRoleData& rd : roleDataSpan)
        rd.setData(index.isValid() ? RoleData(index.row(), index.column(), rd.role()) : QVariant());
}

QVariant CallsListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    const int type = ColumnType(section);
    if (type < 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return ws_.Texts().columnTitle[type];
    case Qt::TextAlignmentRole: return QVariant::fromValue(AlignmentOf(type));
    case Qt::DecorationRole: {
        const SortArrow arrow = SortArrowFor(type, ws_.Sort());
        // kArrowNone gives no decoration, so the header shows the title alone.
        return arrow == kArrowNone ? QVariant() : QVariant(arrows_[static_cast<size_t>(arrow)]);
    }
    default: return QVariant();
    }
}

void CallsListModel::BeginReset()
{
    // A second BeginReset before Reset is ignored, which keeps beginResetModel and endResetModel
    // paired.
    if (resetting_)
        return;
    resetting_ = true;
    beginResetModel();
    // Long work in between repaints the list: it shows nothing rather than a half-built set.
    rows_ = 0;
}

void CallsListModel::Reset()
{
    // Without BeginReset, Reset opens the reset itself; either way one reset ends here.
    if (!resetting_)
        beginResetModel();
    resetting_ = false;
    // visibleCount is unsigned 32-bit, so counts above INT32_MAX are cut to fit Qt's int row
    // count.
    rows_ = static_cast<int>(std::min<uint32_t>(ws_.Store().visibleCount, INT32_MAX));
    columns_ = std::clamp(ws_.Columns().shown, 0, kColumnTypeCount);
    for (int i = 0; i < kColumnTypeCount; ++i) {
        const int type = ws_.Columns().order[i];
        // An order entry outside the column types is replaced by its own position: position 3
        // holding 99 shows type 3.
        order_[static_cast<size_t>(i)] = type >= 0 && type < kColumnTypeCount ? type : i;
    }
    endResetModel();
}

void CallsListModel::RowsAppended()
{
    // The reset under way reads every row anyway.
    if (resetting_)
        return;
    const int now = static_cast<int>(std::min<uint32_t>(ws_.Store().visibleCount, INT32_MAX));
    // Fewer rows than before cannot come from an append, so the whole table is read again.
    if (now < rows_) {
        Reset();
        return;
    }
    if (now > rows_) {
        beginInsertRows(QModelIndex(), rows_, now - 1);
        rows_ = now;
        endInsertRows();
    }
    // New rows may have been moved in between the old ones.
    if (rows_ > 0 && columns_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

void CallsListModel::HeaderChanged()
{
    if (columns_ > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void CallsListModel::TextsChanged()
{
    HeaderChanged();
    if (rows_ > 0 && columns_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

}  // namespace korvel
