/*
 * Builds and recognises the names of call files. The collector's monthly and daily names are a
 * zero-padded year, month and day joined by underscores, and any path with the call suffix counts
 * as a call file.
 */
#include "core/calls/call_file_names.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace korvel {

QString MonthlyCallFileName(int year, int month)
{
    return QStringLiteral("%1_%2.%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kCallFileSuffix));
}

QString DailyCallFileName(int year, int month, int day)
{
    return QStringLiteral("%1_%2_%3.%4")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kCallFileSuffix));
}

bool IsCollectorCallFileName(const QString& fileName)
{
    // Built once on first use; the optional day group lets both collector forms match, while the ^
    // anchor rejects names that include a folder.
    static const QRegularExpression collectorName(
        QStringLiteral("^\\d{4}_\\d{2}(_\\d{2})?\\.%1$").arg(QLatin1String(kCallFileSuffix)),
        QRegularExpression::CaseInsensitiveOption);
    return collectorName.match(fileName).hasMatch();
}

bool HasCallFileSuffix(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String(kCallFileSuffix), Qt::CaseInsensitive) ==
           0;
}

}  // namespace korvel
