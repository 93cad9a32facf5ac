/*
 * Reads and writes the report dialog's settings as eleven profile keys in the section
 * ReportSection picks, lays a task's overrides over loaded settings, and lists the template names
 * found in a reports folder. Load and Save use the same key constants, so a saved ReportSettings
 * loads back field for field, except that Load turns an out-of-range type into the summary type.
 */
#include "core/reports/report_settings.h"

#include "core/platform/profile.h"
#include "core/reports/template_fields.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace korvel {
namespace {

// Key names shared by LoadReportSettings and SaveReportSettings, so both sides read and write the
// same entries.
const QString kType = QStringLiteral("Type");
const QString kTemplate = QStringLiteral("Template");
const QString kExt = QStringLiteral("Ext");
const QString kTrunk = QStringLiteral("Trunk");
const QString kAcc = QStringLiteral("Acc");
const QString kUser = QStringLiteral("User");
const QString kGroup = QStringLiteral("Group");
const QString kContact = QStringLiteral("Contact");
const QString kTrunkGroup = QStringLiteral("TrunkGroup");
const QString kProject = QStringLiteral("Project");
const QString kPageBreak = QStringLiteral("PageBreak");

// atoi's reading: blanks, an optional sign, digits; 0 without any.
int DecimalValue(const QString& text)
{
    const QString t = text.trimmed();
    const bool negative = t.startsWith(u'-');
    // The bool picks mid(1) when a sign is present and mid(0) otherwise: " -42 " trims to "-42",
    // is negative, and leaves "42".
    const QStringView digits = QStringView(t).mid(t.startsWith(u'-') || t.startsWith(u'+'));
    // The clamp comes before the sign, so the result always fits an int: a value past INT32_MAX
    // becomes 2147483647, or -2147483647 when negative.
    const int64_t value = std::min<int64_t>(ReadTemplateNumber(digits), INT32_MAX);
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

QString ReportSection(bool quick)
{
    return quick ? QStringLiteral("QuickReport") : QStringLiteral("Report");
}

ReportSettings LoadReportSettings(const Profile& profile, bool quick)
{
    const QString section = ReportSection(quick);
    ReportSettings s;
    s.type = profile.GetInt(section, kType, kReportSummary);
    // A stored type outside 0..9, such as 12 or -1, falls back to the summary report.
    if (s.type < 0 || s.type >= kReportTypeCount)
        s.type = kReportSummary;
    s.templateName = profile.GetString(section, kTemplate);
    s.ext = profile.GetInt(section, kExt, -1);
    s.trunk = profile.GetInt(section, kTrunk, -1);
    s.acc = profile.GetString(section, kAcc);
    s.user = profile.GetString(section, kUser);
    s.group = profile.GetString(section, kGroup);
    s.contact = profile.GetString(section, kContact);
    s.trunkGroup = profile.GetString(section, kTrunkGroup);
    s.project = profile.GetString(section, kProject);
    // Any non-zero stored value reads as true; a missing key gives 1 and so true.
    s.pageBreak = profile.GetInt(section, kPageBreak, 1) != 0;
    return s;
}

void SaveReportSettings(Profile& profile, bool quick, const ReportSettings& s)
{
    const QString section = ReportSection(quick);
    // The update object lives until the function returns, so it spans all eleven writes below.
    ProfileUpdate update(profile);
    profile.WriteInt(section, kType, s.type);
    profile.WriteString(section, kTemplate, s.templateName);
    profile.WriteInt(section, kExt, s.ext);
    profile.WriteInt(section, kTrunk, s.trunk);
    profile.WriteString(section, kAcc, s.acc);
    profile.WriteString(section, kUser, s.user);
    profile.WriteString(section, kGroup, s.group);
    profile.WriteString(section, kContact, s.contact);
    profile.WriteString(section, kTrunkGroup, s.trunkGroup);
    profile.WriteString(section, kProject, s.project);
    profile.WriteInt(section, kPageBreak, s.pageBreak ? 1 : 0);
}

void ApplyReportOverrides(ReportSettings& s, const ReportOverrides& o)
{
    if (!o.templateName.isEmpty())
        s.templateName = o.templateName;
    // Any type other than -1 replaces the stored one as it stands; no range check is made here.
    if (o.type != -1)
        s.type = o.type;
    if (!o.detail.isEmpty()) {
        // One detail fills every field a report type can read, so whichever type runs finds it:
        // "204" gives ext = trunk = 204 and each text field "204".
        s.ext = s.trunk = DecimalValue(o.detail);
        s.acc = s.user = s.group = s.contact = s.trunkGroup = s.project = o.detail;
    }
}

QString ReportsFolder(const QString& homeFolder) { return homeFolder + QStringLiteral("/Reports"); }

QStringList ListReportTemplates(const QString& reportsFolder)
{
    // Only readable regular files are listed; their order is left unsorted because the collator
    // sorts them below.
    const QStringList files =
        QDir(reportsFolder)
            .entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable, QDir::NoSort);
    QStringList names;
    // The last four characters, the ".xml" the filter matched, are cut off: "Monthly.xml" gives
    // "Monthly".
    for (const QString& f : files)
        names << f.left(f.size() - 4);
    QCollator collator;
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    // After the sort, names the collator calls equal sit next to each other, and unique keeps only
    // the first of each run.
    names.erase(std::unique(names.begin(), names.end(),
                            [&](const QString& a, const QString& b) {
                                return collator.compare(a, b) == 0;
                            }),
                names.end());
    return names;
}

}  // namespace korvel
