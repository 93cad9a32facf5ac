/*
 * Builds the Holidays page: seven weekday boxes for the weekly holidays, a calendar with a Yearly
 * switch, and below them the list of holiday dates. Dates are added from the calendar's selection,
 * not through a dialog, and choosing a row moves the calendar to that date. The boxes follow the
 * locale's first day of the week while weeklyHoliday keeps a fixed order, so weekdayField_ maps
 * each box to its field.
 */
#include "ui/settings/page_ud_holiday.h"

#include "core/format/calendar.h"
#include "core/platform/profile.h"
#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace korvel {
namespace {

// This profile key sits under the list's section; a missing entry counts as 1, so Yearly starts
// checked.
const QString kYearlyKey = QStringLiteral("Yearly");

}  // namespace

CPageUDHoliday::CPageUDHoliday(CUserData& data, const ListContext& context, Profile& profile,
                               Notifier& notifier, QWidget* parent)
    : ListPageOf<UDHoliday>(kDlgPageUDHoliday, kHelpContext, data, context, nullptr, profile,
                            notifier, parent)
    , data_(data)
    , profile_(profile)
    , calendar_(new QCalendarWidget(this))
    , yearly_(
          MakeCheck(kCtlYearlyHoliday, this, profile.GetInt(List().Section(), kYearlyKey, 1) != 0))
{
    RemoveQuickFind();
    RemoveEditAndCopy();
    SetTotalLabelId(kCtlHolidayTotalLabel);

    auto* group = new QGroupBox(this);
    SetControlId(group, kCtlWeeklyHolidaysGroup);
    auto* days = new QGridLayout(group);
    const int firstSundayBased = korvel::Calendar().firstDayOfWeek - 1;  // 0 Sunday .. 6 Saturday
    for (int k = 0; k < 7; ++k) {
        // Box k shows the k-th day of the locale's week; field counts from Monday, 0, to Sunday,
        // 6. With Sunday first (0), k 0 gives (0 + 6) % 7 = 6 and k 1 gives 0. With Monday first
        // (1), k 0 gives 0.
        const int field = ((firstSundayBased + k) % 7 + 6) % 7;
        weekdayField_[static_cast<size_t>(k)] = field;
        QCheckBox* box =
            MakeCheck(kCtlWeekdayFirst + k, group, data.header.weeklyHoliday[field] != 0);
        box->setText(DayName(k + 1));
        weekdays_[static_cast<size_t>(k)] = box;
        // The grid has four rows: boxes 0 to 3 fill the first column and 4 to 6 the second.
        days->addWidget(box, k % 4, k / 4);
    }

    SetControlId(calendar_, kCtlCalendar);
    // Qt numbers Monday 1 to Sunday 7, so Sunday's 0 becomes 7 and 1 to 6 pass unchanged.
    calendar_->setFirstDayOfWeek(
        static_cast<Qt::DayOfWeek>(firstSundayBased == 0 ? 7 : firstSundayBased));
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto* calendarColumn = new QVBoxLayout;
    calendarColumn->addWidget(MakeLabel(kCtlCalendarLabel, this, calendar_));
    calendarColumn->addWidget(calendar_);
    calendarColumn->addWidget(yearly_);

    auto* top = new QHBoxLayout;
    top->addWidget(group, 1, Qt::AlignTop);
    top->addLayout(calendarColumn);
    TopArea()->addLayout(top);
    TopArea()->addWidget(MakeLabel(kCtlHolidayListLabel, this, View()));

    // Moving through the list moves the calendar to the chosen date.
    connect(View()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CPageUDHoliday::RowChosen);
    TranslateDialog(kDlgPageUDHoliday, this);
    // The day names come from the locale, not from the dialog's texts.
    for (int k = 0; k < 7; ++k)
        weekdays_[static_cast<size_t>(k)]->setText(DayName(k + 1));
    setWindowTitle(QString());
}

void CPageUDHoliday::AddFrom(int)
{
    const QDate chosen = calendar_->selectedDate();
    UDHoliday date{};
    // Year 0 stands for every year, as RowChosen reads it.
    date.year = yearly_->isChecked() ? 0 : static_cast<uint16_t>(chosen.year());
    date.month = static_cast<uint8_t>(chosen.month());
    date.day = static_cast<uint8_t>(chosen.day());
    if (!AddHoliday(data_, date))
        return;
    // The new date is taken to be the last row before the sort, and Refresh follows it through the
    // sort. A date that AddHoliday refuses changes nothing.
    Refresh(Typed().Count() - 1);
}

void CPageUDHoliday::RowChosen()
{
    const int row = View()->selectionModel()->currentIndex().row();
    if (row < 0 || row >= Typed().Count())
        return;
    const UDHoliday date = Typed().Records()[static_cast<size_t>(row)];
    // A yearly holiday is shown in the current year.
    const int year = date.year != 0 ? date.year : QDate::currentDate().year();
    const QDate shown(year, date.month, date.day);
    // 29 February of a yearly holiday in a year without it stays where the calendar is.
    if (shown.isValid())
        calendar_->setSelectedDate(shown);
}

void CPageUDHoliday::StorePage()
{
    // The weekday boxes are written back even if the page was never shown. The list's settings and
    // the Yearly key are written only after it was shown, so an unseen page leaves the profile as
    // it was.
    for (size_t k = 0; k < weekdays_.size(); ++k)
        data_.header.weeklyHoliday[weekdayField_[k]] = weekdays_[k]->isChecked() ? 1 : 0;
    if (!WasShown())
        return;
    ListPageOf<UDHoliday>::StorePage();
    profile_.WriteInt(List().Section(), kYearlyKey, yearly_->isChecked() ? 1 : 0);
}

}  // namespace korvel
