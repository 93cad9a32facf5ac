/*
 * Edits which column types are shown and in what order, using two lists: the shown types and the
 * available rest. order_ holds every type; its first shown_ entries are the shown columns in
 * display order, and the remainder are available. Each button rearranges order_ and then calls
 * Fill, which rebuilds both lists from it and restores a selection. Store copies the order and the
 * count back.
 */
#include "ui/prefs/page_pf_column.h"

#include "core/lang/text.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel {
namespace {

constexpr int kListColumnWidth = 128;

QTreeWidget* MakeList(int controlId, int titleId, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    SetControlId(list, controlId);
    list->setColumnCount(1);
    list->setHeaderLabels({LoadText(titleId)});
    // Flat, single-selection lists, so CurrentRow sees at most one selected item.
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setColumnWidth(0, kListColumnWidth);
    list->header()->setStretchLastSection(false);
    // The header only shows the list's title; clicking it does nothing.
    list->header()->setSectionsClickable(false);
    return list;
}

// The title's string id is the first column title id plus the type, so the titles must follow the
// type order.
QString ColumnTitle(int type) { return LoadText(kStrColumnTitleFirst + type); }

}  // namespace

CPagePFColumn::CPagePFColumn(const ColumnLayout& layout, QWidget* parent)
    : QWidget(parent)
    , shown_(std::clamp(layout.shown, 0, kColumnTypeCount))
    , selected_(MakeList(kCtlColumnsSelected, kStrColumnsSelected, this))
    , available_(MakeList(kCtlColumnsAvailable, kStrColumnsAvailable, this))
{
    std::copy(std::begin(layout.order), std::end(layout.order), order_.begin());

    QPushButton* show = MakeButton(kCtlColumnShow, this);
    QPushButton* hide = MakeButton(kCtlColumnHide, this);
    QPushButton* up = MakeButton(kCtlUp, this);
    QPushButton* down = MakeButton(kCtlDown, this);
    connect(show, &QPushButton::clicked, this, &CPagePFColumn::ShowSelectedAvailable);
    connect(hide, &QPushButton::clicked, this, &CPagePFColumn::HideSelectedShown);
    connect(up, &QPushButton::clicked, this, [this] { MoveShown(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveShown(1); });
    // A double click acts like the matching button.
    connect(available_, &QTreeWidget::itemDoubleClicked, this,
            &CPagePFColumn::ShowSelectedAvailable);
    connect(selected_, &QTreeWidget::itemDoubleClicked, this, &CPagePFColumn::HideSelectedShown);

    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(show);
    middle->addWidget(hide);
    middle->addStretch(1);
    auto* moves = new QHBoxLayout;
    moves->addWidget(up);
    moves->addWidget(down);
    moves->addStretch(1);

    auto* layoutGrid = new QGridLayout(this);
    layoutGrid->addWidget(selected_, 0, 0);
    layoutGrid->addLayout(middle, 0, 1);
    layoutGrid->addWidget(available_, 0, 2);
    layoutGrid->addLayout(moves, 1, 0);
    TranslateDialog(kDlgPagePFColumn, this);
    // Both lists start with nothing selected.
    Fill(-1, -1);
}

void CPagePFColumn::Store(ColumnLayout& layout) const
{
    layout.shown = shown_;
    std::copy(order_.begin(), order_.end(), std::begin(layout.order));
}

int CPagePFColumn::CurrentRow(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    // Returns -1 when nothing is selected, and each caller treats that as "do nothing".
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.constFirst());
}

void CPagePFColumn::Fill(int selectedRow, int availableRow)
{
    auto fill = [](QTreeWidget* list, const int* first, const int* last, int row) {
        list->clear();
        for (const int* t = first; t != last; ++t)
            list->addTopLevelItem(new QTreeWidgetItem({ColumnTitle(*t)}));
        // A row outside the list, such as -1 or a row past a list that shrank, leaves no item
        // current.
        if (row >= 0 && row < list->topLevelItemCount())
            list->setCurrentItem(list->topLevelItem(row));
    };
    // The shown list shows order_[0, shown_), and the available list shows the rest.
    fill(selected_, order_.data(), order_.data() + shown_, selectedRow);
    fill(available_, order_.data() + shown_, order_.data() + order_.size(), availableRow);
}

void CPagePFColumn::ShowSelectedAvailable()
{
    const int row = CurrentRow(available_);
    if (row < 0)
        return;
    // The available count is taken before shown_ grows, for the selection below.
    const int availableCount = kColumnTypeCount - shown_;
    // Moves from position shown_ + row to the end of the shown types.
    std::rotate(order_.begin() + shown_, order_.begin() + shown_ + row,
                order_.begin() + shown_ + row + 1);
    ++shown_;
    // The new shown column is selected. The available selection stays on the same row, or moves up
    // one when the last row was taken.
    Fill(shown_ - 1, row == availableCount - 1 ? row - 1 : row);
}

void CPagePFColumn::HideSelectedShown()
{
    const int row = CurrentRow(selected_);
    if (row < 0)
        return;
    // For example, with order A B C D E, shown_ 3 and row 0 (A), the rotate gives B C A D E and
    // shown_ 2, so A heads the available list.
    const int shownBefore = shown_;
    // Moves from position row to the first available position.
    std::rotate(order_.begin() + row, order_.begin() + row + 1, order_.begin() + shown_);
    --shown_;
    // The shown selection keeps its row, or moves up one when the last shown column was hidden;
    // the hidden type is selected at available row 0.
    Fill(row == shownBefore - 1 ? row - 1 : row, 0);
}

void CPagePFColumn::MoveShown(int delta)
{
    const int row = CurrentRow(selected_);
    const int other = row + delta;
    // Nothing moves without a selection or when the move would pass either end of the shown
    // columns.
    if (row < 0 || other < 0 || other >= shown_)
        return;
    std::swap(order_[static_cast<size_t>(row)], order_[static_cast<size_t>(other)]);
    // The available list keeps its current selection across the refill.
    Fill(other, CurrentRow(available_));
}

}  // namespace korvel
