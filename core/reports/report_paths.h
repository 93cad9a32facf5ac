#pragma once
// Where a report may read its template and write its output: templates only from inside the
// Reports folder, output anywhere except over something that is not a plain file.
#include <QString>
#include <QStringList>

namespace korvel {

// True when the template name (without ".xml"), taken relative to the Reports folder, stays
// inside it: not absolute and no ".." that climbs out ("sub/t" and "a/../t" stay inside).
bool TemplateNameStaysInFolder(const QString& name);

// False when path names something that exists but is not a regular file (a folder, a FIFO, a
// device, or a link to one): writing the report would replace it or block on it.
bool ReportCanReplace(const QString& path);

// Deletes the chart pictures of a report that is gone or was never whole.
void RemoveReportCharts(const QStringList& paths);

}  // namespace korvel
