#pragma once
// A template compiled once into a tree of elements: each element's attributes read, the text
// around its children compiled into pieces, its record elements compiled.
#include "core/reports/report_chart_element.h"
#include "core/reports/report_element_filter.h"
#include "core/reports/template_parser.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace korvel {

struct CompiledRecord {
    ElementFilter filter;
    TemplatePiece piece;
};

// A report or group element.
struct CompiledElement {
    int groupField = kFieldNone;  // 0..21 for groups; the report has none
    ElementFilter filter;
    int sortField = kFieldNone;  // none: the calls list's sort keys
    bool reverse = false;
    bool notEmpty = false;
    int64_t minTotal = 0;
    int64_t minDuration = 0;
    int64_t minCost = 0;
    // Around the children: pieces[i] comes before child i, the last one after the last child.
    std::vector<TemplatePiece> pieces;
    std::vector<CompiledElement> groups;  // when the body holds group elements
    std::vector<CompiledRecord> records;  // otherwise
    std::vector<PlacedChart> charts;      // standing in the text around the children
    std::vector<int> shownBy;             // ids of the charts that show this element's groups
};

struct CompiledReport {
    CompiledElement root;
    QString type;  // the type attribute: the output's extension
    int chartCount = 0;
};

// Deeper nesting of groups is refused as an unclosed tag (a guard against runaway templates).
inline constexpr int kMaxGroupDepth = 64;

// False when the text has no report element. Throws CReportException codes 1 and 2.
bool CompileReport(QStringView text, CompiledReport& report);

}  // namespace korvel
