#include "core/reports/report_evaluator.h"

#include "core/calls/call_sort_key.h"
#include "core/platform/ansi.h"
#include "core/platform/parallel.h"
#include "core/platform/progress_stepper.h"
#include "core/platform/wrapping_sum.h"
#include "core/reports/report_exception.h"
#include "core/reports/report_renderer.h"
#include "core/reports/report_sort.h"
#include "core/reports/scratch_vector.h"
#include "core/settings/user_data.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

namespace korvel {
namespace {

using Segment = ReportOutput::Segment;

// The list column a field sorts and compares as.
int ColumnOf(int field)
{
    switch (field) {
    case kFieldListExt: return kColExt;
    case kFieldListAcc: return kColAcc;
    case kFieldListTrunk: return kColTrunk;
    default: return field;
    }
}

bool IsEnumerated(int field)
{
    switch (field) {
    case kFieldTime:
    case kFieldEmployee:
    case kFieldDepartment:
    case kFieldGroup:
    case kFieldDirection:
    case kFieldType:
    case kFieldCarrier:
    case kFieldListExt:
    case kFieldListAcc:
    case kFieldListTrunk: return true;
    default: return false;
    }
}

// Keys that do not come in the order of the sorted calls: each run is searched for anew.
bool SearchesEachKey(int field)
{
    return field == kFieldListExt || field == kFieldListAcc || field == kFieldListTrunk;
}

int Sign(int64_t d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// Enumerated fields whose sort key is equal exactly for the calls of one key, so the runs can
// be found on the keys and keep the order the calls came in.
bool HasRunKey(int field)
{
    switch (field) {
    case kFieldEmployee:
    case kFieldDepartment:
    case kFieldGroup:
    case kFieldDirection:
    case kFieldType:
    case kFieldCarrier: return true;
    default: return false;
    }
}

bool SameOrder(const SortKeys& a, const SortKeys& b)
{
    if (a.primary.type != b.primary.type || a.primary.descending != b.primary.descending)
        return false;
    const bool aSecond = a.secondary.type != a.primary.type;
    const bool bSecond = b.secondary.type != b.primary.type;
    if (aSecond != bSecond)
        return false;
    return !aSecond || (a.secondary.type == b.secondary.type &&
                        a.secondary.descending == b.secondary.descending);
}

// A record element that takes every call and prints nothing: the calls only add to the totals.
bool RecordsOnlyCount(const CompiledElement& e)
{
    if (e.records.empty() || e.records[0].filter.Active())
        return false;
    const TemplatePiece& piece = e.records[0].piece;
    return piece.slots.empty() && piece.texts.size() == 1 && piece.texts[0].isEmpty();
}

void ResetAccumulator(CallRecord& k)
{
    std::memset(&k, 0, sizeof k);
    k.employee = k.trunkIndex = k.destination = k.contact = k.carrier = k.department = k.project =
        -1;
    k.direction = static_cast<uint8_t>(-1);
    k.callType = -1;
    k.start.hour = 255;  // the first hour key is 0
}

// Record lines are rendered after the walk, in slices of at least this many lines each.
constexpr std::size_t kMinSlice = 4096;
// Runs of calls that only add to sums are read this many at a time, on the pool from
// kParallelSum calls on.
constexpr uint32_t kSumBlock = 1 << 16;
constexpr uint32_t kParallelSum = 1 << 15;
// Slices of at least this many call numbers are copied on the pool.
constexpr std::size_t kParallelCopy = 1 << 16;
// Marks an output stretch that is a range of record lines still to render, not bytes.
constexpr qsizetype kLinesFlag = qsizetype{1} << 62;

class Evaluator {
public:
    Evaluator(const ReportEnvironment& env, ReportRenderer& renderer, ReportOutput& output,
              uint32_t total, ReportCharts& charts, int threads)
        : env_(env)
        , ud_(env.text.userData)
        , renderer_(renderer)
        , bytes_(output.bytes)
        , sorter_(env.calls, env.collator)
        , stepper_(env.progress)
        , total_(total)
        , charts_(charts)
        , threads_(threads > 0 ? threads : ParallelThreads())
        , sliceBytes_(output.parts)
    {
        BuildRanks();
        // Sized once: frames hold references into these while deeper frames run.
        lists_.resize(kMaxGroupDepth + 2);
        keys_.resize(kMaxGroupDepth + 2);
        childOutput_.resize(kMaxGroupDepth + 2);
    }

    // inputOrder: the order input is known to be in, or null.
    int Evaluate(const CompiledElement& e, std::span<const uint32_t> input,
                 const SortKeys* inputOrder, CallRecord& k, std::vector<Segment>& segments,
                 int depth);

    // Where each chart of the tree under e is kept while its points are gathered.
    void FindCharts(const CompiledElement& e);
    // Renders the record lines Evaluate took, in slices on the pool, and points order's line
    // ranges at their text.
    void RenderRecordLines(std::vector<Segment>& order);

private:
    struct Restrictions {
        int department = -1;
        int carrier = -1;
        int trunkGroup = -1;  // a trunk record index
    };

    void BuildRanks();
    bool AdvanceKey(int field, CallRecord& k, int& key, int& lastTaken, bool first);
    static int CompareWithKey(int field, const CallRecord& c, const CallRecord& k);
    uint64_t RunKey(int field, const CallRecord& c) const;
    void SortByGroupField(ScratchVector<uint32_t>& list, int field, ScratchVector<uint64_t>& keys);
    // One unit of work (a group or a record); now and then the progress advances and may cancel.
    void Step();
    // n records counted, a step each.
    void StepRendered(uint32_t n);
    void Render(const TemplatePiece& piece, const CallRecord& record, int total, int index,
                std::vector<Segment>& segments);
    // Adds the calls of run to o's sums and counts, for a group that prints no records.
    void SumRun(const uint32_t* run, uint32_t runSize, CallRecord& o, int& groupCount);
    // Takes the record lines of run (their sums, count and numbers now, their text later).
    void TakeRecords(const CompiledElement& e, const uint32_t* run, uint32_t runSize, CallRecord& o,
                     int& groupCount);

    struct Mark {
        qsizetype bytes;
        std::size_t lines;
    };
    // A record line to render: the call, its record number and the record's piece.
    struct Line {
        uint32_t call;
        int number;
        const TemplatePiece* piece;
    };
    void AddChartPoints(const CompiledElement& e, const CallRecord& group, int total, int index);
    // The charts standing after piece i of e, each followed by its text.
    void RenderCharts(const CompiledElement& e, std::size_t i, const CallRecord& record, int total,
                      int index, std::vector<Segment>& segments);

    qsizetype Size() const { return static_cast<qsizetype>(bytes_.size()); }
    Mark Here() const { return Mark{Size(), lines_.size()}; }
    void Truncate(Mark mark)
    {
        bytes_.truncate(static_cast<std::size_t>(mark.bytes));
        lines_.resize(mark.lines);
    }
    static void PushLines(std::vector<Segment>& segments, std::size_t from, std::size_t to)
    {
        Push(segments, kLinesFlag | static_cast<qsizetype>(from),
             kLinesFlag | static_cast<qsizetype>(to));
    }
    // Where line j starts in the output once the slices are joined.
    qsizetype LineStart(std::size_t j) const;

    static void Push(std::vector<Segment>& segments, qsizetype from, qsizetype to)
    {
        if (to <= from)
            return;
        if (!segments.empty() && segments.back().first + segments.back().second == from)
            segments.back().second += to - from;
        else
            segments.emplace_back(from, to - from);
    }

    const ReportEnvironment& env_;
    const CUserData& ud_;
    ReportRenderer& renderer_;
    ReportBuffer& bytes_;
    CallSliceSorter sorter_;
    ProgressStepper stepper_;  // steps at the first group, so Escape is seen at once
    uint32_t total_;
    Restrictions restrictions_;
    std::vector<int> employeeRank_;               // equal for records of one name and department
    std::vector<int> groupRank_;                  // equal for trunks of one group name
    std::vector<ScratchVector<uint32_t>> lists_;  // per depth
    std::vector<ScratchVector<uint64_t>> keys_;   // per depth, as lists_
    std::vector<std::vector<std::vector<Segment>>> childOutput_;  // per depth, per child
    int rendered_ = 0;
    ReportCharts& charts_;
    std::vector<const CompiledChart*> chartSpecs_;      // by chart id
    std::vector<std::vector<ChartPoint>> chartPoints_;  // by chart id
    ReportBuffer chartText_;                            // scratch for a label or value
    int threads_;
    std::vector<std::unique_ptr<ReportRenderer>> sliceRenderers_;  // copies of renderer_
    std::vector<std::unique_ptr<ReportBuffer>>& sliceBytes_;       // the output's parts
    ScratchVector<double> costs_;          // a block of a run's costs, in run order
    std::vector<int32_t> sliceDurations_;  // per slice of such a block
    ScratchVector<Line> lines_;            // in output order
    ScratchVector<qsizetype> lineEnds_;    // within the line's slice
    std::vector<std::size_t> sliceFirst_;  // first line of each slice, then the line count
    std::vector<qsizetype> sliceStart_;    // where each slice's text starts, past bytes_
};

void Evaluator::FindCharts(const CompiledElement& e)
{
    for (const PlacedChart& placed : e.charts) {
        const auto id = static_cast<std::size_t>(placed.chart.id);
        if (chartSpecs_.size() <= id) {
            chartSpecs_.resize(id + 1);
            chartPoints_.resize(id + 1);
        }
        chartSpecs_[id] = &placed.chart;
    }
    for (const CompiledElement& g : e.groups)
        FindCharts(g);
}

void Evaluator::AddChartPoints(const CompiledElement& e, const CallRecord& group, int total,
                               int index)
{
    for (const int id : e.shownBy) {
        const CompiledChart& chart = *chartSpecs_[static_cast<std::size_t>(id)];
        ChartPoint point;
        chartText_.clear();
        renderer_.RenderPiece(chart.label, group, total, index, chartText_);
        point.label = UnescapeHtmlValue(QByteArrayView(chartText_.data(), chartText_.size()));
        chartText_.clear();
        renderer_.RenderPiece(chart.value, group, total, index, chartText_);
        point.valueText = UnescapeHtmlValue(QByteArrayView(chartText_.data(), chartText_.size()));
        point.value = ChartValue(chart, group, total);
        chartPoints_[static_cast<std::size_t>(id)].push_back(std::move(point));
    }
}

void Evaluator::TakeRecords(const CompiledElement& e, const uint32_t* run, uint32_t runSize,
                            CallRecord& o, int& groupCount)
{
    const CallRecord* const calls = env_.calls;
    int recordNumber = 0;
    for (uint32_t p = 0; p < runSize; ++p) {
        if (p + 8 < runSize)
            __builtin_prefetch(&calls[run[p + 8]].cost);
        const CallRecord& call = calls[run[p]];
        for (const CompiledRecord& r : e.records) {
            if (!ElementFilterPasses(r.filter, call, p, ud_))
                continue;
            if (lines_.capacity() == 0)
                lines_.reserve(total_);
            lines_.push_back(Line{run[p], ++recordNumber, &r.piece});
            o.duration = WrappingAdd(o.duration, call.duration);
            o.cost += call.cost;
            ++groupCount;
            ++rendered_;
            break;
        }
        Step();
    }
}

void Evaluator::SumRun(const uint32_t* run, uint32_t runSize, CallRecord& o, int& groupCount)
{
    const CallRecord* const calls = env_.calls;
    for (uint32_t from = 0; from < runSize; from += kSumBlock) {
        const uint32_t n = std::min(kSumBlock, runSize - from);
        const uint32_t* const block = run + from;
        // The calls are read on the pool; the costs are then added here one after the other,
        // in the order of the run, so the sum has the bits a single pass gives. Durations wrap
        // the same whatever the order.
        if (threads_ > 1 && n >= kParallelSum) {
            costs_.resize(n);
            const std::size_t slices = static_cast<std::size_t>(std::max(1, threads_)) * 2;
            std::vector<int32_t>& durations = sliceDurations_;
            durations.assign(slices, 0);
            ParallelFor(slices, 1, [&](std::size_t first, std::size_t last) {
                for (std::size_t s = first; s < last; ++s) {
                    const uint32_t end = static_cast<uint32_t>(uint64_t{n} * (s + 1) / slices);
                    int32_t duration = 0;
                    for (auto p = static_cast<uint32_t>(uint64_t{n} * s / slices); p < end; ++p) {
                        if (p + 8 < end)
                            __builtin_prefetch(&calls[block[p + 8]].cost);
                        const CallRecord& call = calls[block[p]];
                        duration = WrappingAdd(duration, call.duration);
                        costs_[p] = call.cost;
                    }
                    durations[s] = duration;
                }
            });
            for (const int32_t duration : durations)
                o.duration = WrappingAdd(o.duration, duration);
            double cost = o.cost;
            for (uint32_t p = 0; p < n; ++p)
                cost += costs_[p];
            o.cost = cost;
            groupCount += static_cast<int>(n);
            StepRendered(n);
            continue;
        }
        for (uint32_t p = 0; p < n; ++p) {
            if (p + 8 < n)
                __builtin_prefetch(&calls[block[p + 8]].cost);
            const CallRecord& call = calls[block[p]];
            o.duration = WrappingAdd(o.duration, call.duration);
            o.cost += call.cost;
            ++groupCount;
            ++rendered_;
            Step();
        }
    }
}

// Each slice renders with its own renderer into its own buffer; the buffers join in order, so
// the text is the one a single pass writes.
void Evaluator::RenderRecordLines(std::vector<Segment>& order)
{
    const std::size_t count = lines_.size();
    if (count == 0)
        return;
    const std::size_t slices = threads_ > 1
                                   ? std::min<std::size_t>(static_cast<std::size_t>(threads_) * 2,
                                                           (count + kMinSlice - 1) / kMinSlice)
                                   : 1;
    while (sliceRenderers_.size() < slices)
        sliceRenderers_.push_back(std::make_unique<ReportRenderer>(renderer_));
    while (sliceBytes_.size() < slices)
        sliceBytes_.push_back(std::make_unique<ReportBuffer>());
    sliceFirst_.resize(slices + 1);
    for (std::size_t s = 0; s <= slices; ++s)
        sliceFirst_[s] = count * s / slices;
    // Room up front: a buffer growing while other threads fault in theirs stalls them all.
    for (std::size_t s = 0; s < slices; ++s) {
        const TemplatePiece& piece = *lines_[sliceFirst_[s]].piece;
        std::size_t perLine = 8 * piece.slots.size();
        for (const QByteArray& text : piece.texts)
            perLine += static_cast<std::size_t>(text.size());
        sliceBytes_[s]->reserve(perLine * (sliceFirst_[s + 1] - sliceFirst_[s]) + 4096);
    }
    lineEnds_.resize(count);
    const CallRecord* const calls = env_.calls;
    auto render = [&](std::size_t s) {
        ReportRenderer& renderer = *sliceRenderers_[s];
        ReportBuffer& out = *sliceBytes_[s];
        out.clear();
        const std::size_t last = sliceFirst_[s + 1];
        for (std::size_t j = sliceFirst_[s]; j < last; ++j) {
            if (j + 8 < last)
                PrefetchCall(calls + lines_[j + 8].call);
            const Line& line = lines_[j];
            renderer.RenderPiece(*line.piece, calls[line.call], 0, line.number, out);
            lineEnds_[j] = static_cast<qsizetype>(out.size());
        }
    };
    if (slices == 1) {
        render(0);
    } else {
        // A buffer that cannot grow fails the report on this thread, as it does without slices.
        std::vector<std::exception_ptr> failed(slices);
        ParallelFor(slices, 1, [&](std::size_t from, std::size_t to) {
            for (std::size_t s = from; s < to; ++s) {
                try {
                    render(s);
                } catch (...) {
                    failed[s] = std::current_exception();
                }
            }
        });
        for (const std::exception_ptr& e : failed)
            if (e)
                std::rethrow_exception(e);
    }
    // The slices stay where they were rendered: the output reads on from bytes_ into them.
    sliceStart_.resize(slices + 1);
    sliceStart_[0] = Size();
    for (std::size_t s = 0; s < slices; ++s)
        sliceStart_[s + 1] = sliceStart_[s] + static_cast<qsizetype>(sliceBytes_[s]->size());
    for (Segment& segment : order) {
        if (!(segment.first & kLinesFlag))
            continue;
        const auto from = static_cast<std::size_t>(segment.first & ~kLinesFlag);
        const qsizetype start = LineStart(from);
        segment =
            Segment(start, LineStart(from + static_cast<std::size_t>(segment.second)) - start);
    }
}

qsizetype Evaluator::LineStart(std::size_t j) const
{
    // The last slice starting at or before j.
    const std::size_t s = static_cast<std::size_t>(
        std::upper_bound(sliceFirst_.begin(), sliceFirst_.end() - 1, j) - sliceFirst_.begin() - 1);
    return sliceStart_[s] + (j == sliceFirst_[s] ? 0 : lineEnds_[j - 1]);
}

void Evaluator::RenderCharts(const CompiledElement& e, std::size_t i, const CallRecord& record,
                             int total, int index, std::vector<Segment>& segments)
{
    for (const PlacedChart& placed : e.charts) {
        if (placed.piece != static_cast<int>(i))
            continue;
        const QString name = charts_.NextFileName();
        charts_.files.emplace_back(
            name,
            ChartSvg(placed.chart.look, chartPoints_[static_cast<std::size_t>(placed.chart.id)]));
        const QByteArray tag = ChartImageTag(placed.chart, name);
        const qsizetype from = Size();
        bytes_.append(tag.constData(), static_cast<std::size_t>(tag.size()));
        Push(segments, from, Size());
        Render(placed.after, record, total, index, segments);
    }
}

void Evaluator::BuildRanks()
{
    const QCollator& collator = env_.collator;
    employeeRank_.resize(ud_.users.size());
    for (std::size_t i = 0; i < ud_.users.size(); ++i) {
        const UDUser& u = ud_.users[i];
        bool same = false;
        if (i > 0) {
            const UDUser& prev = ud_.users[i - 1];
            same =
                collator.compare(AnsiToQString(u.name), AnsiToQString(prev.name)) == 0 &&
                collator.compare(AnsiToQString(u.department), AnsiToQString(prev.department)) == 0;
        }
        employeeRank_[i] = i == 0 ? 0 : employeeRank_[i - 1] + (same ? 0 : 1);
    }
    groupRank_.resize(ud_.trunks.size());
    for (std::size_t i = 0; i < ud_.trunks.size(); ++i) {
        const bool same = i > 0 && collator.compare(AnsiToQString(ud_.trunks[i].group),
                                                    AnsiToQString(ud_.trunks[i - 1].group)) == 0;
        groupRank_[i] = i == 0 ? 0 : groupRank_[i - 1] + (same ? 0 : 1);
    }
}

void Evaluator::Step()
{
    if (!stepper_.Next(std::min(rendered_, static_cast<int>(total_))))
        throw CReportException(kTemplateCancelled, QString());
}

void Evaluator::StepRendered(uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i) {
        ++rendered_;
        if (!stepper_.Next(std::min(rendered_, static_cast<int>(total_))))
            throw CReportException(kTemplateCancelled, QString());
    }
}

void Evaluator::Render(const TemplatePiece& piece, const CallRecord& record, int total, int index,
                       std::vector<Segment>& segments)
{
    const qsizetype from = Size();
    renderer_.RenderPiece(piece, record, total, index, bytes_);
    Push(segments, from, Size());
}

bool Evaluator::AdvanceKey(int field, CallRecord& k, int& key, int& lastTaken, bool first)
{
    key = first ? 0 : key + 1;
    const int users = static_cast<int>(ud_.users.size());
    const int trunks = static_cast<int>(ud_.trunks.size());
    switch (field) {
    case kFieldTime:
        if (key > 23)
            return false;
        k.start.hour = static_cast<uint8_t>(key);
        return true;
    case kFieldEmployee:
    case kFieldListExt:
    case kFieldListAcc:
        for (; key < users; ++key) {
            const UDUser& u = ud_.users[key];
            if (restrictions_.department >= 0 &&
                ud_.EmployeeDepartment(key) != restrictions_.department)
                continue;
            if (field == kFieldListExt && u.extension == kNoExtension)
                continue;
            if (field == kFieldListAcc && u.accountCode[0] == 0)
                continue;
            // One group per name and department, even for several records (extensions).
            if (field == kFieldEmployee && lastTaken >= 0 &&
                employeeRank_[key] == employeeRank_[lastTaken])
                continue;
            lastTaken = key;
            k.employee = key;
            k.extension = u.extension;
            CopyAnsi(k.accountCode, sizeof k.accountCode, u.accountCode, sizeof u.accountCode);
            k.department = restrictions_.department;
            return true;
        }
        return false;
    case kFieldDepartment:
        if (key >= static_cast<int>(ud_.Departments().size()))
            return false;
        k.department = key;
        restrictions_.department = key;
        return true;
    case kFieldGroup:
    case kFieldListTrunk:
        for (; key < trunks; ++key) {
            const UDTrunk& t = ud_.trunks[key];
            if (restrictions_.carrier >= 0 && t.carrier != restrictions_.carrier)
                continue;
            if (field == kFieldGroup && lastTaken >= 0 && groupRank_[key] == groupRank_[lastTaken])
                continue;
            if (field == kFieldListTrunk && restrictions_.trunkGroup >= 0 &&
                restrictions_.trunkGroup < trunks &&
                groupRank_[key] != groupRank_[restrictions_.trunkGroup])
                continue;
            lastTaken = key;
            k.trunkIndex = key;
            k.trunk = t.trunk;
            if (field == kFieldGroup)
                restrictions_.trunkGroup = key;
            return true;
        }
        return false;
    case kFieldDirection:
        if (key > 1)
            return false;
        k.direction = static_cast<uint32_t>(key);
        return true;
    case kFieldType:
        if (key > 6)
            return false;
        k.callType = key;
        return true;
    case kFieldCarrier:
        while (key > 0 && key < kCarrierCount && ud_.carriers[key].name[0] == 0)
            ++key;
        if (key >= kCarrierCount)
            return false;
        k.carrier = key;
        restrictions_.carrier = key;
        return true;
    default: return false;
    }
}

// The enumerated fields without a run key: a call against the current key.
int Evaluator::CompareWithKey(int field, const CallRecord& c, const CallRecord& k)
{
    switch (field) {
    case kFieldTime: return Sign(int{c.start.hour} - int{k.start.hour});
    case kFieldListExt: return Sign(int64_t{c.extension} - int64_t{k.extension});
    case kFieldListAcc: return Sign(std::strncmp(c.accountCode, k.accountCode, 16));
    case kFieldListTrunk: return Sign(int64_t{c.trunk} - int64_t{k.trunk});
    default: return 0;
    }
}

uint64_t Evaluator::RunKey(int field, const CallRecord& c) const
{
    switch (field) {
    case kFieldEmployee:
        // Names rank by the collation, so the order is the one the key comparison walks in.
        if (c.employee >= 0 && static_cast<std::size_t>(c.employee) < employeeRank_.size())
            return (uint64_t{1} << 32) + static_cast<uint64_t>(employeeRank_[c.employee]);
        return static_cast<uint32_t>(c.employee + 1);
    case kFieldGroup:
        if (c.trunkIndex >= 0 && static_cast<std::size_t>(c.trunkIndex) < groupRank_.size())
            return (uint64_t{1} << 32) + static_cast<uint64_t>(groupRank_[c.trunkIndex]);
        return static_cast<uint32_t>(c.trunkIndex + 1);
    case kFieldDepartment:
    case kFieldDirection:
    case kFieldType:
    case kFieldCarrier: return NumericSortKey(c, field);
    default: return 0;
    }
}

void Evaluator::SortByGroupField(ScratchVector<uint32_t>& list, int field,
                                 ScratchVector<uint64_t>& keys)
{
    const uint32_t n = static_cast<uint32_t>(list.size());
    if (HasRunKey(field)) {
        sorter_.SortByKey(
            list.data(), n, [&](const CallRecord& c) { return RunKey(field, c); },
            SortKeyOffset(field == kFieldGroup ? kColTrunkGroup : field), keys);
        return;
    }
    const int column = ColumnOf(field);
    sorter_.Sort(list.data(), n, SortKeys{{column, false}, {column, false}});
}

int Evaluator::Evaluate(const CompiledElement& e, std::span<const uint32_t> input,
                        const SortKeys* inputOrder, CallRecord& k, std::vector<Segment>& segments,
                        int depth)
{
    const CallRecord* const calls = env_.calls;
    for (const int id : e.shownBy)
        chartPoints_[static_cast<std::size_t>(id)].clear();
    // 1. Selection and the order of the group field.
    ScratchVector<uint32_t>& list = lists_[depth];
    list.clear();
    if (!input.empty() && e.filter.Active()) {
        for (std::size_t i = 0; i < input.size(); ++i)
            if (ElementFilterPasses(e.filter, calls[input[i]], static_cast<uint32_t>(i), ud_))
                list.push_back(input[i]);
    } else {
        list.resize(input.size());
        // Ten million numbers copy on several cores at once, their pages faulted in there too.
        ParallelFor(input.size(), kParallelCopy, [&](std::size_t from, std::size_t to) {
            std::copy(input.begin() + from, input.begin() + to, list.begin() + from);
        });
    }
    const int g = e.groupField;
    ScratchVector<uint64_t>& keys = keys_[depth];
    keys.clear();
    if (!list.empty() && g != kFieldNone)
        SortByGroupField(list, g, keys);
    const bool keyed = HasRunKey(g) && keys.size() == list.size();
    // Runs of equal keys keep the order of the input.
    const SortKeys* runKnown = g == kFieldNone || HasRunKey(g) ? inputOrder : nullptr;

    const Restrictions saved = restrictions_;
    const bool enumerated = IsEnumerated(g);
    ResetAccumulator(k);
    int key = 0;
    int lastTaken = -1;
    if (enumerated && !AdvanceKey(g, k, key, lastTaken, true)) {
        restrictions_ = saved;
        return 0;
    }

    const SortKeys runOrder =
        e.sortField == kFieldNone
            ? env_.listSort
            : SortKeys{{ColumnOf(e.sortField), e.reverse}, {ColumnOf(e.sortField), e.reverse}};
    const std::size_t n = list.size();
    std::size_t pos = 0;
    int count = 0;
    int groupNumber = 0;
    auto& children = childOutput_[depth];
    if (children.size() < e.groups.size())
        children.resize(e.groups.size());

    for (;;) {
        // 5.1 The run.
        std::size_t runStart = 0, runEnd = n;
        if (g == kFieldNone) {
        } else if (!enumerated) {
            if (pos >= n)
                break;
            runStart = pos;
            runEnd = pos + 1;
            while (runEnd < n && !GroupChanged(env_.text, calls[list[runEnd]],
                                               calls[list[runEnd - 1]], ColumnOf(g), env_.collator))
                ++runEnd;
        } else if (SearchesEachKey(g)) {
            auto below = [&](uint32_t c) { return CompareWithKey(g, calls[c], k) < 0; };
            auto notAbove = [&](uint32_t c) { return CompareWithKey(g, calls[c], k) <= 0; };
            runStart = std::partition_point(list.begin(), list.end(), below) - list.begin();
            runEnd =
                std::partition_point(list.begin() + runStart, list.end(), notAbove) - list.begin();
        } else if (keyed) {
            // The keys are sorted: the run is found by halving, not by reading every key.
            const uint64_t wanted = RunKey(g, k);
            const uint64_t* const sorted = keys.data();
            runStart = static_cast<std::size_t>(std::lower_bound(sorted + pos, sorted + n, wanted) -
                                                sorted);
            runEnd = static_cast<std::size_t>(
                std::upper_bound(sorted + runStart, sorted + n, wanted) - sorted);
            pos = runEnd;
        } else {
            while (pos < n && CompareWithKey(g, calls[list[pos]], k) < 0)
                ++pos;
            runStart = pos;
            while (pos < n && CompareWithKey(g, calls[list[pos]], k) == 0)
                ++pos;
            runEnd = pos;
        }
        // 5.2 Escape.
        Step();
        // 5.3 Order of the run.
        uint32_t* const run = list.data() + runStart;
        const uint32_t runSize = static_cast<uint32_t>(runEnd - runStart);
        if (!runKnown || !SameOrder(*runKnown, runOrder))
            sorter_.Sort(run, runSize, runOrder);
        // 5.4 The group record.
        CallRecord o = runSize > 0 ? calls[run[0]] : k;
        o.duration = 0;
        o.cost = 0;
        int groupCount = 0;
        const Mark mark = Here();
        auto shown = [&] {
            return (!e.notEmpty || groupCount > 0) &&
                   (e.minTotal == 0 || groupCount >= e.minTotal) &&
                   (e.minDuration == 0 || o.duration >= e.minDuration) &&
                   (e.minCost == 0 || o.cost >= static_cast<double>(e.minCost));
        };
        if (!e.groups.empty()) {
            // 5.5 Group children.
            for (std::size_t i = 0; i < e.groups.size(); ++i) {
                children[i].clear();
                CallRecord k2;
                groupCount += Evaluate(e.groups[i], std::span<const uint32_t>(run, runSize),
                                       &runOrder, k2, children[i], depth + 1);
                o.duration = WrappingAdd(o.duration, k2.duration);
                o.cost += k2.cost;
            }
            if (shown()) {
                ++groupNumber;
                if (!e.shownBy.empty())
                    AddChartPoints(e, o, groupCount, groupNumber);
                for (std::size_t i = 0; i < e.pieces.size(); ++i) {
                    Render(e.pieces[i], o, groupCount, groupNumber, segments);
                    if (!e.charts.empty())
                        RenderCharts(e, i, o, groupCount, groupNumber, segments);
                    if (i < e.groups.size())
                        for (const Segment& s : children[i])
                            Push(segments, s.first, s.first + s.second);
                }
            } else {
                Truncate(mark);
            }
        } else {
            // 5.6 Record children.
            if (RecordsOnlyCount(e)) {
                SumRun(run, runSize, o, groupCount);
            } else {
                TakeRecords(e, run, runSize, o, groupCount);
            }
            const std::size_t linesEnd = lines_.size();
            if (shown()) {
                ++groupNumber;
                if (!e.shownBy.empty())
                    AddChartPoints(e, o, groupCount, groupNumber);
                Render(e.pieces[0], o, groupCount, groupNumber, segments);
                PushLines(segments, mark.lines, linesEnd);
                for (std::size_t i = 1; i < e.pieces.size(); ++i)
                    Render(e.pieces[i], o, groupCount, groupNumber, segments);
            } else {
                Truncate(mark);
                o.duration = 0;
                o.cost = 0;
                groupCount = 0;
            }
        }
        // 5.7 Totals.
        k.duration = WrappingAdd(k.duration, o.duration);
        k.cost += o.cost;
        count += groupCount;
        // 5.8 Next group.
        if (g == kFieldNone)
            break;
        if (!enumerated) {
            pos = runEnd;
            continue;
        }
        if (!AdvanceKey(g, k, key, lastTaken, false))
            break;
    }
    restrictions_ = saved;
    return count;
}

}  // namespace

ReportTotals EvaluateReport(const CompiledReport& report, const ReportEnvironment& env,
                            ReportRenderer& renderer, std::span<const uint32_t> recordSet,
                            ReportOutput& output, ReportCharts* charts, int threads)
{
    // The record lines go to the output's parts, each slice's room reserved up front, so the
    // group texts in bytes stay small.
    output.Clear();
    ReportCharts unwanted;
    Evaluator evaluator(env, renderer, output, static_cast<uint32_t>(recordSet.size()),
                        charts ? *charts : unwanted, threads);
    evaluator.FindCharts(report.root);
    CallRecord k;
    ReportTotals totals;
    totals.count = evaluator.Evaluate(report.root, recordSet, nullptr, k, output.order, 0);
    evaluator.RenderRecordLines(output.order);
    totals.duration = k.duration;
    totals.cost = k.cost;
    return totals;
}

}  // namespace korvel
