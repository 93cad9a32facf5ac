/*
 * Tests the rates page of the settings sheet and its modal rate editor, CSheetUDERate, which the
 * tests drive through ModalScript. It covers storing four periods into one carrier's rate block,
 * cancel and unchecked periods, the supplied-cost and pulse options, export and import of toll
 * rates, sorting by rate, and keeping the mode and editor page in the profile. It also covers
 * multiple edit, and a local rate change that re-costs the calls in the main frame. RatesPageTest
 * adds two destinations whose blocks are MakeRate(0.5) for every carrier, so any block can be
 * compared byte for byte against that value.
 */
#include "core/calls/call_field_text.h"
#include "core/format/money.h"
#include "core/format/texts.h"
#include "core/lists/rate_texts.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/textio/fake_text_table_dialogs.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "gui/settings_fixture.h"
#include "ui/settings/carrier_tabs.h"
#include "ui/settings/page_ud_rate.h"
#include "ui/settings/rate_editor.h"
#include "ui/settings/toll_rate_list.h"
#include "ui/widgets/control_id.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimeEdit>

#include <cstring>

namespace korvel {
namespace {

using test::ModalScript;

// Holds the inputs for one period page of the editor.
struct PeriodInput {
    int days;  // 0 everyday, 1 weekdays, 2 holidays
    QString rate;
    int unitKind;  // 0 unit, 1 min, 2 sec
    QString unit;  // typed after the kind, for "unit"
    QTime from;
    QTime to;
};

// Fills rate-editor period page n (1..4) as a person would.
void FillPeriod(CSheetUDERate* sheet, int n, const PeriodInput& in)
{
    QTabWidget* tabs = sheet->Tabs();
    // The four period pages are the last four tabs, so page n sits at count - 4 + n - 1: with 6
    // tabs period 1 is tab 2, and with 5 tabs it is tab 1.
    QWidget* page = tabs->widget(tabs->count() - 4 + n - 1);
    tabs->setCurrentWidget(page);
    FindControl<QCheckBox>(page, kCtlPeriodActive)->setChecked(true);
    const int dayIds[3] = {kCtlApplyEveryday, kCtlApplyWeekdays, kCtlApplyHolidays};
    FindControl<QRadioButton>(page, dayIds[in.days])->setChecked(true);
    FindControl<QLineEdit>(page, kCtlMoneyAmount)->setText(in.rate);
    auto* kind = FindControl<QComboBox>(page, kCtlUnitKind);
    kind->setCurrentIndex(in.unitKind);
    // setCurrentIndex does not emit activated, so the signal is emitted here the way a user's
    // choice would emit it.
    Q_EMIT kind->activated(in.unitKind);
    // The seconds field is typed only for the "unit" kind.
    if (in.unitKind == 0)
        FindControl<QLineEdit>(page, kCtlUnitSeconds)->setText(in.unit);
    FindControl<QTimeEdit>(page, kCtlWindowFrom)->setTime(in.from);
    FindControl<QTimeEdit>(page, kCtlWindowTo)->setTime(in.to);
}

void Press(QWidget* dialog, int id) { FindControl<QPushButton>(dialog, id)->click(); }

bool SameBytes(const UDRateBlock& a, const UDRateBlock& b)
{
    // Compares the two blocks' raw memory over their full size.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class RatesPageTest : public test::SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        data_.Destination("44", "United Kingdom", "London").Destination("49", "Germany", "Berlin");
        // Every carrier gets the same block, so a change on one carrier stands out against the
        // others.
        for (UDDestination& d : data_.Data().destinations)
            for (int c = 0; c < kCarrierCount; ++c)
                d.rate[c] = test::MakeRate(0.5);
    }

    CPageUDRate& RatesPage()
    {
        Sheet(CSheetUD::kPageRates);
        return Page<CPageUDRate>(CSheetUD::kPageRates);
    }

    static void SelectFirstRow(CTollRateList& list)
    {
        QTableView* view = list.View();
        // Makes row 0 current and selected, which is the row Edit works on.
        view->selectionModel()->setCurrentIndex(view->model()->index(0, 0),
                                                QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
    }

    // Index 0 is the 44 destination, the first one added in SetUp.
    const UDDestination& London() { return sheet_->WorkingCopy().destinations[0]; }
};

TEST_F(RatesPageTest, EditorStoresFourPeriodsIntoTheCurrentCarrierAndTheListSummarisesThem)
{
    CPageUDRate& page = RatesPage();
    // Tab 1 selects the second carrier.
    page.Tabs()->setCurrentIndex(1);
    ASSERT_EQ(1, page.Carrier());
    CTollRateList& list = page.TollList();
    ASSERT_EQ(QStringLiteral("44"), list.List().CellText(0, 0));
    SelectFirstRow(list);

    ModalScript script;
    script.Then([](QWidget* w) {
        auto* sheet = qobject_cast<CSheetUDERate*>(w);
        ASSERT_NE(nullptr, sheet);
        // Six tabs: Destination, General and the four Rate pages.
        ASSERT_EQ(6, sheet->Tabs()->count());
        // Period 1 has from and to both at midnight; period 3 runs across midnight from 22:00 to
        // 06:00 with a 30-second unit.
        FillPeriod(sheet, 1, {0, "0.2", 1, {}, QTime(0, 0), QTime(0, 0)});
        FillPeriod(sheet, 2, {1, "0.1", 1, {}, QTime(8, 0), QTime(18, 0)});
        FillPeriod(sheet, 3, {2, "0.1", 0, "30", QTime(22, 0), QTime(6, 0)});
        FillPeriod(sheet, 4, {1, "0.05", 2, {}, QTime(18, 0), QTime(8, 0)});
        Press(sheet, kCtlOk);
    });
    list.Edit();
    ASSERT_EQ(0u, script.Pending());

    const UDRateBlock block = London().rate[1];
    const int32_t flags[4] = {block.period[0].flags, block.period[1].flags, block.period[2].flags,
                              block.period[3].flags};
    EXPECT_EQ(0x8000, flags[0]);  // from equal to to: no window
    EXPECT_EQ(0x8014, flags[1]);
    EXPECT_EQ(0x803C, flags[2]);
    EXPECT_EQ(0x8034, flags[3]);
    // The typed 30 is stored for the "unit" kind, and the seconds kind stores 1.
    EXPECT_EQ(30, block.period[2].unit);
    EXPECT_EQ(1, block.period[3].unit);
    EXPECT_DOUBLE_EQ(0.1, double{block.period[2].rate});
    // Another carrier's block is not touched.
    EXPECT_TRUE(SameBytes(test::MakeRate(0.5), London().rate[0]));

    const MoneyFormats& money = sheet_->WorkingCopy().Money();
    const QString amount = FormatMoney(money, 0.1, 0, true, true);
    // Columns 4 to 6 show Rate #1 to #3, built from the money formats in the working copy, the
    // unit text, the day set and the window; Rate #1 has no window, so it shows only the rate and
    // unit.
    EXPECT_EQ(amount + QStringLiteral(" / unit (30 sec), Holidays, ") + TimeText(22, 0) +
                  QStringLiteral(" - ") + TimeText(6, 0),
              list.List().CellText(0, 6));
    EXPECT_EQ(amount + QStringLiteral(" / min, Weekdays, ") + TimeText(8, 0) +
                  QStringLiteral(" - ") + TimeText(18, 0),
              list.List().CellText(0, 5));
    EXPECT_EQ(FormatMoney(money, 0.2, 0, true, true) + QStringLiteral(" / min"),
              list.List().CellText(0, 4));

    // Back on the first carrier the list shows that carrier's block again.
    page.Tabs()->setCurrentIndex(0);
    // Changing the carrier tab refills the same list from that carrier's block: 0.5 per min, and
    // nothing for Rate #2.
    EXPECT_EQ(FormatMoney(money, 0.5, 0, true, true) + QStringLiteral(" / min"),
              list.List().CellText(0, 4));
    EXPECT_TRUE(list.List().CellText(0, 5).isEmpty());
}

TEST_F(RatesPageTest, CancelKeepsTheRecordAndAnUncheckedPeriodIsReset)
{
    CPageUDRate& page = RatesPage();
    CTollRateList& list = page.TollList();
    SelectFirstRow(list);
    const UDDestination before = London();

    ModalScript script;
    script.Then([](QWidget* w) {
        auto* sheet = qobject_cast<CSheetUDERate*>(w);
        ASSERT_NE(nullptr, sheet);
        FillPeriod(sheet, 2, {2, "9", 1, {}, QTime(1, 0), QTime(2, 0)});
        Press(sheet, kCtlCancel);
    });
    list.Edit();
    // Cancel leaves the destination exactly as it was, byte for byte.
    EXPECT_EQ(0, std::memcmp(&before, &London(), sizeof before));

    script.Then([](QWidget* w) {
        auto* sheet = qobject_cast<CSheetUDERate*>(w);
        ASSERT_NE(nullptr, sheet);
        // Tab 2 is the first period page, and the carrier is still the first, since the tab was
        // never changed.
        QWidget* first = sheet->Tabs()->widget(2);
        FindControl<QCheckBox>(first, kCtlPeriodActive)->setChecked(false);
        Press(sheet, kCtlOk);
    });
    list.Edit();
    const UDRatePeriod period = London().rate[0].period[0];
    // An unchecked period is reset to flags 0, unit 60 and rate 0, replacing what MakeRate had
    // set.
    EXPECT_EQ(0, period.flags);
    EXPECT_EQ(60, period.unit);
    EXPECT_EQ(0.0, double{period.rate});
}

TEST_F(RatesPageTest, SuppliedCostAndPulsesExcludeEachOtherAndStoreIntoTheCarrierLeft)
{
    CPageUDRate& page = RatesPage();
    // Cost-calculation mode shows the carrier options tested here.
    page.SetMode(CPageUDRate::kModeCostCalc);
    auto* cost = FindControl<QCheckBox>(&page, kCtlUseSuppliedCost);
    auto* pulses = FindControl<QCheckBox>(&page, kCtlUseSuppliedPulses);
    auto* currency = FindControl<QComboBox>(&page, kCtlSuppliedCurrency);
    auto* pulseValue = FindControl<QLineEdit>(&page, kCtlPulseValue);
    pulses->setChecked(true);
    EXPECT_TRUE(pulseValue->isEnabled());
    cost->setChecked(true);
    // Checking supplied cost unchecks pulses and disables the pulse value; the currency box is
    // enabled only while the cost box is checked.
    EXPECT_FALSE(pulses->isChecked());
    EXPECT_FALSE(pulseValue->isEnabled());
    EXPECT_TRUE(currency->isEnabled());
    cost->setChecked(false);
    EXPECT_FALSE(currency->isEnabled());

    pulses->setChecked(true);
    FindControl<QCheckBox>(&page, kCtlStartRateForAll)->setChecked(true);
    FindControl<QLineEdit>(&page, kCtlGraceIncoming)->setText(QStringLiteral("7"));
    // An empty cost modifier is stored as 0.
    FindControl<QLineEdit>(&page, kCtlCostModifier)->clear();
    // Leaving the tab stores the shown options into the carrier left, carriers[0]; with cost
    // unchecked, only the pulses and start-rate flags are set there.
    page.Tabs()->setCurrentIndex(2);
    const UDCarrier& first = sheet_->WorkingCopy().carriers[0];
    EXPECT_EQ(kCarrierUseSuppliedPulses | kCarrierStartRateForAll, first.flags);
    EXPECT_EQ(7, first.graceIncoming);
    EXPECT_EQ(0, first.costModifier);
    // The third carrier's own settings are shown.
    EXPECT_FALSE(pulses->isChecked());
}

TEST_F(RatesPageTest, ExportedTollRatesImportBackIntoTheCurrentCarrierByteForByte)
{
    UDRateBlock rich = test::MakeRate(0.1);
    rich.minDuration = 3;
    rich.minCost = 1.0;
    rich.initialCharge = 0.5;
    rich.initialTime = 60;
    rich.roundTo = 6;
    rich.flags = kRateAltCurrency | kRateDiscardRemainder;
    UDRatePeriod night{};
    night.rate = 0.05;
    night.unit = 30;
    night.fromHour = 22;
    night.toHour = 6;
    night.flags = 0x803C;
    rich.period[2] = night;
    for (UDDestination& d : data_.Data().destinations)
        d.rate[1] = rich;

    CPageUDRate& page = RatesPage();
    page.Tabs()->setCurrentIndex(1);
    CTollRateList& list = page.TollList();
    const std::vector<UDDestination> before = sheet_->WorkingCopy().destinations;
    const QString path = dir_.filePath(QStringLiteral("rates.txt"));
    test::FakeTextTableDialogs dialogs;
    dialogs.exportPath = path;
    list.SetTextTableDialogs(&dialogs);
    FindControl<QPushButton>(&list, kCtlExport)->click();
    // Of the 34 names, the 24 from index 10 to 33 run from the first period's Active column to the
    // fourth period's Apply column.
    ASSERT_EQ(34, dialogs.shownNames.size());
    EXPECT_EQ(QStringLiteral("Rate1_Active"), dialogs.shownNames[10]);
    EXPECT_EQ(QStringLiteral("Rate4_Apply"), dialogs.shownNames[33]);

    dialogs.importPath = path;
    // deleteAll empties the destinations first, so the import rebuilds them from the file alone.
    dialogs.edit = [](TextTableOptions& o) { o.deleteAll = true; };
    FindControl<QPushButton>(&list, kCtlImport)->click();
    const std::vector<UDDestination>& after = sheet_->WorkingCopy().destinations;
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_TRUE(SameBytes(before[i].rate[1], after[i].rate[1])) << i;
        EXPECT_EQ(0, std::memcmp(before[i].code, after[i].code, sizeof before[i].code));
        // The other carriers start blank.
        EXPECT_TRUE(SameBytes(BlankRateBlock(), after[i].rate[0])) << i;
    }
}

TEST_F(RatesPageTest, AnyRateHeaderSortsByTheRateKeyAndACarrierChangeSortsAgain)
{
    std::vector<UDDestination>& set = data_.Data().destinations;
    // On carrier 0 destination 49 is cheaper; on carrier 1 destination 44 is cheaper.
    set[0].rate[0] = test::MakeRate(0.5);  // 44
    set[1].rate[0] = test::MakeRate(0.3);  // 49
    set[0].rate[1] = test::MakeRate(0.1);
    set[1].rate[1] = test::MakeRate(0.9);
    CPageUDRate& page = RatesPage();
    CTollRateList& list = page.TollList();
    // Clicking any rate column sorts on kRateKeyColumn, and the arrow goes to column 3, not to the
    // column that was clicked.
    list.ClickColumn(5);
    EXPECT_EQ(CTollRateList::kRateKeyColumn, list.SortColumn());
    const QAbstractItemModel* model = list.View()->model();
    EXPECT_FALSE(model->headerData(3, Qt::Horizontal, Qt::DecorationRole).isNull());
    EXPECT_TRUE(model->headerData(5, Qt::Horizontal, Qt::DecorationRole).isNull());
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(QStringLiteral("Rate #%1").arg(n),
                  model->headerData(3 + n, Qt::Horizontal, Qt::DisplayRole).toString());
    // On the first carrier 49 (0.3) comes before 44 (0.5); on the second, 44 (0.1) comes before 49
    // (0.9), so changing carrier sorted the list again.
    EXPECT_EQ((QStringList{"49", "44"}),
              (QStringList{list.List().CellText(0, 0), list.List().CellText(1, 0)}));
    page.Tabs()->setCurrentIndex(1);
    EXPECT_EQ((QStringList{"44", "49"}),
              (QStringList{list.List().CellText(0, 0), list.List().CellText(1, 0)}));
}

TEST_F(RatesPageTest, ModeAndEditorPageAreWrittenOnOkAndReopenWhereTheyWereLeft)
{
    const QString section = QStringLiteral("CarrierEdit");
    // Returns -1 while the key is not yet in the profile.
    const auto stored = [&](const char* key) {
        return profile_.GetInt(section, QString::fromLatin1(key), -1);
    };
    // The editor opens on the page it was left on; toll and local rates count alike, with the
    // Destination page first.
    const auto expectEditorOn = [](int index, int rateNumber, int leaveOn) {
        // Checks which tab the editor opened on and its title, then leaves the editor on another
        // tab and presses OK, so the next opening can show where it was left.
        return [=](QWidget* w) {
            auto* sheet = qobject_cast<CSheetUDERate*>(w);
            ASSERT_NE(nullptr, sheet);
            EXPECT_EQ(index, sheet->Tabs()->currentIndex());
            if (rateNumber > 0) {
                EXPECT_EQ(QStringLiteral("Rate #%1").arg(rateNumber),
                          sheet->Tabs()->tabText(index));
            }
            sheet->Tabs()->setCurrentIndex(leaveOn);
            Press(sheet, kCtlOk);
        };
    };

    CPageUDRate& first = RatesPage();
    EXPECT_EQ(CPageUDRate::kModeToll, first.Mode());
    SelectFirstRow(first.TollList());
    ModalScript script;
    // The first opening is on tab 0, Destination, and it is left on tab 3, Rate #2.
    script.Then(expectEditorOn(0, 0, 3));
    first.TollList().Edit();
    FindControl<QRadioButton>(&first, kCtlModeLocal)->click();
    EXPECT_EQ(CPageUDRate::kModeLocal, first.Mode());
    // Neither the mode nor the page is written before OK.
    EXPECT_EQ(-1, stored("PageType"));
    EXPECT_EQ(-1, stored("PageRate"));
    sheet_->accept();
    EXPECT_EQ(CPageUDRate::kModeLocal, stored("PageType"));
    // The page is stored in toll numbering, where tab 3 is Rate #2.
    EXPECT_EQ(3, stored("PageRate"));

    CPageUDRate& second = RatesPage();
    // The reopened sheet starts in the stored local mode, with the local list shown and the toll
    // list hidden.
    EXPECT_EQ(CPageUDRate::kModeLocal, second.Mode());
    EXPECT_TRUE(FindControl<QRadioButton>(&second, kCtlModeLocal)->isChecked());
    EXPECT_TRUE(second.LocalList()->isVisible());
    EXPECT_FALSE(second.TollList().isVisible());
    // Rate #2 is one page earlier without the Destination page; General is left open.
    second.LocalList()->selectRow(0);
    // The stored 3 opens the local editor on tab 2, Rate #2; this time it is left on tab 0.
    script.Then(expectEditorOn(2, 2, 0));
    second.EditLocal();
    FindControl<QRadioButton>(&second, kCtlModeCostCalc)->click();
    // Reject writes nothing, so the cost-calc mode and tab 0 are lost, and the stored values stay
    // local and 3.
    sheet_->reject();
    EXPECT_EQ(CPageUDRate::kModeLocal, stored("PageType"));
    EXPECT_EQ(3, stored("PageRate"));

    CPageUDRate& third = RatesPage();
    EXPECT_EQ(CPageUDRate::kModeLocal, third.Mode());
    third.SetMode(CPageUDRate::kModeToll);
    SelectFirstRow(third.TollList());
    // The stored 3 opens the toll editor on Rate #2 at tab 3 again; it is left on tab 1, which OK
    // then stores.
    script.Then(expectEditorOn(3, 2, 1));
    third.TollList().Edit();
    EXPECT_EQ(0u, script.Pending());
    sheet_->accept();
    EXPECT_EQ(CPageUDRate::kModeToll, stored("PageType"));
    EXPECT_EQ(1, stored("PageRate"));
}

TEST_F(RatesPageTest, MultipleEditWritesTheChangedTextsAndTheBlockToEverySelectedDestination)
{
    data_.Destination("491", "Deutschland", "Mobile");
    UDDestination& mobile = data_.Data().destinations.back();
    for (int c = 0; c < kCarrierCount; ++c)
        mobile.rate[c] = test::MakeRate(0.5);
    // The third destination differs from the others on carrier 1, 0.9 instead of 0.5.
    mobile.rate[1] = test::MakeRate(0.9);
    CPageUDRate& page = RatesPage();
    page.Tabs()->setCurrentIndex(1);
    CTollRateList& list = page.TollList();
    ASSERT_EQ((QStringList{"44", "49", "491"}),
              (QStringList{list.List().CellText(0, 0), list.List().CellText(1, 0),
                           list.List().CellText(2, 0)}));
    const std::vector<UDDestination> before = sheet_->WorkingCopy().destinations;
    const auto unchanged = [&](size_t i) {
        // Compares the whole destination record, including codes, texts and every carrier's block.
        return std::memcmp(&before[i], &sheet_->WorkingCopy().destinations[i], sizeof before[i]) ==
               0;
    };

    // The city typed and Rate #2 filled in, closed with the given button.
    const auto editBoth = [&](int button) {
        ModalScript script;
        script.Then([button](QWidget* w) {
            auto* sheet = qobject_cast<CSheetUDERate*>(w);
            ASSERT_NE(nullptr, sheet);
            auto* code = FindControl<QLineEdit>(sheet, kCtlDestinationCode);
            // With several destinations selected, the code field is disabled and the shared fields
            // start empty.
            EXPECT_FALSE(code->isEnabled());
            EXPECT_TRUE(code->text().isEmpty());
            EXPECT_TRUE(FindControl<QComboBox>(sheet, kCtlCountry)->currentText().isEmpty());
            EXPECT_TRUE(FindControl<QLineEdit>(sheet, kCtlCity)->text().isEmpty());
            FindControl<QLineEdit>(sheet, kCtlCity)->setText(QStringLiteral("Capital"));
            FillPeriod(sheet, 2, {1, "0.2", 1, {}, QTime(0, 0), QTime(0, 0)});
            Press(sheet, button);
        });
        QTableView* view = list.View();
        // Selects rows 1 and 2, columns 0 to 7: destinations 49 and 491.
        view->selectionModel()->select(
            QItemSelection(view->model()->index(1, 0), view->model()->index(2, 7)),
            QItemSelectionModel::ClearAndSelect);
        list.Edit();
        EXPECT_EQ(0u, script.Pending());
    };

    // Cancel changes none of the three destinations.
    editBoth(kCtlCancel);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(unchanged(i)) << i;

    editBoth(kCtlOk);
    const std::vector<UDDestination>& after = sheet_->WorkingCopy().destinations;
    ASSERT_EQ(3u, after.size());
    EXPECT_TRUE(unchanged(0));
    // The country box was left empty, so each destination keeps its own country.
    EXPECT_STREQ("Germany", after[1].country);
    EXPECT_STREQ("Deutschland", after[2].country);
    for (size_t i : {size_t{1}, size_t{2}}) {
        EXPECT_STREQ("Capital", after[i].city) << i;
        // The first selected destination's block, as edited, goes to all of them.
        const UDRateBlock edited = after[i].rate[1];
        // 491 had 0.9 on this carrier; after OK both destinations show 0.5 from 49's block,
        // together with the 0.2 typed for Rate #2.
        EXPECT_DOUBLE_EQ(0.5, double{edited.period[0].rate}) << i;
        EXPECT_DOUBLE_EQ(0.2, double{edited.period[1].rate}) << i;
        EXPECT_EQ(0x8004, int32_t{edited.period[1].flags}) << i;
        // The first carrier's block is not touched.
        EXPECT_TRUE(SameBytes(test::MakeRate(0.5), after[i].rate[0])) << i;
    }
    // Each destination keeps its own code.
    EXPECT_STREQ("49", after[1].code);
    EXPECT_STREQ("491", after[2].code);
}

using RatesCommandTest = test::GuiTest;

TEST_F(RatesCommandTest, ALocalRateChangedInTheEditorRatesTheCallsAgainAfterOk)
{
    CMainFrame& f = Frame();
    ASSERT_TRUE(f.OpenFiles(
        {CallFile("2024_03.kvl", {test::MakeFileCall("5551111", 100, 1, test::At(1, 9), 300)})}));
    // The cost of the 300-second call before the change, matched with either decimal separator
    // because the locale chooses it.
    const QString before = f.Work().CellText(0, kColCost);
    ASSERT_TRUE(before.contains(QStringLiteral("0.50")) || before.contains(QStringLiteral("0,50")))
        << before.toStdString();

    ModalScript script;
    // The settings command opens CSheetUD modally, so this step runs inside it: it opens the
    // nested rate editor with its own script and then accepts the sheet.
    script.Then(ModalScript::On<CSheetUD>([](CSheetUD* sheet) {
        sheet->ShowPage(CSheetUD::kPageRates);
        auto* page = qobject_cast<CPageUDRate*>(sheet->PageWidget(CSheetUD::kPageRates));
        ASSERT_NE(nullptr, page);
        page->SetMode(CPageUDRate::kModeLocal);
        page->LocalList()->selectRow(0);
        ModalScript editor;
        editor.Then([](QWidget* w) {
            auto* rates = qobject_cast<CSheetUDERate*>(w);
            ASSERT_NE(nullptr, rates);
            // No Destination page for local rates.
            ASSERT_EQ(5, rates->Tabs()->count());
            // With 5 tabs, Rate #1 is tab 1.
            FillPeriod(rates, 1, {0, "0.2", 1, {}, QTime(0, 0), QTime(0, 0)});
            Press(rates, kCtlOk);
        });
        page->EditLocal();
        EXPECT_EQ(0u, editor.Pending());
        sheet->accept();
    }));
    f.RunCommand(kCmdSettings);
    ASSERT_EQ(0u, script.Pending());
    const QString after = f.Work().CellText(0, kColCost);
    // After OK the frame costs the call again: 0.2 per minute over 300 seconds, or 5 minutes,
    // gives 1.00.
    EXPECT_TRUE(after.contains(QStringLiteral("1.00")) || after.contains(QStringLiteral("1,00")))
        << after.toStdString();
}

}  // namespace
}  // namespace korvel
