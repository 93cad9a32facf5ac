#pragma once
// The part of a list page that knows its record type: the edit dialog and the list's typed
// operations for Add, Copy and Edit, and keeping a record selected across a sort.
#include "core/lists/record_list.h"
#include "ui/settings/list_page.h"

#include <memory>
#include <vector>

namespace korvel {

class CUserData;

// The edit dialog of a record type: true on OK with the record changed. single false: several
// records at once, key fields disabled.
template <class R>
using RecordDialogFn = bool (*)(R& record, bool single, const CUserData& data, QWidget* parent);

template <class R>
class ListPageOf : public CListPage {
public:
    ListPageOf(int dialogId, int helpContext, CUserData& data, const ListContext& context,
               RecordDialogFn<R> dialog, Profile& profile, Notifier& notifier, QWidget* parent)
        : ListPageOf(dialogId, helpContext, data, std::make_unique<RecordListOf<R>>(data, context),
                     dialog, profile, notifier, parent)
    {}

    RecordListOf<R>& Typed() { return typed_; }

    // Selects the row of the record with this one's key; false when the list has none.
    bool SelectRecord(const R& record)
    {
        const int row = typed_.RowOfKey(record);
        if (row < 0)
            return false;
        SelectRow(row);
        return true;
    }

protected:
    void SortKeeping(int& row) override
    {
        if (row < 0 || row >= typed_.Count()) {
            typed_.Sort(SortColumn(), Descending());
            row = -1;
            return;
        }
        const R kept = typed_.Records()[static_cast<size_t>(row)];
        typed_.Sort(SortColumn(), Descending());
        row = typed_.RowOfKey(kept);
    }

    // A page whose dialog needs more than the database (the carrier being edited) runs it here.
    virtual bool RunDialog(R& record, bool single) { return dialog_(record, single, data_, this); }

    void AddFrom(int sourceRow) override
    {
        R record = sourceRow >= 0 && sourceRow < typed_.Count()
                       ? typed_.Records()[static_cast<size_t>(sourceRow)]
                       : ListTraits<R>::Blank();
        if (!RunDialog(record, true) || !typed_.Add(record, Notify()))
            return;
        Refresh(typed_.Count() - 1);
    }

    void EditOne(int row) override
    {
        R record = typed_.Records()[static_cast<size_t>(row)];
        if (!RunDialog(record, true) || !typed_.Replace(row, record, Notify()))
            return;
        Refresh(row);
    }

    void EditMany(const std::vector<int>& rows) override
    {
        R record = typed_.BlendRows(rows);
        if (!RunDialog(record, false))
            return;
        typed_.ApplyToRows(rows, record);
        Refresh();
    }

private:
    ListPageOf(int dialogId, int helpContext, CUserData& data,
               std::unique_ptr<RecordListOf<R>> list, RecordDialogFn<R> dialog, Profile& profile,
               Notifier& notifier, QWidget* parent)
        : CListPage(dialogId, helpContext, std::move(list), profile, notifier, parent)
        , typed_(static_cast<RecordListOf<R>&>(List()))
        , data_(data)
        , dialog_(dialog)
    {}

    RecordListOf<R>& typed_;
    CUserData& data_;
    RecordDialogFn<R> dialog_;
};

}  // namespace korvel
