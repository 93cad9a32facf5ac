/*
 * Copies a written report together with the chart SVGs it refers to. It scans the report's bytes
 * for src="<old base>_chartN.svg" and copies each matching picture from beside the source to
 * beside the target. The copied text is assembled from the unchanged stretches between matches
 * plus the rewritten references. Any failed read or save returns false, and pictures saved before
 * the failure stay.
 */
#include "core/reports/report_copy.h"

#include "core/platform/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace korvel {
namespace {

// Pictures are small; anything larger is not one of ours.
constexpr qint64 kMaxChartBytes = 64 << 20;

bool ReadAtMost(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    QFile file(path);
    // The size is checked before reading, so an oversized file is never loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return false;
    bytes = file.readAll();
    return file.error() == QFile::NoError;
}

}  // namespace

bool CopyReport(const QString& from, const QString& to, qint64 maxBytes)
{
    QByteArray report;
    if (!ReadAtMost(from, maxBytes, report))
        return false;
    const QFileInfo source(from);
    const QFileInfo target(to);
    // Encoded as ChartImageTag wrote it, so the search matches the written bytes.
    const QByteArray oldBase = QUrl::toPercentEncoding(source.completeBaseName());
    const QByteArray newBase = QUrl::toPercentEncoding(target.completeBaseName());
    const QByteArray prefix = "src=\"" + oldBase + "_chart";
    QByteArray copy;
    qsizetype done = 0;
    for (qsizetype at = report.indexOf(prefix); at >= 0; at = report.indexOf(prefix, at + 1)) {
        qsizetype end = at + prefix.size();
        while (end < report.size() && report[end] >= '0' && report[end] <= '9')
            ++end;
        const QByteArray number = report.mid(at + prefix.size(), end - at - prefix.size());
        // Without digits and a closing .svg" the match is not a chart reference, and its text is
        // copied unchanged.
        if (number.isEmpty() || !report.mid(end).startsWith(".svg\""))
            continue;
        const QString suffix =
            QStringLiteral("_chart") + QString::fromLatin1(number) + QStringLiteral(".svg");
        QByteArray svg;
        if (!ReadAtMost(source.dir().filePath(source.completeBaseName() + suffix), kMaxChartBytes,
                        svg) ||
            !SaveFileAtomically(target.dir().filePath(target.completeBaseName() + suffix), svg))
            return false;
        copy += report.mid(done, at - done);
        copy += "src=\"" + newBase + "_chart" + number + ".svg\"";
        // Skips the five bytes of .svg", which the rewrite already wrote; src="q_chart12.svg"
        // becomes src="r_chart12.svg" for a copy named r.
        done = end + 5;
    }
    copy += report.mid(done);
    return SaveFileAtomically(to, copy);
}

}  // namespace korvel
