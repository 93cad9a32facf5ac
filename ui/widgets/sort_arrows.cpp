/*
 * Chooses the sort arrow for a column from the primary and secondary sort keys, and draws each
 * arrow as a 12 x 7 pixel image. A single arrow is one five-row triangle. A double arrow is two
 * three-row triangles in rows 0-2 and 4-6, with row 3 left blank.
 */
#include "ui/widgets/sort_arrows.h"

#include <QImage>

namespace korvel {

SortArrow SortArrowFor(int columnType, const SortKeys& keys)
{
    // Because the primary key is tested first, a column matching it never reaches the secondary
    // check.
    if (columnType == keys.primary.type)
        return keys.primary.descending ? kArrowUp : kArrowDown;
    if (columnType == keys.secondary.type)
        return keys.secondary.descending ? kArrowDoubleUp : kArrowDoubleDown;
    return kArrowNone;
}

namespace {

constexpr int kWidth = 12;
constexpr int kHeight = 7;
constexpr QRgb kArrowColor = 0xff505050;

// A triangle of `rows` pixel rows, the tip at the top when up, centred on column 5.
void DrawTriangle(QImage& image, int top, int rows, bool up)
{
    for (int r = 0; r < rows; ++r) {
        // half is the half-width of row r. Pointing up, rows widen away from the tip, so with 5
        // rows the widths run 1, 3, 5, 7 and 9, and the base spans columns 1 to 9.
        const int half = up ? r : rows - 1 - r;
        for (int x = 5 - half; x <= 5 + half; ++x)
            image.setPixel(x, top + r, kArrowColor);
    }
}

}  // namespace

QPixmap SortArrowImage(SortArrow arrow)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    switch (arrow) {
    case kArrowUp:
    case kArrowDown: DrawTriangle(image, 1, 5, arrow == kArrowUp); break;
    case kArrowDoubleUp:
    case kArrowDoubleDown:
        DrawTriangle(image, 0, 3, arrow == kArrowDoubleUp);
        DrawTriangle(image, 4, 3, arrow == kArrowDoubleUp);
        break;
    // kArrowNone leaves the image fully transparent.
    case kArrowNone: break;
    }
    return QPixmap::fromImage(image);
}

}  // namespace korvel
