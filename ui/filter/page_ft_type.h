/*
 * Declares a filter page built from check boxes, combo boxes and one line edit that overrides the
 * CFilterPage hooks for its dialog id, help context, and showing and storing a filter.
 */
#pragma once
// Filter page "Type && dialing" (dialog 241): direction, call types, CD, dialed number,
// contact and destination.
#include "ui/filter/filter_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace korvel {

class CUserData;
struct Preferences;

class CPageFTType final : public CFilterPage {
    Q_OBJECT
public:
    // HelpContext returns this value; being static, it can be read without a page.
    static constexpr int kHelpContext = 8224;

    // User data and preferences come in as const references, so the page only reads them.
    CPageFTType(FilterEdit& edit, const CUserData& userData, const Preferences& prefs,
                QWidget* parent);

    int DialogId() const override;
    int HelpContext() const override { return kHelpContext; }
    void ShowFilter() override;
    void StoreFilter() override;

private:
    void UpdateEnabling();

    QCheckBox* outgoing_;
    QCheckBox* incoming_;
    QCheckBox* local_;
    QCheckBox* longDistance_;
    QCheckBox* international_;
    QCheckBox* userType_[4];
    QCheckBox* cdOn_;
    QComboBox* cd_;
    QCheckBox* numberOn_;
    QLineEdit* number_;
    QCheckBox* numberExact_;
    QCheckBox* contactOn_;
    QComboBox* contact_;
    QCheckBox* contactExact_;
    QCheckBox* unknownNumbers_;
    QCheckBox* destinationOn_;
    QComboBox* destination_;
    QCheckBox* unknownDestinations_;
    QCheckBox* invert_;
};

}  // namespace korvel
