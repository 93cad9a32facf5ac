#pragma once
// Dialog 269 "Project information", for the Projects page and the calls list's context menu.
#include "core/settings/ud_records.h"

class QWidget;

namespace korvel {

class CUserData;

// Edits the record with the database's project names; true on OK. Not single: several
// projects at once, the account code disabled.
bool ProjectDialog(UDProject& record, bool single, const CUserData& data, QWidget* parent);

}  // namespace korvel
