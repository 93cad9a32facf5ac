/*
 * Builds one fixed office data set, plus a baseline call and filter, that the filter tests change
 * one field at a time. OfficeData passes users, trunks, contacts, destinations and projects
 * through a builder. The index helpers then find positions in the built data by name rather than
 * by insertion order. PlainCall and DefaultFilter give each case its starting record and filter.
 */
#pragma once
// A small office for the filter tests and calls made to order. Record indexes are looked up
// after Rebuild, so the tests never depend on the sorted order.
#include "core/calls/call_record.h"
#include "core/filter/call_filter.h"
#include "core/platform/ansi.h"
#include "core/platform/notifier.h"
#include "core/settings/ud_builder.h"
#include "support/recording_notifier.h"

#include <QString>

#include <cstring>
#include <vector>

namespace korvel::test {

// Ann appears in Sales and in Support and Carl has an empty department. Several names share a
// prefix (Main/Mainline, Acme Corp/Acme Ltd, Apollo/Apollo II), so the tests can tell exact
// matching from prefix matching.
inline CUserData OfficeData()
{
    UDBuilder b;
    b.User(100, "", "Ann", "Sales")
        .User(101, "55", "Bob", "Support")
        .User(102, "", "Carl", "")
        .User(103, "777", "Ann", "Support")
        .Trunk(1, 0, "Main")
        .Trunk(2, 1, "Mobile")
        .Trunk(3, 0, "Mainline")
        .Contact("5551234", "Acme Corp")
        .Contact("5559999", "Acme Ltd")
        .Contact("777*", "Zeta")
        .Destination("49", "Germany", "")
        .Destination("4930", "Germany", "Berlin")
        .Destination("44", "United Kingdom", "London")
        .Project("900", "Apollo")
        .Project("901", "Apollo II")
        .Project("902", "Gemini");
    return b.Build();
}

// Returns the position of the first user whose name and department both equal the given texts byte
// for byte, or -1 when no user does.
inline int UserIndex(const CUserData& ud, const char* name, const char* department)
{
    for (std::size_t i = 0; i < ud.users.size(); ++i) {
        if (std::strcmp(ud.users[i].name, name) == 0 &&
            std::strcmp(ud.users[i].department, department) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

inline int DepartmentIndex(const CUserData& ud, const char* name)
{
    return ud.DepartmentIndex(QString::fromLatin1(name));
}

inline int ProjectIndex(const CUserData& ud, const char* name)
{
    return ud.FindName(NameList::ProjectNames, QString::fromLatin1(name));
}

// An outgoing local call of Ann (Sales) on trunk 1 at 2024-03-15 10:30, nothing else known.
inline CallRecord PlainCall()
{
    CallRecord c{};
    c.extension = 100;
    c.trunk = 1;
    CopyAnsi(c.dialedNumber, "5551234");
    c.start = PackedDateTime{{2024, 3, 15}, 10, 30};
    c.duration = 60;
    c.disposition[0] = 'T';
    c.disposition[1] = 'R';
    c.ringTime = 5;
    c.direction = kOutgoing;
    c.callType = 0;
    c.cost = 1.5;
    // An index of -1 means nothing is linked. The match tests replace these with real indexes from
    // OfficeData when a step needs a linked employee, trunk, destination, contact, department or
    // project.
    c.employee = -1;
    c.trunkIndex = -1;
    c.destination = -1;
    c.contact = -1;
    c.department = -1;
    c.project = -1;
    c.isLocal = 1;
    return c;
}

inline CallFilter DefaultFilter()
{
    // The state tests compare filters byte for byte, so every expected default filter is produced
    // through ResetFilter in the same way.
    CallFilter f;
    ResetFilter(f);
    return f;
}

}  // namespace korvel::test
