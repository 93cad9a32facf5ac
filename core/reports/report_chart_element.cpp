/*
 * Parses a chart element's attribute text into a CompiledChart and supplies what the report writer
 * needs for it later: the number each point is proportional to, the HTML image tag that names its
 * file, and the plain text back from HTML-escaped values. CompileChart runs first and builds the
 * value piece. SetChartGroup runs once the shown group element is known, and it builds the label
 * piece. Every parse error throws CReportException kTemplateBadChart carrying the caller's
 * errorText.
 */
#include "core/reports/report_chart_element.h"

#include "core/reports/report_exception.h"

#include <QUrl>

#include <algorithm>

namespace korvel {
namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 4096;

// Marked noreturn, so callers can go on after a failed check as if it held.
[[noreturn]] void Bad(const QString& errorText)
{
    throw CReportException(kTemplateBadChart, errorText);
}

// A read of zero keeps fallback, the side ChartLook already has; anything else is clamped, so
// "10000" gives 4096 and "20" gives 64.
int Side(QStringView text, int fallback)
{
    const int64_t n = ReadTemplateNumber(text);
    return n == 0 ? fallback : static_cast<int>(std::clamp<int64_t>(n, kMinSide, kMaxSide));
}

// A piece of one var showing field as the report shows it.
TemplatePiece VarPiece(int field)
{
    // One empty text ahead of a single slot, so the rendered piece is the field's text alone.
    TemplatePiece piece;
    piece.texts.emplace_back();
    piece.slots.push_back(VarSlot{
        .field = field, .width = 0, .align = kAlignLeft, .modifier = kModNone, .zeroFill = false});
    return piece;
}

}  // namespace

// Numbered from the count of files already drawn, so it must be called before the new file is
// appended: with two files and baseName "sales" it gives "sales_chart3.svg".
QString ReportCharts::NextFileName() const
{
    return baseName + QStringLiteral("_chart") + QString::number(files.size() + 1) +
           QStringLiteral(".svg");
}

CompiledChart CompileChart(QStringView attributes, const QString& errorText)
{
    CompiledChart chart;
    qsizetype pos = 0;
    const qsizetype n = attributes.size();
    // name="value" pairs; anything else is a mistake worth a message.
    for (;;) {
        while (pos < n && attributes[pos].isSpace())
            ++pos;
        if (pos >= n)
            break;
        const qsizetype nameStart = pos;
        // Names are letters and underscores only, so "w2=" fails the '=' check below.
        while (pos < n && (attributes[pos].isLetter() || attributes[pos] == u'_'))
            ++pos;
        const QStringView name = attributes.mid(nameStart, pos - nameStart);
        while (pos < n && attributes[pos].isSpace())
            ++pos;
        if (name.isEmpty() || pos >= n || attributes[pos] != u'=')
            Bad(errorText);
        ++pos;
        while (pos < n && attributes[pos].isSpace())
            ++pos;
        if (pos >= n || attributes[pos] != u'"')
            Bad(errorText);
        // The value runs to the next quote; nothing escapes a quote inside it.
        const qsizetype close = attributes.indexOf(u'"', pos + 1);
        if (close < 0)
            Bad(errorText);
        const QStringView value = attributes.mid(pos + 1, close - pos - 1).trimmed();
        pos = close + 1;

        // Attribute names match case-sensitively, while the type value ignores case; a repeated
        // attribute overwrites the earlier one.
        if (name == u"type") {
            if (value.compare(u"bar", Qt::CaseInsensitive) == 0)
                chart.look.kind = ChartKind::Bar;
            else if (value.compare(u"pie", Qt::CaseInsensitive) == 0)
                chart.look.kind = ChartKind::Pie;
            else
                Bad(errorText);
        } else if (name == u"value") {
            chart.valueField = FindTemplateField(value);
            // Only these three fields can size a bar or slice; ChartValue relies on this.
            if (chart.valueField != kFieldCost && chart.valueField != kFieldDuration &&
                chart.valueField != kFieldTotal)
                Bad(errorText);
        } else if (name == u"label") {
            chart.labelField = FindTemplateField(value);
            if (chart.labelField == kFieldNone)
                Bad(errorText);
        } else if (name == u"width") {
            chart.look.width = Side(value, chart.look.width);
        } else if (name == u"height") {
            chart.look.height = Side(value, chart.look.height);
        } else if (name == u"title") {
            chart.look.title = value.toString();
        } else {
            Bad(errorText);
        }
    }
    // The value field is final here; the label must wait for SetChartGroup.
    chart.value = VarPiece(chart.valueField);
    return chart;
}

void SetChartGroup(CompiledChart& chart, int groupField)
{
    // With no label attribute the shown group's field names the points, and at the report level
    // (no group field) the point index does.
    if (chart.labelField == kFieldNone)
        chart.labelField = groupField == kFieldNone ? kFieldIndex : groupField;
    // The list fields show nothing themselves; their groups are named by what they list.
    switch (chart.labelField) {
    case kFieldListExt: chart.labelField = kFieldExt; break;
    case kFieldListAcc: chart.labelField = kFieldAcc; break;
    case kFieldListTrunk: chart.labelField = kFieldTrunk; break;
    default: break;
    }
    chart.label = VarPiece(chart.labelField);
    // An hour group is named by its hour, not by the time of its first call.
    if (chart.labelField == kFieldTime)
        chart.label.slots[0] = VarSlot{.field = kFieldTime,
                                       .width = 2,
                                       .align = kAlignRight,
                                       .modifier = kModHour,
                                       .zeroFill = true};
}

double ChartValue(const CompiledChart& chart, const CallRecord& group, int total)
{
    switch (chart.valueField) {
    case kFieldDuration: return group.duration;
    // total is the group's call count as the caller passes it.
    case kFieldTotal: return total;
    // Reached for kFieldCost, the only other value CompileChart lets through.
    default: return group.cost;
    }
}

QByteArray ChartImageTag(const CompiledChart& chart, const QString& fileName)
{
    // The file name is percent-encoded to survive in src, which CopyReport later matches; the
    // title is XML-escaped for alt.
    return "<img src=\"" + QUrl::toPercentEncoding(fileName) + "\" width=\"" +
           QByteArray::number(chart.look.width) + "\" height=\"" +
           QByteArray::number(chart.look.height) + "\" alt=\"" +
           EscapeXml(chart.look.title).toUtf8() + "\">";
}

QString UnescapeHtmlValue(QByteArrayView html)
{
    QString text = QString::fromUtf8(html);
    // Most values hold no entity, and they skip the three scans.
    if (!text.contains(u'&'))
        return text;
    text.replace(QLatin1StringView("&lt;"), QLatin1StringView("<"));
    text.replace(QLatin1StringView("&gt;"), QLatin1StringView(">"));
    // &amp; is undone last, so "&amp;lt;" yields "&lt;" and not "<".
    text.replace(QLatin1StringView("&amp;"), QLatin1StringView("&"));
    return text;
}

}  // namespace korvel
