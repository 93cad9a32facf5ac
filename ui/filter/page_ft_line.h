#pragma once
// Filter page "Lines" (dialog 244): employee, department, extensions, account code, project,
// carrier, trunk group and trunks, with the tests that exclude each other.
#include "ui/filter/filter_page.h"

class QCheckBox;
class QComboBox;

namespace korvel {

class CUserData;
struct Preferences;

class CPageFTLine final : public CFilterPage {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8226;

    CPageFTLine(FilterEdit& edit, const CUserData& userData, const Preferences& prefs,
                QWidget* parent);

    int DialogId() const override;
    int HelpContext() const override { return kHelpContext; }
    void ShowFilter() override;
    void StoreFilter() override;

private:
    void FillBoxes();
    void EmployeeChosen(int index);
    // A check box turned on turns the tests it excludes off.
    void Checked(QCheckBox* box);
    void UpdateEnabling();
    QString EmployeeDepartment(int index) const;

    const CUserData& userData_;
    int extensionForm_;
    int trunkForm_;
    QCheckBox* employeeOn_;
    QComboBox* employee_;
    QCheckBox* departmentOn_;
    QComboBox* department_;
    QCheckBox* departmentExact_;
    QCheckBox* extensionOn_;
    QComboBox* extension_;
    QCheckBox* accCodeOn_;
    QComboBox* accCode_;
    QCheckBox* projectOn_;
    QComboBox* project_;
    QCheckBox* projectExact_;
    QCheckBox* carrierOn_;
    QComboBox* carrier_;
    QCheckBox* trunkGroupOn_;
    QComboBox* trunkGroup_;
    QCheckBox* trunkGroupExact_;
    QCheckBox* trunkOn_;
    QComboBox* trunk_;
};

}  // namespace korvel
