/*
 * Builds the create-report dialog from the user data and the stored report settings, and writes
 * the edited values back on accept. The constructor makes every control and lays it out, then
 * fills the lists from CUserData and shows the stored settings in them. Each report type is a
 * radio button whose id is the type, and TypeBox pairs it with at most one detail box; only the
 * checked type's box is enabled. Settings and Period return the edited copies settings_ and
 * period_.
 */
#include "ui/reports/report_dialog.h"

#include "core/filter/filter_text.h"
#include "core/format/texts.h"
#include "core/platform/ansi.h"
#include "core/prefs/preferences.h"
#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/filter/filter_controls.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/help_button.h"
#include "ui/widgets/period_pickers.h"
#include "ui/widgets/ui_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cstring>

namespace korvel {

namespace {

// List-only boxes size to a fixed count of characters: the contact box may hold thousands.
QComboBox* ListBox(int controlId, QWidget* parent)
{
    // Under this policy the width comes from the 24 characters set below plus room for an icon,
    // never from the entries.
    QComboBox* box = MakeCombo(controlId, parent);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(24);
    return box;
}

QComboBox* DigitBox(int controlId, int maxLength, QWidget* parent)
{
    // Typing is limited to the characters of kDigitChars and to maxLength; accept reads trunk and
    // extension back as numbers through NumberOf, and the account code as text.
    QComboBox* box = MakeFilteredCombo(controlId, kDigitChars, maxLength, parent);
    box->setMinimumContentsLength(24);
    return box;
}

// A list-only box shows the entry with this text; none when there is no such entry.
void SelectText(QComboBox* box, const QString& text)
{
    // Qt::MatchFixedString compares whole strings without regard to case; a text with no entry
    // also gets -1 from findText, so the box is blank.
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text, Qt::MatchFixedString));
}

// An empty or non-numeric text gives -1, the same value that ShowValues shows as an empty box.
int NumberOf(const QComboBox* box)
{
    const QString text = box->currentText().trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : -1;
}

}  // namespace

ReportDialog::ReportDialog(const CUserData& userData, const Preferences& prefs,
                           const QStringList& templates, bool quick, const ReportSettings& settings,
                           const FilterPeriod& period, QWidget* parent)
    : QDialog(parent)
    , userData_(userData)
    , prefs_(prefs)
    , settings_(settings)
    , period_(period)
    , template_(ListBox(kCtlReportTemplate, this))
    , types_(new QButtonGroup(this))
    , employee_(ListBox(kCtlEmployeeField, this))
    , department_(ListBox(kCtlDepartmentField, this))
    , trunk_(DigitBox(kCtlReportTrunk, 0, this))
    , extension_(DigitBox(kCtlExtensionField, 0, this))
    , accCode_(DigitBox(kCtlAccCodeField, 15, this))
    , contact_(ListBox(kCtlContactField, this))
    , trunkGroup_(ListBox(kCtlReportTrunkGroup, this))
    , project_(ListBox(kCtlProjectField, this))
    , fromDate_(MakeDatePicker(kCtlFromDate, this))
    , fromTime_(MakeTimePicker(kCtlFromTime, this))
    , toDate_(MakeDatePicker(kCtlToDate, this))
    , toTime_(MakeTimePicker(kCtlToTime, this))
    , pageBreaks_(MakeCheck(kCtlReportPageBreaks, this))
{
    template_->addItems(templates);

    auto* top = new QHBoxLayout;
    top->addWidget(MakeLabel(kCtlReportTemplate, this, template_));
    top->addWidget(template_, 1);

    auto* typeBox = new QGroupBox(this);
    auto* grid = new QGridLayout(typeBox);
    grid->setColumnStretch(1, 1);
    // One grid row per type: the radio button goes in column 0, and the type's box, if TypeBox has
    // one, goes in column 1, which takes the spare width.
    for (int type = 0; type < kReportTypeCount; ++type) {
        auto* radio = new QRadioButton(typeBox);
        SetControlId(radio, kCtlReportTypeFirst + type);
        // The button id is the type number, so checkedId gives the type directly, or -1 while none
        // is checked.
        types_->addButton(radio, type);
        grid->addWidget(radio, type, 0);
        if (QComboBox* box = TypeBox(type))
            grid->addWidget(box, type, 1);
    }

    auto* dates = new QGridLayout;
    dates->addWidget(MakeLabel(kCtlFromDate, this, fromDate_), 0, 0);
    dates->addWidget(fromDate_, 0, 1);
    dates->addWidget(fromTime_, 0, 2);
    dates->addWidget(MakeLabel(kCtlToDate, this, toDate_), 1, 0);
    dates->addWidget(toDate_, 1, 1);
    dates->addWidget(toTime_, 1, 2);
    dates->setColumnStretch(3, 1);

    QDialogButtonBox* buttons = MakeOkCancelHelpButtons(kHelpContext, this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(typeBox);
    layout->addLayout(dates);
    layout->addWidget(pageBreaks_);
    layout->addWidget(buttons);

    // In quick mode the pickers still show the period, and accept still reads it from them.
    for (QWidget* picker : std::initializer_list<QWidget*>{fromDate_, fromTime_, toDate_, toTime_})
        picker->setEnabled(!quick);

    TranslateDialog(kDlgCreateReport, this);
    // FillBoxes must run before ShowValues, which selects among the entries it adds; ShowValues
    // sets the enabled state itself, and the connections below react only to the user, since
    // idClicked and activated are not emitted for changes made in code.
    FillBoxes();
    ShowValues();
    connect(types_, &QButtonGroup::idClicked, this, &ReportDialog::UpdateEnabled);
    connect(employee_, &QComboBox::activated, this, &ReportDialog::EmployeeChosen);
}

QComboBox* ReportDialog::TypeBox(int type) const
{
    switch (type) {
    case kReportEmployee: return employee_;
    case kReportDepartment: return department_;
    case kReportTrunk: return trunk_;
    case kReportExtension: return extension_;
    case kReportAccount: return accCode_;
    case kReportContact: return contact_;
    case kReportTrunkGroup: return trunkGroup_;
    case kReportProject: return project_;
    default: return nullptr;
    }
}

void ReportDialog::FillBoxes()
{
    // An employee with several extensions or account codes is listed once.
    const std::vector<UDUser>& users = userData_.users;
    QStringList extensions;
    QStringList codes;
    // Extensions and account codes come from every record, but a record with the same name and
    // department as the one just before it adds no employee entry; only neighbours are compared.
    // Records 0 and 1 Ann in Sales and record 2 Bob give entries Ann with data 0 and Bob with data
    // 2.
    for (std::size_t i = 0; i < users.size(); ++i) {
        const UDUser& u = users[i];
        if (u.extension != kNoExtension)
            extensions.append(ExtensionText(u.extension, prefs_.extensionForm));
        // The account code is a C string, so a zero first byte means none.
        if (u.accountCode[0] != 0)
            codes.append(AnsiToQString(u.accountCode));
        if (i > 0 && std::strcmp(u.name, users[i - 1].name) == 0 &&
            std::strcmp(u.department, users[i - 1].department) == 0)
            continue;
        employee_->addItem(AnsiToQString(u.name), static_cast<int>(i));
    }
    extension_->addItems(extensions);
    accCode_->addItems(codes);
    department_->addItems(NameTexts(userData_.Departments()));
    contact_->addItems(NameTexts(userData_.ContactNames()));
    trunkGroup_->addItems(NameTexts(userData_.TrunkGroups()));
    project_->addItems(NameTexts(userData_.ProjectNames()));
    QStringList trunks;
    for (const UDTrunk& t : userData_.trunks)
        trunks.append(TrunkText(t.trunk, prefs_.trunkForm));
    trunk_->addItems(trunks);
}

void ReportDialog::ShowValues()
{
    const ReportSettings& s = settings_;
    int chosen = template_->findText(s.templateName, Qt::MatchFixedString);
    // No stored choice, or a template that has gone: the last one.
    if (s.templateName.isEmpty() || chosen < 0)
        chosen = template_->count() - 1;
    // With an empty template list the index is -1, and no template is shown.
    template_->setCurrentIndex(chosen);

    const int type = s.type >= 0 && s.type < kReportTypeCount ? s.type : kReportSummary;
    types_->button(type)->setChecked(true);

    // The employee of this name in this department; else the first of the name.
    const QCollator& collator = FilterCollator();
    // The first entry with the stored name is kept unless a later one of that name lies in the
    // stored department, which replaces it and ends the search. For Ann in Sales and Ann in
    // Support, a stored Support picks the second entry and a stored Finance picks the first.
    int employee = -1;
    for (int i = 0; i < employee_->count(); ++i) {
        if (!TextEquals(collator, employee_->itemText(i), s.user))
            continue;
        const auto record = static_cast<std::size_t>(employee_->itemData(i).toInt());
        const bool sameDepartment =
            TextEquals(collator, AnsiToQString(userData_.users[record].department), s.group);
        if (employee < 0 || sameDepartment)
            employee = i;
        if (sameDepartment)
            break;
    }
    // An empty stored name shows no employee even if an entry would match it.
    employee_->setCurrentIndex(s.user.isEmpty() ? -1 : employee);
    SelectText(department_, s.group);
    SelectText(contact_, s.contact);
    SelectText(trunkGroup_, s.trunkGroup);
    SelectText(project_, s.project);
    // -1 stands for no trunk or extension and shows an empty text; any other number is written in
    // the form the preferences choose.
    trunk_->setEditText(s.trunk == -1 ? QString() : TrunkText(s.trunk, prefs_.trunkForm));
    extension_->setEditText(s.ext == -1 ? QString() : ExtensionText(s.ext, prefs_.extensionForm));
    accCode_->setEditText(s.acc);
    pageBreaks_->setChecked(s.pageBreak);

    fromDate_->setDate(DateOf(period_.start));
    fromTime_->setTime(TimeOf(period_.start));
    toDate_->setDate(DateOf(period_.end));
    toTime_->setTime(TimeOf(period_.end));
    UpdateEnabled();
}

void ReportDialog::UpdateEnabled()
{
    // Every box but the checked type's is disabled; with none checked, all of them are.
    const int type = types_->checkedId();
    for (int t = 0; t < kReportTypeCount; ++t)
        if (QComboBox* box = TypeBox(t))
            box->setEnabled(t == type);
}

void ReportDialog::EmployeeChosen(int index)
{
    if (index < 0)
        return;
    const auto record = static_cast<std::size_t>(employee_->itemData(index).toInt());
    const QString department = AnsiToQString(userData_.users[record].department);
    // The department entry chosen is the first one that begins with the record's department; a
    // record without one clears the choice.
    department_->setCurrentIndex(
        department.isEmpty() ? -1 : department_->findText(department, Qt::MatchStartsWith));
}

void ReportDialog::accept()
{
    // Every control is read whatever the type, so the settings of other types keep what their
    // boxes show.
    ReportSettings& s = settings_;
    s.templateName = template_->currentText();
    s.type = types_->checkedId();
    s.user = employee_->currentText();
    s.group = department_->currentText();
    s.trunk = NumberOf(trunk_);
    s.ext = NumberOf(extension_);
    s.acc = accCode_->currentText();
    s.contact = contact_->currentText();
    s.trunkGroup = trunkGroup_->currentText();
    s.project = project_->currentText();
    s.pageBreak = pageBreaks_->isChecked();
    period_.start = PackedOf(fromDate_->date(), fromTime_->time());
    period_.end = PackedOf(toDate_->date(), toTime_->time());
    QDialog::accept();
}

}  // namespace korvel
