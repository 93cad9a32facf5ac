#include "core/reports/report_buffer.h"

#include "core/platform/atomic_save.h"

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

bool ReportOutput::WriteTo(AtomicSave& file) const
{
    for (const Segment& s : order) {
        if (!file.Write(bytes.data() + s.first, s.second))
            return false;
    }
    return true;
}

}  // namespace korvel
