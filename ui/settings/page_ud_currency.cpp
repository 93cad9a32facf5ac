/*
 * Builds the Currency page over the exchange-rate list. Above the list are the main currency's
 * format controls, the alternative currency's symbol and position, the current rate and the
 * rate-history switch, all read from data_.header. Most control changes run StoreControls, which
 * writes every control back into the header, recomputes the money formats and shows the rate again
 * in them, and also the list once the page was shown. The list has no quick find, Edit or Copy.
 * New rates come through the dialog the page keeps itself, and the list is enabled only while the
 * rate history is on.
 */
#include "ui/settings/page_ud_currency.h"

#include "core/format/money.h"
#include "core/platform/ansi.h"
#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/settings/record_dialog.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace korvel {
namespace {

// Index i is the value kept in symbolPosition; each sample shows where the symbol goes around an
// amount.
const QStringList kPositions = {QStringLiteral("$1.1"), QStringLiteral("1.1$"),
                                QStringLiteral("$ 1.1"), QStringLiteral("1.1 $")};

// The texts 0 to 9, so the chosen index equals the number of decimals or the group size.
QStringList Digits()
{
    QStringList digits;
    for (int d = 0; d <= 9; ++d)
        digits << QString::number(d);
    return digits;
}

QComboBox* FixedCombo(int controlId, const QStringList& items, int current, QWidget* parent)
{
    QComboBox* combo = MakeCombo(controlId, parent);
    combo->addItems(items);
    // A stored value outside the items, such as 7 among the four positions, shows the first item
    // instead.
    combo->setCurrentIndex(current >= 0 && current < items.size() ? current : 0);
    return combo;
}

// A row of the grid: the caption, carrying the field's number, and the field.
void AddRow(QGridLayout* grid, QWidget* field, QWidget* parent)
{
    // The new row goes below every row already in the grid, so fields appear in the order they are
    // added.
    const int row = grid->rowCount();
    grid->addWidget(MakeLabel(ControlIdOf(field), parent, field), row, 0);
    grid->addWidget(field, row, 1);
}

}  // namespace

// The base gets no dialog: Edit is removed, and AddFrom below calls dialog_ itself.
CPageUDCurrency::CPageUDCurrency(CUserData& data, const ListContext& context,
                                 RecordDialogFn<UDExchangeRate> dialog, Profile& profile,
                                 Notifier& notifier, QWidget* parent)
    : ListPageOf<UDExchangeRate>(kDlgPageUDCurrency, kHelpContext, data, context, nullptr, profile,
                                 notifier, parent)
    , data_(data)
    , dialog_(dialog)
{
    RemoveQuickFind();
    RemoveEditAndCopy();
    SetTotalLabelId(0);
    // Headers can't be clicked, so a header click never re-sorts the rate list.
    View()->horizontalHeader()->setSectionsClickable(false);
    View()->horizontalHeader()->setSortIndicatorShown(false);
    View()->horizontalHeader()->setMinimumSectionSize(20);

    // The blocks as the formats use them: empty ones were filled from the locale.
    data_.UpdateMoneyFormats();
    const UDHeader& h = data_.header;
    const UDCurrency main = h.mainCurrency;
    const UDCurrency alt = h.altCurrency;

    auto* mainGroup = new QGroupBox(this);
    override_ = MakeCheck(kCtlOverrideLocale, mainGroup, h.overrideLocale != 0);
    mainSymbol_ = MakeTextEdit(kCtlMainSymbol, 7, mainGroup);
    mainSymbol_->setText(AnsiToQString(main.symbol));
    mainPosition_ = FixedCombo(kCtlMainSymbolPosition, kPositions, main.symbolPosition, mainGroup);
    decimalSymbol_ =
        MakeChoiceCombo(kCtlDecimalSymbol, 1, {QStringLiteral("."), QStringLiteral(",")},
                        AnsiToQString(main.decimalSymbol), mainGroup);
    decimals_ = FixedCombo(kCtlDecimals, Digits(), main.decimals, mainGroup);
    groupSymbol_ = MakeChoiceCombo(kCtlGroupSymbol, 1, {QStringLiteral(" "), QStringLiteral("'")},
                                   AnsiToQString(main.groupSymbol), mainGroup);
    groupSize_ = FixedCombo(kCtlGroupSize, Digits(), main.groupSize, mainGroup);
    roundCost_ = MakeCheck(kCtlRoundCost, mainGroup, h.roundCost != 0);
    auto* mainGrid = new QGridLayout(mainGroup);
    mainGrid->addWidget(override_, 0, 0, 1, 2);
    for (QWidget* field : std::initializer_list<QWidget*>{
             mainSymbol_, mainPosition_, decimalSymbol_, decimals_, groupSymbol_, groupSize_})
        AddRow(mainGrid, field, mainGroup);
    mainGrid->addWidget(roundCost_, mainGrid->rowCount(), 0, 1, 2);

    auto* altGroup = new QGroupBox(this);
    altSymbol_ = MakeTextEdit(kCtlAltSymbol, 7, altGroup);
    altSymbol_->setText(AnsiToQString(alt.symbol));
    altPosition_ = FixedCombo(kCtlAltSymbolPosition, kPositions, alt.symbolPosition, altGroup);
    auto* altGrid = new QGridLayout(altGroup);
    AddRow(altGrid, altSymbol_, altGroup);
    AddRow(altGrid, altPosition_, altGroup);
    altGrid->setRowStretch(altGrid->rowCount(), 1);

    auto* rateGroup = new QGroupBox(this);
    rateLine_ = MakeExchangeRateLine(rateGroup);
    useHistory_ = MakeCheck(kCtlUseRateHistory, rateGroup, h.useRateHistory != 0);
    auto* rateColumn = new QVBoxLayout(rateGroup);
    rateColumn->addLayout(rateLine_.layout);
    rateColumn->addWidget(useHistory_);
    ShowCurrencies(rateLine_, data_);
    rateLine_.amount->setText(FormatMoney(data_.Money(), h.exchangeRate, 0, false, true));

    auto* right = new QVBoxLayout;
    right->addWidget(altGroup);
    right->addWidget(rateGroup);
    auto* top = new QHBoxLayout;
    top->addWidget(mainGroup);
    top->addLayout(right, 1);
    TopArea()->addLayout(top);

    // These connections are made only after every control has its value, so filling the controls
    // does not run StoreControls. groupSymbol_, groupSize_, roundCost_ and the rate amount have no
    // signal here; their values reach the header the next time StoreControls runs.
    for (QComboBox* combo : {mainPosition_, decimals_, altPosition_})
        connect(combo, &QComboBox::currentIndexChanged, this, &CPageUDCurrency::StoreControls);
    connect(decimalSymbol_, &QComboBox::currentTextChanged, this, &CPageUDCurrency::StoreControls);
    for (QLineEdit* edit : {mainSymbol_, altSymbol_})
        connect(edit, &QLineEdit::textEdited, this, &CPageUDCurrency::StoreControls);
    connect(override_, &QCheckBox::toggled, this, &CPageUDCurrency::StoreControls);
    connect(useHistory_, &QCheckBox::toggled, this, &CPageUDCurrency::ShowHistoryEnabled);

    TranslateDialog(kDlgPageUDCurrency, this);
    setWindowTitle(QString());
    // Applies the starting state: the format fields follow override_, and the list is enabled only
    // while the rate history is on.
    EnableMainBoxes();
    ShowHistoryEnabled();
}

void CPageUDCurrency::StoreControls()
{
    UDHeader& h = data_.header;
    h.overrideLocale = override_->isChecked() ? 1 : 0;
    h.roundCost = roundCost_->isChecked() ? 1 : 0;
    h.useRateHistory = useHistory_->isChecked() ? 1 : 0;
    // The rate is read with the formats it was shown in.
    h.exchangeRate = ParseMoney(data_.Money(), rateLine_.amount->text());
    UDCurrency main = h.mainCurrency;
    QStringToAnsi(mainSymbol_->text(), main.symbol);
    QStringToAnsi(decimalSymbol_->currentText(), main.decimalSymbol);
    QStringToAnsi(groupSymbol_->currentText(), main.groupSymbol);
    main.symbolPosition = mainPosition_->currentIndex();
    main.decimals = decimals_->currentIndex();
    main.groupSize = groupSize_->currentIndex();
    // The blocks are copied, changed and written back whole, so every field is set even when only
    // one control changed.
    h.mainCurrency = main;
    UDCurrency alt = h.altCurrency;
    QStringToAnsi(altSymbol_->text(), alt.symbol);
    alt.symbolPosition = altPosition_->currentIndex();
    h.altCurrency = alt;
    // Only from here do the new formats apply, so a rate read above with a point as decimal symbol
    // comes back written with a comma once the comma is chosen.
    data_.UpdateMoneyFormats();

    EnableMainBoxes();
    ShowCurrencies(rateLine_, data_);
    rateLine_.amount->setText(FormatMoney(data_.Money(), h.exchangeRate, 0, false, true));
    // Refresh sorts and redraws the list so its amounts use the new formats; this is skipped until
    // the page was first shown.
    if (WasShown())
        Refresh();
}

void CPageUDCurrency::EnableMainBoxes()
{
    // override_ and roundCost_ stay enabled; only these six follow the override box.
    for (QWidget* w : std::initializer_list<QWidget*>{mainSymbol_, mainPosition_, decimalSymbol_,
                                                      decimals_, groupSymbol_, groupSize_})
        w->setEnabled(override_->isChecked());
}

void CPageUDCurrency::ShowHistoryEnabled()
{
    const bool on = useHistory_->isChecked();
    data_.header.useRateHistory = on ? 1 : 0;
    // This clears the selection so no row stays selected in a list that is about to be disabled.
    if (!on)
        View()->clearSelection();
    SetListEnabled(on);
}

void CPageUDCurrency::AddFrom(int)
{
    // The source row is ignored, so a new rate always starts blank.
    UDExchangeRate entry = ListTraits<UDExchangeRate>::Blank();
    // Without a dialog, or on Cancel, nothing changes.
    if (!dialog_ || !dialog_(entry, true, data_, this))
        return;
    // The rate goes into the working copy directly rather than through the list's Add. The list
    // then finds it by key, and Refresh keeps that row selected through the sort. If the key isn't
    // found, nothing is selected.
    InsertExchangeRate(data_, entry);
    Refresh(Typed().RowOfKey(entry));
}

// Leaving the page stores every control but not the list's page settings.
void CPageUDCurrency::LeavePage() { StoreControls(); }

void CPageUDCurrency::StorePage()
{
    // Controls are stored first. The base then writes the list's sort and column widths, but only
    // if the page was shown.
    StoreControls();
    ListPageOf<UDExchangeRate>::StorePage();
}

}  // namespace korvel
