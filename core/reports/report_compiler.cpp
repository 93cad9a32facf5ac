/*
 * Compiles a template's report element into a tree of CompiledElement by recursion. CompileElement
 * reads an element's attributes. CompileChildren takes either its group or its record children.
 * CompileStretch compiles the text between the children into pieces, lifting chart elements out of
 * it. chartCount is shared through the whole recursion, so chart ids run from 0 in template order.
 * Each chart is bound to the group it shows only after all of its element's children are compiled.
 */
#include "core/reports/report_compiler.h"

#include "core/reports/report_exception.h"

#include <algorithm>

namespace korvel {
namespace {

using Attributes = std::array<QString, kTemplateAttributeCount>;

// Declared ahead because it and CompileChildren call each other.
CompiledElement CompileElement(QStringView body, const Attributes& attrs, int groupField, int depth,
                               int& chartCount);

// A stretch of text around the children, cut where charts stand in it. Charts need a group
// element beside them to show.
void CompileStretch(CompiledElement& e, QStringView text, bool groups, int& chartCount)
{
    // The index of the one piece this stretch adds; every chart in the stretch records it.
    const int piece = static_cast<int>(e.pieces.size());
    // Length of "<" plus the tag name, so attributes start right after it.
    const qsizetype open = qstrlen(TemplateTagName(kTagChart)) + 1;
    // The first text of a stretch becomes a new piece, and text after a chart becomes that chart's
    // after. "A<chart/>B<chart/>C" gives piece A, chart 1 after B, chart 2 after C.
    auto place = [&](TemplatePiece compiled) {
        if (e.charts.empty() || e.charts.back().piece != piece)
            e.pieces.push_back(std::move(compiled));
        else
            e.charts.back().after = std::move(compiled);
    };
    TemplateElement chart;
    qsizetype pos = 0;
    while (FindTemplateElement(text, pos, kTagChart, false, chart)) {
        // From the chart to the stretch's end, for the message.
        const QString errorText = text.mid(chart.start).toString();
        // A chart needs sibling group elements to show, so stretches in childless or record bodies
        // refuse it.
        if (!groups)
            throw CReportException(kTemplateBadChart, errorText);
        place(CompilePiece(text.mid(pos, chart.start - pos)));
        const qsizetype from = chart.start + open;
        // The attributes lie between "<chart" and the closing "/>", hence end - 2.
        PlacedChart placed{CompileChart(text.mid(from, chart.end - 2 - from), errorText), piece,
                           TemplatePiece()};
        placed.chart.id = chartCount++;
        e.charts.push_back(std::move(placed));
        pos = chart.end;
    }
    place(CompilePiece(text.mid(pos)));
}

void CompileChildren(CompiledElement& e, QStringView body, int depth, int& chartCount)
{
    TemplateElement child;
    // When any group element is found, only group elements are read as children.
    const bool groups = FindTemplateElement(body, 0, kTagGroup, true, child);
    const int tag = groups ? kTagGroup : kTagRecord;
    if (!groups && !FindTemplateElement(body, 0, kTagRecord, true, child)) {
        CompileStretch(e, body, false, chartCount);
        return;
    }
    qsizetype pos = 0;
    do {
        CompileStretch(e, body.mid(pos, child.start - pos), groups, chartCount);
        if (groups) {
            // Nesting deeper than kMaxGroupDepth is reported as an unclosed tag.
            if (depth >= kMaxGroupDepth)
                throw CReportException(kTemplateTagNotClosed, body.mid(child.start).toString());
            e.groups.push_back(
                CompileElement(child.body, child.attributes,
                               FindTemplateField(child.attributes[kAttrField], kLastGroupField),
                               depth + 1, chartCount));
        } else {
            TemplateElement chart;
            // Record bodies cannot hold charts.
            if (FindTemplateElement(child.body, 0, kTagChart, false, chart))
                throw CReportException(kTemplateBadChart, child.body.mid(chart.start).toString());
            e.records.push_back(
                CompiledRecord{CompileElementFilter(child.attributes), CompilePiece(child.body)});
        }
        pos = child.end;
    } while (FindTemplateElement(body, pos, tag, true, child));
    // The trailing stretch makes pieces one longer than the children.
    CompileStretch(e, body.mid(pos), groups, chartCount);
    // A chart shows the group element before it; one before them all shows the first.
    for (PlacedChart& placed : e.charts) {
        // A chart in piece p stands after child p - 1; one in piece 0 shows the first group.
        // groups is not empty here, because charts compile only when groups were found.
        CompiledElement& shown = e.groups[static_cast<std::size_t>(std::max(0, placed.piece - 1))];
        SetChartGroup(placed.chart, shown.groupField);
        shown.shownBy.push_back(placed.chart.id);
    }
}

CompiledElement CompileElement(QStringView body, const Attributes& a, int groupField, int depth,
                               int& chartCount)
{
    CompiledElement e;
    e.groupField = groupField;
    e.filter = CompileElementFilter(a);
    e.sortField = FindTemplateField(a[kAttrSort], kLastSortField);
    e.reverse = ReadTemplateNumber(a[kAttrReverse]) != 0;
    e.notEmpty = ReadTemplateNumber(a[kAttrNotEmpty]) != 0;
    e.minTotal = ReadTemplateNumber(a[kAttrMinTotal]);
    e.minDuration = ReadTemplateNumber(a[kAttrMinDuration]);
    e.minCost = ReadTemplateNumber(a[kAttrMinCost]);
    CompileChildren(e, body, depth, chartCount);
    return e;
}

}  // namespace

bool CompileReport(QStringView text, CompiledReport& report)
{
    TemplateElement element;
    if (!FindTemplateElement(text, 0, kTagReport, true, element))
        return false;
    report.type = element.attributes[kAttrType];
    // Reset so ids start at 0 for each compile.
    report.chartCount = 0;
    report.root =
        CompileElement(element.body, element.attributes, kFieldNone, 0, report.chartCount);
    return true;
}

}  // namespace korvel
