#include "core/reports/report_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvel {

bool TemplateNameStaysInFolder(const QString& name)
{
    // The extension is appended to the name as written, so ".." + ".xml" is a file name.
    const QString relative = QDir::fromNativeSeparators(name) + QStringLiteral(".xml");
    if (QDir::isAbsolutePath(relative))
        return false;
    const QString clean = QDir::cleanPath(relative);
    return clean != QStringLiteral("..") && !clean.startsWith(QStringLiteral("../"));
}

bool ReportCanReplace(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

void RemoveReportCharts(const QStringList& paths)
{
    for (const QString& path : paths)
        QFile::remove(path);
}

}  // namespace korvel
