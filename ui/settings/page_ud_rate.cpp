/*
 * Edits the rates of one carrier at a time. The carrier tabs choose the carrier, and three radio
 * buttons switch a stacked widget between the toll rate list, a two-row table of local and
 * incoming rates, and the cost-calculation panel. The carrier index lives in a shared list context
 * that the toll list reads. The cost panel is written back into the carrier being left before the
 * next one is loaded. Local rows are edited through the rate editor and written straight into the
 * working copy. Column widths, the mode and the editor's last tab go to the profile when the page
 * is stored.
 */
#include "ui/settings/page_ud_rate.h"

#include "core/lang/text.h"
#include "core/lists/rate_texts.h"
#include "core/platform/profile.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/user_data.h"
#include "ui/settings/carrier_tabs.h"
#include "ui/settings/cost_calc_panel.h"
#include "ui/settings/rate_editor.h"
#include "ui/settings/toll_rate_list.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel {
namespace {

// These are the profile section and keys for the page's mode and the rate editor's last tab; the
// local list's column widths go under their own section.
const QString kCarrierSection = QStringLiteral("CarrierEdit");
const QString kModeKey = QStringLiteral("PageType");
const QString kEditorPageKey = QStringLiteral("PageRate");

QString WidthKey(int column) { return QStringLiteral("ColWidth%1").arg(column); }

// Row 0 of the local list is the carrier's local rate and any other row is its incoming rate;
// SetLocalBlock below keeps the same mapping.
UDRateBlock LocalBlock(const UDCarrier& carrier, int row)
{
    return row == 0 ? carrier.localRate : carrier.incomingRate;
}

void SetLocalBlock(UDCarrier& carrier, int row, const UDRateBlock& block)
{
    if (row == 0)
        carrier.localRate = block;
    else
        carrier.incomingRate = block;
}

}  // namespace

// The mode read from the profile is clamped to the three stack pages and the editor page is kept
// non-negative, so an odd profile value cannot index past modes_ or the stack.
CPageUDRate::CPageUDRate(CUserData& data, int extensionForm, int trunkForm, Profile& profile,
                         Notifier& notifier, QWidget* parent)
    : QWidget(parent)
    , data_(data)
    , profile_(profile)
    , context_(std::make_unique<ListContext>(data, extensionForm, trunkForm))
    , editorPage_(std::max(0, profile.GetInt(kCarrierSection, kEditorPageKey, 0)))
    , mode_(std::clamp(profile.GetInt(kCarrierSection, kModeKey, kModeToll), 0, 2))
    , carrierTabs_(new CarrierTabs(data, profile, this))
    , modes_{new QRadioButton(this), new QRadioButton(this), new QRadioButton(this)}
    , stack_(new QStackedWidget(this))
    , toll_(new CTollRateList(data, *context_, editorPage_, profile, notifier, stack_))
    , local_(new QTableWidget(kLocalRateRowCount, kLocalRateColumnCount, stack_))
    , costCalc_(new CostCalcPanel(data.Money(), stack_))
{
    // Each radio button acts only when switched on, so one SetMode call follows a change of mode.
    const int modeIds[3] = {kCtlModeToll, kCtlModeLocal, kCtlModeCostCalc};
    auto* modeLine = new QHBoxLayout;
    for (int m = 0; m < 3; ++m) {
        SetControlId(modes_[m], modeIds[m]);
        modeLine->addWidget(modes_[m]);
        connect(modes_[m], &QRadioButton::toggled, this, [this, m](bool on) {
            if (on)
                SetMode(m);
        });
    }
    modeLine->addStretch(1);

    // The local list: two fixed rows, column widths only.
    SetControlId(local_, kCtlLocalList);
    local_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    local_->setSelectionBehavior(QAbstractItemView::SelectRows);
    local_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    local_->setShowGrid(false);
    local_->setWordWrap(false);
    local_->verticalHeader()->hide();
    local_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    local_->verticalHeader()->setDefaultSectionSize(local_->fontMetrics().height() + 4);
    local_->horizontalHeader()->setSectionsClickable(false);
    local_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The captions are direction, general, then one for each rate period, numbered 1 to 4.
    QStringList captions{LoadText(kStrLocalRateColDirection), LoadText(kStrLocalRateColGeneral)};
    for (int n = 1; n <= 4; ++n)
        captions << FormatText(kStrRatePeriodTitle, {QString::number(n)});
    local_->setHorizontalHeaderLabels(captions);
    // Each column width comes from the profile and falls back to the table of default widths.
    for (int c = 0; c < kLocalRateColumnCount; ++c)
        local_->setColumnWidth(
            c, profile_.GetInt(kLocalRateSection, WidthKey(c), kLocalRateWidths[c]));
    // Every cell gets an empty item here, so ShowLocalRows can set texts through item(r, c)
    // without checking for null.
    for (int r = 0; r < kLocalRateRowCount; ++r)
        for (int c = 0; c < kLocalRateColumnCount; ++c)
            local_->setItem(r, c, new QTableWidgetItem);
    // The filter turns Return or Enter in the table into EditLocal; see eventFilter.
    local_->installEventFilter(this);
    connect(local_, &QTableWidget::cellDoubleClicked, this, &CPageUDRate::EditLocal);
    auto* localPanel = new QWidget(stack_);
    auto* localEdit = MakeButton(kCtlEdit, localPanel);
    connect(localEdit, &QPushButton::clicked, this, &CPageUDRate::EditLocal);
    // The table is created inside the stack for the member initializer and is moved here into its
    // panel, beside the Edit button.
    local_->setParent(localPanel);
    auto* localButtons = new QVBoxLayout;
    localButtons->addWidget(localEdit);
    localButtons->addStretch(1);
    auto* localLayout = new QHBoxLayout(localPanel);
    localLayout->setContentsMargins(0, 0, 0, 0);
    localLayout->addWidget(local_, 1);
    localLayout->addLayout(localButtons);

    // The stack page order must match the Mode values (toll 0, local 1, cost calculation 2),
    // because mode_ is used both as a radio index and as a stack index.
    stack_->addWidget(toll_);
    stack_->addWidget(localPanel);
    stack_->addWidget(costCalc_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(carrierTabs_);
    layout->addLayout(modeLine);
    layout->addWidget(stack_, 1);
    TranslateDialog(kDlgPageUDRate, this);
    setWindowTitle(QString());

    // Checking the stored mode's button fires toggled and so SetMode as well; the stack index is
    // also set directly.
    modes_[mode_]->setChecked(true);
    stack_->setCurrentIndex(mode_);
    // Leaving lets the cost panel write back into the old carrier, and CarrierChanged loads the
    // new carrier into every view.
    connect(carrierTabs_, &CarrierTabs::Leaving, this, &CPageUDRate::CarrierLeft);
    connect(carrierTabs_, &CarrierTabs::CarrierChanged, this, &CPageUDRate::CarrierChosen);
}

CPageUDRate::~CPageUDRate() = default;

void CPageUDRate::SetMode(int mode)
{
    mode_ = std::clamp(mode, 0, 2);
    // The guard stops a second round. After a click the button is already checked. When SetMode is
    // called from code, setChecked fires toggled, which re-enters SetMode once with the button
    // already checked.
    if (!modes_[mode_]->isChecked())
        modes_[mode_]->setChecked(true);
    stack_->setCurrentIndex(mode_);
    toll_->Repaint();
}

void CPageUDRate::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // From here on the cost panel counts as loaded, so CarrierLeft, LeavePage and StorePage write
    // it back; before the first show they leave the working copy alone.
    shown_ = true;
    // Selects the stored carrier and loads it; a changed carrier name shows at once.
    carrierTabs_->Activate();
}

void CPageUDRate::CarrierLeft(int carrier)
{
    if (shown_)
        costCalc_->Store(data_.carriers[carrier]);
}

void CPageUDRate::CarrierChosen(int carrier)
{
    // The carrier is set first because the toll list reads it from the context when CarrierChanged
    // is called.
    context_->carrier = carrier;
    costCalc_->Load(data_.carriers[carrier]);
    toll_->CarrierChanged();
    // The selection from the previous carrier is dropped, so Edit needs a fresh choice of rows for
    // the new carrier.
    local_->clearSelection();
    ShowLocalRows();
}

void CPageUDRate::ShowLocalRows()
{
    const UDCarrier& carrier = data_.carriers[context_->carrier];
    for (int r = 0; r < kLocalRateRowCount; ++r)
        for (int c = 0; c < kLocalRateColumnCount; ++c)
            local_->item(r, c)->setText(LocalRateCellText(carrier, r, c, data_.Money()));
}

void CPageUDRate::EditLocal()
{
    // The rows are sorted so the editor opens with the block of the lowest selected row, and on OK
    // the edited block is copied to every selected row. Example: with both rows selected, the
    // editor starts from the local rate and its result replaces the local and incoming rates
    // alike.
    std::vector<int> rows;
    for (const QModelIndex& index : local_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // With nothing selected, no editor opens.
    if (rows.empty())
        return;
    std::sort(rows.begin(), rows.end());
    UDCarrier& carrier = data_.carriers[context_->carrier];
    RateEdit edit;
    edit.toll = false;
    edit.block = LocalBlock(carrier, rows.front());
    edit.page = editorPage_;
    if (!RunRateEditor(edit, data_.Money(), this))
        return;
    // The tab left open is remembered for the next editor and saved to the profile by StorePage.
    editorPage_ = edit.page;
    for (const int r : rows)
        SetLocalBlock(carrier, r, edit.block);
    ShowLocalRows();
}

void CPageUDRate::SelectLocalRow(int row)
{
    // An out-of-range row is ignored and the selection stays as it was.
    if (row < 0 || row >= kLocalRateRowCount)
        return;
    local_->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CPageUDRate::LeavePage()
{
    if (shown_)
        costCalc_->Store(data_.carriers[context_->carrier]);
}

void CPageUDRate::StorePage()
{
    // A page that was never shown has nothing loaded in its cost panel, so it writes neither the
    // carrier nor the profile.
    if (!shown_)
        return;
    costCalc_->Store(data_.carriers[context_->carrier]);
    toll_->StorePage();
    for (int c = 0; c < kLocalRateColumnCount; ++c)
        profile_.WriteInt(kLocalRateSection, WidthKey(c), local_->columnWidth(c));
    profile_.WriteInt(kCarrierSection, kModeKey, mode_);
    profile_.WriteInt(kCarrierSection, kEditorPageKey, editorPage_);
}

int CPageUDRate::WidthWanted() const
{
    // The page adds only its own layout margins to the width the toll list asks for.
    const QMargins margins = layout()->contentsMargins();
    return toll_->WidthWanted() + margins.left() + margins.right();
}

bool CPageUDRate::eventFilter(QObject* watched, QEvent* event)
{
    // Return or Enter in the local list opens the editor, and returning true keeps the key from
    // going on to other handlers.
    if (watched == local_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditLocal();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace korvel
