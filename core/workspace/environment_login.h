#pragma once
// Logging in without a window: the programs that run unattended take the password from
// $KORVEL_PASSWORD.
namespace korvel {

class CUserData;
class Workspace;

// Sets the workspace's level: the Administrator's when the database asks for no password,
// else the level of the password in KORVEL_PASSWORD; false when none matches.
bool LogInFromEnvironment(Workspace& ws);
// The level those rules give for the database: 0 without logins, -1 when none matches.
int LevelFromEnvironment(const CUserData& data);

}  // namespace korvel
