/*
 * Lets the user switch page numbers on and choose their position and alignment in two radio
 * groups. In each group the button ids are positions counted from 0, the same numbering
 * PageSettings uses for pagePos and pageAlign. PageNo, PagePos and PageAlign can therefore be
 * stored directly. The radios are enabled only while the check box is on.
 */
#include "ui/reports/page_numbers_dialog.h"

#include "core/resources/dialog_ids.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/help_button.h"
#include "ui/widgets/ui_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvel {

namespace {

// A row of radio buttons, numbered from 0 in the group, the stored value chosen.
QHBoxLayout* RadioRow(QButtonGroup* group, std::initializer_list<int> controlIds, int value,
                      QWidget* parent)
{
    auto* row = new QHBoxLayout;
    // Indented under the check box that enables them.
    row->addSpacing(20);
    int index = 0;
    for (const int id : controlIds) {
        auto* radio = new QRadioButton(parent);
        SetControlId(radio, id);
        // The id is the position in controlIds: top 0 and bottom 1, left 0, centre 1 and right 2.
        group->addButton(radio, index);
        row->addWidget(radio);
        ++index;
    }
    row->addStretch(1);
    // A stored value with no button, such as a pageAlign of 5 or -1, checks the last button
    // instead.
    QAbstractButton* chosen = group->button(value);
    (chosen ? chosen : group->buttons().constLast())->setChecked(true);
    return row;
}

}  // namespace

PageNumbersDialog::PageNumbersDialog(int pageNo, int pagePos, int pageAlign, QWidget* parent)
    : QDialog(parent)
    , print_(MakeCheck(kCtlPrintPageNumbers, this, pageNo != 0))
    , position_(new QButtonGroup(this))
    , alignment_(new QButtonGroup(this))
{
    QDialogButtonBox* buttons = MakeOkCancelHelpButtons(kHelpContext, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(print_);
    layout->addLayout(
        RadioRow(position_, {kCtlPageNumberTop, kCtlPageNumberBottom}, pagePos, this));
    layout->addLayout(RadioRow(alignment_,
                               {kCtlPageNumberLeft, kCtlPageNumberCenter, kCtlPageNumberRight},
                               pageAlign, this));
    layout->addSpacing(6);
    layout->addWidget(buttons);

    TranslateDialog(kDlgPageNumbers, this);
    // Connected after translation and followed by one direct call, so the radios' enabled state
    // matches the initial check.
    connect(print_, &QCheckBox::toggled, this, &PageNumbersDialog::UpdateEnabled);
    UpdateEnabled();
}

// Returns only 0 or 1, whatever nonzero pageNo came in.
int PageNumbersDialog::PageNo() const { return print_->isChecked() ? 1 : 0; }
// The checked id is returned even while the radios are disabled, so the choice survives switching
// numbers off.
int PageNumbersDialog::PagePos() const { return position_->checkedId(); }
int PageNumbersDialog::PageAlign() const { return alignment_->checkedId(); }

void PageNumbersDialog::UpdateEnabled()
{
    const bool on = print_->isChecked();
    for (QButtonGroup* group : {position_, alignment_})
        for (QAbstractButton* radio : group->buttons())
            radio->setEnabled(on);
}

}  // namespace korvel
