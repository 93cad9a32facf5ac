#pragma once
// The prefix list of one carrier: how a dialed number's start decides its call type.
#include "core/lists/record_list.h"
#include "core/resources/string_ids.h"

namespace korvel {

template <>
struct ListTraits<UDPrefix> {
    static constexpr const char* kSection = "ListPrefix";
    static constexpr int kColumnCount = 4;
    static constexpr int kFirstCaptionId = kStrPrefixColumnFirst;
    static constexpr int kDefaultWidths[kColumnCount] = {128, 128, 140, 128};
    static constexpr int kSelectByCount = 0;

    // The set of the context's carrier.
    static std::vector<UDPrefix>& Records(CUserData& data, const ListContext& context);
    static UDPrefix Blank();
    static QString CellText(const UDPrefix& record, int column, const ListContext& context,
                            bool exportMode, bool excel);
    static void Sort(std::vector<UDPrefix>& set, int column, bool descending);
    static bool SamePrimaryKey(const UDPrefix& a, const UDPrefix& b);
    static bool QuickFind(const UDPrefix& record, const QString& typed, const ListContext& context);
    static bool SameBy(int button, const UDPrefix& a, const UDPrefix& b,
                       const ListContext& context);
    static bool IsComplete(const UDPrefix& record);
    static int DuplicateMessage(const UDPrefix& record, const UDPrefix& other);
    static void Blend(UDPrefix& first, const UDPrefix& other);
    static void ClearKeys(UDPrefix& record);
    static void ApplyBlended(UDPrefix& target, const UDPrefix& edited);
    static void ParseField(UDPrefix& record, int column, const QString& text,
                           const ListContext& context);
    static int FindMatch(const std::vector<UDPrefix>& set, const UDPrefix& record);
    static void Update(UDPrefix& existing, const UDPrefix& line, const TextTable& table);
};

inline constexpr int kCallTypeCount = 7;  // local, long distance, international, user 1..4

// The name of call type 0..6; user-defined types take their names from the preferences.
QString CallTypeName(int callType, const Preferences* prefs);

// The prefix dialog's rules on OK, for a prefix of carrier 0..5: no international code for a
// local call or a user-defined type treated as local, the two flags only on user-defined
// types, and no change to the carrier itself.
void TidyPrefix(UDPrefix& record, int carrier);

// Replaces the prefixes of carrier to with a copy of those of carrier from. A prefix that
// changed calls over to carrier to keeps no carrier change there: it would name itself.
void CopyPrefixes(CUserData& data, int from, int to);

}  // namespace korvel
