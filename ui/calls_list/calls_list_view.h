#pragma once
// The calls list widget: whole-row selection, uniform row heights, clickable headers that
// sort, the Delete key, and the helpers the window needs around the selection and focus.
#include <QTableView>

#include <cstdint>
#include <vector>

namespace korvel {

class CallsListModel;
class DelimiterDelegate;
struct ColumnLayout;

class CallsListView final : public QTableView {
    Q_OBJECT
public:
    explicit CallsListView(CallsListModel* model, QWidget* parent = nullptr);

    DelimiterDelegate* Delegate() const { return delegate_; }

    // Widths of the shown columns from the layout (by column type), and back.
    void ApplyColumnWidths(const ColumnLayout& layout);
    void ReadColumnWidths(ColumnLayout& layout) const;

    // Selected rows, ascending, each once.
    std::vector<uint32_t> SelectedRows() const;
    // The row with the focus, -1 for none.
    int FocusedRow() const;
    // Selects and focuses only this row and scrolls it into view.
    void SelectOnly(int row);

Q_SIGNALS:
    // A header (not a row) was clicked: the column type of that column.
    void HeaderClicked(int columnType);
    void DeletePressed();
    // Any key went down in the list.
    void KeyPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CallsListModel* model_;
    DelimiterDelegate* delegate_;
};

}  // namespace korvel
