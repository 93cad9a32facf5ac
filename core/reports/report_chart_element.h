#pragma once
// The chart element of a template: <chart type="bar" value="cost" label="department" width="480"
// height="240" title="..."/> in the text of a report or group element. It shows the groups of
// the group element just before it (or, standing before them all, of the first one): one point
// per group that is output, labelled and valued with the same texts the report shows.
#include "core/calls/call_record.h"
#include "core/reports/report_chart.h"
#include "core/reports/template_parser.h"

#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

namespace korvel {

struct CompiledChart {
    ChartLook look;
    int valueField = kFieldCost;  // cost, duration or total
    int labelField = kFieldNone;  // none: the shown group element's own field
    TemplatePiece label;          // one var: the label text
    TemplatePiece value;          // one var: the value text
    int id = 0;                   // number in the report, from 0
};

// A chart and where it stands: after the text of pieces[piece] before it (or of the previous
// chart's `after`), followed by `after`.
struct PlacedChart {
    CompiledChart chart;
    int piece = 0;
    TemplatePiece after;
};

// The charts a report drew, in the order they were drawn: file names (beside the report) and
// their SVG texts.
struct ReportCharts {
    QString baseName;  // the report's file name without extension; charts add "_chart1.svg", ...
    std::vector<std::pair<QString, QByteArray>> files;

    QString NextFileName() const;
};

// Reads a chart's attribute text (between "<chart" and "/>"). Throws CReportException
// kTemplateBadChart with errorText for an unknown attribute, type, value or label.
CompiledChart CompileChart(QStringView attributes, const QString& errorText);

// The label field is settled once the shown group element is known.
void SetChartGroup(CompiledChart& chart, int groupField);

// The number a group's bar or slice is proportional to.
double ChartValue(const CompiledChart& chart, const CallRecord& group, int total);

// "file.svg" as an HTML image of the chart's size.
QByteArray ChartImageTag(const CompiledChart& chart, const QString& fileName);

// The three entities HTML output gives values back as plain text.
QString UnescapeHtmlValue(QByteArrayView html);

}  // namespace korvel
