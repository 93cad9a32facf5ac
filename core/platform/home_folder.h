#pragma once
// The folder that holds the profile, the debug log, reports, language files and normally the
// settings database and the calls: $KORVEL_HOME, else the program's folder when it holds
// Reports/, else ~/.local/share/korvel seeded from the installed data on first use.
#include <QString>

namespace korvel {

// Absolute path without a trailing slash; computed once.
QString HomeFolder();

// Which folder the rules above choose, from explicit inputs (empty = not available).
QString ChooseHomeFolder(const QString& envHome, const QString& programFolder,
                         const QString& userDataFolder);

// Copies every file of the shipped data folder that the home folder lacks; existing files are
// never overwritten. Returns false when something could not be copied.
bool SeedHomeFolder(const QString& home, const QString& shippedData);

// Copies the shipped data that a program folder holds (the base catalogue, translations,
// Reports/ and Help/) into a home folder, leaving files that are already there.
bool CopyShippedData(const QString& programFolder, const QString& home);

}  // namespace korvel
