/*
 * Turns an element's filter, equal, less and greater attributes into an ElementFilter and tests
 * calls against it. Each bound is read according to the field: a number for numeric fields, an
 * English name for direction and type, and 0 or 1 for fields tested only for presence.
 * ElementFilterPasses compares the call's value for the field with each bound that is set. -1
 * marks a bound as unset, so any bound that reads as negative is off.
 */
#include "core/reports/report_element_filter.h"

#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/user_data.h"

#include <cmath>

namespace korvel {
namespace {

// Templates are written once for every language, so the names are always the English ones.
int64_t DirectionBound(const QString& value)
{
    // Outgoing reads 0, incoming 1; anything else leaves the bound off.
    if (value.compare(BuiltInText(kStrDirectionOutgoing), Qt::CaseInsensitive) == 0)
        return 0;
    if (value.compare(BuiltInText(kStrDirectionIncoming), Qt::CaseInsensitive) == 0)
        return 1;
    return -1;
}

int64_t TypeBound(const QString& value)
{
    // Local, long-distance and international read 0 to 2, and user1 to user4 read 3 to 6, so
    // "User3" gives 5.
    const int ids[] = {kStrCallTypeLocal, kStrCallTypeLongDistance, kStrCallTypeInternational};
    for (int t = 0; t < 3; ++t)
        if (value.compare(BuiltInText(ids[t]), Qt::CaseInsensitive) == 0)
            return t;
    for (int u = 1; u <= 4; ++u)
        if (value.compare(QStringLiteral("user%1").arg(u), Qt::CaseInsensitive) == 0)
            return 2 + u;
    return -1;
}

int64_t Bound(int field, const QString& value)
{
    // An absent attribute leaves the bound off.
    if (value.isEmpty())
        return -1;
    switch (field) {
    case kFieldExt:
    case kFieldDuration:
    case kFieldCost:
    case kFieldTrunk:
    case kFieldRingtime:
    case kFieldZeroIndex: return ReadTemplateNumber(value);
    case kFieldDirection: return DirectionBound(value);
    case kFieldType: return TypeBound(value);
    // Presence fields: any nonzero number asks for calls that have one (1), zero for calls without
    // (0).
    default: return ReadTemplateNumber(value) != 0 ? 1 : 0;
    }
}

bool Supported(int field)
{
    // Calls always pass a filter on these fields.
    return field != kFieldDestination && field != kFieldCd && field != kFieldListExt &&
           field != kFieldListAcc && field != kFieldListTrunk;
}

int64_t TestedValue(int field, const CallRecord& c, uint32_t position, const CUserData& ud)
{
    switch (field) {
    case kFieldExt: return c.extension;
    case kFieldNumber: return c.dialedNumber[0] != 0;
    case kFieldDuration: return c.duration;
    case kFieldEmployee: return c.employee >= 0;
    case kFieldDepartment: return c.department >= 0;
    case kFieldContact: return c.contact >= 0 || c.partyName[0] != 0;
    case kFieldTrunk: return c.trunk;
    case kFieldGroup: return c.trunkIndex >= 0;
    case kFieldAcc: return c.accountCode[0] != 0;
    case kFieldDirection: return c.direction;
    case kFieldType: return c.callType;
    case kFieldCarrier:
        // Carrier 0 always counts as present; others count only when in range and named.
        return c.carrier == 0 ||
               (c.carrier > 0 && c.carrier < kCarrierCount && ud.carriers[c.carrier].name[0]);
    case kFieldRingtime: return c.ringTime;
    case kFieldProject: return c.project >= 0;
    case kFieldZeroIndex: return position;
    default: return 0;
    }
}

}  // namespace

ElementFilter CompileElementFilter(const std::array<QString, kTemplateAttributeCount>& attrs)
{
    ElementFilter filter;
    filter.field = FindTemplateField(attrs[kAttrFilter], kLastFilterField);
    if (filter.field == kFieldNone)
        return filter;
    filter.equal = Bound(filter.field, attrs[kAttrEqual]);
    filter.less = Bound(filter.field, attrs[kAttrLess]);
    filter.greater = Bound(filter.field, attrs[kAttrGreater]);
    return filter;
}

bool ElementFilterPasses(const ElementFilter& filter, const CallRecord& call, uint32_t position,
                         const CUserData& userData)
{
    if (filter.field == kFieldNone || !Supported(filter.field))
        return true;
    auto holds = [&](int64_t d) {
        return (filter.equal < 0 || d == 0) && (filter.less < 0 || d < 0) &&
               (filter.greater < 0 || d > 0);
    };
    // Date and time compare as equal to every bound, so equal passes every call while less or
    // greater passes none.
    if (filter.field == kFieldDate || filter.field == kFieldTime)
        return holds(0);
    if (filter.field == kFieldCost) {
        // Bounds are whole currency units; the call counts in whole hundredths.
        const double cents = std::trunc(call.cost * 100.0);
        const int64_t callCents =
            std::isfinite(cents) && std::fabs(cents) < 9e15 ? static_cast<int64_t>(cents) : 0;
        auto holdsCost = [&](int64_t bound) { return callCents - bound * 100; };
        return (filter.equal < 0 || holdsCost(filter.equal) == 0) &&
               (filter.less < 0 || holdsCost(filter.less) < 0) &&
               (filter.greater < 0 || holdsCost(filter.greater) > 0);
    }
    const int64_t value = TestedValue(filter.field, call, position, userData);
    // Each set bound must agree with the sign of the difference between the value and the bound.
    return (filter.equal < 0 || value - filter.equal == 0) &&
           (filter.less < 0 || value - filter.less < 0) &&
           (filter.greater < 0 || value - filter.greater > 0);
}

}  // namespace korvel
