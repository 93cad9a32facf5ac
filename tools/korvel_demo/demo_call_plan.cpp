/*
 * Reports whether a date is one of the plan's holidays; a holiday stored with year 0 matches that
 * day in every year.
 */
#include "tools/korvel_demo/demo_call_plan.h"

namespace korvel {

bool IsDemoHoliday(const DemoCallPlan& plan, int year, int month, int day)
{
    for (const PackedDate& h : plan.holidays) {
        if (h.month == month && h.day == day && (h.year == 0 || h.year == year))
            return true;
    }
    return false;
}

}  // namespace korvel
