/*
 * Checks the chart elements of report templates, which generation turns into SVG pictures written
 * beside the report. SetUp writes settings with three users, one carrier with a local rate and one
 * trunk to korvel.dat and loads them into a workspace. It then opens a call file of four calls.
 * Run writes a template as t.xml in the Reports folder, generates the report over a period
 * covering every call, and returns either the report text or "#" followed by the result code.
 * result_ keeps the last result, including the chart paths. ChartTexts reads a picture back as
 * label=value pairs so it can be compared with the report's own text.
 */
#include "core/reports/report_exception.h"
#include "core/reports/report_generator.h"

#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/resources/string_ids.h"
#include "core/settings/ud_builder.h"
#include "core/workspace/workspace.h"
#include "support/call_file_writer.h"
#include "support/print_qstring.h"
#include "support/recording_notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace korvel {
namespace {

using test::MakeFileCall;

PackedDateTime At(uint8_t day, uint8_t hour)
{
    // Minute is 0. Year and month are fixed, so every test call lies inside the one period that
    // Run asks for.
    return PackedDateTime{PackedDate{2024, 3, day}, hour, 0};
}

// The label and value texts of a chart picture, "label=value" in drawing order.
QStringList ChartTexts(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened is reported as a failure, and the result is then an empty list.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(f.readAll());
    QStringList labels, values;
    while (!xml.atEnd()) {
        // Only starting text elements are read. readElementText consumes an element through its
        // end tag, so the loop carries on after it.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"text")
            continue;
        const QString cls = xml.attributes().value(QStringLiteral("class")).toString();
        if (cls == u"label")
            labels << xml.readElementText();
        else if (cls == u"value")
            values << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError());
    // Labels and values are paired by position. values.value(i) gives an empty string past the end
    // instead of reading out of range.
    EXPECT_EQ(labels.size(), values.size());
    QStringList pairs;
    for (qsizetype i = 0; i < labels.size(); ++i)
        pairs << labels[i] + u'=' + values.value(i);
    return pairs;
}

// Sales has Ann and Dan (who makes no calls), R&D <Lab> has Bob; extension 103 is nobody's.
class ReportChartElementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Reports folder must exist before Run writes templates into it.
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Reports")));
        test::UDBuilder b;
        b.Carrier(0, "Telco")
            .User(100, "", "Ann", "Sales")
            .User(101, "", "Bob", "R&D <Lab>")
            .User(102, "", "Dan", "Sales")
            .Trunk(1, 0, "Main")
            .Prefix(0, "", 0);
        // A local rate of MakeRate(0.10, 60) gives the calls a cost, which the department chart
        // shows.
        b.Data().carriers[0].localRate = test::MakeRate(0.10, 60);
        // The assert treats a return of 0 as success. The file must exist before LoadSettings
        // reads it.
        ASSERT_EQ(0, b.Build().Exchange(true, dir_.filePath(QStringLiteral("korvel.dat"))));
        ws_.LoadState();
        ASSERT_TRUE(ws_.LoadSettings());
        // Ann makes two calls at hour 9 on day 1, Bob one at hour 10, and extension 103 one at
        // hour 9 on day 3. Dan makes none. The tests' numbers come from this: hour 09 has 3 calls
        // and hour 10 has 1. Durations 120+60+600+60 make 840 s, which is 0:14:00.
        const std::vector<CallFileRecord> calls = {
            MakeFileCall("5551", 100, 1, At(1, 9), 120),
            MakeFileCall("5552", 100, 1, At(1, 9), 60),
            MakeFileCall("5553", 101, 1, At(2, 10), 600),
            MakeFileCall("5554", 103, 1, At(3, 9), 60),
        };
        const QString path = dir_.filePath(QStringLiteral("2024_03.kvl"));
        ASSERT_TRUE(test::WriteCallFile(path, calls));
        ASSERT_TRUE(ws_.OpenCallFiles({path}));
    }

    // The report's text, or "#code".
    QString Run(const QString& templateText)
    {
        // The file name t.xml must match templateName "t" set below.
        QFile f(Folder() + QStringLiteral("/t.xml"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(templateText.toUtf8());
        f.close();
        ReportRequest r;
        r.settings.templateName = QStringLiteral("t");
        // The period runs from hour 0 of day 1 to hour 23 of day 31, covering all four calls.
        r.period = FilterPeriod{At(1, 0), At(31, 23)};
        r.reportsFolder = Folder();
        // "out" names the report and prefixes its pictures, as in out_chart1.svg.
        r.outputName = QStringLiteral("out");
        result_ = GenerateReport(ws_, r);
        // Any other code returns early as text, so tests compare failures as strings such as "#9".
        if (result_.code != kReportWritten)
            return QStringLiteral("#%1").arg(result_.code);
        QFile out(result_.path);
        EXPECT_TRUE(out.open(QIODevice::ReadOnly));
        return QString::fromUtf8(out.readAll());
    }

    QString Folder() const { return dir_.filePath(QStringLiteral("Reports")); }
    QStringList Pictures() const
    {
        return QDir(Folder()).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir dir_;
    // Members are built in declaration order. dir_ must come first for profile_ and ws_ to use its
    // path, and ws_ takes references to the three members declared before it.
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    test::RecordingNotifier notifier_;
    NullProgress progress_;
    Workspace ws_{profile_, dir_.path(), notifier_, progress_};
    ReportResult result_;
};

TEST_F(ReportChartElementTest, AChartShowsTheGroupsTheReportShowsWithItsTexts)
{
    // The chart stands after the department groups: one point per department shown.
    const QString report = Run(QStringLiteral(
        R"(<report><group field="department" notempty="1"><var field="department"/><text>=</text>)"
        R"(<var field="cost"/><text>|</text><record></record></group>)"
        R"(<text>[</text><chart type="bar" value="cost" title="By dept"/><text>]</text>)"
        R"(<group field="employee" notempty="1"><record></record></group></report>)"));
    // Exactly one picture is written, named after the output and the chart's number.
    ASSERT_EQ(QStringList{QStringLiteral("out_chart1.svg")}, Pictures());
    ASSERT_EQ(1, result_.chartPaths.size());
    EXPECT_EQ(Folder() + QStringLiteral("/out_chart1.svg"), result_.chartPaths[0]);
    // The picture is in the chart's place; names are escaped in the report and plain in the
    // picture.
    static const QRegularExpression shape(
        QStringLiteral("^(.*)\\[<img src=\"out_chart1\\.svg\" width=\"480\" height=\"240\" "
                       "alt=\"By dept\">\\]$"));
    // The employee groups after the chart print nothing, so the report must end right after the
    // closing bracket. Everything before the bracket is captured.
    const QRegularExpressionMatch m = shape.match(report);
    ASSERT_TRUE(m.hasMatch()) << report.toStdString();
    // Each department prints "name=cost|". SkipEmptyParts drops the empty piece after the last
    // bar.
    QStringList table = m.captured(1).split(u'|', Qt::SkipEmptyParts);
    // Undoing the three entity escapes lets the report's names be compared with the plain labels
    // in the picture.
    table.replaceInStrings(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replaceInStrings(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replaceInStrings(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The call from extension 103 belongs to no department. With notempty set, only Sales and "R&D
    // <Lab>" remain.
    ASSERT_EQ(2, table.size()) << report.toStdString();
    EXPECT_EQ(table, ChartTexts(result_.chartPaths[0]));
    EXPECT_TRUE(table[0].startsWith(QStringLiteral("R&D <Lab>=")));
}

TEST_F(ReportChartElementTest, ValueLabelAndKindFollowTheAttributes)
{
    // Each case is a template, the points its chart must show in drawing order, and the class
    // attribute its shapes must carry.
    struct Case {
        const char* text;
        QStringList points;  // label=value
        const char* shape;   // class of the drawn shapes
    };
    const std::vector<Case> cases = {
        // Hours are named by the hour; hours the threshold hides are not drawn either.
        {R"(<report><group field="time" min_total="1"><record></record></group>)"
         R"(<chart value="total"/></report>)",
         {"09=3", "10=1"},
         "bar"},
        {R"(<report><group><record></record></group>)"
         R"(<chart type="PIE" value="duration" label="index"/></report>)",
         {"1=0:14:00"},
         "slice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString report = Run(QLatin1StringView(c.text));
        // The groups in both templates print nothing, so the chart's img tag opens the report.
        ASSERT_TRUE(report.startsWith(QStringLiteral("<img"))) << report.toStdString();
        ASSERT_EQ(1, result_.chartPaths.size());
        EXPECT_EQ(c.points, ChartTexts(result_.chartPaths[0]));
        QFile svg(result_.chartPaths[0]);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        // The shape class is searched for as raw bytes in the picture.
        EXPECT_TRUE(svg.readAll().contains(QByteArray("class=\"") + c.shape + '"'));
    }
}

TEST_F(ReportChartElementTest, ARepeatedChartDrawsOnePicturePerGroup)
{
    // The chart sits inside the department group, so it is drawn once for each department shown.
    // The employee group inside gives each chart its points.
    const QString report = Run(QStringLiteral(
        R"(<report><group field="department" notempty="1"><group field="employee" notempty="1">)"
        R"(<record></record></group><chart value="total"/></group></report>)"));
    EXPECT_EQ(QStringLiteral(R"(<img src="out_chart1.svg" width="480" height="240" alt="">)"
                             R"(<img src="out_chart2.svg" width="480" height="240" alt="">)"),
              report);
    // value(0) and value(1) give an empty path instead of going out of range when fewer charts
    // were drawn. ChartTexts then fails on opening it.
    EXPECT_EQ(QStringList{QStringLiteral("Bob=1")}, ChartTexts(result_.chartPaths.value(0)));
    EXPECT_EQ(QStringList{QStringLiteral("Ann=2")}, ChartTexts(result_.chartPaths.value(1)));
}

TEST_F(ReportChartElementTest, ChartsItCannotDrawAreTemplateErrors)
{
    // Every template below must fail with code 9 and one kStrTemplateBadChart message. The cases
    // are an unknown type, an unusable value, an unknown label, an unknown attribute, an unquoted
    // attribute value, a chart after only a record, a chart alone, and a chart inside a record.
    const char* const cases[] = {
        R"(<report><group field="time"></group><chart type="line"/></report>)",
        R"(<report><group field="time"></group><chart value="number"/></report>)",
        R"(<report><group field="time"></group><chart label="nosuch"/></report>)",
        R"(<report><group field="time"></group><chart colour="red"/></report>)",
        R"(<report><group field="time"></group><chart type=bar/></report>)",
        R"(<report><record></record><chart/></report>)",
        R"(<report><chart/></report>)",
        R"(<report><group field="time"><record><chart/></record></group></report>)",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Messages are cleared so that the count of one applies to this case only.
        notifier_.messages.clear();
        EXPECT_EQ(QStringLiteral("#9"), Run(QLatin1StringView(text)));
        ASSERT_EQ(1u, notifier_.messages.size());
        EXPECT_EQ(kStrTemplateBadChart, notifier_.messages[0].id);
        // The message's first argument quotes the offending tag.
        EXPECT_TRUE(notifier_.messages[0].args.value(0).startsWith(QStringLiteral("<chart")));
        // A rejected template leaves neither a report nor pictures behind.
        EXPECT_TRUE(QDir(Folder()).entryList({QStringLiteral("out*")}, QDir::Files).isEmpty());
    }
    // An unclosed chart is an unclosed tag like any other.
    EXPECT_EQ(QStringLiteral("#1"),
              Run(QStringLiteral(R"(<report><group field="time"></group><chart ></report>)")));
}

TEST_F(ReportChartElementTest, AReportThatCannotBeWrittenLeavesNoPictures)
{
    // A folder named out.htm stands where the report would go, so the report cannot be written.
    ASSERT_TRUE(QDir(Folder()).mkpath(QStringLiteral("out.htm")));
    EXPECT_EQ(QStringLiteral("#8"),
              Run(QStringLiteral(R"(<report><group field="time"></group><chart/></report>)")));
    // The report failed after its chart was known, and no picture may stay behind.
    EXPECT_TRUE(Pictures().isEmpty());
    // The folder is removed so the second half starts clean.
    ASSERT_TRUE(QDir(Folder()).rmdir(QStringLiteral("out.htm")));
    // A picture that cannot be written stops the report before it is written.
    ASSERT_TRUE(QDir(Folder()).mkpath(QStringLiteral("out_chart1.svg")));
    EXPECT_EQ(QStringLiteral("#8"),
              Run(QStringLiteral(R"(<report><group field="time"></group><chart/></report>)")));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/out.htm")));
    ASSERT_FALSE(notifier_.messages.empty());
    // The last message names the save failure.
    EXPECT_EQ(kStrErrorSavingFile, notifier_.messages.back().id);
}

}  // namespace
}  // namespace korvel
