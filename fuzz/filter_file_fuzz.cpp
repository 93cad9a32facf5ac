// filter.dat is read from disk as it is; any bytes must load without harm, and whatever loads
// must be safe to match calls with.
#include "core/calls/call_record.h"
#include "core/filter/filter_file.h"
#include "core/filter/filter_matcher.h"
#include "core/filter/match_call.h"
#include "core/settings/user_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const korvel::CUserData userData;
    const QString path = dir.filePath(QStringLiteral("filter.dat"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    std::vector<korvel::SavedFilter> list(1);
    korvel::LoadFilterFile(path, list);

    korvel::CallRecord call{};
    std::memcpy(call.dialedNumber, "5551234", 8);
    call.contact = -1;
    call.employee = -1;
    for (const korvel::SavedFilter& saved : list) {
        const korvel::FilterMatcher matcher(saved.filter, userData);
        if (matcher.Matches(call) != korvel::MatchCall(saved.filter, call, userData))
            __builtin_trap();
    }
    return 0;
}
