/*
 * Drives RunReport against a real workspace set up in a temporary folder: settings written by a
 * builder, a call file with four calls, and a one-line template in the Reports folder.
 * ScriptedSteps stands in for the report dialog and the preview, recording what each was given and
 * answering as the test sets. This lets the tests check what reaches the profile, the filter and
 * the notifier, and which report and chart files are left behind.
 */
#include "core/reports/report_run.h"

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
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

// Records what the person was asked; the dialog answers with edit(), the preview with keep.
class ScriptedSteps final : public ReportSteps {
public:
    // Counts each showing and records its arguments. When accept is false it returns false and
    // leaves settings and period untouched, as a cancelled dialog would; otherwise it picks the
    // first template, a summary report and chosenPeriod.
    bool EditReport(const QStringList& templates, bool quick, ReportSettings& settings,
                    FilterPeriod& period) override
    {
        ++dialogs;
        shownTemplates = templates;
        dialogQuick = quick;
        if (!accept)
            return false;
        settings.templateName = templates.value(0);
        settings.type = kReportSummary;
        period = chosenPeriod;
        return true;
    }
    // Records whether the file was on disk when the preview got it; returning keep tells the run
    // whether the report is to stay after the preview.
    bool PreviewReport(const QString& path) override
    {
        previewed = path;
        existedInPreview = QFileInfo::exists(path);
        return keep;
    }

    bool accept = true;
    bool keep = false;
    FilterPeriod chosenPeriod{};
    int dialogs = 0;
    bool dialogQuick = false;
    QStringList shownTemplates;
    QString previewed;
    bool existedInPreview = false;
};

class ReportRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Reports folder must exist before WriteTemplate below can create t.xml in it.
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Reports")));
        test::UDBuilder b;
        b.Carrier(0, "Telco").User(100, "", "Ann", "Sales").Trunk(1, 0, "Main").Prefix(0, "", 0);
        // The settings file is written first and must succeed (0), so that LoadSettings has
        // something to read; the call file is then written before it is opened.
        ASSERT_EQ(0, b.Build().Exchange(true, dir_.filePath(QStringLiteral("korvel.dat"))));
        ws_.LoadState();
        ASSERT_TRUE(ws_.LoadSettings());
        const QString calls = dir_.filePath(QStringLiteral("2024_03.kvl"));
        ASSERT_TRUE(test::WriteCallFile(calls, test::MakeFileCalls(4)));
        ASSERT_TRUE(ws_.OpenCallFiles({calls}));
        // The default template writes only the total, so a run produces a small .htm report.
        WriteTemplate(R"(<report type="htm"><var field="total"/></report>)");
    }

    void WriteTemplate(const QByteArray& text)
    {
        QFile f(Folder() + QStringLiteral("/t.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QString Folder() const { return dir_.filePath(QStringLiteral("Reports")); }
    // Only .htm files in Reports count; tests expect none after a report that was not kept or not
    // made.
    QStringList Outputs() const
    {
        return QDir(Folder()).entryList({QStringLiteral("*.htm")}, QDir::Files);
    }

    ReportRunResult Run(const ReportRunChoice& choice)
    {
        return RunReport(ws_, steps_, choice, {}, Folder());
    }

    // Member order matters: profile_ takes its path from dir_, and ws_ is built from profile_,
    // notifier_ and progress_, so each of these must be declared before ws_.
    QTemporaryDir dir_;
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    test::RecordingNotifier notifier_;
    NullProgress progress_;
    Workspace ws_{profile_, dir_.path(), notifier_, progress_};
    ScriptedSteps steps_;
};

// What the tests show of the three choices: kReports opens the dialog in normal mode and previews,
// kQuickReport uses stored quick settings with no dialog, and kEditQuickReport opens the dialog in
// quick mode and only stores.
constexpr ReportRunChoice kReports{true, true, true, false};
constexpr ReportRunChoice kQuickReport{false, true, true, true};
constexpr ReportRunChoice kEditQuickReport{true, false, false, true};

// The dialog is offered the template name t without its .xml. The report exists while it is
// previewed and is removed once it is not kept. The accepted choice is stored under
// Report/Template, and the workspace filter takes the chosen period (start 8:30, end on day 3).
TEST_F(ReportRunTest, ReportsStoresTheChoiceAndTheFilterPeriodFollowsIt)
{
    steps_.chosenPeriod = FilterPeriod{{{2024, 3, 2}, 8, 30}, {{2024, 3, 3}, 17, 0}};
    const ReportRunResult r = Run(kReports);
    EXPECT_EQ(1, steps_.dialogs);
    EXPECT_FALSE(steps_.dialogQuick);
    EXPECT_EQ(QStringList{QStringLiteral("t")}, steps_.shownTemplates);
    EXPECT_TRUE(r.attempted);
    EXPECT_EQ(kReportWritten, r.report.code);
    EXPECT_TRUE(steps_.existedInPreview);
    EXPECT_EQ(r.report.path, steps_.previewed);
    EXPECT_FALSE(r.kept);
    EXPECT_TRUE(Outputs().isEmpty());
    EXPECT_EQ(QStringLiteral("t"),
              profile_.GetString(QStringLiteral("Report"), QStringLiteral("Template"), QString()));
    EXPECT_EQ(8, ws_.Filter().Period().start.hour);
    EXPECT_EQ(3, ws_.Filter().Period().end.date.day);
}

TEST_F(ReportRunTest, OpenedElsewhereTheFileStays)
{
    steps_.keep = true;
    const ReportRunResult r = Run(kReports);
    EXPECT_TRUE(r.kept);
    EXPECT_TRUE(QFileInfo::exists(r.report.path));
}

// A refused dialog means nothing is attempted or previewed, and no template key appears in the
// profile.
TEST_F(ReportRunTest, CancelStoresAndMakesNothing)
{
    steps_.accept = false;
    const ReportRunResult r = Run(kReports);
    EXPECT_FALSE(r.attempted);
    EXPECT_TRUE(steps_.previewed.isEmpty());
    EXPECT_FALSE(profile_.HasKey(QStringLiteral("Report"), QStringLiteral("Template")));
}

// The quick dialog's choice is stored only as quick settings; the Report/Template key stays absent
// and no report is written.
TEST_F(ReportRunTest, EditQuickReportOnlyStores)
{
    const ReportRunResult r = Run(kEditQuickReport);
    EXPECT_TRUE(steps_.dialogQuick);
    EXPECT_FALSE(r.attempted);
    EXPECT_TRUE(steps_.previewed.isEmpty());
    EXPECT_EQ(QStringLiteral("t"), LoadReportSettings(profile_, true).templateName);
    EXPECT_FALSE(profile_.HasKey(QStringLiteral("Report"), QStringLiteral("Template")));
    EXPECT_TRUE(Outputs().isEmpty());
}

TEST_F(ReportRunTest, QuickReportUsesTheStoredQuickSettingsWithoutTheDialog)
{
    // Until a quick template is stored, a quick run has nothing to run.
    EXPECT_FALSE(Run(kQuickReport).attempted) << "no quick template stored yet";
    ReportSettings quick;
    quick.templateName = QStringLiteral("t");
    SaveReportSettings(profile_, true, quick);
    const ReportRunResult r = Run(kQuickReport);
    EXPECT_EQ(0, steps_.dialogs);
    EXPECT_EQ(kReportWritten, r.report.code);
    EXPECT_EQ(4, r.report.calls);
    EXPECT_EQ(r.report.path, steps_.previewed);
}

// A report too big to show asks first; declined, it is deleted unseen.
TEST_F(ReportRunTest, ALargeReportIsShownOnlyWhenTheUserAgrees)
{
    // The template's literal text alone is kLargeReportChars characters, which is enough to
    // trigger the size question.
    QByteArray big = R"(<report type="htm"><text>)";
    big += QByteArray(kLargeReportChars, 'x');
    big += "</text></report>";
    WriteTemplate(big);
    // Either answer asks kStrReportTooBig exactly once and leaves no file, because preview keeps
    // nothing here; only agreeing reaches the preview.
    for (const bool agree : {false, true}) {
        notifier_.questions.clear();
        notifier_.answer = agree;
        steps_.previewed.clear();
        const ReportRunResult r = Run(kReports);
        EXPECT_EQ(std::vector<int>{kStrReportTooBig}, notifier_.questions) << agree;
        EXPECT_EQ(agree, !steps_.previewed.isEmpty()) << agree;
        EXPECT_FALSE(QFileInfo::exists(r.report.path)) << agree;
    }
}

TEST_F(ReportRunTest, NoTemplatesTellsTheFolderOnlyWhenTheDialogWouldShow)
{
    // Without t.xml, the quick run stays silent, while the dialog run reports the folder in native
    // form and never opens the dialog.
    QFile::remove(Folder() + QStringLiteral("/t.xml"));
    Run(kQuickReport);
    EXPECT_TRUE(notifier_.messages.empty());
    Run(kReports);
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrNoReportTemplates, notifier_.messages[0].id);
    EXPECT_EQ(QStringList{QDir::toNativeSeparators(Folder())}, notifier_.messages[0].args);
    EXPECT_EQ(0, steps_.dialogs);
}

TEST_F(ReportRunTest, AReportsChartPicturesLiveAsLongAsItsFile)
{
    WriteTemplate(R"(<report type="htm"><group field="department"><record></record></group>)"
                  R"(<chart/></report>)");
    // Each run makes one chart picture, and it exists exactly when the report file does: both
    // kept, or both removed.
    for (const bool keep : {false, true}) {
        steps_.keep = keep;
        const ReportRunResult r = Run(kReports);
        ASSERT_EQ(1, r.report.chartPaths.size()) << keep;
        EXPECT_EQ(keep, QFileInfo::exists(r.report.path)) << keep;
        EXPECT_EQ(keep, QFileInfo::exists(r.report.chartPaths[0])) << keep;
    }
}

}  // namespace
}  // namespace korvel
