/*
 * Provides a settings page that shows a RecordListAccess through a RecordListModel in a table
 * view. It adds quick find, edit/add/delete/copy buttons, up to two select-by buttons, and text
 * export and import. Changes to the list end in Refresh, which re-sorts between the model's
 * BeginChange and EndChange, updates the count, reselects a row and empties the find box. Column
 * widths and the sort are read from the list's profile section on construction; StorePage writes
 * them back only after the page has been shown. armed_ keeps the page's own edits of the find box
 * from running QuickFind again.
 */
#include "ui/settings/list_page.h"

#include "core/lists/record_list.h"
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/textio/text_table.h"
#include "ui/calls_list/calls_list_header.h"
#include "ui/settings/record_list_model.h"
#include "ui/shell/text_table_dialog.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel {
namespace {

const QString kSortKey = QStringLiteral("Sort");
const QString kOrderKey = QStringLiteral("Order");

// For example, column 3 gives the key "ColWidth3".
QString WidthKey(int column) { return QStringLiteral("ColWidth%1").arg(column); }

// Sets the wait cursor for the lifetime of the object and restores it on every way out of the
// scope. Copying is disabled so the cursor is restored exactly once.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The text columns may differ from the list's (a date as month, day and year).
bool PrepareTable(TextTable& table, const RecordListAccess& list, TextTableDialogs& dialogs)
{
    // If the list supplies column names, they label the fields and the caption id passed is 0;
    // otherwise the list's first caption id is used.
    const QStringList names = list.TextColumnNames();
    if (!names.isEmpty())
        table.SetFieldNames(names);
    return table.Prepare(list.TextColumnCount(), names.isEmpty() ? list.TextFirstCaptionId() : 0,
                         list.Section(), dialogs);
}

}  // namespace

CListPage::CListPage(int dialogId, int helpContext, std::unique_ptr<RecordListAccess> list,
                     Profile& profile, Notifier& notifier, QWidget* parent)
    : QWidget(parent)
    , helpContext_(helpContext)
    , list_(std::move(list))
    , profile_(profile)
    , notifier_(notifier)
    , ownDialogs_(std::make_unique<GuiTextTableDialogs>(this))
    , dialogs_(ownDialogs_.get())
    , model_(new RecordListModel(*list_, this))
    , view_(new QTableView(this))
    , quickFind_(new QLineEdit(this))
    , count_(MakeLabel(kCtlTotalCount, this))
    , top_(new QVBoxLayout)
{
    SetControlId(view_, kCtlRecordList);
    SetControlId(quickFind_, kCtlQuickFind);
    view_->setHorizontalHeader(new CallsListHeader(view_));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->setShowGrid(false);
    view_->setAlternatingRowColors(false);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->verticalHeader()->hide();
    // One height for every row: the view never measures the rows of a large set.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
    QHeaderView* header = view_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < list_->ColumnCount(); ++c)
        view_->setColumnWidth(
            c, profile_.GetInt(list_->Section(), WidthKey(c), list_->DefaultWidth(c)));
    // The stored sort column is clamped into the list's columns, e.g. 7 with five columns gives 4.
    // std::max keeps the bounds valid when the list has no columns.
    sortColumn_ = std::clamp(profile_.GetInt(list_->Section(), kSortKey, 0), 0,
                             std::max(0, list_->ColumnCount() - 1));
    descending_ = profile_.GetInt(list_->Section(), kOrderKey, 0) != 0;
    view_->installEventFilter(this);
    connect(header, &QHeaderView::sectionClicked, this, &CListPage::ClickColumn);
    // Double click edits the current selection rather than the clicked index, which Edit does not
    // take.
    connect(view_, &QTableView::doubleClicked, this, [this] { Edit(); });
    // armed_ is false while the page sets the box's text itself, so that text is not searched.
    connect(quickFind_, &QLineEdit::textChanged, this, [this] {
        if (armed_)
            QuickFind();
    });

    auto* findLabel = MakeLabel(kCtlQuickFindLabel, this, quickFind_);
    auto* edit = MakeButton(kCtlEdit, this);
    auto* add = MakeButton(kCtlAdd, this);
    auto* remove = MakeButton(kCtlDelete, this);
    auto* copy = MakeButton(kCtlCopy, this);
    auto* exportButton = MakeButton(kCtlExport, this);
    auto* importButton = MakeButton(kCtlImport, this);
    connect(edit, &QPushButton::clicked, this, &CListPage::Edit);
    connect(add, &QPushButton::clicked, this, &CListPage::Add);
    connect(remove, &QPushButton::clicked, this, &CListPage::Delete);
    connect(copy, &QPushButton::clicked, this, &CListPage::Copy);
    connect(exportButton, &QPushButton::clicked, this, &CListPage::Export);
    connect(importButton, &QPushButton::clicked, this, &CListPage::Import);
    // The first three entries are the view, the find label and the find box. The tab-order loop
    // below starts after them and relies on this order.
    listControls_ = {view_, findLabel, quickFind_, edit, add, remove, copy};

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {edit, add, remove, copy})
        buttons->addWidget(b);
    buttons->addSpacing(12);
    const int selectByIds[2] = {kCtlSelectByFirst, kCtlSelectBySecond};
    // A list that offers fewer select-by buttons gets fewer; a list that offers more still gets
    // only two.
    for (int i = 0; i < std::min(2, list_->SelectByCount()); ++i) {
        auto* selectBy = MakeButton(selectByIds[i], this);
        connect(selectBy, &QPushButton::clicked, this, [this, i] { SelectBy(i); });
        buttons->addWidget(selectBy);
        listControls_.push_back(selectBy);
    }
    buttons->addStretch(1);
    buttons->addWidget(exportButton);
    buttons->addWidget(importButton);
    listControls_.push_back(exportButton);
    listControls_.push_back(importButton);

    auto* find = new QHBoxLayout;
    find->addWidget(findLabel);
    find->addWidget(quickFind_, 1);

    auto* total = new QHBoxLayout;
    total->addWidget(MakeLabel(kCtlTotalLabel, this));
    total->addWidget(count_);
    total->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addLayout(find);
    left->addWidget(view_, 1);
    left->addLayout(total);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top_);
    layout->addLayout(body, 1);

    // The tab order follows the layout: find box, list, then the buttons from the top.
    setTabOrder(quickFind_, view_);
    QWidget* previous = view_;
    // Chains edit, add, delete and copy, then any select-by buttons, then export and import, in
    // the order they were appended.
    for (size_t i = 3; i < listControls_.size(); ++i) {
        setTabOrder(previous, listControls_[i]);
        previous = listControls_[i];
    }
    TranslateDialog(dialogId, this);
    // The caption belongs to the tab, not to the page.
    setWindowTitle(QString());
}

CListPage::~CListPage() = default;

std::vector<int> CListPage::SelectedRows() const
{
    // Selection ranges may overlap and come in click order. Sorting and std::unique give ascending
    // rows without duplicates, e.g. ranges 5..6 and 2..5 give 2, 5, 6.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : view_->selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(r);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CListPage::Refresh(int keepRow)
{
    WaitCursor wait;
    model_->BeginChange();
    SortKeeping(keepRow);
    ShowCount(list_->Count());
    // The model learns the sort column and direction after sorting and before EndChange.
    model_->SetSortColumn(sortColumn_, descending_);
    model_->EndChange();
    // The default keepRow of -1 selects nothing, and so does a row past the list's new count.
    if (keepRow >= 0 && keepRow < list_->Count())
        SelectRow(keepRow);
    ResetQuickFind();
}

void CListPage::SelectRow(int row)
{
    const QModelIndex index = model_->index(row, 0);
    // The row becomes current and the only selection, and the view scrolls only if the row is off
    // screen.
    view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    view_->scrollTo(index, QAbstractItemView::EnsureVisible);
}

void CListPage::ResetQuickFind()
{
    // Clearing the box with armed_ off keeps textChanged from running QuickFind on empty text.
    armed_ = false;
    quickFind_->clear();
    armed_ = true;
    foundText_.clear();
    foundIndex_ = -1;
}

void CListPage::QuickFind()
{
    const QString typed = quickFind_->text();
    // Empty text is never searched, and it counts as no match.
    const int found = typed.isEmpty() ? -1 : list_->QuickFind(typed);
    view_->selectionModel()->clearSelection();
    if (found >= 0) {
        foundText_ = typed;
        foundIndex_ = found;
    } else {
        // Empty text forgets the last match, so the box stays empty and nothing is selected. For
        // other text with no match, the box is set back to the last match: after "Smi" is found,
        // typing "Smiq" shows "Smi" again, with its row reselected.
        if (typed.isEmpty()) {
            foundText_.clear();
            foundIndex_ = -1;
        }
        // A character that matches nothing is taken back at once.
        armed_ = false;
        quickFind_->setText(foundText_);
        quickFind_->setCursorPosition(static_cast<int>(foundText_.size()));
        armed_ = true;
    }
    // The bounds check skips an index that is no longer inside the list.
    if (foundIndex_ >= 0 && foundIndex_ < list_->Count())
        SelectRow(foundIndex_);
}

void CListPage::ClickColumn(int clicked)
{
    const int column = SortColumnFor(clicked);
    // Clicking the sorted column again flips the order; a new column always starts ascending.
    if (column == sortColumn_) {
        descending_ = !descending_;
    } else {
        sortColumn_ = column;
        descending_ = false;
    }
    // The first selected row is passed to Refresh as the row to keep.
    const std::vector<int> rows = SelectedRows();
    Refresh(rows.empty() ? -1 : rows.front());
}

void CListPage::Edit()
{
    const std::vector<int> rows = SelectedRows();
    // editable_ is cleared by RemoveEditAndCopy. After that, Return, Enter and double click edit
    // nothing, as well as the removed buttons.
    if (!editable_ || rows.empty())
        return;
    if (rows.size() == 1)
        EditOne(rows.front());
    else
        EditMany(rows);
}

void CListPage::Add() { AddFrom(-1); }

void CListPage::Copy()
{
    const std::vector<int> rows = SelectedRows();
    if (!editable_ || rows.empty())
        return;
    // The first selected row becomes the only selection and then serves as the source for AddFrom;
    // Add passes -1 instead.
    SelectRow(rows.front());
    AddFrom(rows.front());
}

void CListPage::Delete()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    // A single row is deleted without asking; several rows need a Yes.
    if (rows.size() > 1 && !notifier_.AskYesNo(kStrDeleteSelectedQuestion, {}))
        return;
    {
        WaitCursor wait;
        model_->BeginChange();
        list_->RemoveRows(rows);
    }
    Refresh();
}

void CListPage::SelectBy(int button)
{
    const QModelIndex focused = view_->selectionModel()->currentIndex();
    if (!focused.isValid())
        return;
    // The rows the list returns are merged into one range for each run of consecutive rows, e.g.
    // 3, 4, 5, 9 gives 3..5 and 9..9.
    const std::vector<int> rows = list_->SelectBy(button, focused.row());
    QItemSelection selection;
    // Each range spans to the last column, so whole rows are selected.
    const int last = model_->columnCount() - 1;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        selection.select(model_->index(rows[i], 0), model_->index(rows[j], last));
        i = j + 1;
    }
    // Neither the focus nor the scroll position moves.
    view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CListPage::Export()
{
    // false opens the table for export and true for import. If PrepareTable returns false, nothing
    // is exported or imported.
    TextTable table(false, profile_, notifier_);
    if (!PrepareTable(table, *list_, *dialogs_))
        return;
    std::vector<int> rows;
    // Rows are collected only when the option asks for the selection; otherwise nullptr tells
    // Export to take all rows.
    if (table.Options().exportSelected)
        rows = SelectedRows();
    {
        WaitCursor wait;
        list_->Export(table, table.Options().exportSelected ? &rows : nullptr);
    }
    table.Finish();
}

void CListPage::Import()
{
    TextTable table(true, profile_, notifier_);
    if (!PrepareTable(table, *list_, *dialogs_))
        return;
    {
        WaitCursor wait;
        model_->BeginChange();
        list_->Import(table, notifier_);
    }
    // Refresh runs before Finish, so the imported rows are already listed when the table is
    // finished.
    Refresh();
    table.Finish();
}

void CListPage::StorePage()
{
    // Nothing is written until showEvent has run once. After that, each call writes the sort, the
    // order and every column width under the list's section.
    if (!shown_)
        return;
    const QString section = list_->Section();
    profile_.WriteInt(section, kSortKey, sortColumn_);
    profile_.WriteInt(section, kOrderKey, descending_ ? 1 : 0);
    for (int c = 0; c < list_->ColumnCount(); ++c)
        profile_.WriteInt(section, WidthKey(c), view_->columnWidth(c));
}

int CListPage::WidthWanted() const
{
    int columns = 0;
    for (int c = 0; c < list_->ColumnCount(); ++c)
        columns += view_->columnWidth(c);
    // A long list always shows its vertical scroll bar beside the columns.
    const int viewWidth = columns + 2 * view_->frameWidth() +
                          view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    // Takes the page's layout width, removes the view's own size hint and adds the width the
    // columns need.
    return layout()->sizeHint().width() - view_->sizeHint().width() + viewWidth;
}

void CListPage::ShowCount(int count)
{
    count_->setText(QString::number(count));
    // repaint draws the label at once instead of waiting for the event loop.
    count_->repaint();
}

void CListPage::RemoveQuickFind()
{
    // Hidden, the box must not answer to its number: some pages give it to a control of theirs.
    for (QWidget* w : {static_cast<QWidget*>(FindControl<QLabel>(this, kCtlQuickFindLabel)),
                       static_cast<QWidget*>(quickFind_)}) {
        // The label may be missing, for instance after an earlier call set its id to 0, so it is
        // skipped.
        if (!w)
            continue;
        w->hide();
        SetControlId(w, 0);
        // Taking the controls out of listControls_ leaves them out of SetListEnabled.
        std::erase(listControls_, w);
    }
}

void CListPage::RemoveEditAndCopy()
{
    editable_ = false;
    for (const int id : {kCtlEdit, kCtlCopy}) {
        if (QPushButton* button = FindControl<QPushButton>(this, id)) {
            button->hide();
            SetControlId(button, 0);
            std::erase(listControls_, button);
        }
    }
}

void CListPage::SetTotalLabelId(int controlId)
{
    QLabel* label = FindControl<QLabel>(this, kCtlTotalLabel);
    if (!label)
        return;
    // A non-zero id renumbers the label; 0 hides both the label and the count.
    if (controlId != 0) {
        SetControlId(label, controlId);
        return;
    }
    label->hide();
    count_->hide();
}

void CListPage::Repaint()
{
    view_->viewport()->update();
    // Besides redrawing the rows, this empties the find box and forgets the last match.
    ResetQuickFind();
}

void CListPage::SetListEnabled(bool enabled)
{
    for (QWidget* w : listControls_)
        w->setEnabled(enabled);
}

void CListPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Setting shown_ allows StorePage to write. Every show reloads the list through Refresh.
    shown_ = true;
    Refresh();
}

bool CListPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    switch (key->key()) {
    case Qt::Key_Return:
    // Return, Enter, Insert and Delete are consumed whatever modifiers are held; Ctrl+A only with
    // Ctrl alone.
    case Qt::Key_Enter: Edit(); return true;
    case Qt::Key_Insert: Add(); return true;
    case Qt::Key_Delete: Delete(); return true;
    case Qt::Key_A:
        if (mods == Qt::ControlModifier) {
            view_->selectAll();
            return true;
        }
        break;
    default: break;
    }
    // Every other key reaches the view as usual.
    return QWidget::eventFilter(watched, event);
}

}  // namespace korvel
