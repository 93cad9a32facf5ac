#pragma once
// The frame the record edit dialogs of the settings editor share: a column of captioned
// fields, OK / Cancel / Help, the wording of the dialog's number, and the makers of their
// fields.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;

namespace korvel {

class CharFilterEdit;

class RecordDialog final : public QDialog {
    Q_OBJECT
public:
    RecordDialog(int dialogId, int helpContext, QWidget* parent);

    // A row of the field column: the field's caption (a label carrying the field's number),
    // the field, and an untranslated unit after it ("%").
    void AddField(QWidget* field, const QString& unit = QString());
    // A row without a caption, such as a check box carrying its own text.
    void AddRow(QWidget* field);
    // Translates, sets the tab order (fields in rows, then the buttons) and runs the dialog.
    bool Run();

private:
    int dialogId_;
    QGridLayout* fields_;
    std::vector<QWidget*> order_;
};

// The dialogs of a key and a name (contacts, projects): the key box, off when several records
// are edited at once, and an editable drop-down of the names in use.
struct KeyAndNameForm {
    int dialogId;
    int helpContext;
    int keyId;
    QString keyChars;
    int keyLength;
    int nameLength;
    QStringList names;
};
// True on OK with the texts as the user left them.
bool RunKeyAndNameDialog(const KeyAndNameForm& form, bool single, QString& key, QString& name,
                         QWidget* parent);

// A box that takes only the allowed characters, typed or pasted, up to maxLength of them.
CharFilterEdit* MakeFilteredEdit(int controlId, const QString& allowed, int maxLength,
                                 QWidget* parent);
QLineEdit* MakeTextEdit(int controlId, int maxLength, QWidget* parent);
// An editable drop-down of the given choices whose typed text never joins the list.
QComboBox* MakeChoiceCombo(int controlId, int maxLength, const QStringList& choices,
                           const QString& text, QWidget* parent);

// The extension and trunk forms of the preferences, for showing line numbers.
int ShownExtensionForm();
int ShownTrunkForm();

}  // namespace korvel
