// Look-ups over the rebuilt database. The per-call ones are flat hash tables and binary searches over
// fixed fields and allocate nothing.
#include "core/settings/user_data.h"

#include "core/platform/ansi.h"

#include <cstring>

namespace korvel {
namespace {

int At(const std::vector<int>& indexes, int i)
{
    // An index of -1 comes back as -1, so a failed record search can be passed straight in.
    return i >= 0 && static_cast<std::size_t>(i) < indexes.size() ? indexes[i] : -1;
}

}  // namespace

int CUserData::FindEmployeeByExtension(uint32_t extension) const
{
    return extensionMap_.Find(extension);
}

int CUserData::FindEmployeeByAccountCode(const char* accountCode) const
{
    // Most calls carry no account code.
    if (accountCode[0] == 0)
        return -1;
    CodeKey<16> key;
    const std::size_t len = std::strlen(accountCode);
    // A code that Assign rejects cannot be in the map, which was filled through the same Assign.
    if (!key.Assign(accountCode, len))
        return -1;
    return accountCodeMap_.Find(key);
}

int CUserData::FindTrunk(uint32_t trunk) const { return trunkMap_.Find(trunk); }

int CUserData::FindDestination(const char* code) const
{
    return FindDestination(code, std::strlen(code));
}

int CUserData::FindDestination(const char* code, std::size_t length) const
{
    CodeKey<32> key;
    if (!key.Assign(code, length))
        return -1;
    return destinationMap_.Find(key);
}

int CUserData::FindContactRecord(const char* number) const
{
    // The current contact array is handed to an index built over it in Rebuild, so contacts edited
    // since then need another Rebuild.
    return contactIndex_.Find(contacts.data(), contacts.size(), number);
}

int CUserData::FindContact(const char* number) const
{
    const int record = FindContactRecord(number);
    // Above kMaxContactNameList, Rebuild builds no contact name list. With 2500 contacts the
    // record index is returned as it is.
    if (record < 0 || contacts.size() > static_cast<std::size_t>(kMaxContactNameList))
        return record;
    return At(contactNameIndex_, record);
}

int CUserData::FindProjectRecord(const char* accountCode) const
{
    if (projects.empty() || accountCode[0] == 0)
        return -1;
    // The binary search needs projects ordered by account code the way strncmp orders them, which
    // Rebuild's sort by kProjectByAccountCode provides.
    int lo = 0;
    int hi = static_cast<int>(projects.size()) - 1;
    while (lo <= hi) {
        // Taking the midpoint this way keeps lo + hi from overflowing.
        const int mid = lo + (hi - lo) / 2;
        const int c =
            std::strncmp(projects[mid].accountCode, accountCode, sizeof projects[mid].accountCode);
        if (c == 0)
            return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

int CUserData::FindProject(const char* accountCode) const
{
    return At(projectNameIndex_, FindProjectRecord(accountCode));
}

int CUserData::EmployeeDepartment(int employee) const { return At(employeeDepartment_, employee); }

const std::vector<NameEntry>& CUserData::Names(NameList list) const
{
    switch (list) {
    case NameList::TrunkGroups: return trunkGroups_;
    case NameList::ContactNames: return contactNames_;
    case NameList::ProjectNames: return projectNames_;
    // Departments is also where an unlisted value ends up.
    case NameList::Departments: break;
    }
    return departments_;
}

int CUserData::FindName(NameList list, const QString& name) const
{
    const std::vector<NameEntry>& names = Names(list);
    int lo = 0;
    int hi = static_cast<int>(names.size()) - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        // The lists were sorted with this same collator in Rebuild, so the binary search agrees
        // with their order. Names that collate equal were merged, so at most one entry matches.
        const int c = collator_.compare(AnsiToQString(names[mid].text), name);
        if (c == 0)
            return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

int CUserData::DepartmentIndex(const QString& name) const
{
    return FindName(NameList::Departments, name);
}

QString CUserData::DestinationName(int destination) const
{
    if (destination < 0 || static_cast<std::size_t>(destination) >= destinations.size())
        return QString();
    const UDDestination& d = destinations[destination];
    const QString country = AnsiToQString(d.country);
    // An empty city gives the country without a separator.
    if (d.city[0] == 0)
        return country;
    return country + QStringLiteral(" - ") + AnsiToQString(d.city);
}

const char* CUserData::ContactName(int contact) const
{
    if (contact < 0)
        return "";
    const std::size_t i = static_cast<std::size_t>(contact);
    // The same count test as FindContact decides whether the index refers to contacts or to
    // ContactNames.
    if (contacts.size() > static_cast<std::size_t>(kMaxContactNameList))
        return i < contacts.size() ? contacts[i].name : "";
    return i < contactNames_.size() ? contactNames_[i].text : "";
}

}  // namespace korvel
