/*
 * Specializes ListTraits for UDTrunk records. Its constants give the list's settings section, its
 * three columns with the first caption id and default widths, and the number of select-by choices.
 * The static functions supply the per-type steps a generic list needs: the record vector, cell
 * text, sorting, key and duplicate checks, blending and import matching.
 */
#pragma once
// The Trunks list: which carrier serves a trunk and its group.
#include "core/lists/record_list.h"
#include "core/resources/string_ids.h"

namespace korvel {

template <>
struct ListTraits<UDTrunk> {
    static constexpr const char* kSection = "ListTrunk";
    // The length of kDefaultWidths is this count, so adding a column means adding a width as well.
    static constexpr int kColumnCount = 3;
    static constexpr int kFirstCaptionId = kStrTrunkColumnFirst;
    // Gives one default width per column, in column order.
    static constexpr int kDefaultWidths[kColumnCount] = {48, 192, 192};
    static constexpr int kSelectByCount = 2;

    static std::vector<UDTrunk>& Records(CUserData& data);
    static UDTrunk Blank();
    static QString CellText(const UDTrunk& record, int column, const ListContext& context,
                            bool exportMode, bool excel);
    static void Sort(std::vector<UDTrunk>& set, int column, bool descending);
    static bool SamePrimaryKey(const UDTrunk& a, const UDTrunk& b);
    static bool QuickFind(const UDTrunk& record, const QString& typed, const ListContext& context);
    static bool SameBy(int button, const UDTrunk& a, const UDTrunk& b, const ListContext& context);
    static bool IsComplete(const UDTrunk& record);
    static int DuplicateMessage(const UDTrunk& record, const UDTrunk& other);
    static void Blend(UDTrunk& first, const UDTrunk& other);
    static void ClearKeys(UDTrunk& record);
    static void ApplyBlended(UDTrunk& target, const UDTrunk& edited);
    static void ParseField(UDTrunk& record, int column, const QString& text,
                           const ListContext& context);
    // Finds, among the existing records, the one an imported line matches.
    static int FindMatch(const std::vector<UDTrunk>& set, const UDTrunk& record);
    // Called with an imported line and its table, after FindMatch has found the record to change.
    static void Update(UDTrunk& existing, const UDTrunk& line, const TextTable& table);
};

}  // namespace korvel
