/*
 * Shows the four preference pages in tabs over private copies of the preferences, column layout
 * and report texts, and OK writes the pages into those copies. The caller passes the values and a
 * first page, then reads the result through Prefs, Columns and Texts after exec. On Cancel the
 * copies still hold what was given. F1 opens the help context of the tab in front.
 */
#include "ui/prefs/pref_sheet.h"

#include "core/lang/dialog_text.h"
#include "core/lang/text.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "ui/lang/help_window.h"
#include "ui/prefs/page_pf_color.h"
#include "ui/prefs/page_pf_column.h"
#include "ui/prefs/page_pf_report.h"
#include "ui/prefs/page_pf_view.h"

#include <QDialogButtonBox>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel {

// Members are initialised in declaration order, so tabs_ exists before the four pages that take it
// as parent. The pages are seeded from the arguments, which equal the copies at this point.
CSheetPF::CSheetPF(const Preferences& prefs, const ColumnLayout& columns, const ReportTexts& texts,
                   int firstPage, QWidget* parent)
    : QDialog(parent)
    , prefs_(prefs)
    , columns_(columns)
    , texts_(texts)
    , tabs_(new QTabWidget(this))
    , view_(new CPagePFView(prefs, tabs_))
    , column_(new CPagePFColumn(columns, tabs_))
    , color_(new CPagePFColor(prefs, tabs_))
    , report_(new CPagePFReport(texts, tabs_))
{
    setWindowTitle(LoadText(kStrPreferencesCaption));
    // Tabs are added in Page enum order, and both the help contexts in the F1 handler and the
    // clamp below depend on it.
    tabs_->addTab(view_, DialogCaptionText(kDlgPagePFView));
    tabs_->addTab(column_, DialogCaptionText(kDlgPagePFColumn));
    tabs_->addTab(color_, DialogCaptionText(kDlgPagePFColor));
    tabs_->addTab(report_, DialogCaptionText(kDlgPagePFReport));
    // An out-of-range first page is clamped rather than ignored: 7 opens Reports and -1 opens
    // View.
    tabs_->setCurrentIndex(std::clamp(firstPage, 0, kPageCount - 1));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSheetPF::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // No Help button: F1 shows the help of the page in front.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] {
        // Indexed by tab position, in the same order the tabs were added.
        const int contexts[kPageCount] = {CPagePFView::kHelpContext, CPagePFColumn::kHelpContext,
                                          CPagePFColor::kHelpContext, CPagePFReport::kHelpContext};
        ShowHelp(this, contexts[std::clamp(CurrentPage(), 0, kPageCount - 1)]);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

int CSheetPF::CurrentPage() const { return tabs_->currentIndex(); }

void CSheetPF::accept()
{
    // Each page writes only into the sheet's copies, never the caller's originals. QDialog::accept
    // comes last so the copies are complete when exec returns.
    view_->Store(prefs_);
    color_->Store(prefs_);
    column_->Store(columns_);
    report_->Store(texts_);
    QDialog::accept();
}

}  // namespace korvel
