/*
 * Builds and runs the options dialog of a text table import or export, and the file dialogs around
 * it. The dialog edits its own copy of TextTableOptions. The list's buttons and check boxes change
 * options_ through MovePosition, ChangeSkip, ChangeSize and SetPositionActive, and each successful
 * change redraws the whole list with FillLines, which then calls UpdateEnabled. The check and
 * combo boxes are read into options_ only in accept, and EditOptions hands the copy back only when
 * the dialog is accepted.
 */
#include "ui/shell/text_table_dialog.h"

#include "core/lang/text.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvel {

TextTableOptionsDialog::TextTableOptionsDialog(bool import, const QStringList& fieldNames,
                                               const TextTableOptions& options, QWidget* parent)
    : QDialog(parent)
    , import_(import)
    , names_(fieldNames)
    , options_(options)
{
    QLabel* fieldsLabel = MakeLabel(kCtlTableFieldsLabel, this);
    list_ = new QListWidget(this);
    SetControlId(list_, kCtlTableFields);
    list_->setMinimumSize(260, 260);
    fieldsLabel->setBuddy(list_);

    up_ = MakeButton(kCtlUp, this);
    down_ = MakeButton(kCtlDown, this);
    skipLess_ = MakeButton(kCtlTableSkipLess, this);
    skipMore_ = MakeButton(kCtlTableSkipMore, this);
    sizeLess_ = MakeButton(kCtlTableSizeLess, this);
    sizeMore_ = MakeButton(kCtlTableSizeMore, this);
    for (QPushButton* b : {skipLess_, skipMore_, sizeLess_, sizeMore_})
        b->setFixedWidth(32);

    auto* separatorGroup = new QGroupBox(this);
    SetControlId(separatorGroup, kCtlTableSeparatorGroup);
    separators_ = new QButtonGroup(this);
    auto* tab = new QRadioButton(separatorGroup);
    SetControlId(tab, kCtlTableSepTab);
    auto* other = new QRadioButton(separatorGroup);
    SetControlId(other, kCtlTableSepOther);
    auto* fixed = new QRadioButton(separatorGroup);
    SetControlId(fixed, kCtlTableSepFixed);
    // The button ids are the separator type values, so separators_->button(type) and idClicked
    // translate directly between radio buttons and options_.separatorType.
    separators_->addButton(tab, kSeparatorTab);
    separators_->addButton(other, kSeparatorOther);
    separators_->addButton(fixed, kSeparatorFixedWidth);
    separator_ = new QComboBox(separatorGroup);
    SetControlId(separator_, kCtlTableSeparator);
    separator_->setEditable(true);
    separator_->addItems(
        {QStringLiteral(";"), QStringLiteral(":"), QStringLiteral(","), QStringLiteral(" ")});
    separator_->lineEdit()->setMaxLength(1);
    separator_->setEditText(options_.separatorText);
    separator_->setFixedWidth(56);
    auto* sepLayout = new QGridLayout(separatorGroup);
    sepLayout->addWidget(tab, 0, 0);
    sepLayout->addWidget(other, 1, 0);
    sepLayout->addWidget(separator_, 1, 1);
    sepLayout->addWidget(fixed, 2, 0, 1, 2);

    auto* optionsGroup = new QGroupBox(this);
    SetControlId(optionsGroup, kCtlTableOptionsGroup);
    header_ = MakeCheck(kCtlTableFirstLineHeader, optionsGroup);
    option1_ = MakeCheck(kCtlTableTrimSpaces, optionsGroup);
    option2_ = MakeCheck(kCtlTableDeleteAll, optionsGroup);
    addNew_ = MakeCheck(kCtlTableAddNew, optionsGroup);
    update_ = MakeCheck(kCtlTableUpdateExisting, optionsGroup);
    auto* optLayout = new QVBoxLayout(optionsGroup);
    for (QCheckBox* c : {header_, option1_, option2_, addNew_, update_})
        optLayout->addWidget(c);
    QLabel* encodingLabel = MakeLabel(kCtlTableEncodingLabel, optionsGroup);
    encoding_ = new QComboBox(optionsGroup);
    SetControlId(encoding_, kCtlTableEncoding);
    // Names of code pages, the same in every language; the items' order is the option's value.
    encoding_->addItems({QStringLiteral("Windows-1252"), QStringLiteral("UTF-8")});
    // Index 1 shows UTF-8 and any other encoding value shows Windows-1252; accept maps the index
    // back the same way.
    encoding_->setCurrentIndex(options_.encoding == kEncodingUtf8 ? 1 : 0);
    encodingLabel->setBuddy(encoding_);
    auto* encodingRow = new QHBoxLayout;
    encodingRow->addWidget(encodingLabel);
    encodingRow->addWidget(encoding_, 1);
    optLayout->addLayout(encodingRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetControlId(buttons->button(QDialogButtonBox::Ok), kCtlOk);
    SetControlId(buttons->button(QDialogButtonBox::Cancel), kCtlCancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* moveRow = new QHBoxLayout;
    moveRow->addWidget(up_);
    moveRow->addWidget(down_);
    moveRow->addStretch(1);
    moveRow->addWidget(skipLess_);
    moveRow->addWidget(skipMore_);
    moveRow->addSpacing(8);
    moveRow->addWidget(sizeLess_);
    moveRow->addWidget(sizeMore_);

    auto* left = new QVBoxLayout;
    left->addWidget(fieldsLabel);
    left->addWidget(list_, 1);
    left->addLayout(moveRow);
    auto* right = new QVBoxLayout;
    right->addWidget(separatorGroup);
    right->addWidget(optionsGroup);
    right->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);

    // The export labels below are set after TranslateDialog, so they replace whatever texts it
    // gave option1_ and option2_.
    TranslateDialog(kDlgTextTableOptions, this);
    setWindowTitle(LoadText(import_ ? kStrImportOptionsCaption : kStrExportOptionsCaption));
    // In export, addNew_ and update_ are hidden and accept never writes their fields, so those
    // values pass through unchanged.
    if (import_) {
        option1_->setChecked(options_.trimSpaces);
        option2_->setChecked(options_.deleteAll);
        addNew_->setChecked(options_.addNew);
        update_->setChecked(options_.updateExisting);
    } else {
        option1_->setText(LoadText(kStrExportSelectedRecords));
        option2_->setText(LoadText(kStrUseExcelFriendlyFormat));
        option1_->setChecked(options_.exportSelected);
        option2_->setChecked(options_.excelFriendly);
        addNew_->hide();
        update_->hide();
    }
    header_->setChecked(options_.firstLineIsHeader);
    // A stored type outside 0..2 is clamped: 5 selects the button with id 2, and -1 the one with
    // id 0.
    const int type = std::clamp(options_.separatorType, 0, 2);
    separators_->button(type)->setChecked(true);

    connect(list_, &QListWidget::itemChanged, this, &TextTableOptionsDialog::ItemChanged);
    connect(list_, &QListWidget::currentRowChanged, this, [this] { UpdateEnabled(); });
    connect(up_, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { Move(1); });
    connect(skipLess_, &QPushButton::clicked, this, [this] { Skip(-1); });
    connect(skipMore_, &QPushButton::clicked, this, [this] { Skip(1); });
    connect(sizeLess_, &QPushButton::clicked, this, [this] { Size(-1); });
    connect(sizeMore_, &QPushButton::clicked, this, [this] { Size(1); });
    connect(separators_, &QButtonGroup::idClicked, this,
            &TextTableOptionsDialog::SeparatorTypeChosen);
    connect(option2_, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });

    // Checking a radio button from code emits no idClicked, so SeparatorTypeChosen is run by hand.
    // It fills the list while no row is current, and FillLines(0) then refills it with the first
    // line current.
    options_.separatorType = type;
    SeparatorTypeChosen(type);
    FillLines(0);
}

// Rebuilds every line from options_ and checks those whose position is active. keepSelected
// becomes current only when it is a valid row, so -1 or a row past the end leaves none current.
void TextTableOptionsDialog::FillLines(int keepSelected)
{
    // Adding items and setting their check state emit itemChanged; while filling_ is set,
    // ItemChanged ignores them.
    filling_ = true;
    list_->clear();
    for (int p = 0; p < static_cast<int>(options_.positions.size()); ++p) {
        auto* item = new QListWidgetItem(PositionLineText(options_, names_, p), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(options_.positions[static_cast<size_t>(p)].active ? Qt::Checked
                                                                              : Qt::Unchecked);
    }
    if (keepSelected >= 0 && keepSelected < list_->count())
        list_->setCurrentRow(keepSelected);
    filling_ = false;
    // Runs after every refill, so the buttons follow the restored row and the separator type even
    // when no row signal fires.
    UpdateEnabled();
}

int TextTableOptionsDialog::SelectedPosition() const { return list_->currentRow(); }

// itemChanged also fires for changes other than the check box. Only a check state that differs
// from the position's active flag is applied, and the list is then redrawn with the same row
// current.
void TextTableOptionsDialog::ItemChanged(QListWidgetItem* item)
{
    if (filling_)
        return;
    const int p = list_->row(item);
    if (p < 0 || p >= static_cast<int>(options_.positions.size()))
        return;
    const bool active = item->checkState() == Qt::Checked;
    if (options_.positions[static_cast<size_t>(p)].active == active)
        return;
    SetPositionActive(options_, p, active);
    FillLines(p);
}

// On success the moved line stays current: moving row 2 up (delta -1) redraws the list with row 1
// current. When MovePosition returns false, nothing is redrawn.
void TextTableOptionsDialog::Move(int delta)
{
    const int p = SelectedPosition();
    if (MovePosition(options_, p, delta))
        FillLines(p + delta);
}

// Keeps the same row current. The skip buttons are enabled only for delimited tables and the size
// buttons only for fixed width (see UpdateEnabled).
void TextTableOptionsDialog::Skip(int delta)
{
    const int p = SelectedPosition();
    if (ChangeSkip(options_, p, delta))
        FillLines(p);
}

void TextTableOptionsDialog::Size(int delta)
{
    const int p = SelectedPosition();
    if (ChangeSize(options_, p, delta))
        FillLines(p);
}

// Runs when a separator radio button is clicked, and once from the constructor. The type is stored
// first so that PositionLineText and UpdateEnabled, which both read options_, see it. In import,
// fixed width checks and locks trim spaces; choosing another type unlocks the box but leaves it
// checked.
void TextTableOptionsDialog::SeparatorTypeChosen(int type)
{
    options_.separatorType = type;
    if (import_) {
        // Fixed-width fields are padded: their blanks are never data.
        if (type == kSeparatorFixedWidth)
            option1_->setChecked(true);
        option1_->setEnabled(type != kSeparatorFixedWidth);
    }
    FillLines(SelectedPosition());
}

// With three positions, row 0 disables up, row 2 disables down, and no row (-1) disables both.
void TextTableOptionsDialog::UpdateEnabled()
{
    const int p = SelectedPosition();
    const int n = static_cast<int>(options_.positions.size());
    const bool fixed = options_.separatorType == kSeparatorFixedWidth;
    up_->setEnabled(p > 0);
    down_->setEnabled(p >= 0 && p + 1 < n);
    skipLess_->setEnabled(!fixed);
    skipMore_->setEnabled(!fixed);
    sizeLess_->setEnabled(fixed);
    sizeMore_->setEnabled(fixed);
    separator_->setEnabled(options_.separatorType == kSeparatorOther);
    // With delete-all checked, update_ is greyed out but keeps its check state, and accept still
    // stores it.
    if (import_)
        update_->setEnabled(!option2_->isChecked());
}

// The separator text is stored whatever the separator type, and an empty entry becomes ";". Each
// mode writes only its own check boxes.
void TextTableOptionsDialog::accept()
{
    options_.separatorText = separator_->currentText().left(1);
    if (options_.separatorText.isEmpty())
        options_.separatorText = QStringLiteral(";");
    options_.firstLineIsHeader = header_->isChecked();
    options_.encoding = encoding_->currentIndex() == 1 ? kEncodingUtf8 : kEncodingWindows1252;
    if (import_) {
        options_.trimSpaces = option1_->isChecked();
        options_.deleteAll = option2_->isChecked();
        options_.addNew = addNew_->isChecked();
        options_.updateExisting = update_->isChecked();
    } else {
        options_.exportSelected = option1_->isChecked();
        options_.excelFriendly = option2_->isChecked();
    }
    QDialog::accept();
}

QString GuiTextTableDialogs::ChooseImportFile(const QString& startPath, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent_, QString(), startPath, filter);
}

bool GuiTextTableDialogs::EditOptions(bool import, const QStringList& fieldNames,
                                      TextTableOptions& options)
{
    TextTableOptionsDialog dialog(import, fieldNames, options, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's options change only when OK is pressed; on cancel this returns false.
    options = dialog.Options();
    return true;
}

QString GuiTextTableDialogs::ChooseExportFile(const QString& startPath, const QString& filter)
{
    // The dialog is built as an object so that a default suffix applies: a name typed without an
    // extension gets ".csv". AnyFile accepts a file that does not exist yet.
    QFileDialog dialog(parent_, QString(), startPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

}  // namespace korvel
