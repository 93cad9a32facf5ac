#pragma once
// Display texts of call fields by column type (0..18), shared by the list, export and reports.
#include "core/calls/call_record.h"

#include <QString>

namespace korvel {

class CUserData;
struct Preferences;

enum ColumnType {
    kColDate = 0,
    kColTime,
    kColExt,
    kColDialedNumber,
    kColDestination,
    kColDuration,
    kColCost,
    kColEmployee,
    kColDepartment,
    kColContact,
    kColTrunk,
    kColTrunkGroup,
    kColAcc,
    kColCD,
    kColDirection,
    kColType,
    kColCarrier,
    kColRingtime,
    kColProject,
};
inline constexpr int kColumnTypeCount = 19;

// The translated words the field texts use; reloaded when the language changes.
struct CallTexts {
    QString columnTitle[kColumnTypeCount];
    QString direction[2];
    QString callType[3];
    QString unknownDestination;
    QString userDefined;  // followed by " %d" when a user type has no name
    void Load();
};

struct CallTextContext {
    const CUserData& userData;
    const Preferences& prefs;
    const CallTexts& texts;
};

QString CallFieldText(const CallTextContext& ctx, const CallRecord& call, int column);

// The destination column: empty for local calls; "Unknown" for outgoing calls without one.
QString DestinationText(const CallTextContext& ctx, const CallRecord& call);

// Name of a call type: the three built-in ones, then the user-defined types.
QString CallTypeName(const CallTextContext& ctx, int callType);

}  // namespace korvel
