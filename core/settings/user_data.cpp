/*
 * Holds the settings database's lifecycle: the constructor and Clear reset the stored data and
 * then everything derived from it, CopyFrom takes another database whole, and Exchange sends a
 * file path to Load or Save.
 */
#include "core/settings/user_data.h"

#include <QLocale>

#include <cstring>

namespace korvel {

CUserData::CUserData() { Clear(); }

void CUserData::Clear()
{
    // Zeroing the header also zeroes every password entry, and an all-zero entry is the empty
    // password, so after Clear every level accepts "".
    std::memset(&header, 0, sizeof header);
    std::memset(carriers, 0, sizeof carriers);
    destinations.clear();
    users.clear();
    trunks.clear();
    contacts.clear();
    holidays.clear();
    rateHistory.clear();
    for (auto& set : prefixes)
        set.clear();
    projects.clear();
    // Derived data goes last, so nothing built from the old record sets outlives them.
    ClearDerived();
}

void CUserData::ClearDerived()
{
    departments_.clear();
    trunkGroups_.clear();
    contactNames_.clear();
    projectNames_.clear();
    employeeDepartment_.clear();
    contactNameIndex_.clear();
    projectNameIndex_.clear();
    extensionMap_.Clear();
    accountCodeMap_.Clear();
    trunkMap_.Clear();
    destinationMap_.Clear();
    contactIndex_.Clear();
    moneyFormats_ = MoneyFormats();
}

void CUserData::CopyFrom(const CUserData& other)
{
    if (this != &other)
        *this = other;
    // Runs even on a self-copy, so the formats always follow the current locale.
    UpdateMoneyFormats();
}

void CUserData::UpdateMoneyFormats()
{
    moneyFormats_ = BuildMoneyFormats(header.mainCurrency, header.altCurrency,
                                      header.overrideLocale != 0, QLocale());
}

int CUserData::Exchange(bool store, const QString& path) { return store ? Save(path) : Load(path); }

}  // namespace korvel
