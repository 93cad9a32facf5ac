#include "ui/calls_list/explain_cost_dialog.h"

#include "core/resources/dialog_ids.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel {

ExplainCostDialog::ExplainCostDialog(const QStringList& lines, QWidget* parent)
    : QDialog(parent)
    , text_(new QPlainTextEdit(this))
{
    SetControlId(text_, kCtlExplainText);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The amounts of the rate periods line up in a fixed-width font.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setPlainText(lines.join(u'\n'));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    SetControlId(buttons->button(QDialogButtonBox::Close), kCtlCancel);
    QPushButton* copy = MakeButton(kCtlCopy, this);
    buttons->addButton(copy, QDialogButtonBox::ActionRole);
    connect(copy, &QPushButton::clicked, this, &ExplainCostDialog::CopyText);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);
    resize(680, 600);
    TranslateDialog(kDlgExplainCost, this);
    buttons->button(QDialogButtonBox::Close)->setFocus();
}

QString ExplainCostDialog::Text() const { return text_->toPlainText(); }

void ExplainCostDialog::CopyText() const { QApplication::clipboard()->setText(Text()); }

}  // namespace korvel
