#pragma once
// Dialog 262 "Page numbers": whether the printed pages carry their number, at the top or the
// bottom, left, centred or right.
#include <QDialog>

class QButtonGroup;
class QCheckBox;

namespace korvel {

class PageNumbersDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8210;

    // pagePos: 0 top, 1 bottom; pageAlign: 0 left, 1 centre, 2 right.
    PageNumbersDialog(int pageNo, int pagePos, int pageAlign, QWidget* parent = nullptr);

    int PageNo() const;
    int PagePos() const;
    int PageAlign() const;

private:
    void UpdateEnabled();

    QCheckBox* print_;
    QButtonGroup* position_;
    QButtonGroup* alignment_;
};

}  // namespace korvel
