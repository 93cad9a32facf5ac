#pragma once
// Dialog 267 "Currency exchange rate", and the rate line it shares with the Currency page:
// "<one unit of the alternative currency> = <main symbol> amount <main symbol>".
#include "core/settings/ud_records.h"

class QHBoxLayout;
class QLabel;
class QWidget;

namespace korvel {

class CharFilterEdit;
class CUserData;

struct ExchangeRateLine {
    QLabel* unit;  // one unit of the alternative currency, in its own style
    QLabel* left;  // the main currency's symbol before the amount ...
    CharFilterEdit* amount;
    QLabel* right;  // ... or after it
    QHBoxLayout* layout;
};
ExchangeRateLine MakeExchangeRateLine(QWidget* parent);
// The symbols and the unit as the database's money formats give them.
void ShowCurrencies(const ExchangeRateLine& line, const CUserData& data);

// The entry to add: a date and a rate; true on OK. single is unused: entries are never edited.
bool ExchangeRateDialog(UDExchangeRate& record, bool single, const CUserData& data,
                        QWidget* parent);

}  // namespace korvel
