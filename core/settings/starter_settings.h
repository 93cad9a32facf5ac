#pragma once
// The settings database a new office starts with: the six carriers named "Carrier 1" to
// "Carrier 6", no records, no passwords and the currency of the locale at that moment.
#include "core/settings/user_data.h"

#include <QString>

namespace korvel {

// Clears ud and fills it as the starter database (rebuilt, ready for rating).
void FillStarterSettings(CUserData& ud);

// Writes the starter database as home/korvel.dat when homeIsNew and no database is there yet.
// An existing home keeps a missing database missing, so the user is told. False only when a
// write was due and failed.
bool SeedStarterSettings(const QString& home, bool homeIsNew);

}  // namespace korvel
