/*
 * Builds the name prompt: a labelled line edit above OK and Cancel, with OK enabled only while the
 * name holds more than whitespace. Name returns the text as typed, untrimmed, for the caller to
 * read after exec.
 */
#include "ui/filter/save_filter_dialog.h"

#include "core/resources/dialog_ids.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel {

SaveFilterDialog::SaveFilterDialog(QWidget* parent)
    : QDialog(parent)
    , name_(new QLineEdit(this))
{
    SetControlId(name_, kCtlNameField);
    // The cap applies to typed and set text alike, so Name never returns more than 63 characters.
    name_->setMaxLength(63);
    QLabel* label = MakeLabel(kCtlNameField, this, name_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    SetControlId(ok_, kCtlOk);
    SetControlId(buttons->button(QDialogButtonBox::Cancel), kCtlCancel);
    // Starts disabled because textChanged has not fired for the empty field; the lambda below then
    // follows the trimmed text, so "  " keeps OK off.
    ok_->setEnabled(false);
    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& text) { ok_->setEnabled(!text.trimmed().isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(name_);
    layout->addWidget(buttons);
    TranslateDialog(kDlgSaveFilterAs, this);
    setMinimumWidth(300);
}

QString SaveFilterDialog::Name() const { return name_->text(); }

}  // namespace korvel
