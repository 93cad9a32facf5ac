#pragma once
// Dialog 270 "Explain cost": how the rating reached one call's cost, step by step, as text the
// user can copy.
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace korvel {

class ExplainCostDialog final : public QDialog {
    Q_OBJECT
public:
    ExplainCostDialog(const QStringList& lines, QWidget* parent = nullptr);

    QString Text() const;
    // Puts the whole explanation on the clipboard (the Copy button).
    void CopyText() const;

private:
    QPlainTextEdit* text_;
};

}  // namespace korvel
