/*
 * Turns task text into a TaskSpec without touching the workspace. ResolveTaskText yields the text
 * itself or the contents of an "@" file. ScanTaskKeywords pulls a quoted value for each keyword,
 * and ParseTask checks the required ones. It then converts the dates with TaskDateTime and the
 * type with TaskNumber, looks up the filter by name and checks the template name. Each failure
 * returns an error code with the keyword="value" (or file name) text its message shows.
 */
#include "core/reports/task_parser.h"

#include "core/filter/filter_state.h"
#include "core/format/calendar.h"
#include "core/platform/ansi.h"
#include "core/platform/regular_file.h"
#include "core/reports/report_paths.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <limits>

namespace korvel {
namespace {

// Indexed by TaskKeyword, so the order must match that enum.
const char* const kKeywords[kTaskKeywordCount] = {"from",   "to",  "calls", "filter",
                                                  "report", "out", "type",  "detail"};

bool IsCSpace(QChar c)
{
    // The same set C's isspace accepts in the C locale.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// sscanf's "%<width>d": blanks first (not counted), then a sign and digits within the width.
bool ScanInt(QStringView s, qsizetype& pos, int width, int& value)
{
    // The width counts the sign and the digits but not the leading blanks. With width 2, "+123"
    // reads the sign and "1", giving 1, and pos stops before "2". With no digit it returns false,
    // but pos has already moved past the blanks and the sign.
    while (pos < s.size() && IsCSpace(s[pos]))
        ++pos;
    int used = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) {
        negative = s[pos] == u'-';
        ++pos;
        ++used;
    }
    int v = 0;
    int digits = 0;
    while (pos < s.size() && used < width && IsDigit(s[pos])) {
        v = v * 10 + (s[pos].unicode() - u'0');
        ++pos;
        ++used;
        ++digits;
    }
    if (digits == 0)
        return false;
    value = negative ? -v : v;
    return true;
}

bool Fits(int value, int max) { return value >= 0 && value <= max; }

PackedDateTime Pack(int year, int month, int day, int hour, int minute)
{
    // Only checks that each field fits its packed width; a month of 13 passes here. A negative or
    // oversized field gives the zero date-time.
    if (!Fits(year, std::numeric_limits<uint16_t>::max()) || !Fits(month, 255) || !Fits(day, 255) ||
        !Fits(hour, 255) || !Fits(minute, 255))
        return PackedDateTime{};
    return PackedDateTime{PackedDate{static_cast<uint16_t>(year), static_cast<uint8_t>(month),
                                     static_cast<uint8_t>(day)},
                          static_cast<uint8_t>(hour), static_cast<uint8_t>(minute)};
}

PackedDateTime DayAt(const QDate& date, bool end)
{
    if (!date.isValid())
        return PackedDateTime{};
    return Pack(date.year(), date.month(), date.day(), end ? 23 : 0, end ? 59 : 0);
}

// The month's first day for a start, its last day for an end.
PackedDateTime MonthAt(const QDate& first, bool end)
{
    // For February 2024 the end is 1 February plus 28 days, 29 February at 23:59.
    return DayAt(end ? first.addDays(first.daysInMonth() - 1) : first, end);
}

QString DecodeTaskBytes(QByteArray bytes)
{
    // Anything after the first NUL byte is ignored.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // A cut multi-byte character at the 2048-byte limit stays in the decoder's state.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // Text that is not valid UTF-8 is decoded as ANSI instead.
    if (!utf8.hasError())
        return text;
    // Task files written on Windows hold ANSI text.
    return AnsiToQString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

QString TaskKeywordName(int keyword)
{
    // Out of range gives a null string.
    if (keyword < 0 || keyword >= kTaskKeywordCount)
        return QString();
    return QString::fromLatin1(kKeywords[keyword]);
}

bool ResolveTaskText(const QString& text, const QString& homeFolder, QString& taskText,
                     QString& fileName)
{
    QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'@')) {
        taskText = trimmed;
        return true;
    }
    // The '@' and every double quote become blanks, then the name is trimmed, so @"my tasks.txt"
    // and @ my tasks.txt both give "my tasks.txt".
    trimmed[0] = u' ';
    trimmed.replace(u'"', u' ');
    const QString name = trimmed.trimmed();
    // A name holding '/' is used as given; any other name is joined to homeFolder.
    fileName = name.contains(u'/') ? name : homeFolder + u'/' + name;

    QFile file;
    if (!OpenRegularFile(file, fileName)) {
        // Native separators are used only for the name shown in the error message.
        fileName = QDir::toNativeSeparators(fileName);
        return false;
    }
    // Only the first kTaskFileMaxBytes bytes are read; the rest of the file is ignored.
    taskText = DecodeTaskBytes(file.read(kTaskFileMaxBytes));
    return true;
}

TaskValues ScanTaskKeywords(const QString& taskText)
{
    // Character by character, so positions in the copy are positions in the text.
    QString lower(taskText.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < taskText.size(); ++i)
        lower[i] = taskText[i].toLower();

    TaskValues values;
    for (int k = 0; k < kTaskKeywordCount; ++k) {
        // This is a plain substring search for the first occurrence. In report="auto.htm"
        // out="x.htm" to="20240131", "to" is first found inside "auto", so the next "=" is the one
        // after out and "to" gets "x.htm".
        const qsizetype at = lower.indexOf(QLatin1String(kKeywords[k]));
        if (at < 0)
            continue;
        // The "=" is looked for in the original text from the keyword on, with no check of what
        // lies between.
        const qsizetype equals = taskText.indexOf(u'=', at);
        if (equals < 0)
            continue;
        const qsizetype open = taskText.indexOf(u'"', equals + 1);
        if (open < 0)
            continue;
        const qsizetype close = taskText.indexOf(u'"', open + 1);
        if (close < 0)
            continue;
        // Quotes cannot be escaped, so a value never contains a double quote.
        values[k] = taskText.mid(open + 1, close - open - 1).trimmed();
    }
    return values;
}

PackedDateTime TaskDateTime(const QString& value, bool end, const QDateTime& now)
{
    const QDate today = now.date();
    if (value.compare(QLatin1String("current"), Qt::CaseInsensitive) == 0)
        return MonthAt(QDate(today.year(), today.month(), 1), end);
    if (value.compare(QLatin1String("previous"), Qt::CaseInsensitive) == 0)
        return MonthAt(QDate(today.year(), today.month(), 1).addMonths(-1), end);
    if (value.compare(QLatin1String("today"), Qt::CaseInsensitive) == 0)
        return DayAt(today, end);
    if (value.compare(QLatin1String("yesterday"), Qt::CaseInsensitive) == 0)
        return DayAt(now.addSecs(-24 * 60 * 60).date(), end);

    int fields[5] = {0, 0, 0, end ? 23 : 0, end ? 59 : 0};
    static constexpr int kWidths[5] = {4, 2, 2, 2, 2};
    int wanted = 0;
    // Only lengths 8 and 12 are scanned: "20240131" gives 2024, 1, 31, and "202401312359" also
    // gives 23:59. Any other length gives the zero date-time.
    if (value.size() == 8)
        wanted = 3;
    else if (value.size() == 12)
        wanted = 5;
    else
        return PackedDateTime{};
    qsizetype pos = 0;
    int read = 0;
    // ScanInt can read a sign, so "2024-1-5" reads -1 and -5 for month and day, which Pack then
    // refuses.
    while (read < wanted && ScanInt(value, pos, kWidths[read], fields[read]))
        ++read;
    // A short date keeps zero in what was not read; a long one must be read whole.
    if (wanted == 5 && read != 5)
        return PackedDateTime{};
    return Pack(fields[0], fields[1], fields[2], fields[3], fields[4]);
}

int TaskNumber(const QString& value)
{
    qsizetype pos = 0;
    while (pos < value.size() && IsCSpace(value[pos]))
        ++pos;
    bool negative = false;
    if (pos < value.size() && (value[pos] == u'+' || value[pos] == u'-')) {
        negative = value[pos] == u'-';
        ++pos;
    }
    long long v = 0;
    // Once v passes INT_MAX, later digits are still consumed but no longer added, so the long long
    // cannot overflow.
    while (pos < value.size() && IsDigit(value[pos])) {
        // Beyond int the value means nothing; keep it from overflowing.
        if (v <= std::numeric_limits<int>::max())
            v = v * 10 + (value[pos].unicode() - u'0');
        ++pos;
    }
    if (v > std::numeric_limits<int>::max())
        v = std::numeric_limits<int>::max();
    // The clamp happens before the sign, so "-99999999999" gives -2147483647.
    return static_cast<int>(negative ? -v : v);
}

TaskParseResult ParseTask(const QString& text, const QString& homeFolder, const QDateTime& now,
                          const FilterState& filters)
{
    TaskParseResult r;
    QString taskText;
    QString fileName;
    if (!ResolveTaskText(text, homeFolder, taskText, fileName)) {
        r.error = kTaskFileUnreadable;
        r.argument = fileName;
        return r;
    }

    const TaskValues v = ScanTaskKeywords(taskText);
    // Every required keyword is checked, so when several are missing the argument names the last
    // in this order: without report and out it reads out="...".
    for (const int k : {kTaskFrom, kTaskTo, kTaskReport, kTaskOut}) {
        if (v[k].isEmpty()) {
            r.error = kTaskArgumentMissing;
            r.argument = TaskKeywordName(k) + QStringLiteral("=\"...\"");
        }
    }
    if (r.error != kTaskOk)
        return r;

    // Returns a copy of r with the error set; task fields filled before the failure stay in it.
    const auto invalid = [&](int k) {
        r.error = kTaskArgumentInvalid;
        r.argument = QStringLiteral("%1=\"%2\"").arg(TaskKeywordName(k), v[k]);
        return r;
    };
    TaskSpec& t = r.task;
    t.from = TaskDateTime(v[kTaskFrom], false, now);
    if (!IsValidDateTime(t.from))
        return invalid(kTaskFrom);
    t.to = TaskDateTime(v[kTaskTo], true, now);
    if (!IsValidDateTime(t.to))
        return invalid(kTaskTo);
    if (!v[kTaskCalls].isEmpty()) {
        t.callsFolder = v[kTaskCalls];
        // The trailing '/' lets FindTaskCallFiles append file names directly.
        if (!t.callsFolder.endsWith(u'/'))
            t.callsFolder += u'/';
    }
    if (!v[kTaskFilter].isEmpty()) {
        t.filterIndex = filters.FindSavedFilterByName(v[kTaskFilter]);
        if (t.filterIndex < 0)
            return invalid(kTaskFilter);
    }
    t.report = v[kTaskReport];
    if (!TemplateNameStaysInFolder(t.report))
        return invalid(kTaskReport);
    t.out = v[kTaskOut];
    // TaskNumber never fails: a missing type stays 0, and "abc" also gives 0.
    if (!v[kTaskType].isEmpty())
        t.type = TaskNumber(v[kTaskType]);
    t.detail = v[kTaskDetail];
    return r;
}

}  // namespace korvel
