/*
 * Tests the holidays page of the settings sheet: adding dates from the calendar, deleting, the
 * weekday boxes, and export and import of a text table. Each test seeds holidays through data_
 * before calling Sheet, and reads results back through WorkingCopy, because the sheet works on its
 * own copy. Checks against data_ show that the original data stays untouched.
 */
#include "core/format/calendar.h"
#include "core/resources/dialog_ids.h"
#include "core/textio/fake_text_table_dialogs.h"
#include "gui/settings_fixture.h"
#include "ui/settings/page_ud_holiday.h"
#include "ui/widgets/control_id.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace korvel {
namespace {

using HolidayPageTest = test::SettingsSheetTest;

TEST_F(HolidayPageTest, AddingKeepsOneEntryPerDateAndYearlyOnesComeFirst)
{
    data_.Holiday(2026, 1, 6);
    Sheet(CSheetUD::kPageHolidays);
    auto& page = Page<CPageUDHoliday>(CSheetUD::kPageHolidays);
    // This page has no Edit or Copy button.
    EXPECT_EQ(nullptr, FindControl<QPushButton>(&page, kCtlEdit));
    EXPECT_EQ(nullptr, FindControl<QPushButton>(&page, kCtlCopy));
    ASSERT_TRUE(page.YearlyBox()->isChecked());  // the default
    auto* add = FindControl<QPushButton>(&page, kCtlAdd);

    page.CalendarBox()->setSelectedDate(QDate(2026, 12, 25));
    add->click();
    // Adding the same yearly date a second time still leaves one entry.
    add->click();
    EXPECT_EQ(2, page.List().Count());
    page.YearlyBox()->setChecked(false);
    // With Yearly unchecked the same day is stored together with its year, which makes it a
    // different entry.
    add->click();
    const auto& set = sheet_->WorkingCopy().holidays;
    ASSERT_EQ(3u, set.size());
    // Year 0 marks a yearly entry, and yearly entries sort first; dated entries follow by date:
    // {0,12,25}, {2026,1,6}, {2026,12,25}.
    EXPECT_EQ((UDHoliday{0, 12, 25}), set[0]);
    EXPECT_EQ((UDHoliday{2026, 1, 6}), set[1]);
    EXPECT_EQ((UDHoliday{2026, 12, 25}), set[2]);
    // The new entry is the one selected.
    EXPECT_EQ(2, page.View()->currentIndex().row());
    EXPECT_TRUE(notifier_.messages.empty());

    // Choosing a yearly holiday shows that day of the current year.
    page.View()->setCurrentIndex(page.View()->model()->index(0, 0));
    EXPECT_EQ(QDate(QDate::currentDate().year(), 12, 25), page.CalendarBox()->selectedDate());

    // Deleting one selected row asks nothing; row 0, the yearly entry, is removed.
    QTest::keyClick(page.View(), Qt::Key_Delete);
    ASSERT_EQ(2u, set.size());
    EXPECT_EQ((UDHoliday{2026, 1, 6}), set[0]);

    sheet_->accept();
    // OK stores the Yearly box, which was unchecked above, as 0 in the profile.
    EXPECT_EQ(0, profile_.GetInt(QStringLiteral("ListHoliday"), QStringLiteral("Yearly"), -1));
    EXPECT_EQ(2u, sheet_->WorkingCopy().holidays.size());
    // The sheet's copy only.
    EXPECT_EQ(1u, data_.Data().holidays.size());
}

TEST_F(HolidayPageTest, TheWeekdayBoxesFollowTheLocalesFirstDayAndAreStoredOnOk)
{
    struct Case {
        QLocale locale;
        int firstField;  // Monday first
    };
    const Case cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), 6},
                          {QLocale(QLocale::German, QLocale::Germany), 0}};
    for (const Case& c : cases) {
        InitCalendar(c.locale);
        // Box 0 starts unchecked and Saturday starts checked, so that toggling each one shows up.
        data_.Data().header.weeklyHoliday[c.firstField] = 0;
        data_.Data().header.weeklyHoliday[5] = 1;  // Saturday
        Sheet(CSheetUD::kPageHolidays);
        auto& page = Page<CPageUDHoliday>(CSheetUD::kPageHolidays);
        // QLocale::dayName counts Monday as 1, so field + 1 names the day in box 0: Sunday (6 + 1
        // = 7) for the United States, and Monday (0 + 1) for Germany.
        EXPECT_EQ(c.locale.dayName(c.firstField + 1), page.WeekdayBox(0)->text());
        // Box index from field index: with Sunday first, Saturday is (5 - 6 + 7) % 7 = 6, the last
        // box; with Monday first it is (5 - 0 + 7) % 7 = 5.
        const int saturdayBox = (5 - c.firstField + 7) % 7;
        EXPECT_TRUE(page.WeekdayBox(saturdayBox)->isChecked());
        page.WeekdayBox(0)->setChecked(true);
        page.WeekdayBox(saturdayBox)->setChecked(false);
        // Nothing reaches the working copy before OK.
        EXPECT_EQ(0, sheet_->WorkingCopy().header.weeklyHoliday[c.firstField]);
        sheet_->accept();
        EXPECT_EQ(1, sheet_->WorkingCopy().header.weeklyHoliday[c.firstField]);
        EXPECT_EQ(0, sheet_->WorkingCopy().header.weeklyHoliday[5]);
    }
    // Leaves the calendar on the United States locale after the loop.
    InitCalendar(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST_F(HolidayPageTest, ExportAndImportUseTheDateColumnsAndReadTheirOwnFileBack)
{
    data_.Holiday(0, 12, 25).Holiday(2024, 2, 29);
    Sheet(CSheetUD::kPageHolidays);
    auto& page = Page<CPageUDHoliday>(CSheetUD::kPageHolidays);
    test::FakeTextTableDialogs dialogs;
    page.SetTextTableDialogs(&dialogs);
    dialogs.exportPath = dir_.filePath(QStringLiteral("holidays.csv"));
    FindControl<QPushButton>(&page, kCtlExport)->click();
    // The export offers the two holidays as four columns, in this order.
    EXPECT_EQ((QStringList{"Month", "Day", "Year", "Yearly"}), dialogs.shownNames);

    page.View()->selectAll();
    notifier_.answer = true;
    // With every row selected the delete asks first, and the notifier answers yes.
    QTest::keyClick(page.View(), Qt::Key_Delete);
    ASSERT_EQ(0, page.List().Count());

    // A line of a day its year does not have is left out.
    QFile file(dialogs.exportPath);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // 2001 had no 29 February, so this appended line is dropped, while the exported 2024 line
    // reads back.
    file.write("2;29;2001;0\n");
    file.close();
    dialogs.importPath = dialogs.exportPath;
    FindControl<QPushButton>(&page, kCtlImport)->click();
    const auto& set = sheet_->WorkingCopy().holidays;
    ASSERT_EQ(2u, set.size());
    EXPECT_EQ((UDHoliday{0, 12, 25}), set[0]);
    EXPECT_EQ((UDHoliday{2024, 2, 29}), set[1]);
}

}  // namespace
}  // namespace korvel
