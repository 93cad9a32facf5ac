#pragma once
// The calls list's column header: the sort arrow (the model's decoration) is drawn right beside
// the title, on the title's left for right-aligned columns and on its right otherwise.
#include <QHeaderView>

namespace korvel {

class CallsListHeader final : public QHeaderView {
    Q_OBJECT
public:
    explicit CallsListHeader(QWidget* parent = nullptr);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace korvel
