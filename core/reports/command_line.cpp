/*
 * Joins the program's arguments into one command-line text, putting back the quotes the shell
 * stripped from a task keyword's value.
 */
#include "core/reports/command_line.h"

#include <QRegularExpression>

namespace korvel {

QString CommandLineText(const QStringList& arguments)
{
    static const QRegularExpression unquoted(
        QStringLiteral("^(from|to|calls|filter|report|out|type|detail)=([^\"]*)$"),
        QRegularExpression::CaseInsensitiveOption);
    // A single argument that is not such a keyword pair, like a path with blanks, is returned as
    // it is.
    if (arguments.size() == 1 && !unquoted.match(arguments.constFirst()).hasMatch())
        return arguments.constFirst();
    QStringList parts;
    for (const QString& argument : arguments) {
        const QRegularExpressionMatch m = unquoted.match(argument);
        parts.append(m.hasMatch() ? QStringLiteral("%1=\"%2\"").arg(m.captured(1), m.captured(2))
                                  : argument);
    }
    return parts.join(u' ');
}

}  // namespace korvel
