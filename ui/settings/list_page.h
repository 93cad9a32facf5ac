#pragma once
// The list page of the settings sheet, written once for every record set: the list over the
// working copy with its sortable columns, quick find, Edit/Add/Delete/Copy, select-by, export
// and import, the count. What depends on the record type sits in ListPageOf<R>.
#include "ui/settings/settings_page.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace korvel {

class Notifier;
class Profile;
class RecordListAccess;
class RecordListModel;
class TextTable;
class TextTableDialogs;

class CListPage : public QWidget, public SettingsPage {
    Q_OBJECT
public:
    ~CListPage() override;

    RecordListAccess& List() { return *list_; }
    QTableView* View() const { return view_; }
    QLineEdit* QuickFindBox() const { return quickFind_; }
    int SortColumn() const { return sortColumn_; }
    bool Descending() const { return descending_; }
    // Ascending rows.
    std::vector<int> SelectedRows() const;
    bool WasShown() const { return shown_; }

    // The file and options dialogs of export and import; tests give their own.
    void SetTextTableDialogs(TextTableDialogs* dialogs) { dialogs_ = dialogs; }

    // Sorts and shows the set again; keepRow (a row before the sort) is selected afterwards.
    void Refresh(int keepRow = -1);
    // Selects only this row, focused and scrolled into view.
    void SelectRow(int row);

    void Edit();
    void Add();
    void Delete();
    void Copy();
    void SelectBy(int button);
    void Export();
    void Import();
    void ClickColumn(int column);
    // Draws the rows anew without sorting (their texts changed, not their order) and resets the
    // quick find.
    void Repaint();

    // Writes "Sort", "Order" and the column widths when the page was shown.
    void StorePage() override;
    int HelpContext() const override { return helpContext_; }
    int WidthWanted() const override;

protected:
    CListPage(int dialogId, int helpContext, std::unique_ptr<RecordListAccess> list,
              Profile& profile, Notifier& notifier, QWidget* parent);

    // The record-type part. Each returns the row to select after the refresh, -1 for none.
    virtual void SortKeeping(int& row) = 0;
    virtual void AddFrom(int sourceRow) = 0;  // -1: the blank record
    virtual void EditOne(int row) = 0;
    virtual void EditMany(const std::vector<int>& rows) = 0;
    // The column a header click sorts by (the toll list sorts all its rate columns by one key).
    virtual int SortColumnFor(int clicked) const { return clicked; }

    Notifier& Notify() { return notifier_; }
    // Controls a page puts above the list (the project link box).
    QVBoxLayout* TopArea() const { return top_; }
    // The list and every button; the page's own controls stay.
    void SetListEnabled(bool enabled);
    // The count at once, while a long import is still adding.
    void ShowCount(int count);
    // Reduced lists go without quick find, or without Edit and Copy; the controls go away and
    // their keys and clicks do nothing.
    void RemoveQuickFind();
    void RemoveEditAndCopy();
    // The number the caption of the count carries on the page's dialog; 0 hides the count.
    void SetTotalLabelId(int controlId);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void QuickFind();
    void ResetQuickFind();

    const int helpContext_;
    std::unique_ptr<RecordListAccess> list_;
    Profile& profile_;
    Notifier& notifier_;
    std::unique_ptr<TextTableDialogs> ownDialogs_;
    TextTableDialogs* dialogs_;

    RecordListModel* model_;
    QTableView* view_;
    QLineEdit* quickFind_;
    QLabel* count_;
    QVBoxLayout* top_;
    std::vector<QWidget*> listControls_;

    int sortColumn_ = 0;
    bool descending_ = false;
    QString foundText_;
    int foundIndex_ = -1;
    bool armed_ = true;
    bool shown_ = false;
    bool editable_ = true;
};

}  // namespace korvel
