// A task arrives from the command line, from a second instance or from a task file: any text
// must be read without harm, and whatever it accepts must be a usable task.
#include "core/filter/call_filter.h"
#include "core/filter/filter_state.h"
#include "core/format/calendar.h"
#include "core/platform/ansi.h"
#include "core/reports/task_parser.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const korvel::FilterState& Filters()
{
    static const korvel::FilterState filters = [] {
        korvel::FilterState f;
        korvel::SavedFilter saved{};
        korvel::QStringToAnsi(QStringLiteral("Mine"), saved.name);
        korvel::ResetFilter(saved.filter);
        f.SetSavedFilters({saved});
        return f;
    }();
    return filters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A home folder with one task file, so "@" names can reach real content.
    static QTemporaryDir home;
    static const bool seeded = [] {
        QFile f(home.filePath(QStringLiteral("t")));
        return f.open(QIODevice::WriteOnly) &&
               f.write(R"(from="current" to="today" report="r" out="o" type="1")") > 0;
    }();
    (void)seeded;
    if (size == 0)
        return 0;

    // The first byte picks how the rest is read: as UTF-8 or as an ANSI task file.
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const auto n = static_cast<qsizetype>(size - 1);
    const QString text = (data[0] & 1) ? QString::fromUtf8(bytes, n)
                                       : korvel::AnsiToQString(bytes, static_cast<std::size_t>(n));
    const QDateTime now(QDate(2000 + data[0] % 100, 1 + data[0] % 12, 1 + data[0] % 28),
                        QTime(data[0] % 24, data[0] % 60));

    const korvel::TaskParseResult r = korvel::ParseTask(text, home.path(), now, Filters());
    if (r.error == korvel::kTaskOk) {
        if (!korvel::IsValidDateTime(r.task.from) || !korvel::IsValidDateTime(r.task.to) ||
            r.task.report.isEmpty() || r.task.out.isEmpty() ||
            (!r.task.callsFolder.isEmpty() && !r.task.callsFolder.endsWith(u'/')) ||
            r.task.filterIndex < -1 || r.task.filterIndex > 0)
            __builtin_trap();
    } else if (r.error < korvel::kTaskFileUnreadable || r.error > korvel::kTaskArgumentInvalid ||
               r.argument.isNull()) {
        __builtin_trap();
    }

    // Every value form on its own, start and end.
    const korvel::TaskValues values = korvel::ScanTaskKeywords(text);
    for (const QString& v : values) {
        const korvel::PackedDateTime start = korvel::TaskDateTime(v, false, now);
        const korvel::PackedDateTime end = korvel::TaskDateTime(v, true, now);
        // A date of eight characters is one day, from 00:00 to 23:59.
        if (v.size() == 8 && v.compare(QLatin1String("previous"), Qt::CaseInsensitive) != 0 &&
            korvel::IsValidDateTime(start) &&
            (!(start.date == end.date) || start.hour != 0 || start.minute != 0 || end.hour != 23 ||
             end.minute != 59))
            __builtin_trap();
        (void)korvel::TaskNumber(v);
    }
    return 0;
}
