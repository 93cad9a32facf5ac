#include "ui/prefs/page_pf_view.h"

#include "core/lang/text.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace korvel {
namespace {

const char* const kLineForms[] = {"1 - 99", "01 - 99", "001 - 999", "0001 - 9999",
                                  "00001 - 99999", "000001 - 999999"};

QComboBox* MakeCombo(int controlId, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setProperty(kControlIdProperty, controlId);
    return c;
}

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
    for (const int id : {kStrDestFormCountryCity, kStrDestFormCountryOnly, kStrDestFormCityOnly})
        c->addItem(LoadText(id));
    c->setCurrentIndex(selected);
    return c;
}

QCheckBox* MakeCheck(int controlId, bool checked, QWidget* parent)
{
    auto* c = new QCheckBox(parent);
    c->setProperty(kControlIdProperty, controlId);
    c->setChecked(checked);
    return c;
}

QLabel* MakeLabel(int controlId, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setProperty(kControlIdProperty, controlId);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

CPagePFView::CPagePFView(const Preferences& prefs, QWidget* parent) : QWidget(parent)
{
    auto* lineGroup = new QGroupBox(this);
    lineGroup->setProperty(kControlIdProperty, kCtlLineFormatGroup);
    ext_ = LineFormCombo(kCtlExtFormat, 5, prefs.extensionForm, lineGroup);
    trunk_ = LineFormCombo(kCtlTrunkFormat, 6, prefs.trunkForm, lineGroup);
    auto* lineLayout = new QGridLayout(lineGroup);
    lineLayout->addWidget(MakeLabel(kCtlExtFormatLabel, ext_, lineGroup), 0, 0);
    lineLayout->addWidget(ext_, 0, 1);
    lineLayout->addWidget(MakeLabel(kCtlTrunkFormatLabel, trunk_, lineGroup), 1, 0);
    lineLayout->addWidget(trunk_, 1, 1);

    auto* destGroup = new QGroupBox(this);
    destGroup->setProperty(kControlIdProperty, kCtlDestFormatGroup);
    destLongDistance_ = DestinationCombo(kCtlDestLongDistance, prefs.destLongDistance, destGroup);
    destIntl_ = DestinationCombo(kCtlDestIntl, prefs.destInternational, destGroup);
    destUser_ = DestinationCombo(kCtlDestUser, prefs.destUser, destGroup);
    auto* destLayout = new QGridLayout(destGroup);
    destLayout->addWidget(MakeLabel(kCtlDestLongDistanceLabel, destLongDistance_, destGroup), 0, 0);
    destLayout->addWidget(destLongDistance_, 0, 1);
    destLayout->addWidget(MakeLabel(kCtlDestIntlLabel, destIntl_, destGroup), 1, 0);
    destLayout->addWidget(destIntl_, 1, 1);
    destLayout->addWidget(MakeLabel(kCtlDestUserLabel, destUser_, destGroup), 2, 0);
    destLayout->addWidget(destUser_, 2, 1);

    dashToll_ = MakeCheck(kCtlDashTollPrefix, prefs.rating.dashToll, this);
    dashLocal_ = MakeCheck(kCtlDashLocalPrefix, prefs.rating.dashLocal, this);
    dashCode_ = MakeCheck(kCtlDashCode, prefs.rating.dashCode, this);
    usa_ = MakeCheck(kCtlUsaFormat, prefs.rating.usaFormat, this);
    incomingLocal_ = MakeCheck(kCtlIncomingLocal, prefs.rating.incomingLocal, this);
    autoRefresh_ = MakeCheck(kCtlAutoRefreshOnOpen, prefs.autoRefreshAfterOpen, this);

    auto* groups = new QHBoxLayout;
    groups->addWidget(lineGroup);
    groups->addWidget(destGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    for (QCheckBox* c : {dashToll_, dashLocal_, dashCode_, usa_, incomingLocal_, autoRefresh_})
        layout->addWidget(c);
    layout->addStretch(1);
    TranslateDialog(kDlgPagePFView, this);
}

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
