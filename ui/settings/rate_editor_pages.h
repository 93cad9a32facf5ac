#pragma once
// The pages of the rate editor: Destination (266), General (263) and one period (264).
#include "core/settings/ud_records.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimeEdit;

namespace korvel {

struct MoneyFormats;

class RateCodePage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8265;

    RateCodePage(const QString& code, const QString& country, const QString& city,
                 const QStringList& countries, bool single, QWidget* parent);
    QString Code() const;
    QString Country() const;
    QString City() const;

private:
    QLineEdit* code_;
    QComboBox* country_;
    QLineEdit* city_;
};

class RateGeneralPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8266;

    RateGeneralPage(const UDRateBlock& block, const MoneyFormats& formats, QWidget* parent);
    // 0 main, 1 alternative currency.
    int Currency() const;
    // The general fields and the block flags; the periods stay.
    void Store(UDRateBlock& block) const;

Q_SIGNALS:
    void CurrencyChanged(int currency);

private:
    void ShowSymbols();

    const MoneyFormats& formats_;
    QComboBox* currency_;
    QLineEdit* minDuration_;
    QLineEdit* minCost_;
    QLineEdit* initialTime_;
    QLineEdit* initialCharge_;
    QLineEdit* roundTo_;
    QCheckBox* discard_;
    QLabel* symbols_[4];
};

class RatePeriodPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8267;

    RatePeriodPage(UDRatePeriod period, int currency, const MoneyFormats& formats, QWidget* parent);
    void SetCurrency(int currency);
    // An inactive period comes back reset; the time-window bits are left to the caller.
    UDRatePeriod Stored() const;

private:
    void Enable();
    void UnitKindChosen(int kind);

    const MoneyFormats& formats_;
    QCheckBox* active_;
    QRadioButton* days_[3];
    QTimeEdit* from_;
    QTimeEdit* to_;
    QLineEdit* rate_;
    QLabel* symbolLeft_;
    QLabel* symbolRight_;
    QComboBox* unitKind_;
    QLineEdit* unit_;
};

}  // namespace korvel
