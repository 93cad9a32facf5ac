/*
 * Measures, clears and writes out a rendered report. ForEachStretch walks the order segments
 * across bytes and then the parts as one offset range, handing each contiguous stretch to a
 * callback. Joined copies the stretches into one array, while WriteTo streams them to the file
 * without joining them.
 */
#include "core/reports/report_buffer.h"

#include "core/platform/atomic_save.h"

#include <algorithm>
#include <vector>

namespace korvel {

using Segment = ReportOutput::Segment;

qint64 ReportOutput::Size() const
{
    qint64 size = 0;
    for (const Segment& s : order)
        size += s.second;
    return size;
}

void ReportOutput::Clear()
{
    bytes.clear();
    for (const std::unique_ptr<ReportBuffer>& part : parts)
        part->clear();
    order.clear();
}

template <typename Take>
bool ReportOutput::ForEachStretch(Take take) const
{
    // Where each buffer starts: bytes, then the parts.
    std::vector<qsizetype> starts(parts.size() + 2);
    // starts holds each buffer's start and, last, the total length: bytes of 10 and one part of 5
    // give 0, 10, 15.
    starts[1] = static_cast<qsizetype>(bytes.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        starts[i + 2] = starts[i + 1] + static_cast<qsizetype>(parts[i]->size());
    auto buffer = [&](std::size_t i) -> const ReportBuffer& {
        return i == 0 ? bytes : *parts[i - 1];
    };
    for (const Segment& s : order) {
        qsizetype at = s.first;
        qsizetype left = s.second;
        // The last buffer starting at or before the segment; a segment may run on into the next.
        auto i = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end() - 1, at) -
                                          starts.begin() - 1);
        while (left > 0 && i + 1 < starts.size()) {
            const qsizetype end = starts[i + 1];
            if (at < end) {
                const qsizetype n = std::min(left, end - at);
                // A false from take ends the walk and is returned, so WriteTo stops at the first
                // failed write.
                if (!take(buffer(i).data() + (at - starts[i]), n))
                    return false;
                at += n;
                left -= n;
            }
            ++i;
        }
    }
    return true;
}

QByteArray ReportOutput::Joined() const
{
    QByteArray joined;
    joined.reserve(Size());
    ForEachStretch([&](const char* data, qsizetype size) {
        joined.append(data, size);
        return true;
    });
    return joined;
}

bool ReportOutput::WriteTo(AtomicSave& file) const
{
    return ForEachStretch([&](const char* data, qsizetype size) { return file.Write(data, size); });
}

}  // namespace korvel
