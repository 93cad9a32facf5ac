// A task file ("@name") holds any bytes: reading it keeps to its first 2048 bytes, decodes them
// as UTF-8 or Windows-1252, and the task read from it is usable or refused with its error.
#include "core/filter/filter_state.h"
#include "core/format/calendar.h"
#include "core/reports/task_parser.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir home;
    static const korvel::FilterState filters;
    {
        QFile f(home.filePath(QStringLiteral("task")));
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QString text;
    QString fileName;
    if (korvel::ResolveTaskText(QStringLiteral("@task"), home.path(), text, fileName) &&
        text.size() > korvel::kTaskFileMaxBytes)
        __builtin_trap();

    const QDateTime now(QDate(2024, 3, 15), QTime(12, 0));
    const korvel::TaskParseResult r =
        korvel::ParseTask(QStringLiteral("@task"), home.path(), now, filters);
    if (r.error == korvel::kTaskOk) {
        if (!korvel::IsValidDateTime(r.task.from) || !korvel::IsValidDateTime(r.task.to) ||
            r.task.report.isEmpty() || r.task.out.isEmpty())
            __builtin_trap();
    } else if (r.error < korvel::kTaskFileUnreadable || r.error > korvel::kTaskArgumentInvalid) {
        __builtin_trap();
    }
    return 0;
}
