// Rebuild: rating order of the record sets, the name lists and the look-up maps.
#include "core/settings/record_sort.h"
#include "core/settings/user_data.h"

#include "core/platform/ansi.h"

#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace korvel {
namespace {

// Names sorted by collation without duplicates; of names that collate equal the first one in
// the given order is kept. indexOf receives each name's entry index.
void BuildNameList(const QCollator& collator, const std::vector<const char*>& names,
                   std::vector<NameEntry>& list, std::vector<int>& indexOf)
{
    // Each name's sort key is computed once. The indexes are stable-sorted so that names collating
    // equal stay in input order and the first of them is the one kept.
    const std::size_t n = names.size();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(n);
    for (const char* name : names)
        keys.push_back(collator.sortKey(AnsiToQString(name, sizeof(NameEntry::text))));
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });

    list.clear();
    indexOf.assign(n, -1);
    std::size_t kept = 0;
    for (std::size_t k : order) {
        // Each name is compared with the last kept one. Input "B", "A", "B" sorts to order 1, 0,
        // 2, giving the list "A", "B" and indexOf 1, 0, 1.
        if (list.empty() || keys[k].compare(keys[kept]) != 0) {
            NameEntry entry;
            CopyAnsi(entry.text, names[k]);
            list.push_back(entry);
            kept = k;
        }
        indexOf[k] = static_cast<int>(list.size()) - 1;
    }
}

}  // namespace

void CUserData::Rebuild()
{
    // The collator is rebuilt from the current locale on each Rebuild. Being case-sensitive, it
    // keeps names that differ only in case as separate entries.
    collator_ = QCollator(QLocale());
    collator_.setCaseSensitivity(Qt::CaseSensitive);

    // Sorting comes first, because the maps and the per-record name indexes store positions in the
    // sorted sets.
    SortRecordSet(users, kUserByName, false);
    SortRecordSet(trunks, kTrunkByGroup, false);
    SortRecordSet(destinations, kDestinationByCountry, false);
    SortRecordSet(holidays, 0, false);
    SortRecordSet(contacts, kContactByNumber, false);
    SortRecordSet(projects, kProjectByAccountCode, false);

    // Also empties contactNameIndex_ and contactNames_, so a set that has grown past the contact
    // limit keeps no stale list.
    ClearDerived();
    BuildNameLists();
    BuildMaps();
    // Builds the same formats as UpdateMoneyFormats, from the freshly read header.
    moneyFormats_ = BuildMoneyFormats(header.mainCurrency, header.altCurrency,
                                      header.overrideLocale != 0, QLocale());
}

void CUserData::BuildNameLists()
{
    std::vector<const char*> names;
    // Receives the trunk-group index of each trunk, which nothing here keeps.
    std::vector<int> unused;

    names.clear();
    for (const UDUser& u : users)
        names.push_back(u.department);
    BuildNameList(collator_, names, departments_, employeeDepartment_);

    names.clear();
    for (const UDTrunk& t : trunks)
        names.push_back(t.group);
    BuildNameList(collator_, names, trunkGroups_, unused);

    // Above the limit, no contact name list is built and contactNames_ stays empty.
    if (contacts.size() <= static_cast<std::size_t>(kMaxContactNameList)) {
        names.clear();
        for (const UDContact& c : contacts)
            names.push_back(c.name);
        BuildNameList(collator_, names, contactNames_, contactNameIndex_);
    }

    names.clear();
    for (const UDProject& p : projects)
        names.push_back(p.name);
    BuildNameList(collator_, names, projectNames_, projectNameIndex_);
}

void CUserData::BuildMaps()
{
    // Assigning in sorted order lets the later record win a shared key.
    extensionMap_.Reserve(users.size());
    accountCodeMap_.Reserve(users.size());
    CodeKey<16> account;
    for (std::size_t i = 0; i < users.size(); ++i) {
        const UDUser& u = users[i];
        // Employees marked with kNoExtension get no extension entry.
        if (u.extension != kNoExtension)
            extensionMap_.Put(u.extension, static_cast<int>(i));
        // Empty account codes are not mapped, matching FindEmployeeByAccountCode's -1 for "".
        const std::size_t len = AnsiLength(u.accountCode, sizeof u.accountCode);
        if (len > 0 && account.Assign(u.accountCode, len))
            accountCodeMap_.Put(account, static_cast<int>(i));
    }

    trunkMap_.Reserve(trunks.size());
    for (std::size_t i = 0; i < trunks.size(); ++i)
        trunkMap_.Put(trunks[i].trunk, static_cast<int>(i));

    destinationMap_.Reserve(destinations.size());
    CodeKey<32> code;
    for (std::size_t i = 0; i < destinations.size(); ++i) {
        const UDDestination& d = destinations[i];
        // A code that Assign rejects leaves its destination out of the map.
        if (code.Assign(d.code, AnsiLength(d.code, sizeof d.code)))
            destinationMap_.Put(code, static_cast<int>(i));
    }

    contactIndex_.Build(contacts.data(), contacts.size());
}

}  // namespace korvel
