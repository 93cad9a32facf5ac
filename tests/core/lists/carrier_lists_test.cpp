/*
 * Tests the carrier lists through RecordListOf over the fixture's data_ and context_. The lists
 * cover prefixes kept per carrier, destinations with one rate block per carrier, holidays and
 * exchange rates. Each list is checked for cell text, sorting, duplicate checks reported through
 * notifier_, and text import and export set up by TextTableOptions. Helpers such as TidyPrefix,
 * CopyPrefixes, AddHoliday and InsertExchangeRate are called directly on data_, and the lists see
 * those changes.
 */
#include "core/lists/date_list_traits.h"
#include "core/lists/destination_traits.h"
#include "core/lists/prefix_traits.h"
#include "core/lists/rate_texts.h"

#include "core/lists/list_fixture.h"
#include "core/platform/ansi.h"
#include "core/resources/string_ids.h"

#include <gtest/gtest.h>

#include <cstring>

namespace korvel {
namespace {

using test::ImportCounts;

class CarrierListsTest : public test::ListFixture {
protected:
    // A destination with its carrier-0 block set and the other blocks unused.
    static UDDestination Toll(const char* code, double initial, double rate1, double rate2 = 0)
    {
        // Blank leaves every other block and period at the values a fresh record has, which the
        // whole-record comparisons below rely on.
        UDDestination d = ListTraits<UDDestination>::Blank();
        CopyAnsi(d.code, code);
        CopyAnsi(d.country, "Land");
        d.rate[0].initialCharge = initial;
        d.rate[0].period[0].rate = rate1;
        // Only period 0 is marked active; period 1 gets a rate but no flag.
        d.rate[0].period[0].flags = kPeriodActive;
        d.rate[0].period[1].rate = rate2;
        return d;
    }

    // Lists codes in the current order of data_, so a sort can be checked as a whole.
    std::vector<std::string> Codes() const
    {
        std::vector<std::string> codes;
        for (const UDDestination& d : data_.destinations)
            codes.emplace_back(d.code);
        return codes;
    }
};

TEST_F(CarrierListsTest, PrefixesBelongToTheContextCarrier)
{
    // Carrier 0 gets prefix 00, while carrier 1's list starts empty.
    builder_.Prefix(0, "00", 2, "00");
    context_.carrier = 1;
    RecordListOf<UDPrefix> second(data_, context_);
    EXPECT_EQ(0, second.Count());
    EXPECT_TRUE(second.Add(test::MakePrefix("00", 2), notifier_));   // carrier 0's 00 is no clash
    EXPECT_FALSE(second.Add(test::MakePrefix("0*", 1), notifier_));  // 0* equals 00
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrDuplicatePrefix, notifier_.messages[0].id);
    EXPECT_EQ(1u, data_.prefixes[0].size());
    EXPECT_EQ(1u, data_.prefixes[1].size());
    EXPECT_TRUE(data_.prefixes[2].empty());
    // Checked against carrier 0's 00, *0 is refused as equal and 01 is accepted.
    EXPECT_FALSE(CheckPrefix(test::MakePrefix("*0", 2), -1, 0, data_, notifier_));
    EXPECT_TRUE(CheckPrefix(test::MakePrefix("01", 2), -1, 0, data_, notifier_));
}

TEST_F(CarrierListsTest, PrefixCellsAndImport)
{
    // Prefix 1 has changeCarrierTo 3, which shows below as Beta: that field counts carriers from
    // 1, with 0 meaning no change.
    builder_.Carrier(2, "Beta")
        .Prefix(0, "0", 0, "99")
        .Prefix(0, "1", 3, "44", 3, kPrefixTreatAsLocal);
    RecordListOf<UDPrefix> list(data_, context_);
    EXPECT_EQ("", list.CellText(0, 1));  // local: no international code
    EXPECT_EQ("", list.CellText(1, 1));  // user type treated as local
    EXPECT_EQ("Beta", list.CellText(1, 3));
    EXPECT_EQ("User defined 1", list.CellText(1, 2));

    // Three lines are accepted: 0 is updated, while 0044 and 9* are added. beta matches Beta
    // regardless of case and gives changeCarrierTo 3, nobody matches no carrier and gives 0, and
    // long distance gives call type 1.
    const ImportCounts counts =
        Import(list,
               "0;7;long distance;beta\n"  // updates prefix 0
               "0044;44;international;\n"
               "9*;;no such type;nobody\n",
               Options(4, [](TextTableOptions& o) { o.updateExisting = true; }));
    EXPECT_EQ((ImportCounts{3, 2, 1}), counts);
    EXPECT_EQ(1, data_.prefixes[0][0].callType);
    EXPECT_EQ(3, data_.prefixes[0][0].changeCarrierTo);
    EXPECT_STREQ("7", data_.prefixes[0][0].intlCode);
    EXPECT_EQ(2, data_.prefixes[0][3].callType);  // unknown type stays International
    EXPECT_EQ(0, data_.prefixes[0][3].changeCarrierTo);
    // Carrier 1's list is untouched by an import on carrier 0.
    EXPECT_TRUE(data_.prefixes[1].empty());
}

TEST_F(CarrierListsTest, TidyPrefixKeepsOnlyWhatTheCallTypeAllows)
{
    const struct {
        int32_t callType;
        int32_t flags;
        int32_t changeTo;
        const char* intlCode;
        int32_t wantFlags;
        int32_t wantChangeTo;
    } cases[] = {
        {0, 0, 0, "", 0, 0},                                  // local: no code
        {1, kPrefixFree, 2, "49", 0, 0},                      // flags only on user types
        {2, 0, 3, "49", 0, 3},                                // another carrier stays
        {4, kPrefixTreatAsLocal | kPrefixFree, 0, "", 3, 0},  // treated as local
        {4, kPrefixFree, 0, "49", kPrefixFree, 0},            // free, not local
        {kMixedNumber, kPrefixTreatAsLocal, 0, "", kPrefixTreatAsLocal, 0},
    };
    // The international code is cleared for the local type and for prefixes treated as local.
    // Flags survive only on the user type 4 and on kMixedNumber.
    for (const auto& c : cases) {
        UDPrefix p = test::MakePrefix("0", c.callType, "49", c.changeTo, c.flags);
        TidyPrefix(p, 1);
        EXPECT_STREQ(c.intlCode, p.intlCode) << c.callType;
        EXPECT_EQ(c.wantFlags, p.flags) << c.callType;
        EXPECT_EQ(c.wantChangeTo, p.changeCarrierTo) << c.callType;
    }
}

TEST_F(CarrierListsTest, CopyPrefixesReplacesTheTargetSet)
{
    // Carrier 0 has 00 pointing to carrier 2 and 01 pointing to carrier 3; carrier 1 has 9, which
    // the copy removes.
    builder_.Prefix(0, "00", 2, "00", 2).Prefix(0, "01", 1, "", 3).Prefix(1, "9", 0);
    CopyPrefixes(data_, 0, 1);
    ASSERT_EQ(2u, data_.prefixes[1].size());
    EXPECT_STREQ("00", data_.prefixes[1][0].prefix);
    EXPECT_EQ(0, data_.prefixes[1][0].changeCarrierTo);  // would name carrier 2 itself
    EXPECT_EQ(3, data_.prefixes[1][1].changeCarrierTo);
    // The source set stays as it was.
    EXPECT_EQ(2u, data_.prefixes[0].size());
    EXPECT_EQ(2, data_.prefixes[0][0].changeCarrierTo);
}

TEST_F(CarrierListsTest, RateKeySortFollowsTheCarrier)
{
    UDDestination a = Toll("1", 0.5, 0.10);
    UDDestination b = Toll("2", 0.5, 0.05);
    UDDestination c = Toll("3", 0.2, 0.90);
    UDDestination d = Toll("4", 0.5, 0.10, 0.00001);  // below 0.0001: equal to a, code decides
    a.rate[1].initialCharge = 3;
    b.rate[1].initialCharge = 1;
    c.rate[1].initialCharge = 2;
    d.rate[1].initialCharge = 0;
    data_.destinations = {a, b, c, d};
    RecordListOf<UDDestination> list(data_, context_);
    const struct {
        int carrier;
        int column;
        bool descending;
        std::vector<std::string> codes;
    } cases[] = {
        {0, 3, false, {"3", "2", "1", "4"}},
        {0, 6, false, {"3", "2", "1", "4"}},  // every rate column sorts by the key
        {0, 3, true, {"4", "1", "2", "3"}},
        {1, 3, false, {"4", "2", "3", "1"}},
        {1, 0, true, {"4", "3", "2", "1"}},
    };
    // Carrier 0 sorts by initial charge first, so 0.2 leads, then by the period rates, so 0.05
    // comes before 0.10. Codes 1 and 4 differ by only 0.00001, below 0.0001, so the code decides
    // in the sort's direction. Carrier 1 has initial charges 3, 1, 2 and 0, which gives the order
    // 4, 2, 3, 1.
    for (const auto& c : cases) {
        context_.carrier = c.carrier;
        list.Sort(c.column, c.descending);
        EXPECT_EQ(c.codes, Codes()) << c.carrier << " " << c.column;
    }
    context_.carrier = 0;
    list.Sort(0, false);
    // After a sort by code, rows 0 and 3 hold codes 1 and 4, the two with equal rate keys.
    EXPECT_EQ((std::vector<int>{0, 3}), list.SelectBy(1, 0));  // same rate key on carrier 0
}

TEST_F(CarrierListsTest, RateSummaries)
{
    UDRateBlock block = BlankRateBlock();
    EXPECT_EQ("", RateGeneralText(block, data_.Money()));
    EXPECT_EQ("", RatePeriodText(block, 0, data_.Money()));
    block.minDuration = 3;
    block.initialCharge = 0.5;
    block.initialTime = 60;
    block.minCost = 1;
    block.roundTo = 6;
    // Minimum duration, then initial charge per initial time, minimum cost in parentheses and
    // rounding in brackets; an all-blank block gives empty text.
    EXPECT_EQ(">= 3 sec $0.50 / 60 sec ($1.00) [6 sec]", RateGeneralText(block, data_.Money()));

    const struct {
        int unit;
        int32_t days;
        int from, to;
        const char* tail;
    } cases[] = {
        {60, 0, 0, 0, "min"},
        {1, kPeriodSomeDays, 0, 0, "sec, Weekdays"},
        {30, kPeriodSomeDays | kPeriodHolidays, 22, 6, "unit (30 sec), Holidays, "},
    };
    // A unit of 60 prints as min and 1 as sec, other units as unit with their seconds; the day
    // flags add Weekdays or Holidays.
    for (const auto& c : cases) {
        UDRatePeriod& p = block.period[2];
        p.rate = 0.1;
        p.unit = c.unit;
        p.flags = kPeriodActive | c.days;
        p.fromHour = static_cast<uint8_t>(c.from);
        p.toHour = static_cast<uint8_t>(c.to);
        // SetTimeWindowBits recomputes flags from the hours, so it runs after each change to them.
        SetTimeWindowBits(block);
        EXPECT_TRUE(RatePeriodText(block, 2, data_.Money())
                        .startsWith(QStringLiteral("$0.10 / ") + QLatin1String(c.tail)))
            << RatePeriodText(block, 2, data_.Money()).toStdString();
    }
    EXPECT_EQ(0x803C, block.period[2].flags);

    data_.carriers[0].incomingRate = block;
    // Row 1 is the incoming rate: column 0 shows its label and column 4 the text of period 2.
    EXPECT_EQ("Incoming", LocalRateCellText(data_.carriers[0], 1, 0, data_.Money()));
    EXPECT_EQ(RatePeriodText(block, 2, data_.Money()),
              LocalRateCellText(data_.carriers[0], 1, 4, data_.Money()));
    EXPECT_EQ("", LocalRateCellText(data_.carriers[0], 0, 1, data_.Money()));
}

TEST_F(CarrierListsTest, TollExportReadsBackIntoAnEmptyDatabase)
{
    UDDestination a = Toll("4930", 0.35, 0.123456789, 0.02);
    // The city holds a semicolon; the export separates fields with tabs and writes a header line.
    CopyAnsi(a.city, "Berlin; Mitte");
    a.rate[0].minCost = 1.5;
    a.rate[0].minDuration = 3;
    a.rate[0].initialTime = 30;
    a.rate[0].roundTo = 6;
    a.rate[0].flags = kRateAltCurrency | kRateDiscardRemainder;
    UDRatePeriod p = a.rate[0].period[1];
    p.unit = 1;
    p.flags = kPeriodActive | kPeriodSomeDays | kPeriodHolidays;
    p.fromHour = 22;
    p.fromMinute = 5;
    p.toHour = 6;
    a.rate[0].period[1] = p;
    p.flags = kPeriodActive | kPeriodSomeDays;
    p.rate = 7;
    p.unit = 45;
    p.fromHour = 8;
    p.toHour = 18;
    a.rate[0].period[3] = p;
    SetTimeWindowBits(a.rate[0]);
    // Rates with many digits, an all-zero destination and a large initial charge must all survive
    // the text round trip.
    data_.destinations = {a, Toll("1", 0, 0), Toll("44", 12345.5, 0.0001)};
    data_.destinations[1].rate[0].period[0] = UDRatePeriod{0, 60, 0, 0, 0, 0, 0};

    RecordListOf<UDDestination> list(data_, context_);
    ASSERT_EQ(34, list.TextColumnCount());
    const auto tabs = [](TextTableOptions& o) {
        o.separatorType = 0;
        o.firstLineIsHeader = true;
    };
    const QByteArray text = Export(list, Options(34, tabs));

    test::UDBuilder empty;
    const ListContext emptyContext(empty.Data(), 0, 0);
    RecordListOf<UDDestination> target(empty.Data(), emptyContext);
    // All three lines are accepted and added to the empty database.
    EXPECT_EQ((ImportCounts{3, 3, 0}), Import(target, text, Options(34, tabs)));
    ASSERT_EQ(data_.destinations.size(), empty.Data().destinations.size());
    for (std::size_t i = 0; i < data_.destinations.size(); ++i)
        EXPECT_EQ(0, std::memcmp(&data_.destinations[i], &empty.Data().destinations[i],
                                 sizeof(UDDestination)))
            << i;
}

TEST_F(CarrierListsTest, TollImportUpdatesOnlyTheContextCarrierAndActiveColumns)
{
    UDDestination d = Toll("49", 0.5, 0.1);
    d.rate[1] = d.rate[0];
    data_.destinations = {d};
    // The context is carrier 1, so the import writes into rate block 1.
    context_.carrier = 1;
    RecordListOf<UDDestination> list(data_, context_);
    // Code, City, Rate1_Active, Rate1_From and Rate1_To only.
    const TextTableOptions options = Options(34, [](TextTableOptions& o) {
        for (int i = 0; i < 34; ++i)
            o.positions[i].active = i == 0 || i == 2 || (i >= 13 && i <= 14);
        o.updateExisting = true;
    });
    // 49 matches and is updated, and 50 is added; 12:30p reads as 12:30 and 7:5am as 7:05.
    EXPECT_EQ((ImportCounts{2, 1, 1}), Import(list, "49;Town;12:30p;7:5am\n50;;;\n", options));
    const UDRatePeriod p = data_.destinations[0].rate[1].period[0];
    EXPECT_EQ(12, p.fromHour);
    EXPECT_EQ(30, p.fromMinute);
    EXPECT_EQ(7, p.toHour);
    EXPECT_EQ(5, p.toMinute);
    // 12:30 to 7:05 runs past midnight, so both window flags join Active while the rate stays as
    // it was.
    EXPECT_EQ(kPeriodActive | kPeriodWindow | kPeriodCrossesMidnight, p.flags);
    EXPECT_EQ(0.1, double{p.rate});
    EXPECT_STREQ("Town", data_.destinations[0].city);
    // Country is not an active column, so it keeps its value.
    EXPECT_STREQ("Land", data_.destinations[0].country);
    // Block 0 of the updated destination is unchanged byte for byte.
    EXPECT_EQ(0, std::memcmp(&d.rate[0], &data_.destinations[0].rate[0], sizeof(UDRateBlock)));
    EXPECT_EQ(60, data_.destinations[1].rate[0].period[0].unit);  // blank blocks elsewhere
}

TEST_F(CarrierListsTest, HolidaysImportSortAndAdd)
{
    RecordListOf<UDHoliday> list(data_, context_);
    const ImportCounts counts =
        Import(list,
               "2;29;2001;0\n"  // no leap year
               "2;29;2001;1\n"  // yearly: accepted
               "12;25;2026;0\n"
               "12;25;2026;0\n"  // already there: not counted as update
               "1;1;1899;0\n",
               Options(4, [](TextTableOptions& o) { o.updateExisting = true; }));
    // Three lines are accepted (the yearly 2;29, 12;25;2026 and its repeat) and two are added; the
    // 2001 leap day and the 1899 line are refused.
    EXPECT_EQ((ImportCounts{3, 2, 0}), counts);
    // AddHoliday refuses a duplicate and 30 February, while a yearly 25 December is distinct from
    // the dated one.
    EXPECT_FALSE(AddHoliday(data_, UDHoliday{2026, 12, 25}));
    EXPECT_TRUE(AddHoliday(data_, UDHoliday{0, 12, 25}));
    EXPECT_FALSE(AddHoliday(data_, UDHoliday{2026, 2, 30}));
    list.Sort(0, false);
    ASSERT_EQ(3, list.Count());
    // Yearly holidays are stored with year 0 and sort before the dated one.
    EXPECT_EQ((UDHoliday{0, 2, 29}), data_.holidays[0]);
    EXPECT_EQ((UDHoliday{0, 12, 25}), data_.holidays[1]);
    EXPECT_EQ((UDHoliday{2026, 12, 25}), data_.holidays[2]);
    list.Sort(0, true);
    EXPECT_EQ((UDHoliday{2026, 12, 25}), data_.holidays[0]);
    // Export writes month;day;year;yearly, with a yearly holiday as year 0 and flag 1.
    EXPECT_EQ(QByteArray("12;25;2026;0\n12;25;0;1\n2;29;0;1\n"), Export(list, Options(4)));

    // Yearly before Year in the line; without the year column only yearly lines are taken.
    data_.holidays.clear();
    const TextTableOptions yearlyFirst =
        Options(4, [](TextTableOptions& o) { std::swap(o.positions[2], o.positions[3]); });
    // With the columns swapped, 7;4;1;2026 is yearly and stored with year 0, while 7;5;0;2026
    // keeps its year.
    EXPECT_EQ((ImportCounts{2, 2, 0}), Import(list, "7;4;1;2026\n7;5;0;2026\n", yearlyFirst));
    EXPECT_EQ((UDHoliday{0, 7, 4}), data_.holidays[0]);
    EXPECT_EQ((UDHoliday{2026, 7, 5}), data_.holidays[1]);
    const TextTableOptions noYear =
        Options(4, [](TextTableOptions& o) { o.positions[2].active = false; });
    // With the year column off, the third field is the yearly flag; 8;2;0 has neither a year nor
    // the flag and is refused.
    EXPECT_EQ((ImportCounts{1, 1, 0}), Import(list, "8;1;1\n8;2;0\n", noYear));
    EXPECT_EQ((UDHoliday{0, 8, 1}), data_.holidays.back());
}

TEST_F(CarrierListsTest, ExchangeRatesStayInDateOrderOneADay)
{
    builder_.ExchangeRate(2025, 6, 1, 1.1);
    RecordListOf<UDExchangeRate> list(data_, context_);
    const ImportCounts counts = Import(list,
                                       "1;15;2024;0.95\n"
                                       "6;1;2025;1.25\n"  // replaces
                                       "3;3;0;2\n"        // no year: rejected
                                       "2;30;2025;2\n",
                                       Options(4));
    // Two lines are stored: a new entry and one that replaces the rate of the existing day. The
    // line with year 0 and 30 February are refused.
    EXPECT_EQ((ImportCounts{2, 2, 0}), counts);
    ASSERT_EQ(2, list.Count());
    EXPECT_EQ((PackedDate{2024, 1, 15}), data_.rateHistory[0].date);
    EXPECT_EQ(1.25, double{data_.rateHistory[1].rate});
    // InsertExchangeRate puts the new day between the two existing ones, keeping date order.
    InsertExchangeRate(data_, test::MakeExchangeRate(2024, 12, 31, 1.0));
    EXPECT_EQ((PackedDate{2024, 12, 31}), data_.rateHistory[1].date);
    // Rates are written without trailing zeros: 1, 0.95 and 1.25.
    EXPECT_EQ(QByteArray("1;15;2024;0.95\n12;31;2024;1\n6;1;2025;1.25\n"),
              Export(list, Options(4)));
    EXPECT_EQ("1.25", list.CellText(2, 1));
}

}  // namespace
}  // namespace korvel
