/*
 * Tests the report dialog and the main frame's report commands. GuiReports builds on GuiTest:
 * SetUp adds a Reports folder holding two identical templates, "calls" and "totals". Dialog builds
 * a ReportDialog over the frame's user data, preferences and filter period, with the template list
 * in that order. Command tests load a call file and script the modal dialog and the preview form
 * with ModalScript. After running a command they check the profile, the .htm files left in Reports
 * and the notifier's messages.
 */
#include "core/platform/profile.h"
#include "core/reports/report_settings.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "support/print_qstring.h"
#include "ui/reports/report_dialog.h"
#include "ui/reports/report_form.h"
#include "ui/widgets/control_id.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimeEdit>

namespace korvel {
namespace {

// The report's total, then its detail text.
const char kTemplate[] = R"(<report type="htm"><text>T=</text><var field="total"/>)"
                         R"(<text>;</text><var field="report_detail"/></report>)";

class GuiReports : public test::GuiTest {
protected:
    void SetUp() override
    {
        // Runs the base setup first because dir_ and the frame used below are prepared there.
        test::GuiTest::SetUp();
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Reports")));
        WriteTemplate("calls");
        WriteTemplate("totals");
    }

    void WriteTemplate(const char* name)
    {
        // Each template is stored as Reports/<name>.xml.
        QFile f(ReportsDir() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kTemplate);
    }

    QString ReportsDir() const { return dir_.filePath(QStringLiteral("Reports")); }
    QStringList Outputs() const
    {
        // Counts only .htm files, so the .xml templates never show up as outputs.
        return QDir(ReportsDir()).entryList({QStringLiteral("*.htm")}, QDir::Files);
    }

    CMainFrame& FrameWithCalls()
    {
        CMainFrame& f = Frame();
        // Loads one file of six calls so the report commands have calls to report on.
        EXPECT_TRUE(f.OpenFiles({CallFile("2024_03.kvl", test::MakeFileCalls(6))}));
        return f;
    }

    std::unique_ptr<ReportDialog> Dialog(const ReportSettings& settings, bool quick)
    {
        CMainFrame& f = Frame();
        // The template list passed in is "calls" then "totals", so the last template is "totals".
        return std::make_unique<ReportDialog>(f.Work().UserData(), f.Work().Prefs(),
                                              QStringList{"calls", "totals"}, quick, settings,
                                              f.Work().Filter().Period());
    }
};

template <class W>
W* Control(const QWidget* root, int id)
{
    // Finds a control of type W by id; a missing one is reported with its id and null is returned.
    W* w = FindControl<W>(root, id);
    EXPECT_NE(nullptr, w) << id;
    return w;
}

// The detail box of each type: only that one is enabled, after loading and after a click.
TEST_F(GuiReports, EachTypeEnablesOnlyItsOwnBox)
{
    const int boxes[] = {kCtlEmployeeField,    kCtlDepartmentField, kCtlReportTrunk,
                         kCtlExtensionField,   kCtlAccCodeField,    kCtlContactField,
                         kCtlReportTrunkGroup, kCtlProjectField};
    // The box each report type enables, indexed by type; type 0 and the last type have none, so
    // all eight boxes must be disabled for them.
    const int ownBox[kReportTypeCount] = {0,
                                          kCtlEmployeeField,
                                          kCtlDepartmentField,
                                          kCtlReportTrunk,
                                          kCtlExtensionField,
                                          kCtlAccCodeField,
                                          kCtlContactField,
                                          kCtlReportTrunkGroup,
                                          kCtlProjectField,
                                          0};
    for (int type = 0; type < kReportTypeCount; ++type) {
        ReportSettings stored;
        stored.type = type;
        // The same type is reached two ways: loaded from stored settings, or by clicking its radio
        // button on a default dialog.
        auto loaded = Dialog(stored, false);
        auto clicked = Dialog(ReportSettings{}, false);
        Control<QRadioButton>(clicked.get(), kCtlReportTypeFirst + type)->click();
        for (ReportDialog* d : {loaded.get(), clicked.get()}) {
            EXPECT_TRUE(Control<QRadioButton>(d, kCtlReportTypeFirst + type)->isChecked());
            for (const int box : boxes)
                EXPECT_EQ(box == ownBox[type], Control<QComboBox>(d, box)->isEnabled())
                    << "type " << type << " box " << box;
        }
    }
}

TEST_F(GuiReports, QuickModeDisablesThePeriod)
{
    for (const bool quick : {false, true}) {
        // Quick mode disables the four date and time boxes, while the template choice stays
        // enabled in both modes.
        auto d = Dialog(ReportSettings{}, quick);
        for (const int id : {kCtlFromDate, kCtlToDate})
            EXPECT_EQ(!quick, Control<QDateEdit>(d.get(), id)->isEnabled()) << id;
        for (const int id : {kCtlFromTime, kCtlToTime})
            EXPECT_EQ(!quick, Control<QTimeEdit>(d.get(), id)->isEnabled()) << id;
        EXPECT_TRUE(Control<QComboBox>(d.get(), kCtlReportTemplate)->isEnabled());
    }
}

// Ann works in Sales, Bob in Support: choosing one sets the department, and OK stores both.
TEST_F(GuiReports, ChoosingAnEmployeeChoosesItsDepartment)
{
    ReportSettings stored;
    stored.type = kReportEmployee;
    stored.user = QStringLiteral("Ann");
    stored.group = QStringLiteral("Sales");
    auto d = Dialog(stored, false);
    auto* employee = Control<QComboBox>(d.get(), kCtlEmployeeField);
    auto* department = Control<QComboBox>(d.get(), kCtlDepartmentField);
    EXPECT_EQ(QStringLiteral("Ann"), employee->currentText());
    EXPECT_EQ(QStringLiteral("Sales"), department->currentText());

    const int bob = employee->findText(QStringLiteral("Bob"));
    ASSERT_GE(bob, 0);
    employee->setCurrentIndex(bob);
    // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
    // signal is emitted here to run the dialog's handler.
    Q_EMIT employee->activated(bob);
    EXPECT_EQ(QStringLiteral("Support"), department->currentText());
    // accept copies the controls into Settings, so both the employee and the department Bob's
    // choice set are stored.
    d->accept();
    EXPECT_EQ(QStringLiteral("Bob"), d->Settings().user);
    EXPECT_EQ(QStringLiteral("Support"), d->Settings().group);
}

// An empty stored template chooses the last one; empty number boxes give -1.
TEST_F(GuiReports, EmptyValuesGiveTheLastTemplateAndNoNumbers)
{
    ReportSettings stored;
    stored.ext = 105;
    // The stored template name is left empty, so the dialog picks the last template, "totals".
    auto d = Dialog(stored, false);
    EXPECT_EQ(QStringLiteral("totals"),
              Control<QComboBox>(d.get(), kCtlReportTemplate)->currentText());
    EXPECT_EQ(QStringLiteral("105"),
              Control<QComboBox>(d.get(), kCtlExtensionField)->currentText());
    // An emptied extension box is stored as -1, as is the trunk, which was never given a value.
    Control<QComboBox>(d.get(), kCtlExtensionField)->setEditText(QString());
    d->accept();
    EXPECT_EQ(-1, d->Settings().ext);
    EXPECT_EQ(-1, d->Settings().trunk);
    EXPECT_EQ(QStringLiteral("totals"), d->Settings().templateName);
}

// Edit quick report: OK stores the quick settings and makes no report; Cancel stores nothing.
TEST_F(GuiReports, EditQuickReportStoresWithoutGenerating)
{
    CMainFrame& f = FrameWithCalls();
    // The profile section that holds the quick report settings.
    const QString quick = ReportSection(true);
    // Department "Support" on the first template, then OK or Cancel.
    const auto edit = [&f](bool ok) {
        test::ModalScript script;
        script.Then(test::ModalScript::On<ReportDialog>([ok](ReportDialog* d) {
            Control<QRadioButton>(d, kCtlReportTypeDepartment)->click();
            // Index 1 is expected to store "Support", as checked after OK.
            Control<QComboBox>(d, kCtlDepartmentField)->setCurrentIndex(1);
            Control<QComboBox>(d, kCtlReportTemplate)->setCurrentIndex(0);
            ok ? d->accept() : d->reject();
        }));
        f.RunCommand(kCmdEditQuickReport);
        EXPECT_EQ(0u, script.Pending());
    };
    edit(false);
    // Cancel writes neither the report type nor the template to the quick section.
    EXPECT_FALSE(profile_.HasKey(quick, QStringLiteral("Type")));
    EXPECT_FALSE(profile_.HasKey(quick, QStringLiteral("Template")));

    edit(true);
    const ReportSettings s = LoadReportSettings(profile_, true);
    EXPECT_EQ(kReportDepartment, s.type);
    EXPECT_EQ(QStringLiteral("Support"), s.group);
    EXPECT_EQ(QStringLiteral("calls"), s.templateName);
    // Only the quick section is written; the normal section gets no Type key.
    EXPECT_FALSE(profile_.HasKey(ReportSection(false), QStringLiteral("Type")));
    // Editing the quick report makes no output file and shows no message.
    EXPECT_TRUE(Outputs().isEmpty());
    EXPECT_TRUE(notifier_.messages.empty());
}

// Quick report: no dialog; the stored quick settings make the report over all loaded calls,
// shown in the preview and deleted when the preview closes.
TEST_F(GuiReports, QuickReportGeneratesFromTheStoredQuickSettings)
{
    ReportSettings quick;
    quick.templateName = QStringLiteral("totals");
    quick.type = kReportDepartment;
    quick.group = QStringLiteral("Sales");
    // Saved before the frame opens, so the quick report reads these settings.
    SaveReportSettings(profile_, true, quick);
    CMainFrame& f = FrameWithCalls();

    QString shownPath;
    QString shownText;
    bool existed = false;
    test::ModalScript script;
    script.Then([&](QWidget* w) {
        auto* form = qobject_cast<CReportForm*>(w);
        // The first window shown must be the preview form, because the quick report shows no
        // settings dialog.
        ASSERT_NE(nullptr, form) << "the dialog was shown";
        shownPath = form->Path();
        shownText = form->Browser()->toPlainText();
        existed = QFileInfo::exists(shownPath);
        // Closing the preview deletes the report file, which was checked to exist before.
        form->RunCommand(kCmdPreviewClose);
    });
    f.RunCommand(kCmdQuickReport);
    EXPECT_EQ(0u, script.Pending());
    EXPECT_TRUE(existed);
    EXPECT_EQ(ReportsDir(), QFileInfo(shownPath).absolutePath());
    // The template writes the total, then ';', then the detail, so a Sales department report ends
    // in ";Sales".
    EXPECT_TRUE(shownText.endsWith(QStringLiteral(";Sales"))) << shownText.toStdString();
    EXPECT_FALSE(QFileInfo::exists(shownPath));
    EXPECT_TRUE(Outputs().isEmpty());
}

// Reports: OK writes the normal settings back, the preview shows the new file; opened in the
// web browser the file stays, else it goes with the preview.
TEST_F(GuiReports, ReportsPreviewsAndKeepsOnlyWhatWasOpenedElsewhere)
{
    CMainFrame& f = FrameWithCalls();
    for (const bool opened : {false, true}) {
        QString shownPath;
        test::ModalScript script;
        script
            .Then(test::ModalScript::On<ReportDialog>([](ReportDialog* d) {
                Control<QComboBox>(d, kCtlReportTemplate)->setCurrentIndex(0);
                Control<QRadioButton>(d, kCtlReportTypeSummary)->click();
                d->accept();
            }))
            .Then(test::ModalScript::On<CReportForm>([&](CReportForm* form) {
                shownPath = form->Path();
                // Replaces how the preview opens the file elsewhere; the returned value tells it
                // whether opening worked.
                form->SetOpener([opened](const QUrl&) { return opened; });
                form->RunCommand(kCmdPreviewOpenInBrowser);
                form->RunCommand(kCmdPreviewClose);
            }));
        f.RunCommand(kCmdReports);
        EXPECT_EQ(0u, script.Pending()) << opened;
        EXPECT_FALSE(shownPath.isEmpty());
        // The file survives closing only when the scripted opener reported success.
        EXPECT_EQ(opened, QFileInfo::exists(shownPath)) << opened;
        EXPECT_EQ(QStringLiteral("calls"), LoadReportSettings(profile_, false).templateName);
        // Removes the kept file so the next pass starts with no outputs.
        QFile::remove(shownPath);
    }
}

TEST_F(GuiReports, ReportsWithoutTemplatesSaysSo)
{
    CMainFrame& f = FrameWithCalls();
    // Deletes both templates so the Reports command has none to offer.
    for (const QString& name : QDir(ReportsDir()).entryList(QDir::Files))
        QFile::remove(ReportsDir() + QLatin1Char('/') + name);
    test::ModalScript script;
    // Any window shown counts as a failure; the step stays pending, which is checked next.
    script.Then([](QWidget* w) { ADD_FAILURE() << "shown: " << w->metaObject()->className(); });
    f.RunCommand(kCmdReports);
    EXPECT_EQ(1u, script.Pending());
    ASSERT_EQ(1u, notifier_.messages.size());
    // The user is told instead with the no-templates message.
    EXPECT_EQ(kStrNoReportTemplates, notifier_.messages[0].id);
}

}  // namespace
}  // namespace korvel
