/*
 * Builds the find-number dialog: a combo box restricted to digits and '*', filled from the search
 * history, a start-at radio pair, an exact-match checkbox, and OK, Cancel and Help. The getters
 * read the widgets once the dialog has closed, so the caller takes Pattern, Exact and FromCursor
 * after exec.
 */
#include "ui/shell/find_dialog.h"

#include "core/resources/dialog_ids.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/help_button.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvel {

FindDialog::FindDialog(const QString& pattern, bool exact, bool fromCursor,
                       const QStringList& history, QWidget* parent)
    : QDialog(parent)
    , pattern_(new CharFilterCombo(kDigitChars + QLatin1Char('*'), this))
{
    QLabel* label = MakeLabel(kCtlFindNumberLabel, this, pattern_);
    SetControlId(pattern_, kCtlFindNumber);
    pattern_->addItems(history);
    // The history goes in first and the edit text is set afterwards, so the given pattern shows
    // even when it is not one of the history items.
    pattern_->setEditText(pattern);
    pattern_->setMinimumWidth(200);

    auto* startAt = new QGroupBox(this);
    SetControlId(startAt, kCtlFindStartAtGroup);
    top_ = new QRadioButton(startAt);
    SetControlId(top_, kCtlFindStartTop);
    cursor_ = new QRadioButton(startAt);
    SetControlId(cursor_, kCtlFindStartCursor);
    (fromCursor ? cursor_ : top_)->setChecked(true);
    auto* startLayout = new QHBoxLayout(startAt);
    startLayout->addWidget(top_);
    startLayout->addWidget(cursor_);

    exact_ = MakeCheck(kCtlFindExactMatch, this, exact);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetControlId(buttons->button(QDialogButtonBox::Ok), kCtlOk);
    SetControlId(buttons->button(QDialogButtonBox::Cancel), kCtlCancel);
    buttons->addButton(MakeHelpButton(kHelpContext, this), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(pattern_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(startAt);
    layout->addWidget(exact_);
    layout->addWidget(buttons);
    // The fixed-size constraint sizes the dialog to its contents and prevents resizing.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    TranslateDialog(kDlgFindNumber, this);
    pattern_->setFocus();
    // Selecting the whole text means the first keystroke replaces the previous pattern.
    pattern_->lineEdit()->selectAll();
}

// Returns the edit text, which need not be a history item.
QString FindDialog::Pattern() const { return pattern_->currentText(); }

bool FindDialog::Exact() const { return exact_->isChecked(); }

bool FindDialog::FromCursor() const { return cursor_->isChecked(); }

}  // namespace korvel
