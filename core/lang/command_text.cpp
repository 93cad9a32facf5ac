/*
 * Splits a command's loaded string at its first line feed into a status-bar prompt and a tooltip.
 */
#include "core/lang/command_text.h"

#include "core/lang/text.h"

namespace korvel {

QString CommandPrompt(int commandId)
{
    const QString text = LoadText(commandId);
    const qsizetype lf = text.indexOf(u'\n');
    return lf < 0 ? text : text.left(lf);
}

QString CommandTooltip(int commandId)
{
    const QString text = LoadText(commandId);
    const qsizetype lf = text.indexOf(u'\n');
    // Only the first line feed splits the text: "p\nt1\nt2" gives the tooltip "t1\nt2".
    return lf < 0 ? QString() : text.mid(lf + 1).left(kMaxTooltipLength);
}

}  // namespace korvel
