/*
 * Declares the Contacts list's ListTraits specialisation: constants that give its settings
 * section, column count, caption ids, default widths and number of select-by buttons, and the
 * static hooks defined in contact_traits.cpp.
 */
#pragma once
// The Contacts list: the phone book, numbers with "*" wildcards.
#include "core/lists/record_list.h"
#include "core/resources/string_ids.h"

namespace korvel {

template <>
struct ListTraits<UDContact> {
    static constexpr const char* kSection = "ListContact";
    static constexpr int kColumnCount = 2;
    // Column i takes its caption from this id plus i.
    static constexpr int kFirstCaptionId = kStrContactColumnFirst;
    // One default width per column, in the order of the column numbers in contact_traits.cpp.
    static constexpr int kDefaultWidths[kColumnCount] = {192, 192};
    // A single select-by button; SameBy does not look at its number.
    static constexpr int kSelectByCount = 1;

    static std::vector<UDContact>& Records(CUserData& data);
    static UDContact Blank();
    static QString CellText(const UDContact& record, int column, const ListContext& context,
                            bool exportMode, bool excel);
    static void Sort(std::vector<UDContact>& set, int column, bool descending);
    static bool SamePrimaryKey(const UDContact& a, const UDContact& b);
    static bool QuickFind(const UDContact& record, const QString& typed,
                          const ListContext& context);
    static bool SameBy(int button, const UDContact& a, const UDContact& b,
                       const ListContext& context);
    static bool IsComplete(const UDContact& record);
    // Returns a string id of a message, or 0 when the two are not duplicates.
    static int DuplicateMessage(const UDContact& record, const UDContact& other);
    static void Blend(UDContact& first, const UDContact& other);
    static void ClearKeys(UDContact& record);
    static void ApplyBlended(UDContact& target, const UDContact& edited);
    static void ParseField(UDContact& record, int column, const QString& text,
                           const ListContext& context);
    static int FindMatch(const std::vector<UDContact>& set, const UDContact& record);
    static void Update(UDContact& existing, const UDContact& line, const TextTable& table);
};

}  // namespace korvel
