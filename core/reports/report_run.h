#pragma once
// A report made in the window: the report dialog, generation and the preview, in the order of
// the three report commands. The person's part (the dialog, the preview) is a small interface
// the window implements; everything else is GenerateReport's.
#include "core/filter/filter_state.h"
#include "core/reports/report_generator.h"
#include "core/reports/report_settings.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace korvel {

class Workspace;

// Reports of this many characters or more are shown only after the user agrees (25167).
inline constexpr qint64 kLargeReportChars = 1000000;

class ReportSteps {
public:
    virtual ~ReportSteps() = default;
    // The report dialog over the settings of one section; false when cancelled. In quick mode
    // the period is not edited.
    virtual bool EditReport(const QStringList& templates, bool quick, ReportSettings& settings,
                            FilterPeriod& period) = 0;
    // Shows the written report; true when it was also opened elsewhere (its file is kept).
    virtual bool PreviewReport(const QString& path) = 0;
};

// Reports: dialog, generate, preview. Quick report: generate, preview, quick. Edit quick
// report: dialog, quick.
struct ReportRunChoice {
    bool showDialog = false;
    bool generate = false;
    bool preview = false;
    bool quick = false;
};

struct ReportRunResult {
    bool attempted = false;  // a report was generated (whatever its outcome)
    bool kept = false;       // the written file is still there afterwards
    ReportResult report;     // what generation gave
};

// reportsFolder empty: the home folder's. selectedRows: the list's selection for type 9.
ReportRunResult RunReport(Workspace& ws, ReportSteps& steps, const ReportRunChoice& choice,
                          std::span<const uint32_t> selectedRows = {},
                          const QString& reportsFolder = QString());

}  // namespace korvel
