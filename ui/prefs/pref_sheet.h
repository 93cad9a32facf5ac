#pragma once
// The preferences sheet `CSheetPF` (caption 25600): the pages View, Columns, Colors && call
// types and Reports customization over copies of the values; OK and Cancel only.
#include "core/prefs/preferences.h"
#include "core/workspace/column_layout.h"

#include <QDialog>

class QTabWidget;

namespace korvel {

class CPagePFColor;
class CPagePFColumn;
class CPagePFReport;
class CPagePFView;

class CSheetPF final : public QDialog {
    Q_OBJECT
public:
    enum Page {
        kPageView = 0,
        kPageColumns = 1,
        kPageColors = 2,
        kPageReports = 3,
        kPageCount = 4
    };

    CSheetPF(const Preferences& prefs, const ColumnLayout& columns, const ReportTexts& texts,
             int firstPage, QWidget* parent = nullptr);

    // The values as the pages hold them after OK; before, the values the sheet was given.
    const Preferences& Prefs() const { return prefs_; }
    const ColumnLayout& Columns() const { return columns_; }
    const ReportTexts& Texts() const { return texts_; }
    int CurrentPage() const;

    CPagePFView* ViewPage() const { return view_; }
    CPagePFColumn* ColumnPage() const { return column_; }
    CPagePFColor* ColorPage() const { return color_; }
    CPagePFReport* ReportPage() const { return report_; }
    QTabWidget* Tabs() const { return tabs_; }

    void accept() override;

private:
    Preferences prefs_;
    ColumnLayout columns_;
    ReportTexts texts_;
    QTabWidget* tabs_;
    CPagePFView* view_;
    CPagePFColumn* column_;
    CPagePFColor* color_;
    CPagePFReport* report_;
};

}  // namespace korvel
