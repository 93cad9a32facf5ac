#pragma once
// The toll list: destinations by code, each with one rate block per carrier, shown and edited
// for the context's carrier. Its text import and export carry the whole block in 34 columns.
#include "core/lists/record_list.h"
#include "core/resources/string_ids.h"

namespace korvel {

template <>
struct ListTraits<UDDestination> {
    static constexpr const char* kSection = "ListRateToll";
    static constexpr int kColumnCount = 8;
    static constexpr int kFirstCaptionId = kStrRateColCode;
    static constexpr int kDefaultWidths[kColumnCount] = {64, 192, 192, 128, 128, 128, 128, 128};
    static constexpr int kSelectByCount = 2;  // country, rate
    static constexpr int kTextColumnCount = 34;
    static constexpr int kTextFirstCaptionId = 0;

    static std::vector<UDDestination>& Records(CUserData& data);
    static QStringList TextColumnNames();
    static UDDestination Blank();
    // The period columns share one caption, numbered.
    static QString ColumnCaption(int column);
    // List columns: code, country, city, general summary, the four period summaries.
    static QString CellText(const UDDestination& record, int column, const ListContext& context,
                            bool exportMode, bool excel);
    // Text columns, in a form ParseField reads back to the same values.
    static QString ExportText(const UDDestination& record, int field, const ListContext& context,
                              bool excel);
    static void Sort(std::vector<UDDestination>& set, int column, bool descending,
                     const ListContext& context);
    static bool SamePrimaryKey(const UDDestination& a, const UDDestination& b);
    static bool QuickFind(const UDDestination& record, const QString& typed,
                          const ListContext& context);
    static bool SameBy(int button, const UDDestination& a, const UDDestination& b,
                       const ListContext& context);
    static bool IsComplete(const UDDestination& record);
    static int DuplicateMessage(const UDDestination& record, const UDDestination& other);
    static void Blend(UDDestination& first, const UDDestination& other);
    static void ClearKeys(UDDestination& record);
    // Country and city when not blank; the context carrier's block always.
    static void ApplyBlended(UDDestination& target, const UDDestination& edited,
                             const ListContext& context);
    static void ParseField(UDDestination& record, int field, const QString& text,
                           const ListContext& context);
    static int FindMatch(const std::vector<UDDestination>& set, const UDDestination& record);
    static void Update(UDDestination& existing, const UDDestination& line, const TextTable& table,
                       const ListContext& context);
};

}  // namespace korvel
