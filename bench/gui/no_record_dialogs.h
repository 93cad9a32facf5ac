#pragma once
// Record dialogs that answer Cancel at once, for benchmarks that open the settings sheet.
#include "ui/settings/settings_sheet.h"

namespace korvel::bench {

RecordDialogs NoRecordDialogs();

}  // namespace korvel::bench
