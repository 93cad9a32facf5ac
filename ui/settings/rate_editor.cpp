/*
 * Builds a tabbed rate editor over one RateEdit: a code tab for toll rates only, a general tab,
 * and four period tabs, all filled from the edit's rate block. The general tab's currency choice
 * is passed on to every period tab. RunRateEditor shows the sheet modally and, only on OK, copies
 * every tab back into the edit, including which tab was open.
 */
#include "ui/settings/rate_editor.h"

#include "core/lang/dialog_text.h"
#include "core/lang/text.h"
#include "core/lists/rate_texts.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "ui/lang/help_window.h"
#include "ui/settings/rate_editor_pages.h"
#include "ui/widgets/control_id.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel {

CSheetUDERate::CSheetUDERate(const RateEdit& edit, const MoneyFormats& formats, QWidget* parent)
    : QDialog(parent)
    , toll_(edit.toll)
    , tabs_(new QTabWidget(this))
{
    setWindowTitle(LoadText(kStrRateEditorCaption));
    // Local rates have no code tab, and Store checks code_ before reading from it.
    if (toll_) {
        code_ = new RateCodePage(edit.code, edit.country, edit.city, edit.countries, edit.single,
                                 tabs_);
        tabs_->addTab(code_, DialogCaptionText(kDlgPageUDERateCode));
    }
    general_ = new RateGeneralPage(edit.block, formats, tabs_);
    tabs_->addTab(general_, DialogCaptionText(kDlgPageUDERateGeneral));
    for (int n = 0; n < 4; ++n) {
        // Each period tab starts with the block's alternate-currency flag, so it shows the right
        // currency before any change on the general tab.
        periods_[static_cast<size_t>(n)] = new RatePeriodPage(
            edit.block.period[n], edit.block.flags & kRateAltCurrency, formats, tabs_);
        tabs_->addTab(periods_[static_cast<size_t>(n)],
                      FormatText(kStrRatePeriodTitle, {QString::number(n + 1)}));
    }
    connect(general_, &RateGeneralPage::CurrencyChanged, this, [this](int currency) {
        for (RatePeriodPage* p : periods_)
            p->SetCurrency(currency);
    });
    // edit.page counts the code tab even when it is absent, so for local rates page 2 means tab 1.
    // The clamp keeps an old page inside the tab range; for example, page 0 without toll becomes
    // the general tab.
    tabs_->setCurrentIndex(std::clamp(edit.page - (toll_ ? 0 : 1), 0, tabs_->count() - 1));

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    SetControlId(buttons->button(QDialogButtonBox::Ok), kCtlOk);
    SetControlId(buttons->button(QDialogButtonBox::Cancel), kCtlCancel);
    SetControlId(buttons->button(QDialogButtonBox::Help), kCtlHelp);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &CSheetUDERate::ShowHelpOfPage);
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, &CSheetUDERate::ShowHelpOfPage);

    // Wide enough for every tab side by side.
    tabs_->setUsesScrollButtons(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

void CSheetUDERate::ShowHelpOfPage()
{
    const QWidget* page = tabs_->currentWidget();
    // Help follows the open tab, and every tab after the general one is a period tab.
    const int context = page == code_      ? RateCodePage::kHelpContext
                        : page == general_ ? RateGeneralPage::kHelpContext
                                           : RatePeriodPage::kHelpContext;
    ShowHelp(this, context);
}

void CSheetUDERate::Store(RateEdit& edit) const
{
    // Code, country and city are written only for toll rates, so a local edit keeps them
    // unchanged.
    if (code_) {
        edit.code = code_->Code();
        edit.country = code_->Country();
        edit.city = code_->City();
    }
    general_->Store(edit.block);
    for (int n = 0; n < 4; ++n)
        edit.block.period[n] = periods_[static_cast<size_t>(n)]->Stored();
    // This call comes only once the general values and all four periods are in the block.
    SetTimeWindowBits(edit.block);
    // This is the inverse of the constructor's mapping, so the next editor reopens on the same
    // tab.
    edit.page = tabs_->currentIndex() + (toll_ ? 0 : 1);
}

bool RunRateEditor(RateEdit& edit, const MoneyFormats& formats, QWidget* parent)
{
    CSheetUDERate sheet(edit, formats, parent);
    // On Cancel the edit is left untouched.
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.Store(edit);
    return true;
}

}  // namespace korvel
