#pragma once
// Dialog 207 "Create report": template, report type with its one detail box, the period and
// the page breaks, over the settings of "Report" or, in quick mode, "QuickReport".
#include "core/filter/filter_state.h"
#include "core/reports/report_settings.h"

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QTimeEdit;

namespace korvel {

class CUserData;
struct Preferences;

class ReportDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8208;

    // quick: the period pickers are disabled (a quick report spans the loaded calls).
    ReportDialog(const CUserData& userData, const Preferences& prefs, const QStringList& templates,
                 bool quick, const ReportSettings& settings, const FilterPeriod& period,
                 QWidget* parent = nullptr);

    // The values as edited; valid after accept.
    const ReportSettings& Settings() const { return settings_; }
    const FilterPeriod& Period() const { return period_; }

    void accept() override;

private:
    void FillBoxes();
    void ShowValues();
    void UpdateEnabled();
    void EmployeeChosen(int index);
    QComboBox* TypeBox(int type) const;

    const CUserData& userData_;
    const Preferences& prefs_;
    ReportSettings settings_;
    FilterPeriod period_;

    QComboBox* template_;
    QButtonGroup* types_;
    QComboBox* employee_;
    QComboBox* department_;
    QComboBox* trunk_;
    QComboBox* extension_;
    QComboBox* accCode_;
    QComboBox* contact_;
    QComboBox* trunkGroup_;
    QComboBox* project_;
    QDateEdit* fromDate_;
    QTimeEdit* fromTime_;
    QDateEdit* toDate_;
    QTimeEdit* toTime_;
    QCheckBox* pageBreaks_;
};

}  // namespace korvel
