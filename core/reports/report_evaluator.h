#pragma once
// Evaluation of a compiled template over a record set: selection, grouping by data or by
// enumerated keys, thresholds, totals and output order.
#include "core/calls/call_field_text.h"
#include "core/reports/report_buffer.h"
#include "core/reports/report_compiler.h"
#include "core/workspace/call_sort.h"

#include <QCollator>

#include <cstdint>
#include <span>

namespace korvel {

class Progress;
class ReportRenderer;

// What evaluation reads besides the template.
struct ReportEnvironment {
    const CallRecord* calls = nullptr;  // the calls store
    CallTextContext text;               // settings database, preferences, words
    const QCollator& collator;          // names compare by it
    SortKeys listSort;                  // the calls list's order (groups without sort)
    Progress* progress = nullptr;       // stepped every 500 calls; false from Step cancels
};

struct ReportTotals {
    int count = 0;
    int32_t duration = 0;
    double cost = 0;
};

// Evaluates the report element over recordSet (call numbers). Throws CReportException code 4
// when the progress reports a cancel. The template's charts go to charts (when given). Record
// lines render on up to threads threads (0: as many as the pool has).
ReportTotals EvaluateReport(const CompiledReport& report, const ReportEnvironment& env,
                            ReportRenderer& renderer, std::span<const uint32_t> recordSet,
                            ReportOutput& output, ReportCharts* charts = nullptr, int threads = 0);

}  // namespace korvel
