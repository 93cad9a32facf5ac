#pragma once
// Display texts of dates, times, durations and line numbers, and file-dialog filters.
#include "core/format/packed_date.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

namespace korvel {

// Dates in the calendar's formats; empty for a date that does not exist.
QString LongDateText(const PackedDate& date);
// Month and day as a date of the year 2000, so 29 February shows (every-year holidays).
QString DayMonthText(const PackedDate& date);
QString ShortDateText(const PackedDate& date);
// Hours and minutes in the locale's time format; empty for an impossible time.
QString TimeText(int hour, int minute);

// "h:mm:ss", hours not folded into days.
QString DurationText(int64_t seconds);
// "m:ss".
QString RingTimeText(int64_t seconds);

// Line numbers: -1 (also as 0xFFFFFFFF) is no number and gives an empty text.
// Extension forms 0..4: "%d", "%02d" .. "%05d"; trunk forms 0..5: "%d" .. "%06d";
// any other index writes "%d".
QString ExtensionText(int64_t number, int formatIndex);
QString TrunkText(int64_t number, int formatIndex);

enum NumberKind {
    kNumberPlain = 0,
    kNumberExtension = 1,
    kNumberTrunk = 2
};
QString NumberText(int64_t number, int kind, int extIndex, int trunkIndex);

// File kinds of the file dialogs.
enum FileKind {
    kFileAll = 0,
    kFileText = 1,
    kFileCsv = 2,
    kFileCalls = 3,
    kFileLanguage = 4,
    kFileWebPage = 5,
    kFilePdf = 6,
};

// The kind's extension with its dot (".kvl"); empty for all files and unknown kinds.
QString FileKindExtension(int kind);

// Qt file-dialog filter: "Call database files (*.kvl);;All files (*)" in the order given;
// unknown kinds are left out.
QString FileDialogFilter(std::initializer_list<int> kinds);

}  // namespace korvel
