#pragma once
// Every user-visible text is loaded through here, so a translation can replace it.
#include "core/platform/notifier.h"

#include <QString>
#include <QStringList>

namespace korvel {

// The text of a string id: the translation layer's, else the built-in one.
QString LoadText(int id);

// LoadText with "%1".."%9" replaced by the arguments ("%d"/"%s" take them in order).
QString FormatText(int id, const QStringList& args);
// The same on a text already loaded; "%d" and "%s" take the arguments in order.
QString FormatTextWith(const QString& text, const QStringList& args);

// A message box by string id through whoever shows messages; args fill "%1".."%9".
void ShowMessage(Notifier& notifier, int id, MessageIcon icon, const QStringList& args = {});

}  // namespace korvel
