/*
 * Makes date and time edits in the formats Calendar gives, and converts between PackedDateTime and
 * QDate or QTime. Only year, month, day, hour and minute cross over: PackedOf drops seconds, and
 * TimeOf gives zero seconds.
 */
#include "ui/widgets/period_pickers.h"

#include "core/format/calendar.h"
#include "ui/widgets/control_id.h"

#include <QDateEdit>
#include <QTimeEdit>

namespace korvel {

QDateEdit* MakeDatePicker(int controlId, QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    SetControlId(picker, controlId);
    picker->setDisplayFormat(Calendar().shortDateFormat);
    // The date edit opens a calendar popup; the time edit has none.
    picker->setCalendarPopup(true);
    return picker;
}

QTimeEdit* MakeTimePicker(int controlId, QWidget* parent)
{
    auto* picker = new QTimeEdit(parent);
    SetControlId(picker, controlId);
    picker->setDisplayFormat(Calendar().timePickerFormat);
    return picker;
}

// A packed date with an impossible day, such as 2023-02-30, gives an invalid QDate.
QDate DateOf(const PackedDateTime& t) { return QDate(t.date.year, t.date.month, t.date.day); }

QTime TimeOf(const PackedDateTime& t) { return QTime(t.hour, t.minute); }

// Each QDate and QTime field is narrowed by a plain cast to the width of its packed field.
PackedDateTime PackedOf(const QDate& d, const QTime& t)
{
    return PackedDateTime{PackedDate{static_cast<uint16_t>(d.year()),
                                     static_cast<uint8_t>(d.month()),
                                     static_cast<uint8_t>(d.day())},
                          static_cast<uint8_t>(t.hour()), static_cast<uint8_t>(t.minute())};
}

}  // namespace korvel
