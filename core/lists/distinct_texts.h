#pragma once
// The choices of the edit dialogs' drop-downs, taken from the records as they are now (the
// name lists of CUserData are only as fresh as its last Rebuild). Distinct texts, sorted by the
// locale's collation; an empty text is one of them when some record has it.
#include <QStringList>

namespace korvel {

class CUserData;

QStringList DistinctDepartments(const CUserData& data);
QStringList DistinctTrunkGroups(const CUserData& data);
// Empty for a large phone book (more than 2000 contacts): such a list would be of no use.
QStringList DistinctContactNames(const CUserData& data);
QStringList DistinctProjectNames(const CUserData& data);
QStringList DistinctCountries(const CUserData& data);

}  // namespace korvel
