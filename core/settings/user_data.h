#pragma once
// The settings database: its header, the six carriers and the record sets as stored, and what
// Rebuild derives from them for rating (sorted order, name lists, look-up maps, money formats).
#include "core/format/money.h"
#include "core/settings/code_key.h"
#include "core/settings/contact_index.h"
#include "core/settings/flat_index.h"
#include "core/settings/ud_records.h"

#include <QCollator>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvel {

struct NameEntry {
    char text[64];
};

enum class NameList {
    Departments,
    TrunkGroups,
    ContactNames,
    ProjectNames
};

class CUserData {
public:
    CUserData();

    // The stored data. Editors change it directly; Rebuild must run before rating reads it.
    UDHeader header;
    UDCarrier carriers[kCarrierCount];
    std::vector<UDDestination> destinations;
    std::vector<UDUser> users;
    std::vector<UDTrunk> trunks;
    std::vector<UDContact> contacts;
    std::vector<UDHoliday> holidays;
    std::vector<UDExchangeRate> rateHistory;  // ascending dates, one entry per date
    std::vector<UDPrefix> prefixes[kCarrierCount];
    std::vector<UDProject> projects;

    // Without store: load the file, replacing everything (a failed load leaves the database
    // empty). With store: write it through a temporary file renamed over the old one.
    // 0 success, 1 cannot open, 2 read failed or not a settings database, 3 write failed.
    int Exchange(bool store, const QString& path);

    // Zero header and carriers, empty every record set and everything derived.
    void Clear();

    // Stored data (password hashes included) and derived data, then fresh money formats.
    void CopyFrom(const CUserData& other);

    // Sorts the sets into rating order, builds name lists, maps and money formats.
    // Every index handed out before is invalid afterwards.
    void Rebuild();

    // level 0..3. An empty text is a password like any other. SetPassword refuses a text of
    // more than 31 Windows-1252 bytes and reports a hashing failure (out of memory) as false.
    bool SetPassword(int level, const QString& text);
    bool CheckPassword(int level, const QString& text) const;
    // The level a typed password logs in at: the first of Administrator, Supervisor, Manager
    // and Operator whose password it is, a disabled level skipped; -1 when none matches.
    int LoginLevel(const QString& text) const;

    // Look-ups for rating; all give -1 when nothing is found and allocate nothing.
    int FindEmployeeByExtension(uint32_t extension) const;
    int FindEmployeeByAccountCode(const char* accountCode) const;  // -1 for ""
    int FindTrunk(uint32_t trunk) const;
    int FindDestination(const char* code) const;
    int FindDestination(const char* code, std::size_t length) const;
    // Index into ContactNames when there are at most 2000 contacts, else into contacts.
    int FindContact(const char* number) const;
    int FindContactRecord(const char* number) const;  // always into contacts
    // Index into ProjectNames.
    int FindProject(const char* accountCode) const;
    int FindProjectRecord(const char* accountCode) const;  // always into projects
    // Index into Departments of an employee's department, from the last Rebuild.
    int EmployeeDepartment(int employee) const;

    // Look-ups by name (locale collation); for editors and filters, not per call.
    int DepartmentIndex(const QString& name) const;
    int FindName(NameList list, const QString& name) const;
    const std::vector<NameEntry>& Names(NameList list) const;
    const std::vector<NameEntry>& Departments() const { return departments_; }
    const std::vector<NameEntry>& TrunkGroups() const { return trunkGroups_; }
    const std::vector<NameEntry>& ContactNames() const { return contactNames_; }
    const std::vector<NameEntry>& ProjectNames() const { return projectNames_; }

    // "country - city", or the country alone; empty for an invalid index.
    QString DestinationName(int destination) const;
    // The name behind a contact index as FindContact gives it; "" for an invalid index.
    const char* ContactName(int contact) const;

    const MoneyFormats& Money() const { return moneyFormats_; }
    // After an edit of the currency blocks: the formats again, nothing else.
    void UpdateMoneyFormats();

private:
    int Load(const QString& path);
    int Save(const QString& path);
    bool AdoptLegacyPasswords();
    void ClearDerived();
    void BuildNameLists();
    void BuildMaps();

    std::vector<NameEntry> departments_;
    std::vector<NameEntry> trunkGroups_;
    std::vector<NameEntry> contactNames_;
    std::vector<NameEntry> projectNames_;
    std::vector<int> employeeDepartment_;  // per employee
    std::vector<int> contactNameIndex_;    // per contact, while the name list exists
    std::vector<int> projectNameIndex_;    // per project

    FlatIndex<uint32_t> extensionMap_;
    FlatIndex<CodeKey<16>> accountCodeMap_;
    FlatIndex<uint32_t> trunkMap_;
    FlatIndex<CodeKey<32>> destinationMap_;
    ContactIndex contactIndex_;

    QCollator collator_;
    MoneyFormats moneyFormats_;
};

}  // namespace korvel
