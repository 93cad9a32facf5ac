#pragma once
// The two date lists: holidays and the exchange-rate history. Reduced lists: no edit, quick
// find or select-by; their text columns give the date as month, day and year.
#include "core/lists/record_list.h"
#include "core/resources/string_ids.h"

namespace korvel {

// Holidays, always sorted by date; every-year holidays (year 0) first when ascending.
template <>
struct ListTraits<UDHoliday> {
    static constexpr const char* kSection = "ListHoliday";
    static constexpr int kColumnCount = 1;
    static constexpr int kFirstCaptionId = kStrHolidayColDate;
    static constexpr int kDefaultWidths[kColumnCount] = {128};
    static constexpr int kSelectByCount = 0;
    static constexpr int kTextColumnCount = 4;  // month, day, year, yearly
    static constexpr int kTextFirstCaptionId = kStrHolidayImportFirst;
    static constexpr bool kImportUpdates = false;

    static std::vector<UDHoliday>& Records(CUserData& data);
    static UDHoliday Blank();
    static QString CellText(const UDHoliday& record, int column, const ListContext& context,
                            bool exportMode, bool excel);
    static QString ExportText(const UDHoliday& record, int field, const ListContext& context,
                              bool excel);
    static void Sort(std::vector<UDHoliday>& set, int column, bool descending);
    static bool SamePrimaryKey(const UDHoliday& a, const UDHoliday& b);
    static bool QuickFind(const UDHoliday& record, const QString& typed,
                          const ListContext& context);
    static bool SameBy(int button, const UDHoliday& a, const UDHoliday& b,
                       const ListContext& context);
    // A date of a year within 1900..2099 or of every year (year 0).
    static bool IsComplete(const UDHoliday& record);
    // A holiday already in the list is not added again, without a message.
    static int DuplicateMessage(const UDHoliday& record, const UDHoliday& other);
    static void Blend(UDHoliday& first, const UDHoliday& other);
    static void ClearKeys(UDHoliday& record);
    static void ApplyBlended(UDHoliday& target, const UDHoliday& edited);
    static void ParseField(UDHoliday& record, int field, const QString& text,
                           const ListContext& context);
    static int FindMatch(const std::vector<UDHoliday>& set, const UDHoliday& record);
    static void Update(UDHoliday& existing, const UDHoliday& line, const TextTable& table);
};

// The exchange-rate history: ascending dates, one entry per date.
template <>
struct ListTraits<UDExchangeRate> {
    static constexpr const char* kSection = "ListCurrency";
    static constexpr int kColumnCount = 2;
    static constexpr int kFirstCaptionId = kStrRateHistoryColDate;
    static constexpr int kDefaultWidths[kColumnCount] = {68, 68};
    static constexpr int kSelectByCount = 0;
    static constexpr int kTextColumnCount = 4;  // month, day, year, rate
    static constexpr int kTextFirstCaptionId = kStrRateHistoryImportFirst;

    static std::vector<UDExchangeRate>& Records(CUserData& data);
    static UDExchangeRate Blank();
    static QString CellText(const UDExchangeRate& record, int column, const ListContext& context,
                            bool exportMode, bool excel);
    static QString ExportText(const UDExchangeRate& record, int field, const ListContext& context,
                              bool excel);
    // Always by date, ascending: the header does not sort.
    static void Sort(std::vector<UDExchangeRate>& set, int column, bool descending);
    static bool SamePrimaryKey(const UDExchangeRate& a, const UDExchangeRate& b);
    static bool QuickFind(const UDExchangeRate& record, const QString& typed,
                          const ListContext& context);
    static bool SameBy(int button, const UDExchangeRate& a, const UDExchangeRate& b,
                       const ListContext& context);
    // A date of a year within 1900..2099.
    static bool IsComplete(const UDExchangeRate& record);
    static int DuplicateMessage(const UDExchangeRate& record, const UDExchangeRate& other);
    static void Blend(UDExchangeRate& first, const UDExchangeRate& other);
    static void ClearKeys(UDExchangeRate& record);
    static void ApplyBlended(UDExchangeRate& target, const UDExchangeRate& edited);
    static void ParseField(UDExchangeRate& record, int field, const QString& text,
                           const ListContext& context);
    // Never a match: every imported entry is inserted, replacing one of the same date.
    static int FindMatch(const std::vector<UDExchangeRate>& set, const UDExchangeRate& record);
    static void Update(UDExchangeRate& existing, const UDExchangeRate& line,
                       const TextTable& table);
    static void Insert(std::vector<UDExchangeRate>& set, const UDExchangeRate& record);
};

// The holiday page's Add: false when the date is invalid or already listed.
bool AddHoliday(CUserData& data, const UDHoliday& date);
// The exchange-rate dialog's OK: into date order, replacing an entry of the same date.
void InsertExchangeRate(CUserData& data, const UDExchangeRate& entry);

}  // namespace korvel
