#pragma once
// korvel-admin explain FILE.kvl INDEX: how the rating reached the cost of the call at that
// record index (0-based) of a call file, the same text the calls list's "Explain cost" shows.
#include <QStringList>
#include <QTextStream>

namespace korvel {

enum ExplainExit {
    kExplainDone = 0,
    kExplainDatabase = 1,   // settings database missing or damaged, or the password is wrong
    kExplainArguments = 2,  // bad arguments, an unreadable call file, an index out of range
};

// args: the words after "explain". Works on the home folder ($KORVEL_HOME or the default) with
// its settings and display options; a password comes from $KORVEL_PASSWORD.
int RunExplain(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace korvel
