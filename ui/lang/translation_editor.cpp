/*
 * Runs the translation editor: a list over TranslationRowsModel beside the base text and an
 * editable translation. Two row numbers are in play: shown rows of the filtered list and work-list
 * rows of rows_, converted by the model's BaseRow and ShownRow. current_ is the work-list row on
 * show, and its text reaches rows_ only through StoreCurrent, which runs before another row is
 * shown, before refiltering and on OK. EditTranslation wraps the dialog and writes back only on
 * acceptance.
 */
#include "ui/lang/translation_editor.h"

#include "core/lang/translations.h"
#include "core/resources/dialog_ids.h"
#include "ui/lang/translation_rows_model.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/help_button.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel {
namespace {

// Tab moves focus on instead of typing a tab, and a read-only box takes focus only by click.
QPlainTextEdit* MakeTextBox(QWidget* parent, bool readOnly)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(readOnly);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (readOnly)
        box->setFocusPolicy(Qt::ClickFocus);  // Tab goes past the text nobody edits
    return box;
}

}  // namespace

TranslationEditor::TranslationEditor(const LanguageCatalog& base,
                                     const LanguageCatalog& translation, QWidget* parent)
    : QDialog(parent)
    , rows_(base, translation)
    , model_(new TranslationRowsModel(rows_, this))
    , list_(new QListView(this))
    , original_(MakeTextBox(this, true))
    , translation_(MakeTextBox(this, false))
    , reset_(MakeButton(kCtlTranslationReset, this))
    , untranslatedOnly_(MakeCheck(kCtlTranslationUntranslatedOnly, this))
    , search_(new QLineEdit(this))
{
    list_->setModel(model_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setIconSize(QSize(16, 16));
    // Width is half of 28 M-widths plus 60 pixels; with a 10-pixel M that is 140 + 60 = 200.
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QString(28, u'M')) / 2 + 60);
    search_->setClearButtonEnabled(true);

    QLabel* searchLabel = MakeLabel(kCtlTranslationSearch, this, search_);
    QLabel* listLabel = MakeLabel(kCtlTranslationList, this, list_);
    QLabel* originalLabel = MakeLabel(kCtlTranslationOriginal, this, original_);
    QLabel* translationLabel = MakeLabel(kCtlTranslationText, this, translation_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetControlId(buttons->button(QDialogButtonBox::Ok), kCtlOk);
    SetControlId(buttons->button(QDialogButtonBox::Cancel), kCtlCancel);
    QPushButton* help = MakeHelpButton(kHelpContext, this);
    buttons->addButton(help, QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(searchLabel);
    filterRow->addWidget(search_, 1);
    filterRow->addSpacing(12);
    filterRow->addWidget(untranslatedOnly_);

    auto* left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(list_, 1);

    auto* resetRow = new QHBoxLayout;
    resetRow->addStretch(1);
    resetRow->addWidget(reset_);
    auto* right = new QVBoxLayout;
    right->addWidget(originalLabel);
    right->addWidget(original_, 1);
    right->addSpacing(6);
    right->addWidget(translationLabel);
    right->addWidget(translation_, 1);
    right->addLayout(resetRow);

    auto* panes = new QHBoxLayout;
    panes->addLayout(left, 2);
    panes->addSpacing(6);
    panes->addLayout(right, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons);

    setTabOrder(search_, untranslatedOnly_);
    setTabOrder(untranslatedOnly_, list_);
    setTabOrder(list_, translation_);
    setTabOrder(translation_, reset_);
    setTabOrder(reset_, buttons->button(QDialogButtonBox::Ok));
    setTabOrder(buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel));
    setTabOrder(buttons->button(QDialogButtonBox::Cancel), help);

    // The signal carries the shown row; OnCurrentChanged maps it back to the work-list row.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) { OnCurrentChanged(now.row()); });
    connect(reset_, &QPushButton::clicked, this, &TranslationEditor::ResetCurrent);
    connect(untranslatedOnly_, &QCheckBox::toggled, this, &TranslationEditor::ApplyFilter);
    connect(search_, &QLineEdit::textChanged, this, &TranslationEditor::ApplyFilter);

    resize(760, 520);
    TranslateDialog(kDlgEditTranslation, this);
    // The model starts unfiltered, so row 0 is shown; selecting it fires OnCurrentChanged while
    // current_ is still -1, so nothing is stored first.
    SelectRow(rows_.RowCount() > 0 ? 0 : -1);
    list_->setFocus();
}

void TranslationEditor::SelectRow(int row)
{
    // A hidden row or -1 clears and disables the boxes; otherwise setting the list's current index
    // reaches ShowRow through the currentRowChanged connection.
    const int shown = model_->ShownRow(row);
    if (shown < 0) {
        ShowRow(-1);
        return;
    }
    list_->setCurrentIndex(model_->index(shown));
}

void TranslationEditor::OnCurrentChanged(int shownRow)
{
    // The row being left is stored before current_ moves, so switching rows never drops typed
    // text.
    StoreCurrent();
    ShowRow(model_->BaseRow(shownRow));
}

void TranslationEditor::ShowRow(int row)
{
    current_ = row;
    const bool any = row >= 0;
    original_->setPlainText(any ? rows_.BaseText(row) : QString());
    translation_->setPlainText(any ? rows_.EditText(row) : QString());
    translation_->setEnabled(any);
    reset_->setEnabled(any);
}

void TranslationEditor::StoreCurrent()
{
    if (current_ < 0)
        return;
    rows_.StoreEdit(current_, translation_->toPlainText());
    model_->RowChanged(current_);
}

void TranslationEditor::ResetCurrent()
{
    if (current_ < 0)
        return;
    // The work list is reset first and ShowRow reloads the box from it; otherwise the box keeps
    // the old text and the next StoreCurrent writes it back.
    rows_.Reset(current_);
    model_->RowChanged(current_);
    ShowRow(current_);
}

void TranslationEditor::ApplyFilter()
{
    StoreCurrent();
    const int keep = current_;
    current_ = -1;  // stored already; the reset of the list must not store it again
    model_->SetFilter(untranslatedOnly_->isChecked(), search_->text());
    // The kept row is reselected if it still passes, e.g. kept 7 with shown_ {2,7,9} gives shown
    // row 1; else the first shown row is taken, or the boxes clear when nothing passes.
    const int shown = model_->ShownRow(keep);
    if (shown >= 0)
        SelectRow(keep);
    else if (model_->rowCount() > 0)
        list_->setCurrentIndex(model_->index(0));
    else
        ShowRow(-1);
}

void TranslationEditor::accept()
{
    // Text typed into the box on show and never left still counts.
    StoreCurrent();
    QDialog::accept();
}

bool EditTranslation(LanguageCatalog& translation, QWidget* parent)
{
    // `translation` is assigned only after OK, so Cancel leaves the caller's catalogue as it was.
    TranslationEditor editor(BaseCatalog(), translation, parent);
    if (editor.exec() != QDialog::Accepted)
        return false;
    translation = editor.Rows().BuildCatalog();
    return true;
}

}  // namespace korvel
