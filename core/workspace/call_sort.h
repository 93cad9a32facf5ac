#pragma once
// Order of the calls list: two sort keys by column type, the comparison of two calls, sorting
// the visible set, and where a group of equal primary keys ends (delimiter lines).
#include "core/calls/call_field_text.h"
#include "core/calls/call_store.h"

class QCollator;

namespace korvel {

struct SortKey {
    int type = kColDate;
    bool descending = false;
};

struct SortKeys {
    SortKey primary{kColDate, false};
    SortKey secondary{kColExt, false};

    // A header click: the same type flips its order, another type becomes the ascending
    // primary key and the old primary key becomes the secondary one.
    void Click(int type);
};

class Profile;
SortKeys LoadSortKeys(const Profile& profile);
void SaveSortKeys(Profile& profile, const SortKeys& keys);

// Negative, 0 or positive by the primary key, then (when that is a tie and the secondary key
// names another type) the secondary key; a descending key negates its result.
int CompareCalls(const CallRecord& a, const CallRecord& b, const SortKeys& keys,
                 const QCollator& collator);

// Sorts the visible set. With 0 < firstNew and at most 100 rows behind it, only those rows are
// inserted into place; otherwise the whole set is sorted (ties in no particular order).
void SortVisibleSet(CallStore& store, uint32_t firstNew, const SortKeys& keys,
                    const QCollator& collator);

// True when a delimiter line belongs between a and b for a list sorted by `type`.
bool GroupChanged(const CallTextContext& ctx, const CallRecord& a, const CallRecord& b, int type,
                  const QCollator& collator);

}  // namespace korvel
