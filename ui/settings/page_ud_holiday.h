#pragma once
// The Holidays page: the weekly days off and the list of holidays, dated or yearly.
#include "core/lists/date_list_traits.h"
#include "ui/settings/list_page_of.h"

#include <array>

class QCalendarWidget;
class QCheckBox;

namespace korvel {

class CPageUDHoliday final : public ListPageOf<UDHoliday> {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8260;

    CPageUDHoliday(CUserData& data, const ListContext& context, Profile& profile,
                   Notifier& notifier, QWidget* parent = nullptr);

    QCalendarWidget* CalendarBox() const { return calendar_; }
    QCheckBox* YearlyBox() const { return yearly_; }
    // Box k shows the weekday k days after the locale's first day of the week.
    QCheckBox* WeekdayBox(int k) const { return weekdays_[static_cast<size_t>(k)]; }

    void StorePage() override;

protected:
    void AddFrom(int sourceRow) override;

private:
    void RowChosen();

    CUserData& data_;
    Profile& profile_;
    std::array<QCheckBox*, 7> weekdays_{};
    std::array<int, 7> weekdayField_{};  // box -> weeklyHoliday index, Monday first
    QCalendarWidget* calendar_;
    QCheckBox* yearly_;
};

}  // namespace korvel
