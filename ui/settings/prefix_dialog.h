#pragma once
// Dialog 225 "Prefix", for the Carriers page.
#include "core/settings/ud_records.h"

class QWidget;

namespace korvel {

class CUserData;

// Edits the record with the database's carrier names; true on OK. Not single: several
// prefixes at once, the prefix disabled, a call type or carrier change of -1 mixed. The rules
// that depend on the carrier being edited are left to TidyPrefix.
bool PrefixDialog(UDPrefix& record, bool single, const CUserData& data, QWidget* parent);

}  // namespace korvel
