#include "core/reports/report_buffer.h"

namespace korvel {

using Segment = ReportOutput::Segment;

qint64 ReportOutput::Size() const
{
    qint64 size = 0;
    for (const Segment& s : order)
        size += s.second;
    return size;
}

QByteArray ReportOutput::Joined() const
{
    QByteArray joined;
    joined.reserve(Size());
    for (const Segment& s : order)
        joined.append(bytes.data() + s.first, s.second);
    return joined;
}

bool ReportOutput::WriteTo(QIODevice& device) const
{
    // Small stretches are gathered so the device sees few large writes; large ones go as
    // they are.
    constexpr qsizetype kDirect = 64 << 10;
    QByteArray chunk;
    auto flush = [&] {
        const bool ok = chunk.isEmpty() || device.write(chunk) == chunk.size();
        chunk.clear();
        return ok;
    };
    for (const Segment& s : order) {
        if (s.second >= kDirect) {
            if (!flush() || device.write(bytes.data() + s.first, s.second) != s.second)
                return false;
            continue;
        }
        chunk.append(bytes.data() + s.first, s.second);
        if (chunk.size() >= kDirect && !flush())
            return false;
    }
    return flush();
}

}  // namespace korvel
