/*
 * Runs the filter editor as a tab dialog whose pages all edit the one FilterEdit copy held in
 * edit_. PageChanged stores the page being left into edit_ before the new page reads from it.
 * accept stores the page still in front before closing, so OK keeps every edit. Cancel stores
 * nothing more, and edit_ keeps only what earlier page switches stored.
 */
#include "ui/filter/filter_sheet.h"

#include "core/lang/dialog_text.h"
#include "core/lang/text.h"
#include "core/prefs/preferences.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/user_data.h"
#include "ui/filter/page_ft_date.h"
#include "ui/filter/page_ft_line.h"
#include "ui/filter/page_ft_save.h"
#include "ui/filter/page_ft_type.h"
#include "ui/lang/help_window.h"
#include "ui/widgets/control_id.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel {

// The pages get edit_ by reference, which works because edit_ is declared before the page pointers
// and so is built first.
CSheetFE::CSheetFE(FilterEdit edit, const CUserData& userData, const Preferences& prefs, int level,
                   int firstPage, Notifier& notifier, QWidget* parent)
    : QDialog(parent)
    , edit_(std::move(edit))
    , tabs_(new QTabWidget(this))
    , type_(new CPageFTType(edit_, userData, prefs, tabs_))
    , date_(new CPageFTDate(edit_, userData.Money(), tabs_))
    , line_(new CPageFTLine(edit_, userData, prefs, tabs_))
{
    setWindowTitle(LoadText(kStrFilterEditorCaption));
    pages_ = {type_, date_, line_};
    // A level of 2 or lower adds the Save / Load page as the last tab.
    if (level <= 2) {
        save_ = new CPageFTSave(edit_, notifier, tabs_);
        pages_.push_back(save_);
    }
    for (CFilterPage* page : pages_)
        tabs_->addTab(page, DialogCaptionText(page->DialogId()));

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    SetControlId(buttons->button(QDialogButtonBox::Ok), kCtlOk);
    SetControlId(buttons->button(QDialogButtonBox::Cancel), kCtlCancel);
    SetControlId(buttons->button(QDialogButtonBox::Help), kCtlHelp);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSheetFE::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The Help button and the help shortcut both show the help of the page now in front.
    const auto help = [this] {
        if (CFilterPage* page = PageAt(CurrentPage()))
            ShowHelp(this, page->HelpContext());
    };
    connect(buttons, &QDialogButtonBox::helpRequested, this, help);
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);

    // firstPage is clamped to the pages present: 5 with three pages opens the last page, and -1
    // opens the first.
    const int first = std::clamp(firstPage, 0, static_cast<int>(pages_.size()) - 1);
    tabs_->setCurrentIndex(first);
    // This call is made by hand and the signal is connected only afterwards, so the first page
    // reads the filter once; shown_ is still -1 here, so nothing is stored.
    PageChanged(first);
    connect(tabs_, &QTabWidget::currentChanged, this, &CSheetFE::PageChanged);
}

CFilterPage* CSheetFE::PageAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size())
        return nullptr;
    return pages_[static_cast<std::size_t>(index)];
}

int CSheetFE::CurrentPage() const { return tabs_->currentIndex(); }

void CSheetFE::PageChanged(int index)
{
    if (CFilterPage* left = PageAt(shown_))
        left->StoreFilter();
    shown_ = index;
    if (CFilterPage* shown = PageAt(index))
        shown->ShowFilter();
}

void CSheetFE::accept()
{
    // OK does not change the tab, so the page in front must store its controls here.
    if (CFilterPage* page = PageAt(shown_))
        page->StoreFilter();
    QDialog::accept();
}

}  // namespace korvel
