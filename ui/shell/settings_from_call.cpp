/*
 * Turns a call into a settings record and lets the user edit it in that record's dialog. The
 * employee and trunk commands edit the record the call points to, or start a blank one from the
 * call's fields when the index names none. The contact and project commands always start a new
 * record. A record is stored only after its dialog is accepted and its check passes, so the result
 * tells the caller whether the database changed.
 */
#include "ui/shell/settings_from_call.h"

#include "core/calls/call_record.h"
#include "core/lists/contact_traits.h"
#include "core/lists/project_traits.h"
#include "core/lists/record_list.h"
#include "core/lists/trunk_traits.h"
#include "core/lists/user_traits.h"
#include "core/platform/ansi.h"
#include "core/resources/command_ids.h"
#include "core/settings/user_data.h"
#include "ui/settings/contact_dialog.h"
#include "ui/settings/employee_dialog.h"
#include "ui/settings/project_dialog.h"
#include "ui/settings/trunk_dialog.h"

#include <cstring>
#include <vector>

namespace korvel {

namespace {

// The record at index, or -1 when the index names none of the set.
template <class Record>
int OwnIndex(const std::vector<Record>& set, int index)
{
    // For example, employee index 3 with two users gives -1, so a stale or negative index starts a
    // new record.
    return index >= 0 && static_cast<std::size_t>(index) < set.size() ? index : -1;
}

template <class Record>
void Store(std::vector<Record>& set, int ownIndex, const Record& record)
{
    // The old entry is erased first, while ownIndex still names it, and the edited copy is
    // appended, so it moves to the end of the table.
    if (ownIndex >= 0)
        set.erase(set.begin() + ownIndex);
    set.push_back(record);
}

bool EditEmployee(const CallRecord& call, CUserData& data, Notifier& notifier, QWidget* parent)
{
    const int own = OwnIndex(data.users, call.employee);
    UDUser record = ListTraits<UDUser>::Blank();
    if (own >= 0) {
        record = data.users[static_cast<std::size_t>(own)];
    } else {
        // A call with no account code gives a new employee keyed by its extension; otherwise the
        // employee is keyed by the account code.
        if (call.accountCode[0] == 0)
            record.extension = call.extension;
        else
            CopyAnsi(record.accountCode, call.accountCode);
    }
    if (!EmployeeDialog(record, true, data, parent) || !CheckEmployee(record, own, data, notifier))
        return false;
    Store(data.users, own, record);
    return true;
}

bool EditTrunk(const CallRecord& call, CUserData& data, Notifier& notifier, QWidget* parent)
{
    const int own = OwnIndex(data.trunks, call.trunkIndex);
    UDTrunk record = ListTraits<UDTrunk>::Blank();
    if (own >= 0)
        record = data.trunks[static_cast<std::size_t>(own)];
    else
        record.trunk = call.trunk;
    if (!TrunkDialog(record, true, data, parent) || !CheckTrunk(record, own, data, notifier))
        return false;
    Store(data.trunks, own, record);
    return true;
}

bool AddContact(const CallRecord& call, CUserData& data, Notifier& notifier, QWidget* parent)
{
    UDContact record = ListTraits<UDContact>::Blank();
    std::size_t length = 0;
    // Only digits are copied, up to the first NUL or the end of the field, and the bound leaves
    // the last byte of record.number untouched; "(01) 23-45" becomes "012345".
    for (std::size_t i = 0; i < sizeof call.dialedNumber && call.dialedNumber[i] != 0; ++i) {
        const char c = call.dialedNumber[i];
        if (c >= '0' && c <= '9' && length + 1 < sizeof record.number)
            record.number[length++] = c;
    }
    CopyAnsi(record.name, call.partyName);
    // -1 tells the check that the record is new rather than an existing entry.
    if (!ContactDialog(record, true, data, parent) || !CheckContact(record, -1, data, notifier))
        return false;
    data.contacts.push_back(record);
    return true;
}

bool AddProject(const CallRecord& call, CUserData& data, Notifier& notifier, QWidget* parent)
{
    UDProject record = ListTraits<UDProject>::Blank();
    CopyAnsi(record.accountCode, call.accountCode);
    if (!ProjectDialog(record, true, data, parent) || !CheckProject(record, -1, data, notifier))
        return false;
    data.projects.push_back(record);
    return true;
}

}  // namespace

bool EditSettingOfCall(int commandId, const CallRecord& call, CUserData& data, Notifier& notifier,
                       QWidget* parent)
{
    switch (commandId) {
    case kCmdAddEditEmployee: return EditEmployee(call, data, notifier, parent);
    case kCmdAddEditTrunk: return EditTrunk(call, data, notifier, parent);
    case kCmdAddContact: return AddContact(call, data, notifier, parent);
    case kCmdAddProject: return AddProject(call, data, notifier, parent);
    // Any other id leaves the data unchanged and reports no change.
    default: return false;
    }
}

}  // namespace korvel
