#pragma once
// Date and time pickers of a period (the filter's dates, the report period) in the user's
// short date and time formats, and the packed date-times they edit.
#include "core/format/packed_date.h"

#include <QDate>
#include <QTime>

class QDateEdit;
class QTimeEdit;
class QWidget;

namespace korvel {

QDateEdit* MakeDatePicker(int controlId, QWidget* parent);
// Shows hours and minutes only.
QTimeEdit* MakeTimePicker(int controlId, QWidget* parent);

QDate DateOf(const PackedDateTime& t);
QTime TimeOf(const PackedDateTime& t);
PackedDateTime PackedOf(const QDate& d, const QTime& t);

}  // namespace korvel
