#pragma once
// The settings lists as text files: the same export and import the list pages run, with the
// options the pages stored in the profile, and no dialog.
#include <QStringList>
#include <QTextStream>

namespace korvel {

// args: LIST FILE. Each returns the program's exit status.
int RunExport(const QStringList& args, QTextStream& out, QTextStream& err);
int RunImport(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace korvel
