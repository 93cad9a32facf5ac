#pragma once
// The four header images of the calls list (single up, single down, double up, double down)
// and which of them a column shows for the current sort keys.
#include "core/workspace/call_sort.h"

#include <QPixmap>

namespace korvel {

enum SortArrow {
    kArrowNone = -1,
    kArrowUp = 0,
    kArrowDown = 1,
    kArrowDoubleUp = 2,
    kArrowDoubleDown = 3
};

// Primary key: down when ascending, up when descending; secondary key: the double arrows the
// same way. The primary key wins when both name the same type.
SortArrow SortArrowFor(int columnType, const SortKeys& keys);

// 12 x 7 pixels, transparent around the arrow.
QPixmap SortArrowImage(SortArrow arrow);

}  // namespace korvel
