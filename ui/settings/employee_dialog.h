#pragma once
// Dialog 221 "Employee information", for the Directory page and the calls list's context menu.
#include "core/settings/ud_records.h"

class QWidget;

namespace korvel {

class CUserData;

// Edits the record with the database's department list; true on OK. Not single: several
// employees at once, extension and account code disabled, a cost modifier of -1 mixed.
bool EmployeeDialog(UDUser& record, bool single, const CUserData& data, QWidget* parent);

}  // namespace korvel
