/*
 * Draws each cell as usual and, when the model's delimiter role is true for its row, adds a line
 * on the cell's bottom pixel row; each cell draws its own piece of the line.
 */
#include "ui/calls_list/delimiter_delegate.h"

#include "ui/calls_list/calls_list_model.h"

#include <QPainter>

namespace korvel {

DelimiterDelegate::DelimiterDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

void DelimiterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(CallsListModel::kDelimiterRole).toBool())
        return;
    const QRect r = option.rect;
    painter->save();
    // A pen width of 0 draws a one-pixel cosmetic line, and save/restore keeps this pen and the
    // hint out of later cells.
    painter->setPen(QPen(color_, 0));
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->restore();
}

}  // namespace korvel
