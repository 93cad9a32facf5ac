#pragma once
// The folder that holds the profile, the debug log, reports, language files and normally the
// settings database and the calls: $KORVEL_HOME, else the program's folder when it holds
// Reports/, else ~/.local/share/korvel. A home folder this start creates is seeded from the
// installed data.
#include <QString>

namespace korvel {

// Absolute path without a trailing slash; computed once.
QString HomeFolder();

// True when HomeFolder() created the folder in this run: only such a home gets a starter
// settings database; an existing one without a database is an error the user must see.
bool HomeFolderIsNew();

// The installed shared data (Reports/, language files, Help/): <program>/../share/korvel when
// it exists, so any install prefix works, else the folder the build was configured for.
QString ShippedDataFolder(const QString& programFolder);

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
