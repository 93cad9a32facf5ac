/*
 * Turns the database's login rule and the KORVEL_PASSWORD variable into a workspace level, for
 * programs that have no window to ask for a password.
 */
#include "core/workspace/environment_login.h"

#include "core/settings/user_data.h"
#include "core/workspace/workspace.h"

namespace korvel {

int LevelFromEnvironment(const CUserData& data)
{
    if (data.header.loginRequired == 0)
        return 0;
    if (!qEnvironmentVariableIsSet("KORVEL_PASSWORD"))
        return -1;
    return data.LoginLevel(qEnvironmentVariable("KORVEL_PASSWORD"));
}

bool LogInFromEnvironment(Workspace& ws)
{
    const int level = LevelFromEnvironment(ws.UserData());
    // Any negative level from LoginLevel counts as no match and leaves the workspace level
    // unchanged.
    if (level < 0)
        return false;
    ws.SetLevel(level);
    return true;
}

}  // namespace korvel
