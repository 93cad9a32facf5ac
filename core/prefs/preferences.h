#pragma once
// Display and classification options of this workstation (profile section "Prefs") and the
// five texts that reports can print.
#include <QString>

#include <cstdint>

namespace korvel {

class Profile;

// Colours as the profile stores them: red in the lowest byte, then green, then blue.
using ColorRef = uint32_t;
constexpr ColorRef Rgb(int r, int g, int b)
{
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) |
           (static_cast<ColorRef>(b) << 16);
}
constexpr ColorRef kWhite = Rgb(255, 255, 255);

enum DestinationForm {
    kCountryCity = 0,
    kCountryOnly = 1,
    kCityOnly = 2
};

// What classification reads.
struct RatingOptions {
    bool dashToll = true;       // "Toll"
    bool dashLocal = false;     // "Local"
    bool dashCode = true;       // "Code"
    bool usaFormat = false;     // "USA"
    bool incomingLocal = true;  // "IncomingLocal"
};

struct Preferences {
    int extensionForm = 2;  // "Ext", 0..4
    int trunkForm = 1;      // "CO", 0..5
    RatingOptions rating;
    int destLongDistance = kCityOnly;      // "DestLD"
    int destInternational = kCountryCity;  // "DestIntl"
    int destUser = kCountryCity;           // "DestUser"
    bool autoRefreshAfterOpen = true;      // "Refresh"

    ColorRef colorOut[3] = {Rgb(0, 0, 0), Rgb(0, 0, 255), Rgb(0, 200, 200)};
    ColorRef backOut[3] = {kWhite, kWhite, kWhite};
    ColorRef colorUser[4] = {Rgb(64, 128, 128), Rgb(64, 128, 128), Rgb(64, 128, 128),
                             Rgb(64, 128, 128)};
    ColorRef backUser[4] = {kWhite, kWhite, kWhite, kWhite};
    QString userTypeName[4];  // "UserCallType%d"; empty: the default name
    ColorRef colorIn = Rgb(0, 128, 0);
    ColorRef backIn = kWhite;
    ColorRef colorUnknown = Rgb(220, 0, 0);
    ColorRef backUnknown = kWhite;
    bool delimiters = true;
    ColorRef delimiterColor = Rgb(200, 200, 200);
};

constexpr int kReportTextCount = 5;  // company, address, phones, custom line 1, custom line 2

struct ReportTexts {
    QString text[kReportTextCount];
};

// Reading applies the defaults and brings values outside their ranges back to the default.
Preferences LoadPreferences(const Profile& profile);
void SavePreferences(Profile& profile, const Preferences& prefs);

// Stored in "Prefs" as "CustomText%d"; a line break is written as the two characters "\n".
ReportTexts LoadReportTexts(const Profile& profile);
void SaveReportTexts(Profile& profile, const ReportTexts& texts);

// Name of user-defined type i + 1 (i 0..3): the stored name, else "User defined i+1".
QString UserTypeName(const Preferences& prefs, int i);

}  // namespace korvel
