/*
 * Tests LoadPreferences and SavePreferences through a Profile built by Make from ini text. The
 * cases cover the defaults of an empty profile, fallback to defaults for out-of-range numbers, a
 * save followed by a fresh load, and report texts whose line breaks are saved as an escape
 * sequence on one profile line.
 */
#include "core/prefs/preferences.h"

#include "core/platform/profile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // The file is closed before the Profile reads it, so the whole content is on disk when it is
    // loaded.
    Profile Make(const char* content)
    {
        QFile f(path_);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        return Profile(path_);
    }
    QTemporaryDir dir_;
    QString path_ = dir_.filePath(QStringLiteral("korvel.ini"));
};

TEST_F(PreferencesTest, FirstStartDefaults)
{
    const Preferences p = LoadPreferences(Make(""));
    EXPECT_EQ(2, p.extensionForm);
    EXPECT_EQ(1, p.trunkForm);
    EXPECT_EQ(kCityOnly, p.destLongDistance);
    EXPECT_EQ(kCountryCity, p.destInternational);
    EXPECT_TRUE(p.rating.dashToll);
    EXPECT_FALSE(p.rating.dashLocal);
    EXPECT_TRUE(p.rating.incomingLocal);
    // Rgb puts blue in the high byte, so Rgb(0, 0, 255) is 255 << 16 = 16711680.
    EXPECT_EQ(Rgb(0, 0, 255), p.colorOut[1]);
    EXPECT_EQ(16711680u, p.colorOut[1]);
    // With no name saved, the user type name is a numbered default: index 1 gives "User defined
    // 2".
    EXPECT_EQ(QStringLiteral("User defined 2"), UserTypeName(p, 1));
}

TEST_F(PreferencesTest, OutOfRangeFormsFallBackToDefaults)
{
    // Ext=9, CO=-1 and DestLD=3 lie outside their ranges and give the defaults. DestUser=1 is
    // valid, and USA=1 reads as true.
    const Preferences p =
        LoadPreferences(Make("[Prefs]\nExt=9\nCO=-1\nDestLD=3\nDestUser=1\nUSA=1\n"));
    EXPECT_EQ(2, p.extensionForm);
    EXPECT_EQ(1, p.trunkForm);
    EXPECT_EQ(kCityOnly, p.destLongDistance);
    EXPECT_EQ(kCountryOnly, p.destUser);
    EXPECT_TRUE(p.rating.usaFormat);
}

TEST_F(PreferencesTest, DestinationFormsDefaultAndFallBack)
{
    // The same number gives the same form for all three keys: 0 is country and city, 1 country
    // only, 2 city only. A number outside that range falls back to the default of its own key.
    struct Case {
        const char* profile;
        int longDistance, international, user;
    } const cases[] = {
        {"", kCityOnly, kCountryCity, kCountryCity},
        {"[Prefs]\nDestLD=3\nDestIntl=-1\nDestUser=7\n", kCityOnly, kCountryCity, kCountryCity},
        {"[Prefs]\nDestLD=0\nDestIntl=1\nDestUser=2\n", kCountryCity, kCountryOnly, kCityOnly},
    };
    for (const Case& c : cases) {
        const Preferences p = LoadPreferences(Make(c.profile));
        EXPECT_EQ(c.longDistance, p.destLongDistance) << c.profile;
        EXPECT_EQ(c.international, p.destInternational) << c.profile;
        EXPECT_EQ(c.user, p.destUser) << c.profile;
    }
}

TEST_F(PreferencesTest, RoundTripsEveryValue)
{
    Profile profile = Make("");
    // Starts from the defaults and changes only some fields. Each field set here must survive a
    // fresh Profile reading the file.
    Preferences p;
    p.extensionForm = 4;
    p.trunkForm = 5;
    p.rating.dashToll = false;
    p.rating.usaFormat = true;
    p.destUser = kCityOnly;
    p.colorUser[3] = Rgb(1, 2, 3);
    p.backIn = Rgb(9, 8, 7);
    p.userTypeName[2] = QStringLiteral("Mobile");
    p.delimiters = false;
    SavePreferences(profile, p);
    const Preferences back = LoadPreferences(Profile(path_));
    EXPECT_EQ(4, back.extensionForm);
    EXPECT_EQ(5, back.trunkForm);
    EXPECT_FALSE(back.rating.dashToll);
    EXPECT_TRUE(back.rating.usaFormat);
    EXPECT_EQ(kCityOnly, back.destUser);
    EXPECT_EQ(Rgb(1, 2, 3), back.colorUser[3]);
    EXPECT_EQ(Rgb(9, 8, 7), back.backIn);
    EXPECT_EQ(QStringLiteral("Mobile"), UserTypeName(back, 2));
    EXPECT_FALSE(back.delimiters);
}

TEST_F(PreferencesTest, ReportTextsKeepLineBreaksOnOneProfileLine)
{
    Profile profile = Make("");
    ReportTexts t;
    // The CR LF pair is stored as a literal backslash-n, which keeps the value on one line.
    // Loading turns it back into the original CR LF.
    t.text[1] = QStringLiteral("Main Street 1\r\nSpringfield");
    SaveReportTexts(profile, t);
    EXPECT_EQ(QStringLiteral("Main Street 1\\nSpringfield"),
              Profile(path_).GetString(QStringLiteral("Prefs"), QStringLiteral("CustomText1")));
    EXPECT_EQ(t.text[1], LoadReportTexts(Profile(path_)).text[1]);
}

}  // namespace
}  // namespace korvel
