/*
 * Builds the rate line shared with the Currency page and the dialog that adds a dated exchange
 * rate. MakeExchangeRateLine creates the unit label, an "=", the main currency's symbol on either
 * side and an amount edit. ShowCurrencies fills the labels from the database's money formats.
 * ExchangeRateDialog puts the line in a plain widget so RecordDialog can add it as one row. On OK
 * it writes the chosen date and the parsed amount into the record.
 */
#include "ui/settings/exchange_rate_dialog.h"

#include "core/format/calendar.h"
#include "core/format/money.h"
#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/settings/record_dialog.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace korvel {

namespace {
constexpr int kHelpContext = 8259;
}  // namespace

ExchangeRateLine MakeExchangeRateLine(QWidget* parent)
{
    ExchangeRateLine line{};
    // The amount accepts digits and both decimal separators, up to 20 characters.
    line.amount = MakeFilteredEdit(kCtlMoneyAmount, QStringLiteral("0123456789.,"), 20, parent);
    line.unit = MakeLabel(kCtlAltUnitLabel, parent);
    line.left = MakeLabel(kCtlSymbolLeft, parent);
    line.right = MakeLabel(kCtlSymbolRight, parent);
    // The layout is created without a parent; the caller installs it, as ExchangeRateDialog does
    // with setLayout.
    line.layout = new QHBoxLayout;
    line.layout->addWidget(line.unit);
    line.layout->addWidget(new QLabel(QStringLiteral("="), parent));
    line.layout->addWidget(line.left);
    line.layout->addWidget(line.amount);
    line.layout->addWidget(line.right);
    line.layout->addStretch(1);
    return line;
}

void ShowCurrencies(const ExchangeRateLine& line, const CUserData& data)
{
    const MoneyFormats& formats = data.Money();
    line.unit->setText(FormatMoney(formats, 1.0, 1, true, true));
    const MoneyFormat& main = formats.format[0];
    // A symbolPosition of 0 or 2 puts the symbol in the left label and any other value puts it in
    // the right label. One of the two labels is always left empty.
    const bool before = main.symbolPosition == 0 || main.symbolPosition == 2;
    line.left->setText(before ? main.symbol : QString());
    line.right->setText(before ? QString() : main.symbol);
}

bool ExchangeRateDialog(UDExchangeRate& record, bool, const CUserData& data, QWidget* parent)
{
    RecordDialog dialog(kDlgExchangeRate, kHelpContext, parent);
    auto* date = new QDateEdit(QDate::currentDate(), &dialog);
    SetControlId(date, kCtlRateStartDate);
    date->setDisplayFormat(Calendar().shortDateFormat);
    date->setCalendarPopup(true);
    // Within this range every year fits the record's uint16_t year field.
    date->setDateRange(QDate(1900, 1, 1), QDate(2099, 12, 31));

    auto* rateRow = new QWidget(&dialog);
    const ExchangeRateLine line = MakeExchangeRateLine(rateRow);
    line.layout->setContentsMargins(0, 0, 0, 0);
    rateRow->setLayout(line.layout);
    ShowCurrencies(line, data);
    // The amount edit starts with a formatted zero in the main currency's style.
    line.amount->setText(FormatMoney(data.Money(), 0.0, 0, false, true));

    dialog.AddField(date);
    dialog.AddRow(rateRow);
    if (!dialog.Run())
        return false;

    const QDate chosen = date->date();
    // The chosen date is split into the record's narrow fields; within the date range set above,
    // each part fits its type.
    record.date.year = static_cast<uint16_t>(chosen.year());
    record.date.month = static_cast<uint8_t>(chosen.month());
    record.date.day = static_cast<uint8_t>(chosen.day());
    record.rate = ParseMoney(data.Money(), line.amount->text());
    return true;
}

}  // namespace korvel
