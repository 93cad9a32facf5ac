/*
 * Turns one property of the selected call into filter criteria. IsQuickFilterEnabled decides, per
 * command, whether the call has that property: a set extension, a non-local call, or a record
 * index inside the matching user-data list. ApplyQuickFilter checks that first, so its branches
 * can index users, destinations, contacts and projects directly. Each branch turns its own test on
 * and turns off the tests that could exclude the call by another route. Every field a branch does
 * not name keeps its value. The Narrow functions change the filter in the same way for the
 * overview charts.
 */
#include "core/filter/quick_filters.h"

#include "core/filter/filter_steps.h"
#include "core/platform/ansi.h"
#include "core/resources/command_ids.h"
#include "core/settings/user_data.h"

#include <cstring>

namespace korvel {

using namespace filter_steps;

namespace {

bool HasEmployee(const CallRecord& call, const CUserData& ud)
{
    return ValidIndex(call.employee, ud.users.size());
}

bool HasDestination(const CallRecord& call, const CUserData& ud)
{
    return ValidIndex(call.destination, ud.destinations.size());
}

bool HasContact(const CallRecord& call, const CUserData& ud)
{
    return ValidIndex(call.contact, ContactCount(ud));
}

bool HasProject(const CallRecord& call, const CUserData& ud)
{
    return ValidIndex(call.project, ud.ProjectNames().size());
}

// Keeps only the number's digits, in order, so the exact dialed test compares the same digits the
// call carries. The pattern is zeroed first and at most 31 digits are copied, so the last byte
// stays NUL.
void SetDigitsOf(char (&pattern)[32], const char* number, std::size_t numberSize)
{
    std::memset(pattern, 0, sizeof pattern);
    std::size_t out = 0;
    for (std::size_t i = 0; i < numberSize && number[i] != 0 && out + 1 < sizeof pattern; ++i) {
        if (number[i] >= '0' && number[i] <= '9')
            pattern[out++] = number[i];
    }
}

}  // namespace

// The quick-filter command ids form one contiguous range, from the extension command to the
// project command.
bool IsQuickFilterCommand(int commandId)
{
    return commandId >= kCmdQuickFilterExtension && commandId <= kCmdQuickFilterProject;
}

bool IsQuickFilterEnabled(int commandId, const CallRecord* call, const CUserData& ud)
{
    if (!call || !IsQuickFilterCommand(commandId))
        return false;
    switch (commandId) {
    case kCmdQuickFilterExtension:
        // A call without an extension would give a range that holds every extension.
        return call->extension != kNoExtension;
    case kCmdQuickFilterEmployee:
    case kCmdQuickFilterDepartment: return HasEmployee(*call, ud);
    // The destination quick filter is offered only for non-local calls.
    case kCmdQuickFilterDestination: return call->isLocal == 0;
    case kCmdQuickFilterCountry: return HasDestination(*call, ud);
    // Either source of a contact text enables the command: a valid contact index or a non-empty
    // party name. These are the two texts the contact branch can copy.
    case kCmdQuickFilterContact: return HasContact(*call, ud) || call->partyName[0] != 0;
    case kCmdQuickFilterProject: return HasProject(*call, ud);
    // Trunk, account code, dialed number and date need nothing from the call, so they are enabled
    // whenever a call is selected.
    default: return true;
    }
}

bool ApplyQuickFilter(int commandId, CallFilter& f, const CallRecord& call, const CUserData& ud)
{
    // This runs first so the branches below can index the user-data lists without their own bounds
    // checks.
    if (!IsQuickFilterEnabled(commandId, &call, ud))
        return false;
    switch (commandId) {
    case kCmdQuickFilterExtension:
        // One range whose two bounds are both the call's extension; extension 214 gives 214-214.
        // The employee and department tests go off so they cannot reject the call by person.
        f.extensionRangesOn = 1;
        f.extensionRangeCount = 1;
        f.extensionLower[0] = static_cast<int32_t>(call.extension);
        f.extensionUpper[0] = static_cast<int32_t>(call.extension);
        f.employeeOn = 0;
        f.departmentOn = 0;
        break;
    case kCmdQuickFilterTrunk:
        // The trunk group test goes off, so only the single trunk range decides.
        f.trunkGroupOn = 0;
        f.trunkRangesOn = 1;
        f.trunkRangeCount = 1;
        f.trunkLower[0] = static_cast<int32_t>(call.trunk);
        f.trunkUpper[0] = static_cast<int32_t>(call.trunk);
        break;
    case kCmdQuickFilterAccCode:
        f.employeeOn = 0;
        f.departmentOn = 0;
        f.accountCodeOn = 1;
        CopyAnsi(f.accountCode, sizeof f.accountCode, call.accountCode, sizeof call.accountCode);
        break;
    case kCmdQuickFilterEmployee: {
        // The command is enabled only when call.employee is a valid index, so users is indexed
        // directly. The department text is copied too, but its test stays off.
        const UDUser& user = ud.users[call.employee];
        f.employeeOn = 1;
        f.departmentOn = 0;
        f.extensionRangesOn = 0;
        f.accountCodeOn = 0;
        CopyAnsi(f.employee, user.name);
        CopyAnsi(f.department, user.department);
        break;
    }
    case kCmdQuickFilterDepartment: {
        // The employee's own department text when the call carries no department index.
        const auto& departments = ud.Departments();
        NarrowToDepartment(f, ValidIndex(call.department, departments.size())
                                  ? departments[call.department].text
                                  : ud.users[call.employee].department);
        break;
    }
    case kCmdQuickFilterDialedNumber:
        f.destinationOn = 0;
        f.contactOn = 0;
        f.dialedOn = 1;
        // With exact on, a call whose digits go on past these does not pass. A call to 01234 is
        // not taken by the pattern 0123.
        f.dialedExact = 1;
        SetDigitsOf(f.dialedPattern, call.dialedNumber, sizeof call.dialedNumber);
        break;
    case kCmdQuickFilterDestination:
        f.destinationOn = 1;
        f.contactOn = 0;
        f.dialedOn = 0;
        // A non-local call with no known destination is matched through the unknown-destinations
        // flag instead of a name.
        if (HasDestination(call, ud)) {
            f.unknownDestinations = 0;
            QStringToAnsi(ud.DestinationName(call.destination), f.destination);
        } else {
            f.unknownDestinations = 1;
        }
        break;
    case kCmdQuickFilterCountry:
        f.destinationOn = 1;
        f.contactOn = 0;
        f.dialedOn = 0;
        f.unknownDestinations = 0;
        // The destination field receives the country text of the call's destination instead of its
        // name.
        CopyAnsi(f.destination, ud.destinations[call.destination].country);
        break;
    case kCmdQuickFilterContact:
        f.contactOn = 1;
        f.contactExact = 1;
        // Left on, it would show only calls without a contact, never this one.
        f.unknownNumbers = 0;
        f.destinationOn = 0;
        f.dialedOn = 0;
        if (HasContact(call, ud))
            CopyAnsi(f.contact, sizeof f.contact, ud.ContactName(call.contact), 64);
        else
            CopyAnsi(f.contact, sizeof f.contact, call.partyName, sizeof call.partyName);
        break;
    case kCmdQuickFilterDate:
        f.dateFromOn = 1;
        f.dateToOn = 1;
        // Covers the whole day of the call's start, 00:00 to 23:59 on its date.
        f.dateFrom = PackedDateTime{call.start.date, 0, 0};
        f.dateTo = PackedDateTime{call.start.date, 23, 59};
        break;
    case kCmdQuickFilterProject:
        f.projectOn = 1;
        f.projectExact = 1;
        CopyAnsi(f.project, ud.ProjectNames()[call.project].text);
        break;
    default: return false;
    }
    return true;
}

void NarrowToDepartment(CallFilter& f, const char* name)
{
    f.departmentOn = 1;
    f.departmentExact = 1;
    f.employeeOn = 0;
    f.extensionRangesOn = 0;
    f.accountCodeOn = 0;
    CopyAnsi(f.department, name);
}

void NarrowToHours(CallFilter& f, int firstHour, int lastHour)
{
    f.timeOn = 1;
    // Minutes are fixed at 0 and 59 so every minute of the last hour counts. Hours 9 and 17 give
    // 09:00 to 17:59.
    f.timeFrom = FilterTimeOfDay{static_cast<uint8_t>(firstHour), 0};
    f.timeTo = FilterTimeOfDay{static_cast<uint8_t>(lastHour), 59};
}

void NarrowToCallType(CallFilter& f, int callType)
{
    // Every flag is assigned, so for a type in range only its flag ends up set. Types 0..2 are the
    // built-in kinds and 3 onward map to userType[callType - 3]; type 4 sets only userType[1].
    f.local = callType == 0;
    f.longDistance = callType == 1;
    f.international = callType == 2;
    for (int i = 0; i < kUserTypeCount; ++i)
        f.userType[i] = callType == 3 + i;
}

}  // namespace korvel
