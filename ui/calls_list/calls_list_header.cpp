/*
 * A horizontal header that draws the model's sort-arrow pixmap itself, just after the header text,
 * instead of letting the style draw it as the section icon. initStyleOptionForIndex removes the
 * icon, and paintSection paints the normal section and then places the arrow next to the measured
 * text.
 */
#include "ui/calls_list/calls_list_header.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionHeader>

#include <algorithm>

namespace korvel {

namespace {
constexpr int kGap = 3;
}

CallsListHeader::CallsListHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{}

void CallsListHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // The arrow is painted by paintSection, next to the text.
    option->icon = QIcon();
}

void CallsListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (!model())
        return;
    const QPixmap arrow =
        model()->headerData(logicalIndex, orientation(), Qt::DecorationRole).value<QPixmap>();
    if (arrow.isNull())
        return;
    const QString text =
        model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const auto alignment = Qt::Alignment(
        model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole).toInt());
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const int textWidth = fontMetrics().horizontalAdvance(text);
    int x = 0;
    // Example: a section from 0 to 99 with margin 4, text width 50 and an 8-pixel arrow.
    // Left-aligned text gives 0+4+50+3 = 57; right-aligned text gives 99-4-50-3-8 = 34, so the
    // arrow goes before the text.
    if (alignment & Qt::AlignRight)
        x = rect.right() - margin - textWidth - kGap - arrow.width();
    else
        x = rect.left() + margin + textWidth + kGap;
    // Keeps the arrow inside the section. The max keeps the upper bound at least the lower one
    // when the section is narrower than the arrow.
    x = std::clamp(x, rect.left() + 1, std::max(rect.left() + 1, rect.right() - arrow.width()));
    const int y = rect.top() + (rect.height() - arrow.height()) / 2;
    // Saving and restoring stops the clip from reaching later sections.
    painter->save();
    painter->setClipRect(rect);
    painter->drawPixmap(x, y, arrow);
    painter->restore();
}

}  // namespace korvel
