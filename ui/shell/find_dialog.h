#pragma once
// Dialog 202 "Find dialed number": the pattern with the search history, where to start and
// whether the number must match exactly.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QRadioButton;

namespace korvel {

class CharFilterCombo;

class FindDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8194;

    FindDialog(const QString& pattern, bool exact, bool fromCursor, const QStringList& history,
               QWidget* parent = nullptr);

    QString Pattern() const;
    bool Exact() const;
    bool FromCursor() const;
    CharFilterCombo* PatternBox() const { return pattern_; }

private:
    CharFilterCombo* pattern_;
    QRadioButton* top_;
    QRadioButton* cursor_;
    QCheckBox* exact_;
};

}  // namespace korvel
