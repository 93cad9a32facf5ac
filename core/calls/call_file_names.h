#pragma once
// Names of call database files: the collector starts one a month ("2024_03.kvl") or one a day
// ("2024_03_15.kvl"); any file with the extension opens as a call file.
#include <QString>

namespace korvel {

// The extension without its dot; compared without regard to case.
inline constexpr char kCallFileSuffix[] = "kvl";

// "YYYY_MM.kvl" and "YYYY_MM_DD.kvl", without a folder.
QString MonthlyCallFileName(int year, int month);
QString DailyCallFileName(int year, int month, int day);

// True for a bare file name of either form the collector writes, letters in any case.
bool IsCollectorCallFileName(const QString& fileName);

// True when the path's file name ends in ".kvl", letters in any case.
bool HasCallFileSuffix(const QString& path);

}  // namespace korvel
