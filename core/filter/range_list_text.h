#pragma once
// The text form of the extension and trunk range lists: items separated by ",", each "n",
// "n-m", "-m" (no lower bound) or "n-" (no upper bound); -1 stands for an open bound.
#include <QString>

#include <cstdint>
#include <functional>

namespace korvel {

// Clears the list (count 0, all bounds 0), then stores the items in order until the arrays are
// full: empty items and items with more than one "-" are skipped. Numbers are their leading
// decimal digits (0 when there are none).
void ParseRangeList(const QString& text, int32_t& count, int32_t* lower, int32_t* upper,
                    int capacity);

// The reverse: ranges joined by ","; a range shows its lower bound and, when the upper one
// differs, "-" and the upper bound, an open bound showing nothing. numberText formats a bound.
QString RangeListText(int32_t count, const int32_t* lower, const int32_t* upper,
                      const std::function<QString(int32_t)>& numberText);

}  // namespace korvel
