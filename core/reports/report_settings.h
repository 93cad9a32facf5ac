#pragma once
// What a report is made of before it is generated: the stored choices of the report dialog
// (profile section "Report", or "QuickReport" for the quick report), the overrides a task
// sets, and the template list of the reports folder.
#include <QString>
#include <QStringList>

namespace korvel {

class Profile;

enum ReportType {
    kReportSummary = 0,
    kReportEmployee = 1,
    kReportDepartment = 2,
    kReportTrunk = 3,
    kReportExtension = 4,
    kReportAccount = 5,
    kReportContact = 6,
    kReportTrunkGroup = 7,
    kReportProject = 8,
    kReportSelected = 9,  // the selected rows of the calls list
};
inline constexpr int kReportTypeCount = 10;

struct ReportSettings {
    int type = kReportSummary;  // "Type", 0..9
    QString templateName;       // "Template": file name in Reports/ without ".xml"
    int ext = -1;               // "Ext": extension for type 4, -1 none
    int trunk = -1;             // "Trunk": trunk number for type 3, -1 none
    QString acc;                // "Acc": account code pattern for type 5
    QString user;               // "User": employee name for type 1
    QString group;              // "Group": department name for types 1 and 2
    QString contact;            // "Contact": contact name for type 6
    QString trunkGroup;         // "TrunkGroup": trunk group name for type 7
    QString project;            // "Project": project name for type 8
    bool pageBreak = true;      // "PageBreak": the template's page_break value
};

// What a caller puts over the stored settings (a task; the dialog edits the settings instead).
struct ReportOverrides {
    QString templateName;  // non-empty: replaces templateName
    int type = -1;         // other than -1: replaces type
    QString detail;        // non-empty: ext and trunk get its decimal value, the texts get it
};

// "QuickReport" when quick, else "Report".
QString ReportSection(bool quick);

// Missing keys give the defaults above.
ReportSettings LoadReportSettings(const Profile& profile, bool quick);
// All eleven keys, in one save of the profile.
void SaveReportSettings(Profile& profile, bool quick, const ReportSettings& settings);

void ApplyReportOverrides(ReportSettings& settings, const ReportOverrides& overrides);

// The Reports/ folder under a home folder (no trailing slash).
QString ReportsFolder(const QString& homeFolder);

// Template names: every "*.xml" in the folder without its extension, sorted by the locale's
// collation, duplicates dropped. Empty when the folder is missing.
QStringList ListReportTemplates(const QString& reportsFolder);

}  // namespace korvel
