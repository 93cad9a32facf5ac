#pragma once
// The program's arguments as the one command-line text that start-up hands over: a call file's
// path, or a task of keyword="value" pairs.
#include <QString>
#include <QStringList>

namespace korvel {

// One argument is taken as it is (a path may hold blanks). Otherwise the arguments are joined
// with blanks, and a task keyword whose quotes the shell removed (from=current) gets them back
// (from="current"), so the task reads as it was typed.
QString CommandLineText(const QStringList& arguments);

}  // namespace korvel
