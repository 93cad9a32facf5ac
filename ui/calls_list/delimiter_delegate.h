#pragma once
// Paints a calls list cell, then the delimiter line along the bottom pixel row of a row after
// which the group of the primary sort key changes.
#include <QColor>
#include <QStyledItemDelegate>

namespace korvel {

class DelimiterDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelimiterDelegate(QObject* parent = nullptr);

    void SetLineColor(const QColor& color) { color_ = color; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QColor color_;
};

}  // namespace korvel
