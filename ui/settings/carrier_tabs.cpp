/*
 * Shows one tab per carrier and keeps the chosen carrier in the profile. A click goes through
 * currentChanged to Switched, which emits Leaving for the old carrier before Load stores the new
 * one, rebuilds the captions and emits CarrierChanged. Activate instead sets the stored tab with
 * signals blocked, so no Leaving is sent, and then calls Load itself.
 */
#include "ui/settings/carrier_tabs.h"

#include "core/platform/ansi.h"
#include "core/platform/profile.h"
#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/widgets/control_id.h"

#include <QSignalBlocker>

namespace korvel {
namespace {

constexpr char kSection[] = "CarrierEdit";
constexpr char kKey[] = "Carrier";

}  // namespace

CarrierTabs::CarrierTabs(const CUserData& data, Profile& profile, QWidget* parent)
    : QTabBar(parent)
    , data_(data)
    , profile_(profile)
{
    SetControlId(this, kCtlCarrierTabs);
    setExpanding(false);
    setDrawBase(true);
    for (int c = 0; c < kCarrierCount; ++c)
        addTab(QString());
    RefreshCaptions();
    connect(this, &QTabBar::currentChanged, this, &CarrierTabs::Switched);
}

void CarrierTabs::Activate()
{
    const int stored = profile_.GetInt(kSection, kKey, 0);
    {
        const QSignalBlocker blocker(this);
        // A stored value outside 0..kCarrierCount-1 falls back to the first tab.
        setCurrentIndex(stored >= 0 && stored < kCarrierCount ? stored : 0);
    }
    Load(currentIndex());
}

void CarrierTabs::SetCarrier(int carrier)
{
    if (carrier >= 0 && carrier < kCarrierCount)
        setCurrentIndex(carrier);
}

void CarrierTabs::RefreshCaptions()
{
    for (int c = 0; c < kCarrierCount; ++c)
        setTabText(c,
                   QStringLiteral("%1. %2").arg(c + 1).arg(AnsiToQString(data_.carriers[c].name)));
}

void CarrierTabs::Switched(int index)
{
    // An index of -1 means the bar has no current tab, so there is nothing to load.
    if (index < 0)
        return;
    Q_EMIT Leaving(carrier_);
    Load(index);
}

void CarrierTabs::Load(int carrier)
{
    carrier_ = carrier;
    RefreshCaptions();
    profile_.WriteInt(kSection, kKey, carrier_);
    Q_EMIT CarrierChanged(carrier_);
}

}  // namespace korvel
