#pragma once
// Sorting the settings record sets by a list column. Each column has its chain of keys; ties on
// the whole chain keep no particular order. Numbers compare numerically, codes and account
// codes byte by byte, names by the locale's collation (case-sensitive), contact numbers and
// prefixes with CompareWithWildcards, amounts by their value times 10000 cut to an integer.
// Descending reverses the whole chain.
#include "core/settings/ud_records.h"

#include <vector>

namespace korvel {

enum UserSortColumn {
    kUserByExtension,     // extension
    kUserByAccountCode,   // account code, extension
    kUserByName,          // name, department, extension
    kUserByDepartment,    // department, name, extension
    kUserByCostModifier,  // modifier, extension
};
enum TrunkSortColumn {
    kTrunkByNumber,   // trunk number
    kTrunkByGroup,    // group, trunk number
    kTrunkByCarrier,  // carrier, trunk number
};
enum ContactSortColumn {
    kContactByNumber,  // number
    kContactByName,    // name, number
};
enum ProjectSortColumn {
    kProjectByAccountCode,  // account code
    kProjectByName,         // name, account code
};
enum PrefixSortColumn {
    kPrefixByPrefix,         // prefix
    kPrefixByIntlCode,       // international code, prefix
    kPrefixByCallType,       // call type, prefix
    kPrefixByCarrierChange,  // changeCarrierTo, prefix
};
enum DestinationSortColumn {
    kDestinationByCode,     // code
    kDestinationByCountry,  // country, city, code
    kDestinationByCity,     // city, code
    kDestinationByRate,     // columns 3..7: rate key of one carrier's block, code
};

// Year, month, day; every-year holidays (year 0) come first.
void SortRecordSet(std::vector<UDHoliday>& set, int column, bool descending);
void SortRecordSet(std::vector<UDUser>& set, int column, bool descending);
void SortRecordSet(std::vector<UDTrunk>& set, int column, bool descending);
void SortRecordSet(std::vector<UDContact>& set, int column, bool descending);
void SortRecordSet(std::vector<UDProject>& set, int column, bool descending);
void SortRecordSet(std::vector<UDPrefix>& set, int column, bool descending);
// carrier 0..5 picks the rate block for the rate key.
void SortRecordSet(std::vector<UDDestination>& set, int column, bool descending, int carrier = 0);

// The rate key: initial charge, then the amounts of periods 1 to 4, each times 10000 cut to an
// integer. Negative, 0 or positive.
int CompareRateKey(const UDRateBlock& a, const UDRateBlock& b);

}  // namespace korvel
