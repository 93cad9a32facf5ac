#pragma once
// The calls list as a table model: row r is entry r of the workspace's visible set, the
// columns are the shown column types. The model keeps no rows; every text is made on request.
#include "core/calls/call_field_text.h"

#include <QAbstractTableModel>
#include <QPixmap>

#include <array>

namespace korvel {

class Workspace;

class CallsListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Whether a delimiter line follows this row (bool).
    static constexpr int kDelimiterRole = Qt::UserRole + 1;

    explicit CallsListModel(Workspace& workspace, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Column type shown at a position; -1 outside the shown columns.
    int ColumnType(int position) const;

    // The visible set is about to be replaced: the list shows no rows until Reset.
    void BeginReset();
    // The visible set was replaced: rows and columns are read again (one reset with BeginReset).
    void Reset();
    // Rows were appended (and possibly moved into place): the row count grows without a reset.
    void RowsAppended();
    // Sort arrows or titles changed.
    void HeaderChanged();
    // Texts of every cell changed (language, preferences).
    void TextsChanged();

private:
    QVariant RoleData(int row, int column, int role) const;

    Workspace& ws_;
    int rows_ = 0;
    bool resetting_ = false;
    int columns_ = 0;
    // The column order the header was built with.
    std::array<int, kColumnTypeCount> order_{};
    std::array<QPixmap, 4> arrows_;
};

}  // namespace korvel
