#pragma once
// The calls list's context commands that add or edit the settings record behind a call: the
// employee, the trunk, a new contact or a new project, each in its record dialog.
class QWidget;

namespace korvel {

class CUserData;
class Notifier;
struct CallRecord;

// Builds the record of the command (10021..10024) from the call, lets the user edit it and
// stores it when its check passes: an edited employee or trunk moves to the end of its table,
// a new record is appended. True when the database changed; the caller then rebuilds, saves
// and re-rates.
bool EditSettingOfCall(int commandId, const CallRecord& call, CUserData& data, Notifier& notifier,
                       QWidget* parent);

}  // namespace korvel
