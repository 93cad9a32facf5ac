#pragma once
// Preferences page 231 "Columns": which column types the calls list shows, in which order.
// Works on a copy of the column order and the shown-column count.
#include "core/calls/call_field_text.h"
#include "core/workspace/column_layout.h"

#include <QWidget>

#include <array>

class QPushButton;
class QTreeWidget;

namespace korvel {

class CPagePFColumn final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8241;

    CPagePFColumn(const ColumnLayout& layout, QWidget* parent = nullptr);
    // The order and the count into layout; widths stay.
    void Store(ColumnLayout& layout) const;

    QTreeWidget* SelectedList() const { return selected_; }
    QTreeWidget* AvailableList() const { return available_; }

    // The four buttons ("&<", "&>", "&Up", "&Down"); nothing happens without a selection.
    void ShowSelectedAvailable();
    void HideSelectedShown();
    void MoveShown(int delta);

private:
    void Fill(int selectedRow, int availableRow);
    static int CurrentRow(const QTreeWidget* list);

    std::array<int, kColumnTypeCount> order_{};
    int shown_ = 0;
    QTreeWidget* selected_;
    QTreeWidget* available_;
};

}  // namespace korvel
