#pragma once
// Dialog 222 "Contact information", for the Contacts page and the calls list's context menu.
#include "core/settings/ud_records.h"

class QWidget;

namespace korvel {

class CUserData;

// Edits the record with the database's contact names (none for a large phone book); true on
// OK. Not single: several contacts at once, the number disabled.
bool ContactDialog(UDContact& record, bool single, const CUserData& data, QWidget* parent);

}  // namespace korvel
