#pragma once
// The six carrier tabs "%d. %s" the Carriers and Rates pages share. The carrier chosen is kept
// in "CarrierEdit"/"Carrier", so either page opens on the carrier the other one last showed.
#include <QTabBar>

namespace korvel {

class CUserData;
class Profile;

class CarrierTabs final : public QTabBar {
    Q_OBJECT
public:
    CarrierTabs(const CUserData& data, Profile& profile, QWidget* parent = nullptr);

    // 0..5.
    int Carrier() const { return carrier_; }
    // The page comes to the front: selects the stored carrier and announces it.
    void Activate();
    // Selects a carrier as a click would.
    void SetCarrier(int carrier);
    // After a carrier's name changed.
    void RefreshCaptions();

Q_SIGNALS:
    // Before the switch: the page stores what it shows of the carrier it leaves.
    void Leaving(int carrier);
    // After the switch, the carrier stored and the captions rebuilt.
    void CarrierChanged(int carrier);

private:
    void Switched(int index);
    void Load(int carrier);

    const CUserData& data_;
    Profile& profile_;
    int carrier_ = 0;
};

}  // namespace korvel
