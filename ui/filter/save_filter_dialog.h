#pragma once
// Dialog 251 "Save Filter As": the name to store the edited filter under. OK stays disabled
// while the name is empty.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace korvel {

class SaveFilterDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SaveFilterDialog(QWidget* parent = nullptr);
    QString Name() const;

private:
    QLineEdit* name_;
    QPushButton* ok_;
};

}  // namespace korvel
