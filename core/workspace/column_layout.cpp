/*
 * Keeps the calls list's column layout, meaning display order, how many columns are shown and a
 * width per column type, with default widths and right alignment per type. It reads and writes the
 * layout in the profile's "List" section. Loading keeps the default wherever a stored value is out
 * of range, and accepts a stored order only as a whole.
 */
#include "core/workspace/column_layout.h"

#include "core/platform/profile.h"

#include <algorithm>

namespace korvel {
namespace {

// Both tables are indexed by column type.
constexpr int kDefaultWidths[kColumnTypeCount] = {64, 64,  56, 160, 128, 64, 64, 80, 80, 96,
                                                  80, 128, 80, 48,  96,  96, 96, 56, 96};
constexpr bool kRight[kColumnTypeCount] = {true,  true,  true,  false, false, true, true,
                                           false, false, false, true,  false, true, false,
                                           false, false, false, true,  false};
// Stored widths outside [0, kMaxWidth] fall back to the type's default.
constexpr int kMaxWidth = 4000;

const QString kList = QStringLiteral("List");

}  // namespace

ColumnLayout::ColumnLayout()
{
    for (int i = 0; i < kColumnTypeCount; ++i) {
        order[i] = i;
        width[i] = kDefaultWidths[i];
    }
}

bool ColumnLayout::RightAligned(int type)
{
    // Types outside the range are never right-aligned.
    return type >= 0 && type < kColumnTypeCount && kRight[type];
}

ColumnLayout LoadColumnLayout(const Profile& profile)
{
    ColumnLayout layout;
    const int shown = profile.GetInt(kList, QStringLiteral("Columns"), layout.shown);
    // Anything from zero columns up to all of them may be shown.
    if (shown >= 0 && shown <= kColumnTypeCount)
        layout.shown = shown;

    int order[kColumnTypeCount];
    bool seen[kColumnTypeCount] = {};
    bool valid = true;
    // The stored order must be a permutation; a type out of range or repeated stops the loop and
    // keeps the default order, so Type0 = 3, Type1 = 3 fails at i = 1.
    for (int i = 0; i < kColumnTypeCount && valid; ++i) {
        order[i] = profile.GetInt(kList, QStringLiteral("Type%1").arg(i), i);
        valid = order[i] >= 0 && order[i] < kColumnTypeCount && !seen[order[i]];
        if (valid)
            seen[order[i]] = true;
    }
    if (valid)
        std::copy(order, order + kColumnTypeCount, layout.order);

    for (int t = 0; t < kColumnTypeCount; ++t) {
        const int w = profile.GetInt(kList, QStringLiteral("Width%1").arg(t), kDefaultWidths[t]);
        layout.width[t] = w >= 0 && w <= kMaxWidth ? w : kDefaultWidths[t];
    }
    return layout;
}

void SaveColumnLayout(Profile& profile, const ColumnLayout& layout)
{
    ProfileUpdate update(profile);
    profile.WriteInt(kList, QStringLiteral("Columns"), layout.shown);
    // The order is stored by position and the widths by column type, matching LoadColumnLayout.
    for (int i = 0; i < kColumnTypeCount; ++i)
        profile.WriteInt(kList, QStringLiteral("Type%1").arg(i), layout.order[i]);
    for (int t = 0; t < kColumnTypeCount; ++t)
        profile.WriteInt(kList, QStringLiteral("Width%1").arg(t), layout.width[t]);
}

}  // namespace korvel
