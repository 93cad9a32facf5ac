#pragma once
// Inputs that take only the characters of a given set: an edit that drops other typed
// characters and refuses a paste holding any of them, and an editable combo box that falls
// back to its last accepted text.
#include <QComboBox>
#include <QLineEdit>
#include <QString>

namespace korvel {

inline const QString kDigitChars = QStringLiteral("0123456789");

class CharFilterEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CharFilterEdit(const QString& allowed, QWidget* parent = nullptr);

    const QString& Allowed() const { return allowed_; }
    void SetAllowed(const QString& allowed) { allowed_ = allowed; }
    bool AllowsAll(const QString& text) const;

    // Inserts the clipboard's plain text in place of the selection when every character of
    // it is allowed; otherwise nothing.
    void FilteredPaste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void InsertIfAllowed(const QString& text);

    QString allowed_;
};

class CharFilterCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CharFilterCombo(const QString& allowed, QWidget* parent = nullptr);

    const QString& AcceptedText() const { return accepted_; }
    // Limits the typed text to this many characters.
    void SetMaxLength(int length);

Q_SIGNALS:
    // The edit text changed to an allowed text, or a list item was chosen.
    void TextAccepted(int controlId, const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void EditChanged(const QString& text);
    void ItemChosen(int index);
    void Accept(const QString& text);

    QString allowed_;
    QString accepted_;
};

}  // namespace korvel
