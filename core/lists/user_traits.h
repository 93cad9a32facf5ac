/*
 * Specializes ListTraits for UDUser so the generic record list can show the Directory. Constants
 * name its settings section, its five columns with the first caption id and default widths, and
 * the number of select-by choices. The static hooks, defined in user_traits.cpp, hold the per-type
 * details: key matching, blending of several records, and import parsing.
 */
#pragma once
// The Directory list: employees by extension and account code.
#include "core/lists/record_list.h"
#include "core/resources/string_ids.h"

namespace korvel {

template <>
struct ListTraits<UDUser> {
    static constexpr const char* kSection = "ListUser";
    static constexpr int kColumnCount = 5;
    static constexpr int kFirstCaptionId = kStrUserColumnFirst;
    // Gives one width per UserColumn entry, in that enum's order.
    static constexpr int kDefaultWidths[kColumnCount] = {48, 64, 168, 168, 80};
    // SameBy tells button 0 (department only) apart from any other button (department and name).
    static constexpr int kSelectByCount = 2;

    static std::vector<UDUser>& Records(CUserData& data);
    static UDUser Blank();
    static QString CellText(const UDUser& record, int column, const ListContext& context,
                            bool exportMode, bool excel);
    static void Sort(std::vector<UDUser>& set, int column, bool descending);
    static bool SamePrimaryKey(const UDUser& a, const UDUser& b);
    static bool QuickFind(const UDUser& record, const QString& typed, const ListContext& context);
    static bool SameBy(int button, const UDUser& a, const UDUser& b, const ListContext& context);
    static bool IsComplete(const UDUser& record);
    static int DuplicateMessage(const UDUser& record, const UDUser& other);
    static void Blend(UDUser& first, const UDUser& other);
    static void ClearKeys(UDUser& record);
    static void ApplyBlended(UDUser& target, const UDUser& edited);
    static void ParseField(UDUser& record, int column, const QString& text,
                           const ListContext& context);
    static int FindMatch(const std::vector<UDUser>& set, const UDUser& record);
    static void Update(UDUser& existing, const UDUser& line, const TextTable& table);
};

}  // namespace korvel
