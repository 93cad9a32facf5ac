#include "core/workspace/environment_login.h"

#include "core/workspace/workspace.h"

namespace korvel {

bool LogInFromEnvironment(Workspace& ws)
{
    const UDHeader& header = ws.UserData().header;
    if (header.loginRequired == 0) {
        ws.SetLevel(0);
        return true;
    }
    if (!qEnvironmentVariableIsSet("KORVEL_PASSWORD"))
        return false;
    const int level = ws.UserData().LoginLevel(qEnvironmentVariable("KORVEL_PASSWORD"));
    if (level < 0)
        return false;
    ws.SetLevel(level);
    return true;
}

}  // namespace korvel
