#pragma once
// The rows of a settings list page: row r is record r of the list's set, in the set's order; the
// texts are asked of the list when a cell is painted.
#include <QAbstractTableModel>
#include <QPixmap>

namespace korvel {

class RecordListAccess;

class RecordListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordListModel(RecordListAccess& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The sort column shows its arrow; the others show text only.
    void SetSortColumn(int column, bool descending);
    // Around a change of the set (sort, add, remove, import): the view forgets its rows.
    void BeginChange();
    void EndChange();

private:
    RecordListAccess& list_;
    int rows_ = 0;
    int sortColumn_ = 0;
    bool descending_ = false;
    bool changing_ = false;
    QPixmap ascending_;
    QPixmap descendingArrow_;
};

}  // namespace korvel
