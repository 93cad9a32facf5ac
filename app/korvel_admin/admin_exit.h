#pragma once
// The exit status of korvel-admin, shared by its subcommands.
namespace korvel {

enum AdminExit {
    kAdminDone = 0,
    kAdminDatabase = 1,    // settings database missing or damaged, or the password refused
    kAdminArguments = 2,   // bad arguments, or a file that cannot be read or written
    kAdminNotWritten = 3,  // the settings database could not be written
};

}  // namespace korvel
