#pragma once
// Every user-visible text is loaded through here, so a translation can replace it.
#include <QString>
#include <QStringList>

namespace korvel {

// The text of a string id: the current translation's, else the built-in one.
QString LoadText(int id);

// LoadText with "%1".."%9" replaced by the arguments.
QString FormatText(int id, const QStringList& args);

}  // namespace korvel
