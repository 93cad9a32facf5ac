// filter.dat is read from disk as it is; any bytes must load without harm, and whatever loads
// must be safe to match calls with, to find by name or content and to show in the editor.
#include "core/calls/call_record.h"
#include "core/filter/filter_edit.h"
#include "core/filter/filter_file.h"
#include "core/filter/filter_matcher.h"
#include "core/filter/match_call.h"
#include "core/filter/range_list_text.h"
#include "core/filter/saved_filters.h"
#include "core/settings/user_data.h"
#include "fuzz/fuzz_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace korvel;

struct Office {
    CUserData userData;
    std::vector<CallRecord> calls;

    Office()
    {
        BuildFuzzOffice(userData);
        calls = BuildFuzzCalls(userData);
    }
};

QString Bound(int32_t value) { return value < 0 ? QString() : QString::number(value); }

// As the editor shows a range list: the packed bounds copied out first.
QString RangeText(int32_t count, const void* lower, const void* upper)
{
    int32_t lowers[kMaxFilterRanges];
    int32_t uppers[kMaxFilterRanges];
    std::memcpy(lowers, lower, sizeof lowers);
    std::memcpy(uppers, upper, sizeof uppers);
    return RangeListText(std::clamp(count, 0, kMaxFilterRanges), lowers, uppers, Bound);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const Office office;
    const QString path = dir.filePath(QStringLiteral("filter.dat"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    std::vector<SavedFilter> list;
    LoadFilterFile(path, list);

    for (std::size_t i = 0; i < list.size(); ++i) {
        const CallFilter& filter = list[i].filter;
        const FilterMatcher matcher(filter, office.userData);
        if (matcher.Active() != IsFilterActive(filter))
            __builtin_trap();
        for (const CallRecord& call : office.calls) {
            if (matcher.Matches(call) != MatchCall(filter, call, office.userData) ||
                matcher.Visible(call) != IsCallVisible(filter, call, office.userData))
                __builtin_trap();
        }
        // What the filter editor and the Apply Filter menu do with a loaded entry.
        const int byName = FindSavedFilterByName(list, SavedFilterName(list[i]));
        const int byContent = FindSavedFilterByContent(list, filter);
        if (byContent < 0 || byContent > static_cast<int>(i) || byName > static_cast<int>(i))
            __builtin_trap();
        (void)RangeText(filter.extensionRangeCount, filter.extensionLower, filter.extensionUpper);
        (void)RangeText(filter.trunkRangeCount, filter.trunkLower, filter.trunkUpper);
    }
    FilterEdit edit;
    edit.saved = list;
    if (edit.Load(0) == list.empty())
        __builtin_trap();
    return 0;
}
