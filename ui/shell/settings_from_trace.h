#pragma once
// Where in the settings sheet a step of a cost explanation is decided.
#include "core/rating/trace_record.h"
#include "ui/settings/sheet_record.h"

namespace korvel {

class CUserData;

// The page and record of the sheet for a traced record of data; page -1 when the step has no
// record or data no longer holds it.
SheetRecord SheetRecordOf(const TraceRecord& traced, const CUserData& data);

}  // namespace korvel
