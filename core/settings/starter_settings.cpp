#include "core/settings/starter_settings.h"

#include <QFileInfo>

#include <cstdio>

namespace korvel {

void FillStarterSettings(CUserData& ud)
{
    ud.Clear();
    ud.header.signature = kUDSignature;
    ud.header.version = kUDVersion;
    ud.header.exchangeRate = 1.0;
    for (int i = 0; i < kCarrierCount; ++i)
        std::snprintf(ud.carriers[i].name, sizeof ud.carriers[i].name, "Carrier %d", i + 1);
    // Empty currency blocks take the locale's conventions here, and are stored with them.
    ud.Rebuild();
}

bool SeedStarterSettings(const QString& home, bool homeIsNew)
{
    const QString path = home + QStringLiteral("/korvel.dat");
    if (!homeIsNew || QFileInfo::exists(path))
        return true;
    CUserData ud;
    FillStarterSettings(ud);
    return ud.Exchange(true, path) == 0;
}

}  // namespace korvel
