/*
 * Builds the filter page for saved filters: a load list with save-as, delete and reset buttons,
 * and a default list with a clear button. Every action goes through edit_ (Load, SaveAs, Delete,
 * Reset, defaultName). When an action changes the saved list or the filter, Refill rebuilds both
 * combos from edit_.saved. The load combo then selects the saved filter whose content matches the
 * current filter, and the default combo selects the one named edit_.defaultName.
 */
#include "ui/filter/page_ft_save.h"

#include "core/filter/filter_edit.h"
#include "core/filter/saved_filters.h"
#include "core/platform/notifier.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "ui/filter/save_filter_dialog.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel {

namespace {

// A titled frame that carries the number of the box inside it, so the box's text is its title.
QGroupBox* Frame(int controlId, QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    SetControlId(group, controlId);
    return group;
}

}  // namespace

CPageFTSave::CPageFTSave(FilterEdit& edit, Notifier& notifier, QWidget* parent)
    : CFilterPage(edit, parent)
    , notifier_(notifier)
{
    QGroupBox* loadGroup = Frame(kCtlFilterLoadList, this);
    // The combo gets the same id as its frame, so the frame's text is the title.
    load_ = MakeCombo(kCtlFilterLoadList, loadGroup);
    QPushButton* saveAs = MakeButton(kCtlFilterSaveAs, loadGroup);
    QPushButton* remove = MakeButton(kCtlDelete, loadGroup);
    QPushButton* reset = MakeButton(kCtlFilterReset, loadGroup);
    auto* loadLayout = new QGridLayout(loadGroup);
    loadLayout->addWidget(load_, 0, 0, 1, 3);
    loadLayout->addWidget(saveAs, 1, 0);
    loadLayout->addWidget(remove, 1, 1);
    loadLayout->addWidget(reset, 1, 2);

    QGroupBox* defaultGroup = Frame(kCtlFilterDefault, this);
    default_ = MakeCombo(kCtlFilterDefault, defaultGroup);
    QPushButton* clear = MakeButton(kCtlFilterClearDefault, defaultGroup);
    auto* defaultLayout = new QGridLayout(defaultGroup);
    defaultLayout->setColumnStretch(0, 1);
    defaultLayout->addWidget(default_, 0, 0);
    defaultLayout->addWidget(clear, 0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(loadGroup);
    layout->addWidget(defaultGroup);
    layout->addStretch(1);
    TranslateDialog(kDlgPageFTSave, this);

    connect(load_, &QComboBox::activated, this, [this](int index) {
        // Refill runs only when Load reports success; otherwise the combos stay as they were.
        if (edit_.Load(index))
            Refill();
    });
    connect(saveAs, &QPushButton::clicked, this, &CPageFTSave::OnSaveAs);
    connect(remove, &QPushButton::clicked, this, &CPageFTSave::OnDelete);
    connect(reset, &QPushButton::clicked, this, [this] {
        edit_.Reset();
        Refill();
    });
    connect(default_, &QComboBox::activated, this, [this](int index) {
        // The default is kept by name, not by row, so Refill can find it again after the list
        // changes. A row out of range changes nothing.
        if (index >= 0 && static_cast<std::size_t>(index) < edit_.saved.size())
            edit_.defaultName = SavedFilterName(edit_.saved[static_cast<std::size_t>(index)]);
    });
    // Clearing the default empties the name and shows no selection; the saved list itself is
    // untouched.
    connect(clear, &QPushButton::clicked, this, [this] {
        edit_.defaultName.clear();
        default_->setCurrentIndex(-1);
    });
}

int CPageFTSave::DialogId() const { return kDlgPageFTSave; }

void CPageFTSave::Refill()
{
    // Both combos' signals stay blocked until the function returns, across the clearing, the
    // refilling and the new selections.
    const QSignalBlocker loadBlocker(load_);
    const QSignalBlocker defaultBlocker(default_);
    load_->clear();
    default_->clear();
    for (const SavedFilter& saved : edit_.saved) {
        load_->addItem(SavedFilterName(saved));
        default_->addItem(SavedFilterName(saved));
    }
    // The load combo follows the content of the current filter, so an edit that changes any stored
    // byte leaves no saved filter marked.
    load_->setCurrentIndex(FindSavedFilterByContent(edit_.saved, edit_.filter));
    default_->setCurrentIndex(FindSavedFilterByName(edit_.saved, edit_.defaultName));
}

bool CPageFTSave::SaveAs(const QString& name)
{
    // Replacing an existing name needs a yes. A negative result from edit_.SaveAs counts as
    // failure and leaves the combos unrefreshed.
    const int existing = FindSavedFilterByName(edit_.saved, name);
    if (existing >= 0 && !notifier_.AskYesNo(kStrReplaceFilterQuestion, {name}))
        return false;
    if (edit_.SaveAs(name) < 0)
        return false;
    Refill();
    return true;
}

// A cancelled dialog stores nothing; the result of SaveAs is not used here.
void CPageFTSave::OnSaveAs()
{
    SaveFilterDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        SaveAs(dialog.Name());
}

void CPageFTSave::OnDelete()
{
    // Deletes the saved filter selected in the load combo, after a yes. With nothing selected,
    // nothing is asked or deleted.
    const int index = load_->currentIndex();
    if (index < 0)
        return;
    if (!notifier_.AskYesNo(kStrDeleteFilterQuestion, {}))
        return;
    if (edit_.Delete(index))
        Refill();
}

}  // namespace korvel
