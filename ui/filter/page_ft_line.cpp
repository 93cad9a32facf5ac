/*
 * Builds the filter page of line tests: employee, department, extension ranges, account code,
 * project, carrier, trunk group and trunk ranges, each behind its own check box. FillBoxes fills
 * the drop-down lists from userData_ once, in the constructor. ShowFilter copies edit_.filter into
 * the controls with the check boxes' signals blocked, so showing a filter runs none of the
 * exclusion rules. StoreFilter writes the controls straight back into edit_.filter. Turning a box
 * on makes Checked clear the boxes whose tests it excludes. Choosing an employee puts that
 * employee's department into the department box.
 */
#include "ui/filter/page_ft_line.h"

#include "core/filter/filter_edit.h"
#include "core/filter/filter_text.h"
#include "core/filter/range_list_text.h"
#include "core/format/texts.h"
#include "core/platform/ansi.h"
#include "core/prefs/preferences.h"
#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/filter/filter_controls.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstring>

namespace korvel {

namespace {

// A range list of the filter in aligned memory: the filter's own arrays are packed, so they
// are copied as bytes, never read or written through an int pointer.
struct Ranges {
    int32_t count = 0;
    int32_t lower[kMaxFilterRanges] = {};
    int32_t upper[kMaxFilterRanges] = {};
};

// Copies the whole fixed-size arrays whatever count says. count is stored as given; ShowFilter
// clamps it before formatting.
Ranges LoadRanges(int32_t count, const void* lower, const void* upper)
{
    Ranges r;
    r.count = count;
    std::memcpy(r.lower, lower, sizeof r.lower);
    std::memcpy(r.upper, upper, sizeof r.upper);
    return r;
}

// count is not written here; each caller stores it in the filter separately.
void StoreRanges(const Ranges& r, void* lower, void* upper)
{
    std::memcpy(lower, r.lower, sizeof r.lower);
    std::memcpy(upper, r.upper, sizeof r.upper);
}

// The characters a range-list box accepts, so a text such as "100-199,205" can be typed.
const QString kRangeChars = QStringLiteral("0123456789-,");

}  // namespace

// The extension and trunk number forms are copied from prefs here, so this page formats both with
// the same form for as long as it exists.
CPageFTLine::CPageFTLine(FilterEdit& edit, const CUserData& userData, const Preferences& prefs,
                         QWidget* parent)
    : CFilterPage(edit, parent)
    , userData_(userData)
    , extensionForm_(prefs.extensionForm)
    , trunkForm_(prefs.trunkForm)
{
    employeeOn_ = MakeCheck(kCtlFilterEmployeeOn, this);
    employee_ = MakeCombo(kCtlEmployeeField, this);
    departmentOn_ = MakeCheck(kCtlFilterDepartmentOn, this);
    department_ = MakeEditableCombo(kCtlDepartmentField, 63, this);
    departmentExact_ = MakeCheck(kCtlFilterDepartmentExact, this);
    extensionOn_ = MakeCheck(kCtlFilterExtensionOn, this);
    extension_ = MakeFilteredCombo(kCtlExtensionField, kRangeChars, 0, this);
    accCodeOn_ = MakeCheck(kCtlFilterAccCodeOn, this);
    accCode_ = MakeFilteredCombo(kCtlAccCodeField, kDigitChars + QLatin1Char('*'), 15, this);
    projectOn_ = MakeCheck(kCtlFilterProjectOn, this);
    project_ = MakeEditableCombo(kCtlProjectField, 63, this);
    projectExact_ = MakeCheck(kCtlFilterProjectExact, this);
    carrierOn_ = MakeCheck(kCtlFilterCarrierOn, this);
    carrier_ = MakeCombo(kCtlCarrierField, this);
    trunkGroupOn_ = MakeCheck(kCtlFilterTrunkGroupOn, this);
    trunkGroup_ = MakeEditableCombo(kCtlFilterTrunkGroup, 63, this);
    trunkGroupExact_ = MakeCheck(kCtlFilterTrunkGroupExact, this);
    trunkOn_ = MakeCheck(kCtlFilterTrunkOn, this);
    trunk_ = MakeFilteredCombo(kCtlFilterTrunk, kRangeChars, 0, this);
    // The lists are filled once here; ShowFilter only sets the edit texts and the chosen rows.
    FillBoxes();

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    // Puts one test on each grid row: check box in column 0, field in column 1 and an optional
    // exact box in column 2. row advances after each test, and each spacer row also takes a row
    // number.
    const auto line = [&](QCheckBox* on, QComboBox* box, QCheckBox* exact) {
        grid->addWidget(on, row, 0);
        grid->addWidget(box, row, 1);
        if (exact)
            grid->addWidget(exact, row, 2);
        ++row;
    };
    line(employeeOn_, employee_, nullptr);
    line(departmentOn_, department_, departmentExact_);
    line(extensionOn_, extension_, nullptr);
    grid->setRowMinimumHeight(row++, 8);
    line(accCodeOn_, accCode_, nullptr);
    line(projectOn_, project_, projectExact_);
    grid->setRowMinimumHeight(row++, 8);
    line(carrierOn_, carrier_, nullptr);
    line(trunkGroupOn_, trunkGroup_, trunkGroupExact_);
    line(trunkOn_, trunk_, nullptr);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    TranslateDialog(kDlgPageFTLine, this);

    for (QCheckBox* box : {employeeOn_, departmentOn_, extensionOn_, accCodeOn_, projectOn_,
                           carrierOn_, trunkGroupOn_, trunkOn_})
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) {
            if (on)
                Checked(box);
            UpdateEnabling();
        });
    // activated is emitted only for a user's choice, not when ShowFilter sets the index. Showing a
    // filter therefore leaves its department text as stored.
    connect(employee_, &QComboBox::activated, this, &CPageFTLine::EmployeeChosen);
}

void CPageFTLine::FillBoxes()
{
    // An employee with several extensions or account codes is listed once.
    const std::vector<UDUser>& users = userData_.users;
    // Only a record whose name and department both equal those of the record just before it is
    // skipped, so duplicates are dropped only where they are neighbours in users.
    for (std::size_t i = 0; i < users.size(); ++i) {
        if (i > 0 && std::strcmp(users[i].name, users[i - 1].name) == 0 &&
            std::strcmp(users[i].department, users[i - 1].department) == 0)
            continue;
        // The item data is the index of the first record of each run; EmployeeDepartment uses it
        // to find the record again.
        employee_->addItem(AnsiToQString(users[i].name), static_cast<int>(i));
    }
    department_->addItems(NameTexts(userData_.Departments()));
    project_->addItems(NameTexts(userData_.ProjectNames()));
    trunkGroup_->addItems(NameTexts(userData_.TrunkGroups()));

    QStringList extensions;
    QStringList codes;
    // Extensions and account codes come from every record, duplicates included. kNoExtension and
    // an empty code are left out.
    for (const UDUser& u : users) {
        if (u.extension != kNoExtension)
            extensions.append(ExtensionText(u.extension, extensionForm_));
        if (u.accountCode[0] != 0)
            codes.append(AnsiToQString(u.accountCode));
    }
    QStringList trunks;
    for (const UDTrunk& t : userData_.trunks)
        trunks.append(TrunkText(t.trunk, trunkForm_));
    // The lists are sorted as text, so "100" comes before "20".
    for (QStringList* list : {&extensions, &codes, &trunks})
        list->sort();
    extension_->addItems(extensions);
    accCode_->addItems(codes);
    trunk_->addItems(trunks);
    // Carriers stay in userData_ order, so a combo row equals the carrier number that ShowFilter
    // and StoreFilter keep in f.carrier.
    for (const UDCarrier& c : userData_.carriers)
        carrier_->addItem(AnsiToQString(c.name));
}

int CPageFTLine::DialogId() const { return kDlgPageFTLine; }

QString CPageFTLine::EmployeeDepartment(int index) const
{
    // The row's item data, set in FillBoxes, is the index of the record in userData_.users.
    const int record = employee_->itemData(index).toInt();
    return AnsiToQString(userData_.users[static_cast<std::size_t>(record)].department);
}

void CPageFTLine::ShowFilter()
{
    // The reference is not const because an employee that is no longer found switches the employee
    // test off in the filter itself.
    CallFilter& f = edit_.filter;
    department_->setEditText(AnsiToQString(f.department));
    accCode_->setEditText(AnsiToQString(f.accountCode));
    trunkGroup_->setEditText(AnsiToQString(f.trunkGroup));
    project_->setEditText(AnsiToQString(f.project));
    // A carrier number outside the list shows no selection (-1).
    carrier_->setCurrentIndex(f.carrier >= 0 && f.carrier < carrier_->count() ? f.carrier : -1);

    // The employee test names the first record with this name and department; an employee
    // that no longer exists turns the test off.
    const QCollator& collator = FilterCollator();
    const QString name = AnsiToQString(f.employee);
    const QString department = AnsiToQString(f.department);
    int found = -1;
    // Stops at the first match. Names and departments compare through FilterCollator, so that
    // collator's rules decide which texts count as equal.
    for (int i = 0; i < employee_->count() && found < 0; ++i) {
        if (TextEquals(collator, employee_->itemText(i), name) &&
            TextEquals(collator, EmployeeDepartment(i), department))
            found = i;
    }
    if (found < 0)
        f.employeeOn = 0;
    employee_->setCurrentIndex(found);

    const auto rangeText = [](const Ranges& r, auto format) {
        // The count is clamped to 0..kMaxFilterRanges before formatting, so a stored count outside
        // that range never reads past the arrays. For example, a count of -3 is treated as 0.
        return RangeListText(std::clamp(r.count, 0, kMaxFilterRanges), r.lower, r.upper, format);
    };
    extension_->setEditText(
        rangeText(LoadRanges(f.extensionRangeCount, f.extensionLower, f.extensionUpper),
                  [this](int32_t n) { return ExtensionText(n, extensionForm_); }));
    trunk_->setEditText(rangeText(LoadRanges(f.trunkRangeCount, f.trunkLower, f.trunkUpper),
                                  [this](int32_t n) { return TrunkText(n, trunkForm_); }));

    QCheckBox* const boxes[] = {employeeOn_, departmentOn_, extensionOn_,  accCodeOn_,
                                projectOn_,  carrierOn_,    trunkGroupOn_, trunkOn_};
    // With signals blocked, setting the flags runs neither Checked nor UpdateEnabling. A stored
    // filter whose flags break the exclusion rules is therefore shown as stored.
    for (QCheckBox* box : boxes)
        box->blockSignals(true);
    ShowFlag(employeeOn_, f.employeeOn);
    ShowFlag(departmentOn_, f.departmentOn);
    ShowFlag(departmentExact_, f.departmentExact);
    ShowFlag(extensionOn_, f.extensionRangesOn);
    ShowFlag(accCodeOn_, f.accountCodeOn);
    ShowFlag(projectOn_, f.projectOn);
    ShowFlag(projectExact_, f.projectExact);
    ShowFlag(carrierOn_, f.carrierOn);
    ShowFlag(trunkGroupOn_, f.trunkGroupOn);
    ShowFlag(trunkGroupExact_, f.trunkGroupExact);
    ShowFlag(trunkOn_, f.trunkRangesOn);
    for (QCheckBox* box : boxes)
        box->blockSignals(false);
    // Needed because the blocked boxes did not update the enabling themselves.
    UpdateEnabling();
}

void CPageFTLine::StoreFilter()
{
    CallFilter& f = edit_.filter;
    QStringToAnsi(department_->currentText(), f.department);
    QStringToAnsi(accCode_->currentText(), f.accountCode);
    QStringToAnsi(trunkGroup_->currentText(), f.trunkGroup);
    QStringToAnsi(project_->currentText(), f.project);
    // -1 when no carrier is chosen.
    f.carrier = carrier_->currentIndex();
    Ranges extensions;
    // Parses into the aligned locals first, then copies the arrays into the packed filter.
    ParseRangeList(extension_->currentText(), extensions.count, extensions.lower, extensions.upper,
                   kMaxFilterRanges);
    f.extensionRangeCount = extensions.count;
    StoreRanges(extensions, f.extensionLower, f.extensionUpper);
    Ranges trunks;
    ParseRangeList(trunk_->currentText(), trunks.count, trunks.lower, trunks.upper,
                   kMaxFilterRanges);
    f.trunkRangeCount = trunks.count;
    StoreRanges(trunks, f.trunkLower, f.trunkUpper);
    f.employeeOn = FlagOf(employeeOn_);
    // With no employee chosen, the test is stored off and f.employee keeps its previous text.
    if (employee_->currentIndex() < 0)
        f.employeeOn = 0;
    else
        QStringToAnsi(employee_->currentText(), f.employee);
    f.departmentOn = FlagOf(departmentOn_);
    f.departmentExact = FlagOf(departmentExact_);
    f.extensionRangesOn = FlagOf(extensionOn_);
    f.accountCodeOn = FlagOf(accCodeOn_);
    f.projectOn = FlagOf(projectOn_);
    f.projectExact = FlagOf(projectExact_);
    f.carrierOn = FlagOf(carrierOn_);
    f.trunkGroupOn = FlagOf(trunkGroupOn_);
    f.trunkGroupExact = FlagOf(trunkGroupExact_);
    f.trunkRangesOn = FlagOf(trunkOn_);
}

// Selects the first department entry that begins with the employee's department under
// FilterCollator. If no entry does, the department text is put into the edit as it is. A negative
// index (no employee chosen) changes nothing.
void CPageFTLine::EmployeeChosen(int index)
{
    if (index < 0)
        return;
    const QString department = EmployeeDepartment(index);
    const QCollator& collator = FilterCollator();
    for (int i = 0; i < department_->count(); ++i) {
        if (TextBeginsWith(collator, department_->itemText(i), department)) {
            department_->setCurrentIndex(i);
            return;
        }
    }
    department_->setEditText(department);
}

void CPageFTLine::Checked(QCheckBox* box)
{
    const auto off = [](std::initializer_list<QCheckBox*> boxes) {
        for (QCheckBox* b : boxes)
            b->setChecked(false);
    };
    // Employee, department and extension each clear the other two. Account code and project clear
    // each other, and so do trunk group and trunk. The carrier box excludes nothing. Turning
    // employee on also fills in its department.
    if (box == employeeOn_) {
        off({departmentOn_, extensionOn_});
        EmployeeChosen(employee_->currentIndex());
    } else if (box == departmentOn_) {
        off({employeeOn_, extensionOn_});
    } else if (box == extensionOn_) {
        off({employeeOn_, departmentOn_});
    } else if (box == accCodeOn_) {
        off({projectOn_});
    } else if (box == projectOn_) {
        off({accCodeOn_});
    } else if (box == trunkGroupOn_) {
        off({trunkOn_});
    } else if (box == trunkOn_) {
        off({trunkGroupOn_});
    }
}

// Each exact box is enabled with its own test, not on its own.
void CPageFTLine::UpdateEnabling()
{
    employee_->setEnabled(employeeOn_->isChecked());
    department_->setEnabled(departmentOn_->isChecked());
    departmentExact_->setEnabled(departmentOn_->isChecked());
    extension_->setEnabled(extensionOn_->isChecked());
    accCode_->setEnabled(accCodeOn_->isChecked());
    project_->setEnabled(projectOn_->isChecked());
    projectExact_->setEnabled(projectOn_->isChecked());
    carrier_->setEnabled(carrierOn_->isChecked());
    trunkGroup_->setEnabled(trunkGroupOn_->isChecked());
    trunkGroupExact_->setEnabled(trunkGroupOn_->isChecked());
    trunk_->setEnabled(trunkOn_->isChecked());
}

}  // namespace korvel
