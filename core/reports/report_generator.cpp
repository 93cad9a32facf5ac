/*
 * Produces one report file from a template. GenerateReport reads and decodes the template and
 * compiles it. It then gathers the calls: the user's selected rows, or the visible calls that pass
 * a filter built from the report settings and period. It evaluates the template over those calls
 * and writes any charts, then the report itself, each through an atomic save. The helpers in the
 * anonymous namespace each serve one of these steps. Evaluation runs inside a progress scope and
 * may throw CReportException, which GenerateReport catches and turns into a result code and, when
 * that code has a message id, a message.
 */
#include "core/reports/report_generator.h"

#include "core/filter/call_filter.h"
#include "core/filter/filter_matcher.h"
#include "core/format/texts.h"
#include "core/lang/text.h"
#include "core/platform/ansi.h"
#include "core/platform/atomic_save.h"
#include "core/platform/home_folder.h"
#include "core/platform/notifier.h"
#include "core/platform/parallel.h"
#include "core/platform/progress.h"
#include "core/platform/regular_file.h"
#include "core/reports/report_evaluator.h"
#include "core/reports/report_exception.h"
#include "core/reports/report_paths.h"
#include "core/reports/report_renderer.h"
#include "core/reports/scratch_vector.h"
#include "core/resources/string_ids.h"
#include "core/workspace/workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace korvel {
namespace {

// Larger files are not templates; reading one would only exhaust memory.
constexpr qint64 kMaxTemplateBytes = 64 << 20;

// A template's text and the encoding its report is written in: the template's own. Templates
// are UTF-8; files from the old program are Windows-1252, recognised by bytes that are no
// UTF-8 or, when all are ASCII, by the charset they declare.
struct TemplateText {
    QString text;
    bool ansi = false;
};

// The decoder is stateless and runs over the whole buffer, so hasError reports an invalid sequence
// anywhere in it; such a file is read whole as Windows-1252.
TemplateText DecodeTemplate(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    TemplateText t{utf8(bytes)};
    if (utf8.hasError())
        return {AnsiToQString(bytes.constData(), static_cast<std::size_t>(bytes.size())), true};
    static const QRegularExpression declared(
        QStringLiteral("(?:charset|encoding)\\s*=\\s*[\"']?\\s*(?:windows-1252|cp1252|"
                       "iso-8859-1|iso-8859-15|latin-?1)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // The decoded length equals the byte count only when every byte is ASCII, since each
    // multi-byte UTF-8 sequence yields fewer UTF-16 units than bytes. Only then can a declared
    // Latin charset mark the file as old, because pure ASCII reads the same in both encodings.
    t.ansi = t.text.size() == bytes.size() && declared.match(t.text).hasMatch();
    return t;
}

CallFilter BuildReportFilter(const ReportSettings& s, const PackedDateTime& from,
                             const PackedDateTime& to)
{
    CallFilter f;
    ResetFilter(f);
    switch (s.type) {
    case kReportEmployee:
        f.employeeOn = 1;
        QStringToAnsi(s.user, f.employee);
        QStringToAnsi(s.group, f.department);
        break;
    case kReportDepartment:
        f.departmentOn = 1;
        QStringToAnsi(s.group, f.department);
        break;
    case kReportTrunk:
        // A trunk of -1 leaves the trunk range off, so the report covers every trunk in the
        // period; the extension case below treats -1 the same way.
        if (s.trunk != -1) {
            // The filter is packed: its fields are set in place, never through a reference or
            // pointer, which would be misaligned.
            f.trunkRangesOn = 1;
            f.trunkRangeCount = 1;
            f.trunkLower[0] = f.trunkUpper[0] = s.trunk;
        }
        break;
    case kReportExtension:
        if (s.ext != -1) {
            f.extensionRangesOn = 1;
            f.extensionRangeCount = 1;
            f.extensionLower[0] = f.extensionUpper[0] = s.ext;
        }
        break;
    case kReportAccount:
        f.accountCodeOn = 1;
        QStringToAnsi(s.acc, f.accountCode);
        break;
    case kReportContact:
        f.contactOn = 1;
        QStringToAnsi(s.contact, f.contact);
        break;
    case kReportTrunkGroup:
        f.trunkGroupOn = 1;
        f.trunkGroupExact = 1;
        QStringToAnsi(s.trunkGroup, f.trunkGroup);
        break;
    case kReportProject:
        f.projectOn = 1;
        f.projectExact = 1;
        QStringToAnsi(s.project, f.project);
        break;
    default: break;
    }
    // The date bounds are switched on for every type, including the selected-calls type, whose
    // calls are not gathered through this filter.
    f.dateFromOn = 1;
    f.dateFrom = from;
    f.dateToOn = 1;
    f.dateTo = to;
    return f;
}

// Returns the report type's column title followed by a colon, so the trunk type gives the trunk
// column title plus ":". kTitles is indexed by the type value itself, and types outside
// employee..project give an empty string.
QString ReportTypeText(int type)
{
    static constexpr int kTitles[] = {
        0,          kStrColEmployee, kStrColDepartment, kStrColTrunk,  kStrColExt,
        kStrColAcc, kStrColContact,  kStrColTrunkGroup, kStrColProject};
    if (type < kReportEmployee || type > kReportProject)
        return QString();
    return LoadText(kTitles[type]) + QLatin1Char(':');
}

// The type attribute becomes part of a file name; anything that would point elsewhere is not
// an extension.
QString OutputExtension(const QString& type)
{
    // Separators, NUL and a leading dot are refused so the extension cannot add a folder or form
    // "..". An empty or refused type falls back to htm.
    if (type.isEmpty() || type.contains(u'/') || type.contains(u'\\') || type.contains(QChar(0)) ||
        type.startsWith(u'.'))
        return QStringLiteral("htm");
    return type;
}

bool IsHtmlType(const QString& type)
{
    // An empty type counts as HTML, which matches the htm extension OutputExtension gives it, so
    // its values are escaped.
    return type.isEmpty() || type.compare(QLatin1StringView("htm"), Qt::CaseInsensitive) == 0 ||
           type.compare(QLatin1StringView("html"), Qt::CaseInsensitive) == 0;
}

QString OutputPath(const ReportRequest& request, const QString& folder, const QString& type,
                   const QDateTime& time)
{
    const QString extension = OutputExtension(type);
    // Without an output name, the file goes in the reports folder and is named from the report
    // time: year, month and day, an underscore, then hour, minute and second, each zero-padded.
    if (request.outputName.isEmpty()) {
        const QDate d = time.date();
        const QTime t = time.time();
        return folder + QLatin1Char('/') +
               QString::asprintf("%04d%02d%02d_%02d%02d%02d.", d.year(), d.month(), d.day(),
                                 t.hour(), t.minute(), t.second()) +
               extension;
    }
    QString path = request.outputName;
    // A name with no "/" is placed in the reports folder, and one with "/" is used as given. An
    // extension is added only when the file part has no dot: "q1" becomes folder/q1.htm for an
    // HTML type, while "q1.txt" is kept.
    if (!path.contains(u'/'))
        path = folder + QLatin1Char('/') + path;
    if (!QFileInfo(path).fileName().contains(u'.'))
        path += QLatin1Char('.') + extension;
    return path;
}

// Narrows the time to the packed form; seconds are dropped.
PackedDateTime Packed(const QDateTime& time)
{
    const QDate d = time.date();
    return PackedDateTime{
        PackedDate{static_cast<uint16_t>(d.year()), static_cast<uint8_t>(d.month()),
                   static_cast<uint8_t>(d.day())},
        static_cast<uint8_t>(time.time().hour()), static_cast<uint8_t>(time.time().minute())};
}

// Turns selected list rows into call numbers. Rows past visibleCount are dropped, then sort and
// unique remove duplicates before each row is mapped through visible. With ten visible rows, rows
// {4, 2, 4, 99} give visible[2] then visible[4], in list order.
ScratchVector<uint32_t> SelectedCalls(const CallStore& store, std::span<const uint32_t> rows)
{
    ScratchVector<uint32_t> sorted;
    for (const uint32_t row : rows)
        if (row < store.visibleCount)
            sorted.push_back(row);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (uint32_t& row : sorted)
        row = store.visible[row];
    return sorted;
}

ScratchVector<uint32_t> FilteredCalls(const Workspace& ws, const CallFilter& filter)
{
    const CallStore& store = ws.Store();
    const FilterMatcher matcher(filter, ws.UserData());
    const std::size_t n = store.visibleCount;
    // Each slice writes its calls from its own first row on; the parts then close up in slice
    // order, so the set is in visible order whatever thread took which slice.
    const std::size_t slices = SliceCount(n, 65536);
    // The set is sized for every visible row, so each slice can write its kept calls into its own
    // row range without touching another slice's range.
    ScratchVector<uint32_t> set(n);
    std::vector<std::size_t> taken(slices);
    ParallelFor(slices, 1, [&](std::size_t first, std::size_t last) {
        for (std::size_t slice = first; slice < last; ++slice) {
            uint32_t* out = set.data() + SliceBegin(n, slice, slices);
            std::size_t count = 0;
            for (std::size_t row = SliceBegin(n, slice, slices);
                 row < SliceBegin(n, slice + 1, slices); ++row) {
                const uint32_t index = store.visible[row];
                const CallRecord& call = store.calls[index];
                // Outgoing calls that rating could not place are left out of every report.
                if (call.direction == kOutgoing && !call.isLocal && call.destination < 0)
                    continue;
                if (matcher.Matches(call))
                    out[count++] = index;
            }
            taken[slice] = count;
        }
    });
    // Where each slice's part goes. Parts that are in place already (every slice before them
    // kept all its calls) leave the set as it is; otherwise the parts are copied into a set of
    // their own on the pool, as moving them within one array would have to go in slice order.
    std::vector<std::size_t> to(slices + 1);
    bool inPlace = true;
    for (std::size_t slice = 0; slice < slices; ++slice) {
        // Take two slices beginning at rows 0 and 5. If slice 0 keeps all 5 of its calls, to[1] is
        // 5, equal to slice 1's begin, and the set is only shrunk to to[2]. If slice 0 keeps 3,
        // slice 1's part sits at 5 but belongs at 3, so the copy below runs. A slice that keeps
        // nothing never ends the in-place case.
        inPlace = inPlace && (taken[slice] == 0 || to[slice] == SliceBegin(n, slice, slices));
        to[slice + 1] = to[slice] + taken[slice];
    }
    if (inPlace) {
        set.resize(to[slices]);
        return set;
    }
    // Each slice copies its part to its own offset in to, so the copies never overlap and can run
    // on any thread in any order.
    ScratchVector<uint32_t> packed(to[slices]);
    ParallelFor(slices, 1, [&](std::size_t first, std::size_t last) {
        for (std::size_t slice = first; slice < last; ++slice) {
            const uint32_t* from = set.data() + SliceBegin(n, slice, slices);
            std::copy(from, from + taken[slice], packed.data() + to[slice]);
        }
    });
    return packed;
}

// The charts go beside the report, before it, so that a report never points at a picture
// that failed to be written.
bool WriteCharts(Workspace& ws, const ReportCharts& charts, const QString& folder,
                 ReportResult& result)
{
    for (const auto& [name, svg] : charts.files) {
        const QString chartPath = folder + QLatin1Char('/') + name;
        AtomicSave out(chartPath);
        // At the first chart that fails, a message names it and the charts already written in this
        // call are removed. The caller then does not write the report.
        if (!ReportCanReplace(chartPath) || !out.Open() || !out.Write(svg) || !out.Commit()) {
            ws.Notify().ShowMessage(kStrErrorSavingFile, {QDir::toNativeSeparators(chartPath)},
                                    MessageIcon::Error);
            RemoveReportCharts(result.chartPaths);
            return false;
        }
        result.chartPaths.append(chartPath);
    }
    return true;
}

// Begins the creating-report progress with the call count and ends it when the scope closes,
// including when evaluation throws on a cancel.
class ProgressScope {
public:
    ProgressScope(Progress& progress, int total)
        : progress_(progress)
    {
        progress_.Begin(kStrProgressCreatingReport, total);
    }
    ~ProgressScope() { progress_.End(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    Progress& progress_;
};

}  // namespace

// Returns the text that names the report's subject. Trunk and extension are formatted per the
// preferences, and any type not listed here yields an empty string.
QString ReportDetailText(const Workspace& ws, const ReportSettings& s)
{
    switch (s.type) {
    case kReportEmployee: return s.user;
    case kReportDepartment: return s.group;
    case kReportTrunk: return TrunkText(s.trunk, ws.Prefs().trunkForm);
    case kReportExtension: return ExtensionText(s.ext, ws.Prefs().extensionForm);
    case kReportAccount: return s.acc;
    case kReportContact: return s.contact;
    case kReportTrunkGroup: return s.trunkGroup;
    case kReportProject: return s.project;
    default: return QString();
    }
}

ReportResult GenerateReport(Workspace& ws, const ReportRequest& request,
                            std::span<const uint32_t> selectedRows)
{
    const ReportSettings& s = request.settings;
    ReportResult result;
    result.type = s.type;
    result.detail = ReportDetailText(ws, s);
    // A missing template name is reported by its code alone, before any file is read.
    if (s.templateName.isEmpty()) {
        result.code = kReportNoTemplate;
        return result;
    }
    const CallStore& store = ws.Store();
    PackedDateTime from = request.period.start;
    PackedDateTime to = request.period.end;
    // A quick report spans the store's whole date range, from midnight of the earliest day to
    // 23:59 of the latest, instead of the requested period.
    if (request.quick) {
        from = PackedDateTime{store.earliest, 0, 0};
        to = PackedDateTime{store.latest, 23, 59};
    }
    const CallFilter filter = BuildReportFilter(s, from, to);
    ScratchVector<uint32_t> recordSet;
    // Selected calls are gathered before the template is read, so an empty selection returns
    // kReportNoSelection without reading the disk. Filtered calls are gathered only after the
    // template has compiled.
    if (s.type == kReportSelected) {
        recordSet = SelectedCalls(store, selectedRows);
        if (recordSet.empty()) {
            result.code = kReportNoSelection;
            return result;
        }
    }

    const QString folder =
        request.reportsFolder.isEmpty() ? ReportsFolder(HomeFolder()) : request.reportsFolder;
    const QString templatePath =
        folder + QLatin1Char('/') + s.templateName + QStringLiteral(".xml");
    QByteArray templateBytes;
    // The name must stay inside the reports folder before the path is read. A failed check and any
    // read result other than kOk give the same message and kReportTemplateUnreadable.
    if (!TemplateNameStaysInFolder(s.templateName) ||
        ReadRegularFile(templatePath, kMaxTemplateBytes, templateBytes) != RegularRead::kOk) {
        ws.Notify().ShowMessage(kStrErrorOpeningFile, {QDir::toNativeSeparators(templatePath)},
                                MessageIcon::Error);
        result.code = kReportTemplateUnreadable;
        return result;
    }
    const TemplateText decoded = DecodeTemplate(templateBytes);
    // The raw bytes are released once decoded; only the text is kept for compiling.
    templateBytes = QByteArray();
    const QString& text = decoded.text;

    try {
        CompiledReport report;
        // A template without a report element returns its own code with a message that has an
        // empty argument.
        if (!CompileReport(text, report)) {
            ws.Notify().ShowMessage(kStrTemplateReportTagMissing, {QString()}, MessageIcon::Error);
            result.code = kReportNoReportElement;
            return result;
        }
        // A valid requested report time is used as given, so the caller can fix both the default
        // file name and the time value the report shows.
        result.reportTime =
            request.reportTime.isValid() ? request.reportTime : QDateTime::currentDateTime();

        if (s.type != kReportSelected)
            recordSet = FilteredCalls(ws, filter);
        result.calls = static_cast<int>(recordSet.size());

        ReportValues values;
        values.period = request.period;
        values.reportTime = Packed(result.reportTime);
        values.pageBreak = s.pageBreak;
        values.language = request.languageName;
        values.reportType = ReportTypeText(s.type);
        values.reportDetail = result.detail;
        values.texts = ws.Reports();
        // Values are HTML-escaped only for HTML output types.
        ReportRenderer renderer(ws.TextContext(), values,
                                IsHtmlType(report.type) ? ValueEscaping::Html
                                                        : ValueEscaping::None);
        const ReportEnvironment env{store.calls.data(), ws.TextContext(), ws.Collator(), ws.Sort(),
                                    &ws.Progressor()};
        const QString path = OutputPath(request, folder, report.type, result.reportTime);
        ReportCharts charts;
        charts.baseName = QFileInfo(path).completeBaseName();
        ReportOutput output;
        {
            ProgressScope progress(ws.Progressor(), result.calls);
            EvaluateReport(report, env, renderer, recordSet, output, &charts);
        }
        // Charts go to the report file's own folder, which differs from the reports folder when
        // outputName holds a path.
        if (!WriteCharts(ws, charts, QFileInfo(path).absolutePath(), result)) {
            result.code = kReportWriteFailed;
            return result;
        }

        AtomicSave out(path);
        // Values are rendered as UTF-8; an old template's report is written in its code page so
        // that its charset declaration stays true.
        bool written = ReportCanReplace(path) && out.Open();
        // For an old template, the joined UTF-8 output is decoded and converted to the code page,
        // with the HTML-type flag passed along. Otherwise the buffer is streamed as it is.
        if (written && decoded.ansi)
            written = out.Write(
                QStringToAnsiBytes(QString::fromUtf8(output.Joined()), IsHtmlType(report.type)));
        else if (written)
            written = output.WriteTo(out);
        // Commit is tried only after every write has succeeded. On failure, the charts written
        // earlier are removed so that none is left without its report.
        if (!written || !out.Commit()) {
            ws.Notify().ShowMessage(kStrErrorSavingFile, {QDir::toNativeSeparators(path)},
                                    MessageIcon::Error);
            RemoveReportCharts(result.chartPaths);
            result.code = kReportWriteFailed;
            return result;
        }
        result.path = path;
        result.outputBytes = output.Size();
        result.code = kReportWritten;
    } catch (const CReportException& e) {
        // The exception's code becomes the result. A cancel (code 4) has no message id and returns
        // without a message, while tag and chart errors show an excerpt of the offending text.
        result.code = e.Code();
        if (const int id = ReportErrorStringId(e.Code()))
            ws.Notify().ShowMessage(id, {ReportErrorExcerpt(e.Text())}, MessageIcon::Error);
    }
    return result;
}

}  // namespace korvel
