/*
 * Declares the Projects list rules: two columns, account code then name, with one select-by
 * criterion (the name). Records reads data.projects without needing the context.
 */
#pragma once
// The Projects list: account codes and the projects they are charged to.
#include "core/lists/record_list.h"
#include "core/resources/string_ids.h"

namespace korvel {

template <>
struct ListTraits<UDProject> {
    static constexpr const char* kSection = "ListProject";
    static constexpr int kColumnCount = 2;
    static constexpr int kFirstCaptionId = kStrProjectColumnFirst;
    // The default pixel widths of the two columns, code then name.
    static constexpr int kDefaultWidths[kColumnCount] = {192, 192};
    // One criterion, so SameBy never reads its button argument.
    static constexpr int kSelectByCount = 1;

    // Returns the projects of the data itself, since projects are not kept per carrier.
    static std::vector<UDProject>& Records(CUserData& data);
    static UDProject Blank();
    static QString CellText(const UDProject& record, int column, const ListContext& context,
                            bool exportMode, bool excel);
    static void Sort(std::vector<UDProject>& set, int column, bool descending);
    static bool SamePrimaryKey(const UDProject& a, const UDProject& b);
    static bool QuickFind(const UDProject& record, const QString& typed,
                          const ListContext& context);
    static bool SameBy(int button, const UDProject& a, const UDProject& b,
                       const ListContext& context);
    static bool IsComplete(const UDProject& record);
    static int DuplicateMessage(const UDProject& record, const UDProject& other);
    static void Blend(UDProject& first, const UDProject& other);
    static void ClearKeys(UDProject& record);
    static void ApplyBlended(UDProject& target, const UDProject& edited);
    static void ParseField(UDProject& record, int column, const QString& text,
                           const ListContext& context);
    static int FindMatch(const std::vector<UDProject>& set, const UDProject& record);
    // Copies only the name; the account code stays unchanged because it is the key FindMatch
    // matched on.
    static void Update(UDProject& existing, const UDProject& line, const TextTable& table);
};

}  // namespace korvel
