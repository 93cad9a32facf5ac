/*
 * Runs the Rates page's toll list: destinations shown with the rate block of one carrier, the
 * carrier read from the shared ListContext. Adding and editing both go through the rate editor.
 * EditOf copies a destination's texts and the current carrier's block into a RateEdit. After OK,
 * TakeTexts copies the texts back and each caller stores the block itself. The editor page the
 * user ends on is written to the Rates page's int, and the country choices are computed again each
 * time the list is sorted after a change.
 */
#include "ui/settings/toll_rate_list.h"

#include "core/lists/distinct_texts.h"
#include "core/platform/ansi.h"
#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QLabel>
#include <QLayout>
#include <QTableView>

namespace korvel {
namespace {

constexpr int kHelpContext = 8264;

// Only the current carrier's block goes into the editor; the blocks of the other carriers stay in
// the record untouched.
RateEdit EditOf(const UDDestination& record, int carrier)
{
    RateEdit edit;
    edit.code = AnsiToQString(record.code);
    edit.country = AnsiToQString(record.country);
    edit.city = AnsiToQString(record.city);
    edit.block = record.rate[carrier];
    return edit;
}

// Copies back the texts only. The carrier's rate block is stored by the caller, because EditOne
// keeps the rates even when it drops the texts.
void TakeTexts(const RateEdit& edit, UDDestination& record)
{
    QStringToAnsi(edit.code, record.code);
    QStringToAnsi(edit.country, record.country);
    QStringToAnsi(edit.city, record.city);
}

}  // namespace

CTollRateList::CTollRateList(CUserData& data, ListContext& context, int& editorPage,
                             Profile& profile, Notifier& notifier, QWidget* parent)
    : ListPageOf<UDDestination>(kDlgPageUDRate, kHelpContext, data, context, nullptr, profile,
                                notifier, parent)
    , data_(data)
    , context_(context)
    , editorPage_(editorPage)
{
    // The list view gets the toll list's control id.
    SetControlId(View(), kCtlTollList);
    // The page's "Total" carries its own number; the list pages' number is a group here.
    for (QLabel* label : findChildren<QLabel*>())
        if (ControlIdOf(label) == kCtlTotalLabel)
            SetControlId(label, kCtlRateTotalLabel);
    TranslateDialog(kDlgPageUDRate, this);
    // The list is a part of the Rates page, so it carries no window title of its own.
    setWindowTitle(QString());
    // Flush with the Rates page's edges, as the local list is: the columns need the width.
    layout()->setContentsMargins(0, 0, 0, 0);
    // The country choices the rate editor offers, taken from the working database.
    countries_ = DistinctCountries(data_);
}

void CTollRateList::CarrierChanged()
{
    // Clears the selection because it may not fit the new carrier's view. When the list is sorted
    // by the rate key, the order depends on the carrier and must be rebuilt; otherwise only the
    // shown rate values change, so a repaint is enough.
    View()->clearSelection();
    if (SortColumn() == kRateKeyColumn)
        Refresh();
    else
        Repaint();
}

int CTollRateList::SortColumnFor(int clicked) const
{
    // Every rate column sorts by the one key column. Clicking column 5 sorts by column 3, while
    // columns 0 to 3 sort by themselves.
    return clicked > kRateKeyColumn ? kRateKeyColumn : clicked;
}

void CTollRateList::SortKeeping(int& row)
{
    // Every change of the destinations ends in a refresh.
    countries_ = DistinctCountries(data_);
    ListPageOf<UDDestination>::SortKeeping(row);
}

bool CTollRateList::RunEditor(RateEdit& edit)
{
    // The editor offers the country choices.
    edit.countries = countries_;
    if (!RunRateEditor(edit, data_.Money(), this))
        return false;
    // Remembered for this page's next edit; adding does not use it and always starts at page 0.
    editorPage_ = edit.page;
    return true;
}

void CTollRateList::AddFrom(int sourceRow)
{
    // A valid sourceRow gives a copy of that row as the template. Any other value, for example -1,
    // gives a blank record.
    UDDestination record = sourceRow >= 0 && sourceRow < Typed().Count()
                               ? Typed().Records()[static_cast<size_t>(sourceRow)]
                               : ListTraits<UDDestination>::Blank();
    RateEdit edit = EditOf(record, Carrier());
    edit.page = 0;
    if (!RunEditor(edit))
        return;
    TakeTexts(edit, record);
    record.rate[Carrier()] = edit.block;
    // When Add refuses the record, nothing changes and the list is not refreshed.
    if (!Typed().Add(record, Notify()))
        return;
    // The new record is the last one, so its row is the one the refresh keeps.
    Refresh(Typed().Count() - 1);
}

void CTollRateList::EditOne(int row)
{
    // row must be a valid index, because it is used without a check.
    UDDestination& stored = Typed().Records()[static_cast<size_t>(row)];
    RateEdit edit = EditOf(stored, Carrier());
    edit.page = editorPage_;
    if (!RunEditor(edit))
        return;
    UDDestination changed = stored;
    TakeTexts(edit, changed);
    // An emptied or clashing code keeps the old texts; the rates are stored in any case.
    if (CheckDestination(changed, row, data_, Notify()))
        stored = changed;
    stored.rate[Carrier()] = edit.block;
    Refresh(row);
}

// The selected rows are blended into one record for the editor, which runs with single off. The
// edited texts and the current carrier's block are then applied to every selected row through
// ApplyToRows.
void CTollRateList::EditMany(const std::vector<int>& rows)
{
    const UDDestination blended = Typed().BlendRows(rows);
    RateEdit edit = EditOf(blended, Carrier());
    edit.single = false;
    edit.page = editorPage_;
    if (!RunEditor(edit))
        return;
    UDDestination changed = blended;
    TakeTexts(edit, changed);
    changed.rate[Carrier()] = edit.block;
    Typed().ApplyToRows(rows, changed);
    Refresh();
}

}  // namespace korvel
