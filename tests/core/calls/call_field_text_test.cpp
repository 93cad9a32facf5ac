/*
 * Checks the text each column shows for one call. SetUp builds settings with one carrier, user,
 * trunk, contact, project and two destinations. It then fills a call that points at them. Text
 * renders a column through CallFieldText with the fixture's current settings, preferences and
 * loaded texts. A test can therefore change a preference or a call field and call Text again to
 * see the effect.
 */
#include "core/calls/call_field_text.h"

#include "core/format/calendar.h"
#include "core/prefs/preferences.h"
#include "core/settings/ud_builder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace korvel {
namespace {

class CallFieldTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected date, time and money texts are in US English form, so the calendar takes
        // that locale before anything is formatted.
        InitCalendar(QLocale(QLocale::English, QLocale::UnitedStates));
        test::UDBuilder b;
        b.Carrier(0, "Telco")
            .User(7, "", "Ann", "Sales")
            .Trunk(3, 0, "Main")
            .Contact("5551234", "Acme")
            .Project("900", "Apollo")
            .Destination("4930", "Germany", "Berlin")
            .Destination("49", "Germany", "");
        ud_ = b.Build();
        texts_.Load();
        call_ = CallRecord{};
        call_.extension = 7;
        call_.trunk = 3;
        // The dashes are kept as written, so the dialed-number column shows "0-4930-1234"
        // unchanged.
        std::strcpy(call_.dialedNumber, "0-4930-1234");
        std::strcpy(call_.accountCode, "900");
        call_.start = PackedDateTime{PackedDate{2024, 3, 5}, 9, 7};
        // 3723 seconds is 1 hour, 2 minutes and 3 seconds, shown as "1:02:03"; the ring time of 75
        // below is shown as "1:15".
        call_.duration = 3723;
        call_.disposition[0] = 'N';
        call_.disposition[1] = 'A';
        call_.ringTime = 75;
        std::strcpy(call_.partyName, "Caller");
        call_.callType = 2;
        call_.cost = 1234.5;
        call_.employee = 0;
        call_.trunkIndex = 0;
        // This destination has both a country and a city, so the default preferences give "Germany
        // - Berlin".
        call_.destination = ud_.FindDestination("4930");
        call_.contact = -1;
        call_.department = ud_.EmployeeDepartment(0);
        call_.project = ud_.FindProject("900");
    }
    QString Text(int column) const
    {
        // A fresh context is built on every call, so a preference changed in a test applies to the
        // next Text.
        return CallFieldText(CallTextContext{ud_, prefs_, texts_}, call_, column);
    }
    CUserData ud_;
    Preferences prefs_;
    CallTexts texts_;
    CallRecord call_{};
};

TEST_F(CallFieldTextTest, EveryColumnWithDefaultPreferences)
{
    // One expected text per column, in column order; for example, extension 7 is shown as "007",
    // trunk 3 as "03" and a cost of 1234.5 as "$1,234.50".
    const char* expected[kColumnTypeCount] = {
        "3/5/2024",
        "9:07 AM",
        "007",
        "0-4930-1234",
        "Germany - Berlin",
        "1:02:03",
        "$1,234.50",
        "Ann",
        "Sales",
        "Caller",
        "03",
        "Main",
        "900",
        "NA",
        "Outgoing",
        "International",
        "Telco",
        "1:15",
        "Apollo",
    };
    for (int c = 0; c < kColumnTypeCount; ++c)
        EXPECT_EQ(QString::fromUtf8(expected[c]), Text(c)) << "column " << c;
}

TEST_F(CallFieldTextTest, DestinationAndTypeRules)
{
    prefs_.destInternational = kCityOnly;
    EXPECT_EQ(QStringLiteral("Berlin"), Text(kColDestination));
    call_.destination = ud_.FindDestination("49");  // no city: the country whatever the form
    EXPECT_EQ(QStringLiteral("Germany"), Text(kColDestination));
    call_.destination = -1;
    EXPECT_EQ(QStringLiteral("Unknown"), Text(kColDestination));
    // An incoming call shows no destination text, even though a destination index of -1 gives
    // "Unknown" for an outgoing one.
    call_.direction = kIncoming;
    EXPECT_EQ(QString(), Text(kColDestination));
    EXPECT_EQ(QStringLiteral("Incoming"), Text(kColDirection));
    // A local outgoing call also shows no destination.
    call_.isLocal = 1;
    call_.direction = kOutgoing;
    EXPECT_EQ(QString(), Text(kColDestination));

    // Type 4 is the second user-defined type (4 - 3 = 1, so userTypeName[1]). It shows a numbered
    // default name until that preference is set.
    call_.callType = 4;
    EXPECT_EQ(QStringLiteral("User defined 2"), Text(kColType));
    prefs_.userTypeName[1] = QStringLiteral("Mobile");
    EXPECT_EQ(QStringLiteral("Mobile"), Text(kColType));
}

TEST_F(CallFieldTextTest, MissingRecordsGiveEmptyTexts)
{
    // All bits set marks a missing extension or trunk, and -1 marks a missing index; every one of
    // these columns then shows an empty text.
    call_.extension = 0xFFFFFFFF;
    call_.trunk = 0xFFFFFFFF;
    call_.employee = call_.department = call_.trunkIndex = call_.project = -1;
    // A contact found by its number shows its name.
    call_.contact = ud_.FindContact("5551234");
    for (int c : {kColExt, kColTrunk, kColEmployee, kColDepartment, kColTrunkGroup, kColProject})
        EXPECT_EQ(QString(), Text(c)) << c;
    EXPECT_EQ(QStringLiteral("Acme"), Text(kColContact));
}

}  // namespace
}  // namespace korvel
