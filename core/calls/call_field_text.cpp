/*
 * Turns one call record into the display text of one column, using the user data, preferences and
 * translated words bundled in a CallTextContext. CallTexts::Load fills those words and must run
 * before any text is built. CallFieldText picks by column and hands the destination and call type
 * columns to DestinationText and CallTypeName. Most list lookups check their index first and give
 * an empty text when it is out of range.
 */
#include "core/calls/call_field_text.h"

#include "core/format/money.h"
#include "core/format/texts.h"
#include "core/lang/text.h"
#include "core/platform/ansi.h"
#include "core/prefs/preferences.h"
#include "core/resources/string_ids.h"
#include "core/settings/user_data.h"

namespace korvel {
namespace {

// Works for any list with size() whose elements have a text field; an index outside the list gives
// an empty string.
template <typename List>
QString NameAt(const List& list, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return QString();
    return AnsiToQString(list[static_cast<std::size_t>(index)].text);
}

}  // namespace

void CallTexts::Load()
{
    // Column titles use consecutive string ids, so title i is kStrColumnTitleFirst + i.
    for (int i = 0; i < kColumnTypeCount; ++i)
        columnTitle[i] = LoadText(kStrColumnTitleFirst + i);
    // Index 0 is outgoing and 1 incoming, which is how CallFieldText picks from this array.
    direction[0] = LoadText(kStrDirectionOutgoing);
    direction[1] = LoadText(kStrDirectionIncoming);
    callType[0] = LoadText(kStrCallTypeLocal);
    callType[1] = LoadText(kStrCallTypeLongDistance);
    callType[2] = LoadText(kStrCallTypeInternational);
    unknownDestination = LoadText(kStrUnknownDestination);
    userDefined = LoadText(kStrUserDefinedType);
}

QString CallTypeName(const CallTextContext& ctx, int callType)
{
    if (callType >= 0 && callType <= 2)
        return ctx.texts.callType[callType];
    // Types 3 and up are user types numbered from 1: type 3 is user 1 and type 6 is user 4, whose
    // name is at userTypeName[3].
    const int user = callType - 2;  // 1..4
    if (user >= 1 && user <= 4 && !ctx.prefs.userTypeName[user - 1].isEmpty())
        return ctx.prefs.userTypeName[user - 1];
    // A user type with no name, or a number outside 1..4, falls back to the generic word plus its
    // number; for example, type 8 gives userDefined followed by " 6".
    return ctx.texts.userDefined + QStringLiteral(" %1").arg(user);
}

QString DestinationText(const CallTextContext& ctx, const CallRecord& call)
{
    if (call.isLocal)
        return QString();
    const auto& destinations = ctx.userData.destinations;
    // An out-of-range destination shows nothing for an incoming call, but the unknown text for an
    // outgoing one.
    if (call.destination < 0 || static_cast<std::size_t>(call.destination) >= destinations.size())
        return call.direction == kIncoming ? QString() : ctx.texts.unknownDestination;
    const UDDestination& d = destinations[static_cast<std::size_t>(call.destination)];
    const QString country = AnsiToQString(d.country);
    const QString city = AnsiToQString(d.city);
    if (city.isEmpty())
        return country;
    // Long distance and international calls each have their own form preference; every other
    // non-local type uses destUser.
    const int form = call.callType == 1   ? ctx.prefs.destLongDistance
                     : call.callType == 2 ? ctx.prefs.destInternational
                                          : ctx.prefs.destUser;
    switch (form) {
    case kCountryOnly: return country;
    case kCityOnly: return city;
    // Any form other than country-only or city-only joins the two as country, " - ", city.
    default: return country + QStringLiteral(" - ") + city;
    }
}

QString CallFieldText(const CallTextContext& ctx, const CallRecord& call, int column)
{
    const CUserData& ud = ctx.userData;
    switch (column) {
    case kColDate: return ShortDateText(call.start.date);
    case kColTime: return TimeText(call.start.hour, call.start.minute);
    case kColExt: return ExtensionText(call.extension, ctx.prefs.extensionForm);
    case kColDialedNumber: {
        char shown[32];
        ShownDialedNumber(call, shown);
        return AnsiToQString(shown);
    }
    case kColDestination: return DestinationText(ctx, call);
    case kColDuration: return DurationText(call.duration);
    case kColCost: return FormatMoney(ud.Money(), call.cost, 0, true, true);
    case kColEmployee:
        if (call.employee >= 0 && static_cast<std::size_t>(call.employee) < ud.users.size())
            return AnsiToQString(ud.users[static_cast<std::size_t>(call.employee)].name);
        return QString();
    case kColDepartment: return NameAt(ud.Departments(), call.department);
    case kColContact:
        // A non-negative contact index takes its name from the user data; a negative one falls
        // back to the party name stored in the record.
        if (call.contact >= 0)
            return AnsiToQString(ud.ContactName(call.contact), 64);
        return AnsiToQString(call.partyName);
    case kColTrunk: return TrunkText(call.trunk, ctx.prefs.trunkForm);
    case kColTrunkGroup:
        if (call.trunkIndex >= 0 && static_cast<std::size_t>(call.trunkIndex) < ud.trunks.size())
            return AnsiToQString(ud.trunks[static_cast<std::size_t>(call.trunkIndex)].group);
        return QString();
    case kColAcc: return AnsiToQString(call.accountCode);
    // The disposition's two characters are not terminated, so the field's size is passed as the
    // length.
    case kColCD: return AnsiToQString(call.disposition, sizeof call.disposition);
    case kColDirection: return ctx.texts.direction[call.direction == kIncoming ? 1 : 0];
    case kColType: return CallTypeName(ctx, call.callType);
    case kColCarrier:
        if (call.carrier >= 0 && call.carrier < kCarrierCount)
            return AnsiToQString(ud.carriers[call.carrier].name);
        return QString();
    case kColRingtime: return RingTimeText(call.ringTime);
    case kColProject: return NameAt(ud.ProjectNames(), call.project);
    default: return QString();
    }
}

}  // namespace korvel
