// The database a new office starts with, and that only a new home folder gets one.
#include "core/platform/ansi.h"
#include "core/settings/starter_settings.h"
#include "support/locale_scope.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace korvel {
namespace {

TEST(StarterSettings, SixNamedCarriersNoRecordsNoLoginAndTheLocaleCurrency)
{
    QTemporaryDir home;
    {
        const test::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(SeedStarterSettings(home.path(), true));
    }
    CUserData ud;
    ASSERT_EQ(0, ud.Exchange(false, home.filePath(QStringLiteral("korvel.dat"))));
    for (int i = 0; i < kCarrierCount; ++i)
        EXPECT_EQ(QStringLiteral("Carrier %1").arg(i + 1), AnsiToQString(ud.carriers[i].name));
    EXPECT_TRUE(ud.destinations.empty() && ud.users.empty() && ud.trunks.empty() &&
                ud.contacts.empty() && ud.holidays.empty() && ud.rateHistory.empty() &&
                ud.projects.empty());
    for (const auto& set : ud.prefixes)
        EXPECT_TRUE(set.empty());
    EXPECT_EQ(0, ud.header.loginRequired);
    // Every level logs in with the empty password.
    EXPECT_EQ(0, ud.LoginLevel(QString()));
    // The currency of the locale at the first start is stored, not the one of a later start.
    EXPECT_EQ(QStringLiteral("€"), AnsiToQString(ud.header.mainCurrency.symbol));
    EXPECT_EQ(QStringLiteral(","), AnsiToQString(ud.header.mainCurrency.decimalSymbol));
}

TEST(StarterSettings, AnExistingHomeOrDatabaseIsLeftAlone)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("korvel.dat"));
    EXPECT_TRUE(SeedStarterSettings(home.path(), false));
    EXPECT_FALSE(QFile::exists(path));

    {
        QFile mine(path);
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("damaged");
    }
    EXPECT_TRUE(SeedStarterSettings(home.path(), true));
    QFile mine(path);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("damaged"), mine.readAll());
}

TEST(StarterSettings, AFailedWriteIsReported)
{
    EXPECT_FALSE(SeedStarterSettings(QStringLiteral("/nonexistent/korvel-home"), true));
}

}  // namespace
}  // namespace korvel
