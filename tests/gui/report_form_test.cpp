#include "core/platform/profile.h"
#include "core/reports/report_chart.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/menus.h"
#include "gui/modal_script.h"
#include "support/print_qstring.h"
#include "support/recording_notifier.h"
#include "ui/reports/page_numbers_dialog.h"
#include "ui/reports/report_form.h"
#include "ui/widgets/control_id.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace korvel {
namespace {

const QString kPages = QStringLiteral("PageSettings");

class GuiReportForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile f(report_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><h1>Calls</h1><p>Total 5</p></body></html>");
    }

    QTemporaryDir dir_;
    QString report_ = dir_.filePath(QStringLiteral("20240301_080000.htm"));
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    test::RecordingNotifier notifier_;
};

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
        ASSERT_NE(nullptr, action) << b.id;
        EXPECT_EQ(QString::fromLatin1(b.tooltip), action->toolTip()) << b.id;
        EXPECT_TRUE(action->isEnabled()) << b.id;
    }
}

TEST_F(GuiReportForm, ShowsTheReportsChartPictures)
{
    const ChartPoint points[] = {{QStringLiteral("Sales"), 10, QStringLiteral("10")}};
    QFile svg(dir_.filePath(QStringLiteral("20240301_080000_chart1.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(ChartSvg(ChartLook{ChartKind::Bar, 300, 120, QString()}, points));
    svg.close();
    QFile f(report_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<html><body><img src="20240301_080000_chart1.svg" width="300" height="120">)"
            "</body></html>");
    f.close();
    CReportForm form(report_, profile_, notifier_);
    form.resize(500, 400);
    form.show();
    // The bar's colour is on the screen.
    const QImage shot = form.Browser()->viewport()->grab().toImage();
    int barPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            barPixels += shot.pixel(x, y) == qRgb(0x3a, 0x6e, 0xa5);
    EXPECT_GT(barPixels, 1000);
}

TEST_F(GuiReportForm, EscapeLeavesItOpenAndClosingStoresThePlacement)
{
    profile_.WriteInt(QStringLiteral("ReportLayout"), QStringLiteral("Maximized"), 0);
    profile_.WriteInt(QStringLiteral("ReportLayout"), QStringLiteral("Width"), 640);
    profile_.WriteInt(QStringLiteral("ReportLayout"), QStringLiteral("Height"), 480);
    CReportForm form(report_, profile_, notifier_);
    EXPECT_FALSE(form.isMaximized());
    form.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &escape);
    EXPECT_TRUE(form.isVisible());
    form.resize(700, 500);
    form.RunCommand(kCmdPreviewClose);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(700, profile_.GetInt(QStringLiteral("ReportLayout"), QStringLiteral("Width"), 0));
    EXPECT_EQ(0, profile_.GetInt(QStringLiteral("ReportLayout"), QStringLiteral("Maximized"), 1));
    EXPECT_TRUE(profile_.HasKey(kPages, QStringLiteral("paper_size")));
}

// Page numbers on, at the top, centred: the page number centred in the header, replacing
// whatever header was stored; the radios follow the check box.
TEST_F(GuiReportForm, PageNumbersTopCentreGiveTheCentredHeader)
{
    profile_.WriteString(kPages, QStringLiteral("header"), QStringLiteral("&w"));
    CReportForm form(report_, profile_, notifier_);
    bool disabledWhileOff = false;
    test::ModalScript script;
    script.Then(test::ModalScript::On<PageNumbersDialog>([&](PageNumbersDialog* d) {
        auto* top = FindControl<QRadioButton>(d, kCtlPageNumberTop);
        auto* centre = FindControl<QRadioButton>(d, kCtlPageNumberCenter);
        disabledWhileOff = !top->isEnabled() && !centre->isEnabled();
        FindControl<QCheckBox>(d, kCtlPrintPageNumbers)->setChecked(true);
        EXPECT_TRUE(top->isEnabled());
        top->click();
        centre->click();
        d->accept();
    }));
    form.RunCommand(kCmdPreviewPageNumbers);
    EXPECT_EQ(0u, script.Pending());
    EXPECT_TRUE(disabledWhileOff);
    EXPECT_EQ(1, profile_.GetInt(kPages, QStringLiteral("PageNo"), 0));
    EXPECT_EQ(0, profile_.GetInt(kPages, QStringLiteral("PagePos"), 1));
    EXPECT_EQ(1, profile_.GetInt(kPages, QStringLiteral("PageAlign"), 2));
    EXPECT_EQ(QStringLiteral("&b&p&b"), form.Settings().strings[kPageHeader]);
    EXPECT_EQ(QString(), form.Settings().strings[kPageFooter]);

    // Stored that way, a new preview starts with the same header.
    CReportForm again(report_, profile_, notifier_);
    EXPECT_EQ(QStringLiteral("&b&p&b"), again.Settings().strings[kPageHeader]);
}

}  // namespace
}  // namespace korvel
