/*
 * Presents a record list as a flat table. The row count is cached in rows_ and refreshed only by
 * EndChange, while cell texts and captions are fetched from the list on each request. BeginChange
 * and EndChange wrap a model reset, and changing_ makes repeated begins harmless and an unpaired
 * EndChange still balanced.
 */
#include "ui/settings/record_list_model.h"

#include "core/lists/record_list.h"
#include "ui/widgets/sort_arrows.h"

namespace korvel {

RecordListModel::RecordListModel(RecordListAccess& list, QObject* parent)
    : QAbstractTableModel(parent)
    , list_(list)
    , rows_(list.Count())
    // The same arrows as the calls list's primary key.
    , ascending_(SortArrowImage(kArrowDown))
    , descendingArrow_(SortArrowImage(kArrowUp))
{}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int RecordListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : list_.ColumnCount();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    // Both counts are checked because, between a change to the list and EndChange, the cached
    // rows_ can exceed the list's real count.
    if (!index.isValid() || index.row() >= rows_ || index.row() >= list_.Count())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return list_.CellText(index.row(), index.column());
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default: return QVariant();
    }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= list_.ColumnCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return list_.ColumnCaption(section);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::DecorationRole:
        // Only the sort column gets an arrow; descending_ picks which one.
        if (section != sortColumn_)
            return QVariant();
        return descending_ ? descendingArrow_ : ascending_;
    default: return QVariant();
    }
}

void RecordListModel::SetSortColumn(int column, bool descending)
{
    sortColumn_ = column;
    descending_ = descending;
    // Every column is signalled, so the previous sort column loses its arrow.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, list_.ColumnCount() - 1);
}

void RecordListModel::BeginChange()
{
    // A nested BeginChange is ignored, so only one beginResetModel is ever outstanding.
    if (changing_)
        return;
    changing_ = true;
    beginResetModel();
}

void RecordListModel::EndChange()
{
    // An EndChange without a BeginChange still opens the reset it closes.
    if (!changing_)
        beginResetModel();
    changing_ = false;
    rows_ = list_.Count();
    endResetModel();
}

}  // namespace korvel
