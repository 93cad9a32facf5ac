#pragma once
// What poppler's tools read from a PDF file: the page count, each page's text, and the words
// with their boxes, so a test checks a printed file as a reader would see it.
#include "support/run_program.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace korvel::test {

struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the top left
};

struct PdfPage {
    double width = 0, height = 0;  // points
    std::vector<PdfWord> words;
    QString Text() const
    {
        QStringList all;
        for (const PdfWord& w : words)
            all << w.text;
        return all.join(u' ');
    }
};

// Every page with its words; empty when the file is no PDF that pdftotext reads.
inline std::vector<PdfPage> ReadPdfPages(const QString& path)
{
    const RunResult run = RunProgram(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-bbox"), path, QStringLiteral("-")},
                                     QProcessEnvironment::systemEnvironment());
    std::vector<PdfPage> pages;
    if (run.exitCode != 0)
        return pages;
    static const QRegularExpression page(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">(.*)</word>"));
    for (const QString& line : run.out.split(u'\n')) {
        if (const QRegularExpressionMatch m = page.match(line); m.hasMatch()) {
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (const QRegularExpressionMatch w = word.match(line);
                   w.hasMatch() && !pages.empty()) {
            pages.back().words.push_back({w.captured(5), w.captured(1).toDouble(),
                                          w.captured(2).toDouble(), w.captured(3).toDouble(),
                                          w.captured(4).toDouble()});
        }
    }
    return pages;
}

}  // namespace korvel::test
