// The settings record each step of a traced rating leads to: the very record the rating used,
// by its place in the settings, not by the name list the calls list shows.
#include "core/prefs/preferences.h"
#include "core/rating/call_rater.h"
#include "core/rating/trace_record.h"

#include "rater_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <vector>

namespace korvel {

// Failures name the record, not its bytes.
void PrintTo(const TraceRecord& r, std::ostream* os)
{
    *os << "{kind " << int(r.kind) << ", carrier " << r.carrier << ", index " << r.index << "}";
}

namespace {

using test::Block;
using test::MakeCall;
using test::Period;
using test::UDBuilder;

// The record of the first step of this kind, kNone when the rating took no such step.
TraceRecord RecordAt(const RatingTrace& trace, TraceStep step)
{
    // Steps are scanned in the order the trace recorded them, so a step logged more than once
    // reports only its first record.
    for (const TraceEntry& e : trace.Steps())
        if (e.step == step)
            return RecordOfStep(e);
    // A missing step fails the test but does not stop it. The default record is then returned, so
    // the caller's comparison still runs.
    ADD_FAILURE() << "no step " << int(step);
    return {};
}

// Gives the position of the first element that match accepts, or -1 when none does. Expected
// indices are looked up this way in the built settings vectors rather than assumed from the order
// of the builder calls.
template <class Record, class Match>
int IndexOf(const std::vector<Record>& set, Match match)
{
    const auto it = std::find_if(set.begin(), set.end(), match);
    return it == set.end() ? -1 : static_cast<int>(it - set.begin());
}

// In the cases below, carrier -1 marks a record tied to no carrier, and index -1 marks one with no
// list entry.
TraceRecord Record(TraceRecordKind kind, int carrier, int index)
{
    return TraceRecord{.kind = kind, .carrier = carrier, .index = index};
}

TEST(TraceRecord, StepsLeadToTheRecordsTheRatingUsed)
{
    // Two contacts share a name and the projects' names sort against their codes, so a name
    // index is never the record's.
    UDBuilder b;
    // Every expected index below comes from IndexOf on the built data, so the builder is free to
    // store these entries in any order.
    b.Trunk(5, 0, "Side")
        .Trunk(1, 0, "Main")
        .Prefix(0, "", 0)
        .Prefix(0, "010*00", 2, "", 3)
        .User(101, "", "Bob", "Sales", 50)
        .User(100, "", "Ann", "Sales")
        .Contact("5550000", "Adam")
        .Contact("5551111", "Adam")
        .Contact("0109004420712345", "Pub")
        .Contact("5551234", "Zed")
        .Project("11", "Zulu")
        .Project("77", "Alpha")
        .Destination("44", "United Kingdom", "")
        .Destination("4420", "United Kingdom", "London");
    // Sets linkAccToProjects. With it set, the local case expects its account code "77" to reach
    // the project whose accountCode is "77".
    b.Data().header.linkAccToProjects = 1;
    // Slot 2 of destination 1's rate is filled. The abroad case expects exactly this as kTollRate
    // with carrier 2 and index 1.
    b.Data().destinations[1].rate[2] = Block({Period(2.0)});
    // The local case expects carrier 0's local rate to be used, as kLocalRate with carrier 0.
    b.Data().carriers[0].localRate = Block({Period(1.0)});
    // A cost modifier on carrier 2 gives the abroad case's kCarrierModifier step a kCostCalc
    // record for carrier 2.
    b.Data().carriers[2].costModifier = 90;
    const CUserData ud = b.Build();
    const CallRater rater(ud);
    // Contacts are matched on their exact number with strcmp, so the two "Adam" contacts stay
    // apart.
    const auto contact = [&ud](const char* number) {
        return IndexOf(ud.contacts,
                       [number](const UDContact& c) { return std::strcmp(c.number, number) == 0; });
    };
    const int bob =
        IndexOf(ud.users, [](const UDUser& u) { return std::strcmp(u.name, "Bob") == 0; });
    // The trunk field is compared with an unsigned 1, the number given to the "Main" trunk above.
    const int mainTrunk = IndexOf(ud.trunks, [](const UDTrunk& t) { return t.trunk == 1u; });
    const int alpha = IndexOf(
        ud.projects, [](const UDProject& p) { return std::strcmp(p.accountCode, "77") == 0; });
    const int crossing = IndexOf(
        ud.prefixes[0], [](const UDPrefix& p) { return std::strcmp(p.prefix, "010*00") == 0; });
    ASSERT_GE(bob, 0);

    {
        SCOPED_TRACE("local");
        // Judging by the expected records, this call's 1 and 101 lead to the Main trunk and to
        // Bob, and "77" leads to Alpha.
        CallRecord call = MakeCall(1, 101, "5551234", "77");
        RatingTrace trace;
        rater.ClassifyCall(call, RatingOptions(), &trace);
        // The index the rating left in call.contact must differ from the contact's place in the
        // settings. Otherwise the kContact case could pass through the two indices merely
        // coinciding.
        ASSERT_NE(contact("5551234"), call.contact);  // the calls list's name index
        // Each case pairs a step with the record it must lead to. kShownNumber and kCost must
        // appear in the trace, but with the empty record.
        const struct {
            TraceStep step;
            TraceRecord record;
        } cases[] = {
            {TraceStep::kEmployee, Record(TraceRecordKind::kEmployee, -1, bob)},
            {TraceStep::kEmployeeModifier, Record(TraceRecordKind::kEmployee, -1, bob)},
            {TraceStep::kTrunk, Record(TraceRecordKind::kTrunk, -1, mainTrunk)},
            {TraceStep::kContact, Record(TraceRecordKind::kContact, -1, contact("5551234"))},
            {TraceStep::kProject, Record(TraceRecordKind::kProject, -1, alpha)},
            {TraceStep::kRateLocal, Record(TraceRecordKind::kLocalRate, 0, -1)},
            {TraceStep::kShownNumber, TraceRecord{}},
            {TraceStep::kCost, TraceRecord{}},
        };
        // The step number is streamed so that a failure names its case.
        for (const auto& c : cases)
            EXPECT_EQ(c.record, RecordAt(trace, c.step)) << int(c.step);
    }
    {
        SCOPED_TRACE("abroad on the carrier the prefix hands it to");
        CallRecord call = MakeCall(1, 100, "0109004420712345", "");
        RatingTrace trace;
        rater.ClassifyCall(call, RatingOptions(), &trace);
        // Every carrier-2 expectation below depends on the rating having put the call on carrier
        // 2.
        ASSERT_EQ(2, call.carrier);
        // The prefix record carries 0, the list in ud.prefixes that was searched, along with the
        // entry's place in that list.
        EXPECT_EQ(Record(TraceRecordKind::kPrefix, 0, crossing),
                  RecordAt(trace, TraceStep::kPrefix));
        EXPECT_EQ(Record(TraceRecordKind::kContact, -1, contact("0109004420712345")),
                  RecordAt(trace, TraceStep::kContact));
        // Index 1 is the destination whose rate slot 2 was filled above, and 2 is the carrier that
        // rate belongs to.
        EXPECT_EQ(Record(TraceRecordKind::kTollRate, 2, 1),
                  RecordAt(trace, TraceStep::kRateDestination));
        EXPECT_EQ(Record(TraceRecordKind::kCostCalc, 2, -1),
                  RecordAt(trace, TraceStep::kCarrierModifier));
        // No account code, no project.
        EXPECT_EQ(TraceRecord{}, RecordAt(trace, TraceStep::kProject));
    }
    {
        SCOPED_TRACE("nothing found");
        // Trunk 9, extension 999, contact number 5559999 and account code 99 all match nothing in
        // the settings.
        CallRecord call = MakeCall(9, 999, "5559999", "99", kIncoming);
        RatingTrace trace;
        rater.ClassifyCall(call, RatingOptions(), &trace);
        // Each of these steps must still be in the trace, or RecordAt fails, but with the empty
        // record.
        for (const TraceStep step :
             {TraceStep::kEmployee, TraceStep::kTrunk, TraceStep::kContact, TraceStep::kProject})
            EXPECT_EQ(TraceRecord{}, RecordAt(trace, step)) << int(step);
    }
}

}  // namespace
}  // namespace korvel
