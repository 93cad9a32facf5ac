#pragma once
// The report's page setup as the profile keeps it: eight strings under the names the old
// browser's page setup used, and the page-number choice that makes the header or footer.
#include <QString>

namespace korvel {

class Profile;

enum PageSettingIndex {
    kPageHeader = 0,
    kPageFooter,
    kPageMarginBottom,
    kPageMarginLeft,
    kPageMarginRight,
    kPageMarginTop,
    kPageOrientation,  // "1" portrait, "2" landscape
    kPagePaperSize,    // a Windows paper number: 9 A4, 1 Letter, 5 Legal, 8 A3, 11 A5, ...
    kPageSettingCount
};

// The profile key of each string, in PageSettingIndex order.
extern const char* const kPageSettingNames[kPageSettingCount];

struct PageSettings {
    QString strings[kPageSettingCount] = {QString(),
                                          QString(),
                                          QStringLiteral("0.5"),
                                          QStringLiteral("0.5"),
                                          QStringLiteral("0.5"),
                                          QStringLiteral("0.5"),
                                          QStringLiteral("1"),
                                          QStringLiteral("9")};
    int pageNo = 0;     // print page numbers
    int pagePos = 1;    // 0 top, 1 bottom
    int pageAlign = 2;  // 0 left, 1 centre, 2 right
};

// Section "PageSettings"; a missing key keeps its default.
PageSettings LoadPageSettings(const Profile& profile);
// Writes the eight strings and the page-number choice in one save of the profile.
void StorePageSettings(Profile& profile, const PageSettings& settings);
// Header and footer from the page-number choice: both empty, then "&p", "&b&p&b" or "&b&p"
// (left, centre, right) in the header (top) or the footer (bottom) when page numbers are on.
void ComputeHeaderFooter(PageSettings& settings);

}  // namespace korvel
