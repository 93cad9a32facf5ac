/*
 * Tests the currency page of the settings sheet and the exchange rate dialog. The fixture gives a
 * "$" main currency with two decimals, an "EUR" alternative, locale override and rate history on,
 * a base rate of 1.25 and one history entry of 1.5 on the first of March 2026. The page tests make
 * entries through FakeDialog answers, change boxes and then check the sheet's working copy, the
 * rate line labels and the list's cell texts. The dialog test fills the real dialog through a
 * ModalScript step.
 */
#include "core/format/money.h"
#include "core/platform/ansi.h"
#include "core/resources/dialog_ids.h"
#include "gui/modal_script.h"
#include "gui/settings_fixture.h"
#include "ui/settings/exchange_rate_dialog.h"
#include "ui/settings/page_ud_currency.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_id.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace korvel {
namespace {

using test::FakeDialog;

class CurrencyPageTest : public test::SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        UDHeader& h = data_.Data().header;
        UDCurrency main{};
        CopyAnsi(main.symbol, "$");
        CopyAnsi(main.decimalSymbol, ".");
        CopyAnsi(main.groupSymbol, ",");
        main.decimals = 2;
        main.groupSize = 3;
        h.mainCurrency = main;
        UDCurrency alt = main;
        CopyAnsi(alt.symbol, "EUR");
        alt.symbolPosition = 3;
        h.altCurrency = alt;
        h.overrideLocale = 1;
        h.useRateHistory = 1;
        h.exchangeRate = 1.25;
        data_.ExchangeRate(2026, 3, 1, 1.5);
    }

    CPageUDCurrency& CurrencyPage()
    {
        Sheet(CSheetUD::kPageCurrency);
        return Page<CPageUDCurrency>(CSheetUD::kPageCurrency);
    }

    // The next Add receives this date and rate and counts as accepted.
    static void AnswerRate(uint16_t year, uint8_t month, uint8_t day, double rate)
    {
        FakeDialog<UDExchangeRate>::answer = [=](UDExchangeRate& e) {
            e.date = {year, month, day};
            e.rate = rate;
            return true;
        };
    }
};

TEST_F(CurrencyPageTest, AddedRatesStayInDateOrderOnePerDate)
{
    auto& page = CurrencyPage();
    auto* add = FindControl<QPushButton>(&page, kCtlAdd);
    AnswerRate(2026, 1, 15, 1.4);
    add->click();
    // Same date as the fixture's entry, so the history keeps 2 entries, not 3.
    AnswerRate(2026, 3, 1, 1.75);  // replaces the entry of that date
    add->click();
    const auto& history = sheet_->WorkingCopy().rateHistory;
    ASSERT_EQ(2u, history.size());
    // The 15 January entry sorts first; the replaced entry is row 1, and that row is selected.
    EXPECT_EQ(1, history[0].date.month);
    EXPECT_EQ(1.75, double{history[1].rate});
    EXPECT_EQ(1, page.View()->currentIndex().row());
    EXPECT_EQ(QStringLiteral("1.75"), page.List().CellText(1, 1));

    // Cancel adds nothing.
    FakeDialog<UDExchangeRate>::answer = nullptr;
    add->click();
    EXPECT_EQ(2u, history.size());

    // Without the history the list and its buttons are off and nothing stays selected.
    FindControl<QCheckBox>(&page, kCtlUseRateHistory)->setChecked(false);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(page.View()->isEnabled());
    EXPECT_TRUE(page.View()->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(2u, history.size());
    sheet_->accept();
    EXPECT_EQ(0, sheet_->WorkingCopy().header.useRateHistory);
}

TEST_F(CurrencyPageTest, ACurrencyChangeShowsInTheMoneyFormatsAtOnce)
{
    auto& page = CurrencyPage();
    const ExchangeRateLine& line = page.RateLine();
    EXPECT_EQ(QStringLiteral("1.00 EUR"), line.unit->text());
    EXPECT_EQ(QStringLiteral("$"), line.left->text());
    EXPECT_EQ(QStringLiteral("1.25"), line.amount->text());

    auto* symbol = FindControl<QLineEdit>(&page, kCtlMainSymbol);
    symbol->selectAll();
    QTest::keyClicks(symbol, QStringLiteral("CHF"));
    // Position index 3 puts the symbol on the right, leaving the left label empty; decimals index
    // 3 gives three places, so the stored rate 1.5 shows as "1.500".
    FindControl<QComboBox>(&page, kCtlMainSymbolPosition)->setCurrentIndex(3);
    FindControl<QComboBox>(&page, kCtlDecimals)->setCurrentIndex(3);
    const CUserData& copy = sheet_->WorkingCopy();
    EXPECT_EQ(QStringLiteral("CHF"), copy.Money().format[0].symbol);
    EXPECT_EQ(3, copy.Money().format[0].decimals);
    EXPECT_EQ(QString(), line.left->text());
    EXPECT_EQ(QStringLiteral("CHF"), line.right->text());
    EXPECT_EQ(QStringLiteral("1.500"), page.List().CellText(0, 1));

    // The alternative currency's symbol and position (its decimals are the main one's): the
    // unit label follows.
    auto* alt = FindControl<QLineEdit>(&page, kCtlAltSymbol);
    alt->selectAll();
    QTest::keyClicks(alt, QStringLiteral("GBP"));
    // Position index 2 puts the alternative symbol first; the amount uses the main currency's
    // three decimals, so the unit reads "GBP 1.000".
    FindControl<QComboBox>(&page, kCtlAltSymbolPosition)->setCurrentIndex(2);
    EXPECT_EQ(QStringLiteral("GBP 1.000"), line.unit->text());

    // Without the override the main boxes go off and the locale's symbol shows.
    page.OverrideBox()->setChecked(false);
    EXPECT_FALSE(symbol->isEnabled());
    EXPECT_EQ(QLocale().currencySymbol(), copy.Money().format[0].symbol);
    // Whichever side the locale puts the symbol on, the two labels together hold it.
    EXPECT_EQ(copy.Money().format[0].symbol, line.left->text() + line.right->text());
    sheet_->accept();
    EXPECT_EQ(0, sheet_->WorkingCopy().header.overrideLocale);
    // The base rate of 1.25 is not touched by any of these changes.
    EXPECT_EQ(1.25, double{sheet_->WorkingCopy().header.exchangeRate});
}

TEST(ExchangeRateDialogTest, TakesTheDateAndTheTypedRate)
{
    test::UDBuilder data;
    // The money formats are computed before the dialog, whose amount box works with them.
    data.Data().UpdateMoneyFormats();
    UDExchangeRate entry{};
    test::ModalScript script;
    script.Then([](QWidget* d) {
        auto* date = FindControl<QDateEdit>(d, kCtlRateStartDate);
        EXPECT_EQ(QDate::currentDate(), date->date());
        date->setDate(QDate(2025, 7, 4));
        auto* amount = FindControl<QLineEdit>(d, kCtlMoneyAmount);
        amount->selectAll();
        // The box refuses the x, so the remaining keys give 0.9125.
        QTest::keyClicks(amount, QStringLiteral("0.9x125"));  // x is refused
        FindControl<QPushButton>(d, kCtlOk)->click();
    });
    ASSERT_TRUE(ExchangeRateDialog(entry, true, data.Data(), nullptr));
    EXPECT_EQ((PackedDate{2025, 7, 4}), entry.date);
    EXPECT_DOUBLE_EQ(0.9125, double{entry.rate});
}

}  // namespace
}  // namespace korvel
