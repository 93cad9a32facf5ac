/*
 * Tests the report preview form, CReportForm, by driving it through RunCommand and answering each
 * modal dialog it opens with a test::ModalScript step queued before the command. A step runs only
 * while its dialog is shown, and Pending() of 0 afterwards shows that every queued dialog really
 * appeared. Each test works on a fresh temporary directory that holds the report file SetUp
 * writes, the Profile ini and any save or print targets. Results are read back from the profile's
 * "ReportLayout" and "PageSettings" sections, from the form's Settings() strings, from the
 * recording notifier's message ids and from the files written.
 */
#include "core/platform/profile.h"
#include "core/reports/report_chart.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/menus.h"
#include "core/resources/string_ids.h"
#include "gui/modal_script.h"
#include "gui/report_html.h"
#include "support/pdf_pages.h"
#include "support/print_qstring.h"
#include "support/recording_notifier.h"
#include "ui/reports/page_numbers_dialog.h"
#include "ui/reports/report_form.h"
#include "ui/widgets/control_id.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <type_traits>

namespace korvel {
namespace {

// Profile section for the page setup strings and the page-number choices; tests seed it before
// building a form and read it after closing one.
const QString kPages = QStringLiteral("PageSettings");

class GuiReportForm : public ::testing::Test {
protected:
    // Writes a minimal report whose text "Total 5" the first test looks for; the ASSERT ends the
    // test at once if the file cannot be created.
    void SetUp() override
    {
        QFile f(report_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><h1>Calls</h1><p>Total 5</p></body></html>");
    }

    // Full path of a file inside the temporary directory, used for save and print targets so
    // nothing outlives the test.
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Returns the whole content, or an empty array when the file cannot be opened, so a missing
    // file compares as empty instead of aborting the test.
    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Answers the next print dialog: its printer writes a PDF at pdf, and the dialog is left
    // with result. Leaving by done() keeps the printer as set here, where the dialog's own
    // accept would set it from its widgets.
    static test::ModalScript::Step AnswerPrint(int result, const QString& pdf)
    {
        return test::ModalScript::On<QPrintDialog>([=](QPrintDialog* d) {
            d->printer()->setOutputFormat(QPrinter::PdfFormat);
            d->printer()->setOutputFileName(pdf);
            d->done(result);
        });
    }

    // Must stay declared first: report_ and profile_ are initialised from it, and members are
    // initialised in declaration order.
    QTemporaryDir dir_;
    // The chart test names its picture after this stem and refers to it by a relative src, so the
    // picture resolves only if this name and that one agree.
    QString report_ = dir_.filePath(QStringLiteral("20240301_080000.htm"));
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    // Collects every message the form reports, with its string id; tests clear it and count its
    // entries.
    test::RecordingNotifier notifier_;
};

// Checks the loaded text, the absence of a context menu and, for each of the eight toolbar
// commands, that an action exists with the listed tooltip and is enabled.
TEST_F(GuiReportForm, ShowsTheFileUnderTheEightCommands)
{
    CReportForm form(report_, profile_, notifier_);
    EXPECT_TRUE(form.Browser()->toPlainText().contains(QStringLiteral("Total 5")));
    EXPECT_EQ(Qt::NoContextMenu, form.Browser()->contextMenuPolicy());
    const struct {
        int id;
        const char* tooltip;
    } buttons[] = {{kCmdPreviewPrint, "Print"},
                   {kCmdPreviewPrintPreview, "Print preview"},
                   {kCmdPreviewSave, "Save"},
                   {kCmdPreviewOpenInBrowser, "Open in Web browser"},
                   {kCmdPreviewPageSetup, "Page setup"},
                   {kCmdPreviewPageNumbers, "Page numbers"},
                   {kCmdHelp, "Help Topics"},
                   {kCmdPreviewClose, "Close"}};
    for (const auto& b : buttons) {
        QAction* action = form.Action(b.id);
        // ASSERT rather than EXPECT, so a missing action stops the loop before the next line
        // dereferences it; streaming b.id names the failing command.
        ASSERT_NE(nullptr, action) << b.id;
        EXPECT_EQ(QString::fromLatin1(b.tooltip), action->toolTip()) << b.id;
        EXPECT_TRUE(action->isEnabled()) << b.id;
    }
}

// Draws a 300 by 120 bar chart into an SVG beside the report, embeds it in a tiny report and at
// the end of a 1500-row call list, scrolls each to the bottom and counts the bar's pixels in a
// grab of the viewport.
TEST_F(GuiReportForm, ShowsTheReportsChartPictures)
{
    const ChartPoint points[] = {{QStringLiteral("Sales"), 10, QStringLiteral("10")}};
    QFile svg(dir_.filePath(QStringLiteral("20240301_080000_chart1.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(ChartSvg(ChartLook{ChartKind::Bar, 300, 120, QString()}, points));
    svg.close();
    const QString picture =
        QStringLiteral(R"(<img src="20240301_080000_chart1.svg" width="300" height="120">)");
    // A long report comes into the preview in parts: a chart below its table is in a late one.
    QString longReport = test::CallList(1500);
    // Inserted just before the closing body tag, so the picture follows the whole table and the
    // total row and lands in the last part the preview takes in.
    longReport.insert(longReport.lastIndexOf(QStringLiteral("</body>")), picture);
    const QString reports[] = {
        QStringLiteral("<html><body>") + picture + QStringLiteral("</body></html>"), longReport};
    for (const QString& html : reports) {
        QFile f(report_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(html.toUtf8());
        f.close();
        CReportForm form(report_, profile_, notifier_);
        form.resize(500, 400);
        form.show();
        // Filling is forced before scrolling, so the late part that holds the chart is present
        // when the bar is moved to its maximum.
        form.Browser()->FillNow();
        QScrollBar* bar = form.Browser()->verticalScrollBar();
        // The maximum shows the bottom of the document, where the long report's chart sits; the
        // short report fits in the 500 by 400 window either way.
        bar->setValue(bar->maximum());
        // The bar's colour is on the screen.
        const QImage shot = form.Browser()->viewport()->grab().toImage();
        // Exact colour match; 1000 of the 36000 pixels a 300 by 120 picture covers still passes if
        // only part of the chart is in view or the bar is narrow.
        int barPixels = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                barPixels += shot.pixel(x, y) == qRgb(0x3a, 0x6e, 0xa5);
        // The html size tells which of the two reports failed.
        EXPECT_GT(barPixels, 1000) << html.size();
    }
}

TEST_F(GuiReportForm, EscapeLeavesItOpenAndClosingStoresThePlacement)
{
    // The seed opens the form restored at 640 by 480; the width of 700 checked later can then only
    // come from the resize, and each GetInt default is the opposite of the expected value so a
    // missing key fails.
    profile_.WriteInt(QStringLiteral("ReportLayout"), QStringLiteral("Maximized"), 0);
    profile_.WriteInt(QStringLiteral("ReportLayout"), QStringLiteral("Width"), 640);
    profile_.WriteInt(QStringLiteral("ReportLayout"), QStringLiteral("Height"), 480);
    CReportForm form(report_, profile_, notifier_);
    EXPECT_FALSE(form.isMaximized());
    form.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key press synchronously, so the visibility check on the next line
    // already sees its effect.
    QCoreApplication::sendEvent(&form, &escape);
    EXPECT_TRUE(form.isVisible());
    form.resize(700, 500);
    form.RunCommand(kCmdPreviewClose);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(700, profile_.GetInt(QStringLiteral("ReportLayout"), QStringLiteral("Width"), 0));
    EXPECT_EQ(0, profile_.GetInt(QStringLiteral("ReportLayout"), QStringLiteral("Maximized"), 1));
    // The key exists although no page setting changed, so closing writes the page settings as well
    // as the placement.
    EXPECT_TRUE(profile_.HasKey(kPages, QStringLiteral("paper_size")));
}

// Page numbers on, at the top, centred: the page number centred in the header, replacing
// whatever header was stored; the radios follow the check box.
TEST_F(GuiReportForm, PageNumbersTopCentreGiveTheCentredHeader)
{
    // A stored header that the page-number choice must replace.
    profile_.WriteString(kPages, QStringLiteral("header"), QStringLiteral("&w"));
    CReportForm form(report_, profile_, notifier_);
    // Set inside the dialog step, which runs during RunCommand, and checked after it returns.
    bool disabledWhileOff = false;
    test::ModalScript script;
    script.Then(test::ModalScript::On<PageNumbersDialog>([&](PageNumbersDialog* d) {
        auto* top = FindControl<QRadioButton>(d, kCtlPageNumberTop);
        auto* centre = FindControl<QRadioButton>(d, kCtlPageNumberCenter);
        // Read before the check box is ticked: both radios are off while page numbers are off.
        disabledWhileOff = !top->isEnabled() && !centre->isEnabled();
        FindControl<QCheckBox>(d, kCtlPrintPageNumbers)->setChecked(true);
        EXPECT_TRUE(top->isEnabled());
        // Top and centre are clicked in turn and both are stored (PagePos 0, PageAlign 1), so they
        // act as separate choices, not as one radio group.
        top->click();
        centre->click();
        d->accept();
    }));
    form.RunCommand(kCmdPreviewPageNumbers);
    EXPECT_EQ(0u, script.Pending());
    EXPECT_TRUE(disabledWhileOff);
    // Each GetInt default differs from the expected value, so a key that was never written fails
    // instead of passing by chance.
    EXPECT_EQ(1, profile_.GetInt(kPages, QStringLiteral("PageNo"), 0));
    EXPECT_EQ(0, profile_.GetInt(kPages, QStringLiteral("PagePos"), 1));
    EXPECT_EQ(1, profile_.GetInt(kPages, QStringLiteral("PageAlign"), 2));
    EXPECT_EQ(QStringLiteral("&b&p&b"), form.Settings().strings[kPageHeader]);
    EXPECT_EQ(QString(), form.Settings().strings[kPageFooter]);

    // Stored that way, a new preview starts with the same header.
    CReportForm again(report_, profile_, notifier_);
    EXPECT_EQ(QStringLiteral("&b&p&b"), again.Settings().strings[kPageHeader]);
}

// Save: an HTML copy of the file as it is, a PDF for a ".pdf" name, and a save that cannot be
// written is reported and leaves nothing.
TEST_F(GuiReportForm, SaveWritesTheCopyOrThePdfAndReportsAFailedWrite)
{
    // Treats the report file as a directory, so no file can be created at this path.
    const QString blocked = report_ + QStringLiteral("/copy.htm");  // below a file
    const struct {
        const char* name;
        QString target;
        QByteArray starts;  // empty: byte-equal to the report
        bool fails;
    } cases[] = {
        {"html", Path("copy.htm"), QByteArray(), false},
        {"pdf", Path("copy.PDF"), QByteArrayLiteral("%PDF"), false},
        {"unwritable", blocked, QByteArray(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the message count refers to this save only.
        notifier_.messages.clear();
        CReportForm form(report_, profile_, notifier_);
        test::ModalScript script;
        script.Then(test::ModalScript::On<QFileDialog>([&](QFileDialog* d) {
            d->selectFile(c.target);
            // Reached through QDialog, where accept is a public slot; the call is virtual, so the
            // file dialog's own accept still runs.
            static_cast<QDialog*>(d)->accept();
        }));
        form.RunCommand(kCmdPreviewSave);
        EXPECT_EQ(0u, script.Pending());
        if (c.fails) {
            ASSERT_EQ(1u, notifier_.messages.size());
            EXPECT_EQ(kStrErrorSavingFile, notifier_.messages[0].id);
            // A failed save must not leave even an empty file at the target.
            EXPECT_FALSE(QFile::exists(c.target));
        } else {
            EXPECT_TRUE(notifier_.messages.empty());
            const QByteArray written = Bytes(c.target);
            if (c.starts.isEmpty()) {
                EXPECT_EQ(Bytes(report_), written);
            } else {
                EXPECT_TRUE(written.startsWith(c.starts));
            }
        }
        EXPECT_FALSE(form.OpenedElsewhere());
    }
}

// Page setup: what the user chooses in the dialog becomes the eight strings, kept in
// "PageSettings" when the preview closes; a cancelled dialog changes nothing.
TEST_F(GuiReportForm, PageSetupWritesTheChoiceBackIntoTheEightStrings)
{
    // Letter, landscape, margins in inches: top 1, bottom 1.5, left 0.25, right 0.75.
    const auto choose = [](int result) {
        // Builds a step that sets the Qt page setup dialog's widgets, found by their object names,
        // to Letter, landscape and the four margins, and then leaves the dialog with result.
        return test::ModalScript::On<QPageSetupDialog>([result](QPageSetupDialog* d) {
            // The null pointer carries only its type, so the generic lambda can look up a child of
            // that class by name; the EXPECT names any widget that is missing.
            const auto child = [d](auto* type, const char* name) {
                auto* w =
                    d->findChild<std::remove_pointer_t<decltype(type)>*>(QString::fromLatin1(name));
                EXPECT_NE(nullptr, w) << name;
                return w;
            };
            auto* unit = child(static_cast<QComboBox*>(nullptr), "unitCombo");
            // The unit is switched first, so the margin spin boxes take the values below as
            // inches.
            unit->setCurrentIndex(unit->findData(QVariant::fromValue(QPageLayout::Inch)));
            auto* paper = child(static_cast<QComboBox*>(nullptr), "pageSizeCombo");
            // MatchStartsWith picks the first entry whose text begins with "Letter", whatever
            // follows it.
            paper->setCurrentIndex(paper->findText(QStringLiteral("Letter"), Qt::MatchStartsWith));
            child(static_cast<QRadioButton*>(nullptr), "landscape")->click();
            const struct {
                const char* name;
                double inches;
            } margins[] = {{"topMargin", 1},
                           {"bottomMargin", 1.5},
                           {"leftMargin", 0.25},
                           {"rightMargin", 0.75}};
            for (const auto& m : margins)
                child(static_cast<QDoubleSpinBox*>(nullptr), m.name)->setValue(m.inches);
            d->done(result);
        });
    };
    CReportForm form(report_, profile_, notifier_);
    // A snapshot to compare against after the rejected run, which must leave all eight strings as
    // they were.
    const PageSettings before = form.Settings();
    test::ModalScript script;
    // Steps are used in queue order: the first RunCommand meets the rejecting step, the second the
    // accepting one.
    script.Then(choose(QDialog::Rejected)).Then(choose(QDialog::Accepted));
    form.RunCommand(kCmdPreviewPageSetup);
    for (int i = 0; i < kPageSettingCount; ++i)
        EXPECT_EQ(before.strings[i], form.Settings().strings[i]) << kPageSettingNames[i];
    form.RunCommand(kCmdPreviewPageSetup);
    EXPECT_EQ(0u, script.Pending());
    // Closing writes the strings into the profile, checked below together with the form's own
    // copy.
    form.RunCommand(kCmdPreviewClose);

    // Indexed like kPageSettingNames; the margins appear as the inches typed (1.5, 0.25, 0.75, 1),
    // so the dialog's unit is kept, and "2" is the orientation value the print test stores for
    // landscape.
    const char* const expected[kPageSettingCount] = {"", "", "1.5", "0.25", "0.75", "1", "2", "1"};
    for (int i = 0; i < kPageSettingCount; ++i) {
        const char* name = kPageSettingNames[i];
        EXPECT_EQ(QString::fromLatin1(expected[i]), form.Settings().strings[i]) << name;
        // The "?" default makes a key that was never written fail.
        EXPECT_EQ(QString::fromLatin1(expected[i]),
                  profile_.GetString(kPages, QString::fromLatin1(name), QStringLiteral("?")))
            << name;
    }
}

// Print: a cancelled print dialog prints nothing; an accepted one prints the whole report,
// also while the screen is still filling in. Print preview shows the report's pages with the
// stored page setup.
TEST_F(GuiReportForm, PrintAndPreviewTakeTheWholeReport)
{
    {
        // Replaces the SetUp report with a 400-row call list, long enough to need several pages.
        QFile f(report_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::CallList(400).toUtf8());
    }
    profile_.WriteString(kPages, QStringLiteral("orientation"), QStringLiteral("2"));
    CReportForm form(report_, profile_, notifier_);
    // The screen keeps its first rows only, as while it fills in.
    form.Browser()->StopFilling();
    // Confirms the screen holds only part of the report, so a complete printout has to come from
    // the whole file rather than from what is shown.
    ASSERT_FALSE(form.Browser()->Complete());
    const QString cancelled = Path("cancelled.pdf");
    const QString printed = Path("printed.pdf");
    test::ModalScript script;
    // The rejected run must write nothing at its path; the accepted run writes the PDF read below.
    script.Then(AnswerPrint(QDialog::Rejected, cancelled))
        .Then(AnswerPrint(QDialog::Accepted, printed));
    form.RunCommand(kCmdPreviewPrint);
    EXPECT_FALSE(QFile::exists(cancelled));
    form.RunCommand(kCmdPreviewPrint);
    EXPECT_EQ(0u, script.Pending());
    // Printing the whole report does not fill the screen as a side effect.
    ASSERT_FALSE(form.Browser()->Complete());
    const std::vector<test::PdfPage> pages = test::ReadPdfPages(printed);
    ASSERT_GT(pages.size(), 1u);
    EXPECT_GT(pages.front().width, pages.front().height);  // landscape
    // The total row is the last row of the call list, so finding its text on the last page shows
    // that every row was printed.
    EXPECT_TRUE(pages.back().Text().contains(QStringLiteral("All calls: 400")));

    // The preview step only records the page count and the printer's orientation, then rejects the
    // dialog.
    int previewPages = 0;
    QPageLayout::Orientation previewOrientation = QPageLayout::Portrait;
    script.Then(test::ModalScript::On<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
        previewPages = d->findChild<QPrintPreviewWidget*>()->pageCount();
        previewOrientation = d->printer()->pageLayout().orientation();
        d->reject();
    }));
    form.RunCommand(kCmdPreviewPrintPreview);
    EXPECT_EQ(0u, script.Pending());
    // Preview and print lay out the same pages, so the counts must match.
    EXPECT_EQ(static_cast<int>(pages.size()), previewPages);
    EXPECT_EQ(QPageLayout::Landscape, previewOrientation);
    // Previewing uses the stored orientation without changing it.
    EXPECT_EQ(QStringLiteral("2"), form.Settings().strings[kPageOrientation]);
}

}  // namespace
}  // namespace korvel
