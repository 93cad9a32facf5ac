/*
 * Builds the fixed office settings and the call list that the fuzz targets share. BuildFuzzOffice
 * resets a CUserData and fills its tables: three users, three trunks, two named carriers, three
 * destinations, two contacts, two projects and one holiday. It then calls Rebuild. BuildFuzzCalls
 * reads that finished office to make twelve calls whose indexes point into those tables, so it
 * must run after BuildFuzzOffice because it asks the office for each employee's department.
 */
#include "fuzz/fuzz_fixture.h"

#include "core/platform/ansi.h"

#include <cstdint>
#include <cstdio>

namespace korvel {

void BuildFuzzOffice(CUserData& ud)
{
    ud.Clear();
    // Extensions run 100..102. The first two users share name and department and differ only in
    // account code, one of them empty.
    const char* users[][3] = {
        {"Ann", "Sales", ""}, {"Ann", "Sales", "12"}, {"Bob", "Support", "7"}};
    for (int i = 0; i < 3; ++i) {
        UDUser u{};
        u.extension = 100 + i;
        CopyAnsi(u.name, users[i][0]);
        CopyAnsi(u.department, users[i][1]);
        CopyAnsi(u.accountCode, users[i][2]);
        u.costModifier = 100;
        ud.users.push_back(u);
    }
    for (int t = 0; t < 3; ++t) {
        UDTrunk tr{};
        tr.trunk = 1 + t;
        // Carrier alternates 0, 1, 0 over trunks 1..3, and only the third trunk sits in "Spare".
        tr.carrier = t % 2;
        CopyAnsi(tr.group, t < 2 ? "Main" : "Spare");
        ud.trunks.push_back(tr);
    }
    CopyAnsi(ud.carriers[0].name, "Telco");
    CopyAnsi(ud.carriers[1].name, "Other");
    // "004969" begins with "0049", so a number dialed to the longer code starts with both codes;
    // only the longer one has a city.
    const char* destinations[][3] = {{"0049", "Germany", ""},
                                     {"004969", "Germany", "Frankfurt"},
                                     {"0044", "United Kingdom", ""}};
    for (const auto& d : destinations) {
        UDDestination dest{};
        CopyAnsi(dest.code, d[0]);
        CopyAnsi(dest.country, d[1]);
        CopyAnsi(dest.city, d[2]);
        ud.destinations.push_back(dest);
    }
    // Every dialed number built below begins with "55", like both contact numbers.
    const char* contacts[][2] = {{"5500037", "Hotel Post"}, {"55*", "Garage"}};
    for (const auto& c : contacts) {
        UDContact contact{};
        CopyAnsi(contact.number, c[0]);
        CopyAnsi(contact.name, c[1]);
        ud.contacts.push_back(contact);
    }
    const char* projects[][2] = {{"12", "Alpha"}, {"34", "Beta"}};
    for (const auto& p : projects) {
        UDProject project{};
        CopyAnsi(project.accountCode, p[0]);
        CopyAnsi(project.name, p[1]);
        ud.projects.push_back(project);
    }
    // The last field, 4, lies within the 1..5 that the calls take in that field, so calls 3 and 8
    // fall on this day.
    ud.holidays.push_back(PackedDate{2024, 3, 4});
    ud.Rebuild();
}

std::vector<CallRecord> BuildFuzzCalls(const CUserData& office)
{
    std::vector<CallRecord> calls;
    for (int i = 0; i < 12; ++i) {
        CallRecord c{};
        c.extension = 100 + i % 4;
        c.trunk = 1 + i % 3;
        // i*37 is at most 407, so "55%05d" always gives seven characters; for example, i = 1 gives
        // "5500037", the number of the first contact, which call 1 also carries as its contact.
        std::snprintf(c.dialedNumber, sizeof c.dialedNumber, "55%05d", i * 37);
        if (i % 3 == 0)
            CopyAnsi(c.accountCode, "12");
        c.start =
            PackedDateTime{PackedDate{2024, 3, static_cast<uint8_t>(1 + i % 5)},
                           static_cast<uint8_t>(i * 2 % 24), static_cast<uint8_t>(i * 7 % 60)};
        c.duration = 10 + i * 45;
        c.ringTime = static_cast<uint32_t>(i);
        c.direction = i % 4 == 0 ? kIncoming : kOutgoing;
        c.callType = i % 7;
        c.cost = 0.37 * i;
        // Extensions cycle 100..103, but only 100..102 are users, so the call on 103 (i%4 == 3)
        // has employee -1 and department -1.
        c.employee = i % 4 < 3 ? i % 4 : -1;
        c.department = c.employee >= 0 ? office.EmployeeDepartment(c.employee) : -1;
        c.trunkIndex = i % 3;
        // Calls on trunk index 2 get carrier 2, and the rest alternate 0 and 1 by parity.
        c.carrier = i % 3 == 2 ? 2 : i % 2;
        // Destinations fall on i = 1, 5 and 9, giving destination 1, 2 and 0, so each destination
        // is used once.
        c.destination = i % 4 == 1 ? i % 3 : -1;
        c.contact = i == 1 ? 0 : -1;
        c.project = i % 3 == 0 ? 0 : -1;
        c.isLocal = i % 2;
        // Calls 0, 5 and 10 carry a name made of characters that markup escaping has to rewrite.
        if (i % 5 == 0)
            CopyAnsi(c.partyName, "<\"x\"&>");
        calls.push_back(c);
    }
    return calls;
}

}  // namespace korvel
