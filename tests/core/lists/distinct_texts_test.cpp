/*
 * Checks the helpers that collect a database's distinct department, trunk group, project name and
 * contact name texts, sorted with each text once.
 */
#include "core/lists/distinct_texts.h"

#include "core/settings/ud_builder.h"
#include "support/print_qstring.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(DistinctTexts, AreSortedOnceEachWithTheEmptyTextWhenARecordHasIt)
{
    test::UDBuilder builder;
    builder.User(1, "", "A", "Support").User(2, "", "B", "").User(3, "", "C", "Sales");
    builder.User(4, "", "D", "Support");
    builder.Trunk(1, 0, "North").Trunk(2, 0, "East").Trunk(3, 0, "North");
    builder.Project("1", "Road").Project("2", "Bridge");
    builder.Contact("1", "Zed").Contact("2", "Amy").Contact("3", "Zed");
    const CUserData& data = builder.Data();
    // Bob's empty department shows as the first entry; the other three lists have no record with
    // an empty text, so none is offered.
    EXPECT_EQ((QStringList{"", "Sales", "Support"}), DistinctDepartments(data));
    EXPECT_EQ((QStringList{"East", "North"}), DistinctTrunkGroups(data));
    EXPECT_EQ((QStringList{"Bridge", "Road"}), DistinctProjectNames(data));
    EXPECT_EQ((QStringList{"Amy", "Zed"}), DistinctContactNames(data));
}

TEST(DistinctTexts, ALargePhoneBookOffersNoNames)
{
    test::UDBuilder builder;
    // The loop runs to kMaxContactNameList inclusive, which is one contact past the limit;
    // removing the last contact brings the count back to the limit, and the repeated name returns.
    for (int i = 0; i <= kMaxContactNameList; ++i)
        builder.Contact(QByteArray::number(i).constData(), "Name");
    EXPECT_TRUE(DistinctContactNames(builder.Data()).isEmpty());
    builder.Data().contacts.pop_back();
    EXPECT_EQ(QStringList{"Name"}, DistinctContactNames(builder.Data()));
}

}  // namespace
}  // namespace korvel
