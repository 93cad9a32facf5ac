/*
 * Builds the View preferences page from a Preferences value, and Store writes the user's choices
 * back. The constructor creates two group boxes of combo boxes, one for number forms and one for
 * destination forms, plus six check boxes. Each control is seeded from one Preferences field, and
 * Store copies the same fields back from the combos' current indices and the check states. Stored
 * values are plain combo indices, so the order of items in each combo defines what each stored
 * number means.
 */
#include "ui/prefs/page_pf_view.h"

#include "core/lang/text.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace korvel {
namespace {

// Number forms in the order their combo indices are stored. A combo shows only the first forms
// entries, so the extension combo never offers the six-digit form.
const char* const kLineForms[] = {"1 - 99",      "01 - 99",       "001 - 999",
                                  "0001 - 9999", "00001 - 99999", "000001 - 999999"};

// Fills the combo with the first forms entries of kLineForms, so forms must not exceed the table's
// six entries. Selected is the stored index shown at start.
QComboBox* LineFormCombo(int controlId, int forms, int selected, QWidget* parent)
{
    QComboBox* c = MakeCombo(controlId, parent);
    for (int i = 0; i < forms; ++i)
        c->addItem(QString::fromLatin1(kLineForms[i]));
    c->setCurrentIndex(selected);
    return c;
}

QComboBox* DestinationCombo(int controlId, int selected, QWidget* parent)
{
    QComboBox* c = MakeCombo(controlId, parent);
    // Item order defines the stored value: index 0 is the text of kStrDestFormCountryCity, 1 of
    // kStrDestFormCountryOnly, 2 of kStrDestFormCityOnly. Reordering these ids changes what saved
    // preferences mean.
    for (const int id : {kStrDestFormCountryCity, kStrDestFormCountryOnly, kStrDestFormCityOnly})
        c->addItem(LoadText(id));
    c->setCurrentIndex(selected);
    return c;
}

}  // namespace

CPagePFView::CPagePFView(const Preferences& prefs, QWidget* parent)
    : QWidget(parent)
{
    auto* lineGroup = new QGroupBox(this);
    SetControlId(lineGroup, kCtlLineFormatGroup);
    // Extension numbers get five forms and trunk numbers all six, so an extensionForm of 5 has no
    // matching item in this combo.
    ext_ = LineFormCombo(kCtlExtFormat, 5, prefs.extensionForm, lineGroup);
    trunk_ = LineFormCombo(kCtlTrunkFormat, 6, prefs.trunkForm, lineGroup);
    auto* lineLayout = new QGridLayout(lineGroup);
    // Labels go in column 0 and their combos in column 1, one row per setting.
    lineLayout->addWidget(MakeLabel(kCtlExtFormatLabel, lineGroup, ext_), 0, 0);
    lineLayout->addWidget(ext_, 0, 1);
    lineLayout->addWidget(MakeLabel(kCtlTrunkFormatLabel, lineGroup, trunk_), 1, 0);
    lineLayout->addWidget(trunk_, 1, 1);

    auto* destGroup = new QGroupBox(this);
    SetControlId(destGroup, kCtlDestFormatGroup);
    destLongDistance_ = DestinationCombo(kCtlDestLongDistance, prefs.destLongDistance, destGroup);
    destIntl_ = DestinationCombo(kCtlDestIntl, prefs.destInternational, destGroup);
    destUser_ = DestinationCombo(kCtlDestUser, prefs.destUser, destGroup);
    auto* destLayout = new QGridLayout(destGroup);
    destLayout->addWidget(MakeLabel(kCtlDestLongDistanceLabel, destGroup, destLongDistance_), 0, 0);
    destLayout->addWidget(destLongDistance_, 0, 1);
    destLayout->addWidget(MakeLabel(kCtlDestIntlLabel, destGroup, destIntl_), 1, 0);
    destLayout->addWidget(destIntl_, 1, 1);
    destLayout->addWidget(MakeLabel(kCtlDestUserLabel, destGroup, destUser_), 2, 0);
    destLayout->addWidget(destUser_, 2, 1);

    // The dash, USA-format and incoming options live in prefs.rating, while auto refresh is a
    // top-level Preferences field. Store writes each back to the same place.
    dashToll_ = MakeCheck(kCtlDashTollPrefix, this, prefs.rating.dashToll);
    dashLocal_ = MakeCheck(kCtlDashLocalPrefix, this, prefs.rating.dashLocal);
    dashCode_ = MakeCheck(kCtlDashCode, this, prefs.rating.dashCode);
    usa_ = MakeCheck(kCtlUsaFormat, this, prefs.rating.usaFormat);
    incomingLocal_ = MakeCheck(kCtlIncomingLocal, this, prefs.rating.incomingLocal);
    autoRefresh_ = MakeCheck(kCtlAutoRefreshOnOpen, this, prefs.autoRefreshAfterOpen);

    auto* groups = new QHBoxLayout;
    groups->addWidget(lineGroup);
    groups->addWidget(destGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    // The check boxes stack in this fixed order below the two side-by-side groups. The stretch
    // keeps them at the top when the page is taller.
    for (QCheckBox* c : {dashToll_, dashLocal_, dashCode_, usa_, incomingLocal_, autoRefresh_})
        layout->addWidget(c);
    layout->addStretch(1);
    // The groups, labels and check boxes get no text above. TranslateDialog runs last, once every
    // control with a control id exists.
    TranslateDialog(kDlgPagePFView, this);
}

// Mirror of the constructor: every field it read is written back, combos as their current index
// and check boxes as their state, with nothing validated or clamped.
void CPagePFView::Store(Preferences& prefs) const
{
    prefs.extensionForm = ext_->currentIndex();
    prefs.trunkForm = trunk_->currentIndex();
    prefs.destLongDistance = destLongDistance_->currentIndex();
    prefs.destInternational = destIntl_->currentIndex();
    prefs.destUser = destUser_->currentIndex();
    prefs.rating.dashToll = dashToll_->isChecked();
    prefs.rating.dashLocal = dashLocal_->isChecked();
    prefs.rating.dashCode = dashCode_->isChecked();
    prefs.rating.usaFormat = usa_->isChecked();
    prefs.rating.incomingLocal = incomingLocal_->isChecked();
    prefs.autoRefreshAfterOpen = autoRefresh_->isChecked();
}

}  // namespace korvel
