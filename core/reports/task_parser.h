#pragma once
// The text of a command-line report task: keyword="value" pairs in any order, or "@" and the
// name of a file that holds them. Reading the text never touches the workspace, so it can be
// checked (and fuzzed) on its own; ProcessTask acts on the result.
#include "core/format/packed_date.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace korvel {

class FilterState;

enum TaskError {
    kTaskOk = 0,
    kTaskFileUnreadable = 1,   // 25170 with the task file's name
    kTaskArgumentMissing = 2,  // 25650 with keyword="..."
    kTaskArgumentInvalid = 3,  // 25651 with keyword="value"
};

// In the order the keywords are looked for and their values taken.
enum TaskKeyword {
    kTaskFrom,
    kTaskTo,
    kTaskCalls,
    kTaskFilter,
    kTaskReport,
    kTaskOut,
    kTaskType,
    kTaskDetail,
    kTaskKeywordCount
};

// The keyword as written in a task ("from", "to", ...).
QString TaskKeywordName(int keyword);

using TaskValues = std::array<QString, kTaskKeywordCount>;

// What a task asks for once its values have been read.
struct TaskSpec {
    PackedDateTime from{};
    PackedDateTime to{};
    QString callsFolder;   // ends with "/"; empty: the folder of the call file opened last
    int filterIndex = -1;  // saved filter; -1 none
    QString report;        // template name
    QString out;           // output file name
    int type = 0;
    QString detail;
};

struct TaskParseResult {
    int error = kTaskOk;  // TaskError
    QString argument;     // %1 of the error's message
    TaskSpec task;
};

// A task file holds at most this many bytes of task text.
inline constexpr qint64 kTaskFileMaxBytes = 2048;

// The task text itself: the trimmed text, or for "@name" the first 2048 bytes of that file
// (a name without folder lies in homeFolder). False when the file cannot be read; fileName
// then names it.
bool ResolveTaskText(const QString& text, const QString& homeFolder, QString& taskText,
                     QString& fileName);

// The first occurrence of each keyword anywhere in the lower-cased text (inside values too),
// then the next "=", the next double quote and the one after it; the trimmed text between the
// quotes, empty when any of these is missing.
TaskValues ScanTaskKeywords(const QString& taskText);

// "current", "previous", "today", "yesterday" (any case), "YYYYMMDD" or "YYYYMMDDhhmm".
// The time of day is 00:00 for a start and 23:59 for an end unless the value gives one.
// Anything else gives the zero date-time, which IsValidDateTime refuses.
PackedDateTime TaskDateTime(const QString& value, bool end, const QDateTime& now);

// C's atoi: optional blanks and sign, then the leading digits; 0 when there are none.
int TaskNumber(const QString& value);

// Resolves, scans and checks a task. filters: where "filter" names are looked up.
TaskParseResult ParseTask(const QString& text, const QString& homeFolder, const QDateTime& now,
                          const FilterState& filters);

}  // namespace korvel
