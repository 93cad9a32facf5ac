#pragma once
// Dialog 223 "Trunk information", for the Trunks page and the calls list's context menu.
#include "core/settings/ud_records.h"

class QWidget;

namespace korvel {

class CUserData;

// Edits the record with the database's trunk groups and carrier names; true on OK. Not
// single: several trunks at once, the trunk number disabled, a carrier of -1 mixed.
bool TrunkDialog(UDTrunk& record, bool single, const CUserData& data, QWidget* parent);

}  // namespace korvel
