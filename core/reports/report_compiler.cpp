#include "core/reports/report_compiler.h"

#include "core/reports/report_exception.h"

namespace korvel {
namespace {

using Attributes = std::array<QString, kTemplateAttributeCount>;

CompiledElement CompileElement(QStringView body, const Attributes& attrs, int groupField,
                               int depth);

void CompileChildren(CompiledElement& e, QStringView body, int depth)
{
    TemplateElement child;
    const bool groups = FindTemplateElement(body, 0, kTagGroup, true, child);
    const int tag = groups ? kTagGroup : kTagRecord;
    if (!groups && !FindTemplateElement(body, 0, kTagRecord, true, child)) {
        e.pieces.push_back(CompilePiece(body));
        return;
    }
    qsizetype pos = 0;
    do {
        e.pieces.push_back(CompilePiece(body.mid(pos, child.start - pos)));
        if (groups) {
            if (depth >= kMaxGroupDepth)
                throw CReportException(kTemplateTagNotClosed, body.mid(child.start).toString());
            e.groups.push_back(CompileElement(
                child.body, child.attributes,
                FindTemplateField(child.attributes[kAttrField], kLastGroupField), depth + 1));
        } else {
            e.records.push_back(
                CompiledRecord{CompileElementFilter(child.attributes), CompilePiece(child.body)});
        }
        pos = child.end;
    } while (FindTemplateElement(body, pos, tag, true, child));
    e.pieces.push_back(CompilePiece(body.mid(pos)));
}

CompiledElement CompileElement(QStringView body, const Attributes& a, int groupField, int depth)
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
    CompileChildren(e, body, depth);
    return e;
}

}  // namespace

bool CompileReport(QStringView text, CompiledReport& report)
{
    TemplateElement element;
    if (!FindTemplateElement(text, 0, kTagReport, true, element))
        return false;
    report.type = element.attributes[kAttrType];
    report.root = CompileElement(element.body, element.attributes, kFieldNone, 0);
    return true;
}

}  // namespace korvel
