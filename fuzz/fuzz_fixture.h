#pragma once
// A small office for the fuzz targets and the seeds written for them: employees, trunks,
// carriers, destinations, contacts and projects with names that filters and reports can name,
// and a dozen calls placed on them as rating would leave them.
#include "core/calls/call_record.h"
#include "core/settings/user_data.h"

#include <vector>

namespace korvel {

// Clears ud, fills it and rebuilds it.
void BuildFuzzOffice(CUserData& ud);

// Calls of every direction and type, some on a destination, contact or project of the office.
std::vector<CallRecord> BuildFuzzCalls(const CUserData& office);

}  // namespace korvel
