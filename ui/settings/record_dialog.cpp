/*
 * Provides a dialog frame of captioned field rows with OK, Cancel and Help, plus the makers of its
 * common fields. Fields are registered in order through AddField or AddRow, which place them in
 * the grid and record them in order_. Run must come after all fields are added: it translates,
 * chains the tab order through the fields and then the buttons, focuses the first enabled field
 * and runs modally. RunKeyAndNameDialog shows the pattern: build, add, Run, and read back only on
 * accept.
 */
#include "ui/settings/record_dialog.h"

#include "core/platform/profile.h"
#include "core/prefs/preferences.h"
#include "core/resources/dialog_ids.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/help_button.h"
#include "ui/widgets/ui_texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel {

// fields_ is created without a parent and is owned once added to the dialog's layout below.
RecordDialog::RecordDialog(int dialogId, int helpContext, QWidget* parent)
    : QDialog(parent)
    , dialogId_(dialogId)
    , fields_(new QGridLayout)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetControlId(buttons->button(QDialogButtonBox::Ok), kCtlOk);
    SetControlId(buttons->button(QDialogButtonBox::Cancel), kCtlCancel);
    buttons->addButton(MakeHelpButton(helpContext, this), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    fields_->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields_);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RecordDialog::AddField(QWidget* field, const QString& unit)
{
    // AddField and AddRow share this counter, so their rows never collide.
    const int row = static_cast<int>(order_.size());
    order_.push_back(field);
    fields_->addWidget(MakeLabel(ControlIdOf(field), this, field), row, 0);
    // Without a unit, the field fills column 1; with one, the field, the unit label and a stretch
    // share a row.
    if (unit.isEmpty()) {
        fields_->addWidget(field, row, 1);
        return;
    }
    auto* line = new QHBoxLayout;
    line->addWidget(field);
    line->addWidget(new QLabel(unit, this));
    line->addStretch(1);
    fields_->addLayout(line, row, 1);
}

void RecordDialog::AddRow(QWidget* field)
{
    const int row = static_cast<int>(order_.size());
    order_.push_back(field);
    // Spans both columns, because there is no caption.
    fields_->addWidget(field, row, 0, 1, 2);
}

bool RecordDialog::Run()
{
    // Translated here, after the caller has added every field.
    TranslateDialog(dialogId_, this);
    QWidget* previous = nullptr;
    QWidget* first = nullptr;
    for (QWidget* field : order_) {
        if (previous)
            setTabOrder(previous, field);
        previous = field;
        // The first enabled field gets focus. For example, when the key box is disabled for
        // several records, focus goes to the name box.
        if (!first && field->isEnabled())
            first = field;
    }
    // The buttons are found by their control ids and follow the last field in tab order.
    for (const int id : {kCtlOk, kCtlCancel, kCtlHelp}) {
        QPushButton* button = FindControl<QPushButton>(this, id);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    if (first) {
        first->setFocus();
        // Selecting all lets typing replace the current value; an editable combo is selected
        // through its line edit.
        if (auto* edit = qobject_cast<QLineEdit*>(first))
            edit->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(first); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    }
    return exec() == QDialog::Accepted;
}

bool RunKeyAndNameDialog(const KeyAndNameForm& form, bool single, QString& key, QString& name,
                         QWidget* parent)
{
    RecordDialog dialog(form.dialogId, form.helpContext, parent);
    CharFilterEdit* keyBox = MakeFilteredEdit(form.keyId, form.keyChars, form.keyLength, &dialog);
    keyBox->setText(key);
    keyBox->setEnabled(single);
    QComboBox* nameBox = MakeChoiceCombo(kCtlNameField, form.nameLength, form.names, name, &dialog);
    dialog.AddField(keyBox);
    dialog.AddField(nameBox);
    if (!dialog.Run())
        return false;
    // Read back only after OK, so Cancel leaves key and name unchanged.
    key = keyBox->text();
    name = nameBox->currentText();
    return true;
}

CharFilterEdit* MakeFilteredEdit(int controlId, const QString& allowed, int maxLength,
                                 QWidget* parent)
{
    auto* edit = new CharFilterEdit(allowed, parent);
    SetControlId(edit, controlId);
    edit->setMaxLength(maxLength);
    return edit;
}

QLineEdit* MakeTextEdit(int controlId, int maxLength, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    SetControlId(edit, controlId);
    edit->setMaxLength(maxLength);
    return edit;
}

QComboBox* MakeChoiceCombo(int controlId, int maxLength, const QStringList& choices,
                           const QString& text, QWidget* parent)
{
    QComboBox* combo = MakeCombo(controlId, parent);
    // NoInsert keeps Enter from adding typed text to the list.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Sized by a count of characters, not by measuring every choice: there may be thousands.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(24);
    combo->lineEdit()->setMaxLength(maxLength);
    combo->addItems(choices);
    // The list opens on the record's own text when it is one of the choices.
    combo->setCurrentIndex(static_cast<int>(choices.indexOf(text)));
    // Setting the index replaces the edit text with that item, so the record's text is put back
    // afterwards; it also shows when indexOf returned -1.
    combo->setEditText(text);
    return combo;
}

// Loads the preferences afresh on each call.
int ShownExtensionForm() { return LoadPreferences(AppProfile()).extensionForm; }

int ShownTrunkForm() { return LoadPreferences(AppProfile()).trunkForm; }

}  // namespace korvel
