/*
 * Checks CopyReport, which copies a saved report to a new path and brings along the chart pictures
 * it references, renamed after the copy. SetUp writes "r 1.htm", whose references spell the space
 * as %20, and two of its pictures. The copy must rewrite only references of the form
 * name_chartN.svg, leave near misses untouched and leave the source unchanged. A missing picture
 * or a size limit below the report's size makes it fail without creating the target.
 */
#include "core/reports/report_copy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Succeeds only when every byte is written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    // A missing file reads as "<missing>" so that a comparison fails with readable text.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class ReportCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("out")));
        ASSERT_TRUE(Write(From(), kReport));
        ASSERT_TRUE(Write(dir_.filePath(QStringLiteral("r 1_chart1.svg")), "<svg>1</svg>"));
        ASSERT_TRUE(Write(dir_.filePath(QStringLiteral("r 1_chart12.svg")), "<svg>12</svg>"));
    }

    QString From() const { return dir_.filePath(QStringLiteral("r 1.htm")); }

    // The middle paragraph holds near misses that must stay as they are: a chart with no number
    // and a png picture. The two img references name the pictures written in SetUp.
    static constexpr char kReport[] = R"(<p><img src="r%201_chart1.svg" width="5"></p>)"
                                      R"(<p>src="r%201_chart.svg" src="r%201_chart2.png"</p>)"
                                      R"(<img src="r%201_chart12.svg">)";
    QTemporaryDir dir_;
};

TEST_F(ReportCopyTest, TheCopyTakesItsChartsAlongUnderItsOwnName)
{
    const QString to = dir_.filePath(QStringLiteral("out/Monthly.htm"));
    // The limit of 1 << 20 bytes, 1 MiB, is far above the report's size.
    ASSERT_TRUE(CopyReport(From(), to, 1 << 20));
    EXPECT_EQ(QByteArray(R"(<p><img src="Monthly_chart1.svg" width="5"></p>)"
                         R"(<p>src="r%201_chart.svg" src="r%201_chart2.png"</p>)"
                         R"(<img src="Monthly_chart12.svg">)"),
              Read(to));
    EXPECT_EQ("<svg>1</svg>", Read(dir_.filePath(QStringLiteral("out/Monthly_chart1.svg"))));
    EXPECT_EQ("<svg>12</svg>", Read(dir_.filePath(QStringLiteral("out/Monthly_chart12.svg"))));
    // The original keeps its own.
    EXPECT_EQ(QByteArray(kReport), Read(From()));
}

TEST_F(ReportCopyTest, NothingIsSavedAsAReportWithoutItsPictures)
{
    ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("r 1_chart12.svg"))));
    const QString to = dir_.filePath(QStringLiteral("out/copy.htm"));
    // Without chart12 the copy fails and the target report does not exist.
    EXPECT_FALSE(CopyReport(From(), to, 1 << 20));
    EXPECT_FALSE(QFile::exists(to));
    // Too large a report is not read at all.
    EXPECT_FALSE(CopyReport(From(), to, 10));
    EXPECT_FALSE(QFile::exists(to));
}

}  // namespace
}  // namespace korvel
